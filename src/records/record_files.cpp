/*
 * Builds every record path from the folder passed in, using the RecordFiles names, the mode's code
 * from FindMode and six-digit yymmdd day stamps. Per-mode paths and top-99 reports come back empty
 * when FindMode finds no mode. Heavy-cache names are built here and recognised by one template.
 * That template reads either a QString or the raw bytes of a name on disk, so both forms follow
 * the same rule.
 */
#include "records/record_files.h"

#include <string_view>

#include "core/mode_table.h"
#include "platform/date_format.h"
#include "platform/file_store.h"

namespace kt {
namespace {

// The name is prefix, ModeCode and ".log" joined to the folder; without a mode there is no file.
QString ModeFile(const QString& folder, const char16_t* prefix, int modeIndex) {
  const PracticeMode* mode = FindMode(modeIndex);
  if (!mode) return {};
  return JoinPath(
      folder, QString::fromUtf16(prefix) + mode->ModeCode + QString::fromUtf16(RecordFiles::kModeLogSuffix));
}

// The day is taken at midnight, so only its date shows in the six digits ahead of the suffix.
QString DayName(const QDate& day, const char16_t* suffix) {
  return FormatStamp(QDateTime(day, QTime(0, 0)), u"yymmdd") + QString::fromUtf16(suffix);
}

}  // namespace

QString TimeLogPath(const QString& folder, int modeIndex) {
  return ModeFile(folder, RecordFiles::kTimeLogPrefix, modeIndex);
}
QString DetailLogPath(const QString& folder, int modeIndex) {
  return ModeFile(folder, RecordFiles::kDetailLogPrefix, modeIndex);
}
QString KanaStatsLogPath(const QString& folder, int modeIndex) {
  return ModeFile(folder, RecordFiles::kKanaStatsPrefix, modeIndex);
}
QString WordStatsLogPath(const QString& folder, int modeIndex) {
  return ModeFile(folder, RecordFiles::kWordStatsPrefix, modeIndex);
}

QString Top99ReportPath(const QString& folder, int modeIndex, bool perDate, const QDate& today) {
  const PracticeMode* mode = FindMode(modeIndex);
  if (!mode) return {};
  // perDate picks the dated name over the fixed TP99 one; both go in the top-99 folder.
  const QString name = perDate ? mode->ModeCode + DayName(today, u".txt")
                               : mode->ModeCode + QString::fromUtf16(RecordFiles::kTop99Suffix);
  return JoinPath(Top99FolderPath(folder), name);
}

QString PastLogPath(const QString& folder) {
  return JoinPath(folder, QString::fromUtf16(RecordFiles::kPastLog));
}
QString DetailTextPath(const QString& folder) {
  return JoinPath(folder, QString::fromUtf16(RecordFiles::kDetailText));
}
QString HistoryFolderPath(const QString& folder) {
  return JoinPath(folder, QString::fromUtf16(RecordFiles::kHistoryFolder));
}
QString Top99FolderPath(const QString& folder) {
  return JoinPath(folder, QString::fromUtf16(RecordFiles::kTop99Folder));
}
QString HistoryRecordPath(const QString& folder, const QDate& day) {
  return JoinPath(HistoryFolderPath(folder), DayName(day, RecordFiles::kHistoryRecordSuffix));
}
QString HistoryEscapePath(const QString& folder, const QDate& day) {
  return JoinPath(HistoryFolderPath(folder), DayName(day, RecordFiles::kHistoryEscapeSuffix));
}

QString HeavyCacheName(const QDate& written, int modeIndex) {
  // This matches IsHeavyCacheName only while modeIndex is one digit, because that test expects
  // exactly seven characters before the suffix.
  return DayName(written, u"") + QString::number(modeIndex) + QString::fromUtf16(RecordFiles::kHeavyCacheSuffix);
}

namespace {

// The byte goes through unsigned char so values from 0x80 up stay 0x80..0xFF rather than turning
// negative.
char16_t Unit(char c) { return static_cast<unsigned char>(c); }
char16_t Unit(QChar c) { return c.unicode(); }

// One rule for a name as a string and as its bytes on disk.
template <typename Name>
bool IsHeavyCacheNameOf(Name name, int modeIndex) {
  constexpr std::u16string_view suffix = RecordFiles::kHeavyCacheSuffix;
  // Checking the length first keeps every index below in range.
  if (name.size() != 7 + qsizetype(suffix.size())) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    const char16_t c = Unit(name[7 + qsizetype(i)]);
    // ASCII capitals are folded to lower case first, so ".KZB" is accepted as well.
    if ((c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) != suffix[i]) return false;
  }
  const char16_t mode = Unit(name[6]);
  // A negative modeIndex accepts any digit FindMode knows; otherwise only that mode's digit is
  // accepted.
  if (modeIndex < 0 ? !FindMode(mode - u'0') : mode != u'0' + modeIndex) return false;
  // Only six ASCII digits are required; they are not checked as a real date.
  for (qsizetype i = 0; i < 6; ++i)
    if (Unit(name[i]) < u'0' || Unit(name[i]) > u'9') return false;
  return true;
}

}  // namespace

bool IsHeavyCacheName(QStringView name, int modeIndex) { return IsHeavyCacheNameOf(name, modeIndex); }
bool IsHeavyCacheName(QByteArrayView name, int modeIndex) { return IsHeavyCacheNameOf(name, modeIndex); }

}  // namespace kt
