#include "core/settings_file.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/fonts.h"
#include "platform/number_format.h"

namespace kt {
namespace {

enum class ItemType { String, Boolean, Byte, Long, Single };

// One settings-backed variable: its type, how to write it and how to store a read item.
struct Item {
  ItemType type;
  void* field;
  int min = 0;
  int max = 255;
};

// Lines 1..36 in file order; the state outlives the list.
std::array<Item, kLegacySettingsLineCount> Items(SharedState& s) {
  using T = ItemType;
  return {{
      {T::String, &s.SettingReserved1}, {T::Boolean, &s.SettingReserved2}, {T::Byte, &s.ModeIndex, 0, 3},
      {T::Long, &s.MainTop}, {T::Long, &s.MainLeft}, {T::Boolean, &s.SettingReserved4},
      {T::Boolean, &s.FlowingCharsOff}, {T::Boolean, &s.NoDetailAfterRun}, {T::Boolean, &s.GuideMissOnly},
      {T::Boolean, &s.SoundOff}, {T::Byte, &s.SettingReserved3}, {T::Boolean, &s.MailManual},
      {T::Single, &s.WeakThreshold}, {T::Single, &s.IndicatorStepAhead}, {T::Single, &s.IndicatorStepBehind},
      {T::Byte, &s.SpellShi}, {T::Byte, &s.SpellJi, 0, 1}, {T::Byte, &s.SpellChi},
      {T::Byte, &s.SpellTsu}, {T::Byte, &s.SpellFu, 0, 1}, {T::Byte, &s.SpellSha, 0, 1},
      {T::Byte, &s.SpellReserved1}, {T::Byte, &s.SpellWho, 0, 2}, {T::Byte, &s.SpellNn, 0, 1},
      {T::Byte, &s.SpellKa, 0, 1}, {T::Byte, &s.SpellJa, 0, 2}, {T::Byte, &s.SpellCha, 0, 2},
      {T::Byte, &s.CountdownChoice, 0, 3}, {T::Byte, &s.SpellReserved2}, {T::Boolean, &s.RomajiSetupShown},
      {T::Boolean, &s.SettingReserved5}, {T::Boolean, &s.MissLimitInitDone}, {T::Boolean, &s.SaveInterrupted},
      {T::Boolean, &s.Top99PerDate}, {T::Boolean, &s.RomajiResetDone}, {T::Boolean, &s.MissNeedsBackspace},
  }};
}

QString WriteBoolean(bool v) { return v ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"); }
QString WriteString(const QString& v) { return u'"' + SafeSettingString(v) + u'"'; }

QString WriteItem(const Item& item) {
  switch (item.type) {
    case ItemType::String: return WriteString(*static_cast<QString*>(item.field));
    case ItemType::Boolean: return WriteBoolean(*static_cast<bool*>(item.field));
    case ItemType::Byte: return QString::number(*static_cast<uint8_t*>(item.field));
    case ItemType::Long: return QString::number(*static_cast<int32_t*>(item.field));
    case ItemType::Single: return WriteSingleItem(*static_cast<float*>(item.field));
  }
  return {};
}

std::optional<QString> ReadString(const QString& line) {
  qsizetype open = line.indexOf(u'"');
  if (open < 0) return std::nullopt;
  qsizetype close = line.indexOf(u'"', open + 1);
  return close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1);
}

std::optional<bool> ReadBoolean(const QString& line) {
  const QString t = line.trimmed().toUpper();
  if (t == u"#TRUE#") return true;
  if (t == u"#FALSE#") return false;
  bool ok = false;
  double v = t.toDouble(&ok);
  if (ok) return v != 0;
  return std::nullopt;
}

std::optional<double> ReadNumber(const QString& line) {
  QString t = line.trimmed();
  if (t.startsWith(u'#')) {  // a Boolean where a number belongs: its -1/0 value
    auto b = ReadBoolean(t);
    if (b) return *b ? -1.0 : 0.0;
  }
  bool ok = false;
  double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

void ReadItem(const QString& line, const Item& item) {
  switch (item.type) {
    case ItemType::String:
      if (auto v = ReadString(line)) *static_cast<QString*>(item.field) = *v;
      break;
    case ItemType::Boolean:
      if (auto v = ReadBoolean(line)) *static_cast<bool*>(item.field) = *v;
      break;
    case ItemType::Byte:
      if (auto v = ReadNumber(line))
        *static_cast<uint8_t*>(item.field) = uint8_t(std::clamp<int32_t>(RoundToInt32(*v), item.min, item.max));
      break;
    case ItemType::Long:
      if (auto v = ReadNumber(line)) *static_cast<int32_t*>(item.field) = RoundToInt32(*v);
      break;
    case ItemType::Single:
      if (auto v = ReadNumber(line)) {
        float f = float(*v);
        *static_cast<float*>(item.field) = std::isfinite(f) ? f : 0.0f;
      }
      break;
  }
}

// Values the program relies on being within range.
void ClampCells(SharedState& s) {
  s.MissLimit() = std::clamp(s.MissLimit(), 0, 99);
  s.DisplaySize() = std::clamp(s.DisplaySize(), 0, 5);
  s.CompactMode() = std::clamp(s.CompactMode(), 0, 1);
  s.RomajiCase() = std::clamp(s.RomajiCase(), 0, 1);
  // 0 stays 0 for start-up to replace with the default; other values keep to the dialogs' ranges.
  auto clampStep = [](float& v, float low, float high) {
    if (v != 0) v = std::clamp(v, low, high);
  };
  clampStep(s.WeakThreshold, 0.01f, 0.5f);
  clampStep(s.IndicatorStepAhead, 0.1f, 2.0f);
  clampStep(s.IndicatorStepBehind, 0.1f, 2.0f);
}

QString PathIn(const SharedState& state, const QString& name) { return JoinPath(state.ProgramFolder, name); }

}  // namespace

QString SettingsFileName() { return QStringLiteral("ComQZ.kzb"); }
QString LegacySettingsFileName() { return QStringLiteral("CommonQZ.kzb"); }

QString WriteSingleItem(float value) {
  if (value == 0) return QStringLiteral("0");
  // Plain decimal digits even where an exponent would be shorter (100000, not 1e+05).
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  // The period stands without a 0 before it below 1: ".15", "-.5".
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return QString::fromLatin1(text.c_str());
}

QString SafeSettingString(const QString& text) {
  // The format has no escape: a double quote would end the item early and a line break would
  // shift every later line, so both are replaced; what code page 932 lacks becomes "?".
  QString safe = text;
  safe.replace(u'"', QChar(0xFF02));
  bool ascii = true;
  for (QChar& c : safe) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    ascii = ascii && c.unicode() < 0x80;
  }
  return ascii ? safe : FromCp932(ToCp932(safe));
}

QByteArray EncodeSettings(const SharedState& constState) {
  SharedState state = constState;  // Items() binds mutable fields; a copy keeps the caller's const
  QString text;
  text.reserve(8192);
  for (const Item& item : Items(state)) text += WriteItem(item) + QStringLiteral("\r\n");
  for (int i = 0; i < SharedState::kCellCount; ++i) {
    text += QString::number(state.SettingNum[size_t(i)]) + QStringLiteral("\r\n");
    text += WriteString(state.SettingStr[size_t(i)]) + QStringLiteral("\r\n");
  }
  return ToCp932(text);
}

void DecodeSettings(const QByteArray& bytes, int items, SharedState& state) {
  QStringList lines = FromCp932(bytes).split(u'\n');
  for (QString& line : lines)
    if (line.endsWith(u'\r')) line.chop(1);
  const int available = std::min<int>(items, int(lines.size()));
  auto list = Items(state);
  for (int i = 0; i < available; ++i) {
    const QString& line = lines[i];
    if (i < kLegacySettingsLineCount) {
      ReadItem(line, list[size_t(i)]);
      continue;
    }
    const int cell = (i - kLegacySettingsLineCount) / 2;
    if (cell >= SharedState::kCellCount) break;
    if ((i - kLegacySettingsLineCount) % 2 == 0) {
      ReadItem(line, Item{ItemType::Long, &state.SettingNum[size_t(cell)]});
    } else {
      ReadItem(line, Item{ItemType::String, &state.SettingStr[size_t(cell)]});
    }
  }
  ClampCells(state);
}

SaveResult WriteSettingsFile(const SharedState& state) {
  return ReplaceFileContents(PathIn(state, SettingsFileName()), EncodeSettings(state));
}

SaveResult LoadSettingsAtStartup(SharedState& state) {
  const QString path = PathIn(state, SettingsFileName());
  const QString legacy = PathIn(state, LegacySettingsFileName());
  ClearReadOnly(path);
  if (QFile::exists(legacy)) {
    DecodeSettings(ReadWholeFile(legacy).value_or(QByteArray()), kLegacySettingsLineCount, state);
    SaveResult saved = WriteSettingsFile(state);
    // The legacy file goes only once its settings are safely in the new file.
    if (saved.ok) QFile::remove(legacy);
    return saved;
  }
  if (auto bytes = ReadWholeFile(path)) {
    DecodeSettings(*bytes, kSettingsLineCount, state);
    return {};
  }
  // A file that is there but cannot be read is left alone: creating it anew would lose it.
  if (QFile::exists(path))
    return {false, QStringLiteral("%1 を読み込めませんでした。").arg(SettingsFileName())};
  return WriteSettingsFile(state);
}

bool ApplyStartupCorrections(SharedState& s) {
  s.SpellShi = 0;
  s.SpellChi = 0;
  s.SpellTsu = 0;
  s.SpellReserved1 = 1;
  s.SpellJa = 1;
  s.SpellReserved2 = 1;
  if (s.DisplaySize() == 0) s.DisplaySize() = 4;
  if (s.KanaFont().isEmpty()) {
    s.KanaFont() = kPGothicFont.toString();
    s.RomajiFont() = kGothicFont.toString();
  }
  if (s.WeakThreshold == 0) s.WeakThreshold = 0.15f;
  if (s.IndicatorStepAhead == 0) s.IndicatorStepAhead = 0.5f;
  if (s.IndicatorStepBehind == 0) s.IndicatorStepBehind = 1.0f;
  if (!s.RomajiResetDone) {
    s.SpellNn = 0;
    s.SpellKa = 0;
    s.RomajiResetDone = true;
  }
  bool openRomajiSetup = false;
  if (!s.RomajiSetupShown) {
    s.RomajiSetupShown = true;
    openRomajiSetup = true;
  }
  if (!s.MissLimitInitDone) {
    s.MissLimit() = 99;
    s.MissLimitInitDone = true;
  }
  return openRomajiSetup;
}

}  // namespace kt
