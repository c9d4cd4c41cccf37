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

// Appended to one buffer: the file is written at every save and read at every start, and a piece
// of text per line cost an allocation each.
void AppendBoolean(QByteArray& out, bool v) { out += v ? "#TRUE#" : "#FALSE#"; }

void AppendInteger(QByteArray& out, int64_t v) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, result.ptr - buffer);
}

// A string the program has not changed since it was read goes back with the bytes it came with,
// whatever code page 932 makes of them; anything else is written from its text.
void AppendString(QByteArray& out, const QString& text, const QByteArray& asRead) {
  out += '"';
  if (!asRead.isEmpty() && FromCp932(asRead) == text) out += asRead;
  else if (text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n')) AppendCp932(out, WithoutLineBreakers(text));
  else AppendCp932(out, text);
  out += '"';
}

void AppendItem(QByteArray& out, const SharedState& s, const Item& item) {
  std::visit(
      [&](const auto& i) {
        using T = std::decay_t<decltype(i)>;
        if constexpr (std::is_same_v<T, StringItem>) AppendString(out, s.*i.text, s.*i.asRead);
        else if constexpr (std::is_same_v<T, BooleanItem>) AppendBoolean(out, s.*i.value);
        else if constexpr (std::is_same_v<T, SingleItem>) out += WriteSingleItem(s.*i.value).toLatin1();
        else AppendInteger(out, s.*i.value);
      },
      item);
}

// A string item from its opening double quote to the next one, as bytes: a double quote is never
// the second byte of a code page 932 character.
void ReadString(QByteArrayView line, QString& text, QByteArray& asRead) {
  const qsizetype open = line.indexOf('"');
  if (open < 0) return;
  const qsizetype close = line.indexOf('"', open + 1);
  const QByteArrayView inside = close < 0 ? line.sliced(open + 1) : line.sliced(open + 1, close - open - 1);
  asRead = inside.toByteArray();
  text = FromCp932(inside);
}

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The line without the white space around it, when it is all ASCII; nothing otherwise, and the
// line then goes the way of its text.
std::optional<QByteArrayView> AsciiTrimmed(QByteArrayView line) {
  for (char c : line)
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  while (!line.isEmpty() && IsAsciiSpace(line.front())) line = line.sliced(1);
  while (!line.isEmpty() && IsAsciiSpace(line.back())) line.chop(1);
  return line;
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

// The forms the program writes, read straight from the bytes; any other form is read from its
// text as above, with the same result.
std::optional<bool> ReadBoolean(QByteArrayView line) {
  if (const auto t = AsciiTrimmed(line)) {
    if (t->compare("#TRUE#", Qt::CaseInsensitive) == 0) return true;
    if (t->compare("#FALSE#", Qt::CaseInsensitive) == 0) return false;
  }
  return ReadBoolean(FromCp932(line));
}

std::optional<double> ReadNumber(QByteArrayView line) {
  if (const auto t = AsciiTrimmed(line)) {
    // A plain integer of up to nine digits, as every Long and Byte the program writes.
    const QByteArrayView digits = t->startsWith('-') ? t->sliced(1) : *t;
    if (!digits.isEmpty() && digits.size() <= 9 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      int32_t v = 0;
      std::from_chars(t->data(), t->data() + t->size(), v);
      return double(v);
    }
  }
  return ReadNumber(FromCp932(line));
}

void ReadLong(QByteArrayView line, int32_t& value) {
  if (auto v = ReadNumber(line)) value = RoundToInt32(*v);
}

void ReadItem(QByteArrayView line, SharedState& s, const Item& item) {
  std::visit(
      [&](const auto& i) {
        using T = std::decay_t<decltype(i)>;
        if constexpr (std::is_same_v<T, StringItem>) {
          ReadString(line, s.*i.text, s.*i.asRead);
        } else if constexpr (std::is_same_v<T, BooleanItem>) {
          if (auto v = ReadBoolean(line)) s.*i.value = *v;
        } else if constexpr (std::is_same_v<T, ByteItem>) {
          if (auto v = ReadNumber(line)) s.*i.value = uint8_t(std::clamp<int32_t>(RoundToInt32(*v), i.min, i.max));
        } else if constexpr (std::is_same_v<T, LongItem>) {
          ReadLong(line, s.*i.value);
        } else {
          if (auto v = ReadNumber(line)) {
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

// Valid UTF-8 that holds a character of three bytes or more: Japanese text saved in UTF-8, which
// code page 932 would read as other characters. Code page 932 text is next to never valid UTF-8.
bool LooksLikeUtf8Text(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  bool wide = false;
  for (qsizetype i = 0; i < n;) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    const int length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > n) return false;
    for (int k = 1; k < length; ++k)
      if ((p[i + k] & 0xC0) != 0x80) return false;
    wide = wide || length >= 3;
    i += length;
  }
  return wide;
}

bool FitsItem(const QByteArray& line, const Item& item) {
  return std::visit(
      [&](const auto& i) {
        using T = std::decay_t<decltype(i)>;
        if constexpr (std::is_same_v<T, StringItem>) {
          const QByteArray t = line.trimmed();
          return t.size() >= 2 && t.startsWith('"') && t.endsWith('"') && t.count('"') == 2;
        } else if constexpr (std::is_same_v<T, BooleanItem>) {
          return ReadBoolean(QByteArrayView(line)).has_value();
        } else {
          return ReadNumber(QByteArrayView(line)).has_value();
        }
      },
      item);
}

QString PathIn(const SharedState& state, const QString& name) { return JoinPath(state.ProgramFolder, name); }

// 436 lines, the longest a line holds being a file path (4 KiB at most): under 1.8 MB even then.
// A larger file (of either name) is damage, refused as too large.
constexpr qint64 kMaxSettingsFileBytes = qint64(4) << 20;

bool TooLarge(const QString& path) { return QFileInfo(path).size() > kMaxSettingsFileBytes; }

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
  for (const Item& item : kItems) {
    AppendItem(bytes, state, item);
    bytes += "\r\n";
  }
  for (int i = 0; i < SharedState::kCellCount; ++i) {
    AppendInteger(bytes, state.SettingNum[size_t(i)]);
    bytes += "\r\n";
    AppendString(bytes, state.SettingStr[size_t(i)], state.SettingStrAsRead[size_t(i)]);
    bytes += "\r\n";
  }
  return bytes;
}

void DecodeSettings(const QByteArray& bytes, int items, SharedState& state) {
  // Split as bytes: no code page 932 character holds a line feed, and a string keeps its own bytes.
  QByteArrayView rest(bytes);
  for (int i = 0; i < items; ++i) {
    const qsizetype end = rest.indexOf('\n');
    QByteArrayView line = end < 0 ? rest : rest.first(end);
    if (line.endsWith('\r')) line.chop(1);
    if (i < kLegacySettingsLineCount) {
      ReadItem(line, state, kItems[size_t(i)]);
    } else {
      const size_t cell = size_t((i - kLegacySettingsLineCount) / 2);
      if (cell >= size_t(SharedState::kCellCount)) break;
      if ((i - kLegacySettingsLineCount) % 2 == 0) ReadLong(line, state.SettingNum[cell]);
      else ReadString(line, state.SettingStr[cell], state.SettingStrAsRead[cell]);
    }
    if (end < 0) break;
    rest = rest.sliced(end + 1);
  }
  ClampCells(state);
}

bool WellFormedSettings(const QByteArray& bytes, int items) {
  for (char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\r' && c != '\n' && c != '\t') || u == 0x7F) return false;
  }
  // Bytes that code page 932 gives no character stay allowed: another program's cells keep theirs.
  if (LooksLikeUtf8Text(bytes)) return false;
  if (bytes.isEmpty()) return true;
  QList<QByteArray> lines = bytes.split('\n');
  if (bytes.endsWith('\n')) lines.removeLast();
  const int checked = std::min<int>(items, int(lines.size()));
  for (int i = 0; i < checked; ++i) {
    QByteArray line = lines[i];
    if (line.endsWith('\r')) line.chop(1);
    const int cell = i - kLegacySettingsLineCount;
    const Item item = i < kLegacySettingsLineCount ? kItems[size_t(i)]
                      : cell % 2 == 0             ? Item{LongItem{}}
                                                  : Item{StringItem{}};
    if (!FitsItem(line, item)) return false;
  }
  return true;
}

SaveResult WriteSettingsFile(const SharedState& state) {
  const QString path = PathIn(state, SettingsFileName());
  if (state.SettingsFileUnread) {
    // One too large to read was named so at start-up, with what it means for the saves: saying it
    // again at every save would tell nothing new.
    if (TooLarge(path)) return {};
    return UnreadableFileNotSaved(path);
  }
  return ReplaceFileContents(path, EncodeSettings(state));
}

SaveResult LoadSettingsAtStartup(SharedState& state) {
  const QString path = PathIn(state, SettingsFileName());
  const QString legacy = PathIn(state, LegacySettingsFileName());
  ClearReadOnly(path);
  SaveResult legacyResult;
  if (NameIsTaken(legacy)) {
    // A legacy name that is no readable file must not replace the settings with empty ones.
    const std::optional<QByteArray> legacyBytes =
        QFileInfo(legacy).isFile() ? ReadWholeFile(legacy, kMaxSettingsFileBytes) : std::optional<QByteArray>();
    if (legacyBytes && WellFormedSettings(*legacyBytes, kLegacySettingsLineCount)) {
      DecodeSettings(*legacyBytes, kLegacySettingsLineCount, state);
      SaveResult saved = WriteSettingsFile(state);
      // The legacy file goes only once its settings are safely in the new file.
      if (saved.ok) QFile::remove(legacy);
      return saved;
    }
    legacyResult = {false, UnreadableFileMessage(legacy, kMaxSettingsFileBytes)};
  }
  if (auto bytes = ReadWholeFile(path, kMaxSettingsFileBytes)) {
    // Garbage or another encoding would give wrong values, and start-up entries that are no one's
    // choice: nothing of such a file is taken.
    const bool wellFormed = WellFormedSettings(*bytes, kSettingsLineCount);
    SharedState read = state;
    if (wellFormed) DecodeSettings(*bytes, kSettingsLineCount, read);
    // One that the next save would not write back as it is keeps its bytes in a copy first; one
    // that cannot be kept is never replaced, and nothing is taken from it.
    if (bytes->isEmpty() || (wellFormed && EncodeSettings(read) == *bytes)) {
      state = std::move(read);
      return legacyResult;
    }
    const SaveResult kept = KeepDamagedFile(path);
    if (kept.ok && wellFormed) state = std::move(read);
    state.SettingsFileUnread = !kept.ok;
    QString message = kept.message;
    if (message.isEmpty() && !wellFormed)
      message = QStringLiteral("%1 を読み込めませんでした。（ファイルが壊れています）").arg(SettingsFileName());
    if (!message.isEmpty()) AddFailure(legacyResult, {false, message});
    return legacyResult;
  }
  // A file that is there but cannot be read is left alone, now and at every save: creating it
  // anew would lose it.
  if (NameIsTaken(path)) {
    state.SettingsFileUnread = true;
    QString message = UnreadableFileMessage(path, kMaxSettingsFileBytes);
    if (TooLarge(path)) message += QStringLiteral("設定は保存されません。");
    AddFailure(legacyResult, {false, message});
    return legacyResult;
  }
  AddFailure(legacyResult, WriteSettingsFile(state));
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
