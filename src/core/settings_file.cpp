#include "core/settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>
#include <variant>

#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/fonts.h"
#include "platform/number_format.h"

namespace kt {
namespace {

// Each settings-backed variable bound by a member pointer of its own type, so that a line's type
// and its field cannot be paired wrongly. A string keeps, beside its text, the bytes it was read with.
struct StringItem {
  QString SharedState::*text;
  QByteArray SharedState::*asRead;
};
struct BooleanItem {
  bool SharedState::*value;
};
struct ByteItem {
  uint8_t SharedState::*value;
  uint8_t min = 0;
  uint8_t max = 255;
};
struct LongItem {
  int32_t SharedState::*value;
};
struct SingleItem {
  float SharedState::*value;
};
using Item = std::variant<StringItem, BooleanItem, ByteItem, LongItem, SingleItem>;

using S = SharedState;

// Lines 1..36 in file order.
constexpr std::array<Item, kLegacySettingsLineCount> kItems{{
    StringItem{&S::SettingReserved1, &S::SettingReserved1AsRead}, BooleanItem{&S::SettingReserved2},
    ByteItem{&S::ModeIndex, 0, 3}, LongItem{&S::MainTop}, LongItem{&S::MainLeft}, BooleanItem{&S::SettingReserved4},
    BooleanItem{&S::FlowingCharsOff}, BooleanItem{&S::NoDetailAfterRun}, BooleanItem{&S::GuideMissOnly},
    BooleanItem{&S::SoundOff}, ByteItem{&S::SettingReserved3}, BooleanItem{&S::MailManual},
    SingleItem{&S::WeakThreshold}, SingleItem{&S::IndicatorStepAhead}, SingleItem{&S::IndicatorStepBehind},
    ByteItem{&S::SpellShi}, ByteItem{&S::SpellJi, 0, 1}, ByteItem{&S::SpellChi},
    ByteItem{&S::SpellTsu}, ByteItem{&S::SpellFu, 0, 1}, ByteItem{&S::SpellSha, 0, 1},
    ByteItem{&S::SpellReserved1}, ByteItem{&S::SpellWho, 0, 2}, ByteItem{&S::SpellNn, 0, 1},
    ByteItem{&S::SpellKa, 0, 1}, ByteItem{&S::SpellJa, 0, 2}, ByteItem{&S::SpellCha, 0, 2},
    ByteItem{&S::CountdownChoice, 0, 3}, ByteItem{&S::SpellReserved2}, BooleanItem{&S::RomajiSetupShown},
    BooleanItem{&S::SettingReserved5}, BooleanItem{&S::MissLimitInitDone}, BooleanItem{&S::SaveInterrupted},
    BooleanItem{&S::Top99PerDate}, BooleanItem{&S::RomajiResetDone}, BooleanItem{&S::MissNeedsBackspace},
}};

// The format has no escape: a double quote would end the item early and a line break would shift
// every later line, so those, and only those, are replaced.
QString WithoutLineBreakers(const QString& text) {
  QString safe = text;
  safe.replace(u'"', QChar(0xFF02));
  safe.replace(u'\r', u' ');
  safe.replace(u'\n', u' ');
  return safe;
}

QByteArray WriteBoolean(bool v) { return v ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#"); }

// A string the program has not changed since it was read goes back with the bytes it came with,
// whatever code page 932 makes of them; anything else is written from its text.
QByteArray WriteString(const QString& text, const QByteArray& asRead) {
  const QByteArray bytes = !asRead.isEmpty() && FromCp932(asRead) == text ? asRead : ToCp932(WithoutLineBreakers(text));
  return '"' + bytes + '"';
}

QByteArray WriteItem(const SharedState& s, const Item& item) {
  return std::visit(
      [&](const auto& i) -> QByteArray {
        using T = std::decay_t<decltype(i)>;
        if constexpr (std::is_same_v<T, StringItem>) return WriteString(s.*i.text, s.*i.asRead);
        else if constexpr (std::is_same_v<T, BooleanItem>) return WriteBoolean(s.*i.value);
        else if constexpr (std::is_same_v<T, SingleItem>) return WriteSingleItem(s.*i.value).toLatin1();
        else return QByteArray::number(s.*i.value);
      },
      item);
}

// A string item from its opening double quote to the next one, as bytes: a double quote is never
// the second byte of a code page 932 character.
void ReadString(const QByteArray& line, QString& text, QByteArray& asRead) {
  const qsizetype open = line.indexOf('"');
  if (open < 0) return;
  const qsizetype close = line.indexOf('"', open + 1);
  asRead = close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1);
  text = FromCp932(asRead);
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

void ReadLong(const QByteArray& line, int32_t& value) {
  if (auto v = ReadNumber(FromCp932(line))) value = RoundToInt32(*v);
}

void ReadItem(const QByteArray& line, SharedState& s, const Item& item) {
  std::visit(
      [&](const auto& i) {
        using T = std::decay_t<decltype(i)>;
        if constexpr (std::is_same_v<T, StringItem>) {
          ReadString(line, s.*i.text, s.*i.asRead);
        } else if constexpr (std::is_same_v<T, BooleanItem>) {
          if (auto v = ReadBoolean(FromCp932(line))) s.*i.value = *v;
        } else if constexpr (std::is_same_v<T, ByteItem>) {
          if (auto v = ReadNumber(FromCp932(line))) s.*i.value = uint8_t(std::clamp<int32_t>(RoundToInt32(*v), i.min, i.max));
        } else if constexpr (std::is_same_v<T, LongItem>) {
          ReadLong(line, s.*i.value);
        } else {
          if (auto v = ReadNumber(FromCp932(line))) {
            const float f = float(*v);
            s.*i.value = std::isfinite(f) ? f : 0.0f;
          }
        }
      },
      item);
}

// Values the program relies on being within range.
void ClampCells(SharedState& s) {
  s.MissLimit() = std::clamp(s.MissLimit(), 0, 99);
  s.DisplaySize() = std::clamp(s.DisplaySize(), 0, 5);
  s.CompactMode() = std::clamp(s.CompactMode(), 0, 1);
  // 0 stays 0 for start-up to replace with the default; other values keep to the dialogs' ranges.
  auto clampStep = [](float& v, float low, float high) {
    if (v != 0) v = std::clamp(v, low, high);
  };
  clampStep(s.WeakThreshold, 0.01f, 0.5f);
  clampStep(s.IndicatorStepAhead, 0.1f, 2.0f);
  clampStep(s.IndicatorStepBehind, 0.1f, 2.0f);
}

QString PathIn(const SharedState& state, const QString& name) { return JoinPath(state.ProgramFolder, name); }

void AddFailureLine(SaveResult& into, const QString& message) {
  into.message = into.ok ? message : into.message + u'\n' + message;
  into.ok = false;
}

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

QString SafeSettingString(const QString& text) { return FromCp932(ToCp932(WithoutLineBreakers(text))); }

QByteArray EncodeSettings(const SharedState& state) {
  QByteArray bytes;
  bytes.reserve(4096);
  for (const Item& item : kItems) bytes += WriteItem(state, item) + "\r\n";
  for (int i = 0; i < SharedState::kCellCount; ++i) {
    bytes += QByteArray::number(state.SettingNum[size_t(i)]) + "\r\n";
    bytes += WriteString(state.SettingStr[size_t(i)], state.SettingStrAsRead[size_t(i)]) + "\r\n";
  }
  return bytes;
}

void DecodeSettings(const QByteArray& bytes, int items, SharedState& state) {
  // Split as bytes: no code page 932 character holds a line feed, and a string keeps its own bytes.
  QList<QByteArray> lines = bytes.split('\n');
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  const int available = std::min<int>(items, int(lines.size()));
  for (int i = 0; i < available; ++i) {
    const QByteArray& line = lines[i];
    if (i < kLegacySettingsLineCount) {
      ReadItem(line, state, kItems[size_t(i)]);
      continue;
    }
    const size_t cell = size_t((i - kLegacySettingsLineCount) / 2);
    if (cell >= size_t(SharedState::kCellCount)) break;
    if ((i - kLegacySettingsLineCount) % 2 == 0) ReadLong(line, state.SettingNum[cell]);
    else ReadString(line, state.SettingStr[cell], state.SettingStrAsRead[cell]);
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
  SaveResult legacyResult;
  if (QFile::exists(legacy)) {
    // A legacy name that is no readable file must not replace the settings with empty ones.
    const std::optional<QByteArray> legacyBytes =
        QFileInfo(legacy).isFile() ? ReadWholeFile(legacy) : std::optional<QByteArray>();
    if (legacyBytes) {
      DecodeSettings(*legacyBytes, kLegacySettingsLineCount, state);
      SaveResult saved = WriteSettingsFile(state);
      // The legacy file goes only once its settings are safely in the new file.
      if (saved.ok) QFile::remove(legacy);
      return saved;
    }
    legacyResult = {false, QStringLiteral("%1 を読み込めませんでした。").arg(LegacySettingsFileName())};
  }
  if (auto bytes = ReadWholeFile(path)) {
    DecodeSettings(*bytes, kSettingsLineCount, state);
    return legacyResult;
  }
  // A file that is there but cannot be read is left alone: creating it anew would lose it.
  if (QFile::exists(path)) {
    AddFailureLine(legacyResult, QStringLiteral("%1 を読み込めませんでした。").arg(SettingsFileName()));
    return legacyResult;
  }
  const SaveResult created = WriteSettingsFile(state);
  if (!created.ok) AddFailureLine(legacyResult, created.message);
  return legacyResult;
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
  if (!s.MissLimitInitDone) {
    s.MissLimit() = 99;
    s.MissLimitInitDone = true;
  }
  // The flag is set by whoever shows the dialog, and only when it is really shown.
  return !s.RomajiSetupShown;
}

}  // namespace kt
