#pragma once
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

#include "platform/file_store.h"

namespace kt {

struct SharedState;
class WallClock;

// "QZ起動ログ": the monthly start logs, one fixed-width line per session.
inline constexpr char16_t kBootLogFolder[] = u"QZ起動ログ";
QString BootLogPath(const QString& programFolder, const QDate& exitDay);  // ".../QZ起動ログ/<yymm>Boot.txt"

// A start log holds a line (76 bytes) per session, written at its exit: a session every 12 seconds
// around the clock for a month would fill 16 MiB. A larger one is damage, refused as unreadable.
inline constexpr qint64 kMaxBootLogBytes = qint64(16) << 20;

// What one session leaves in the start log.
struct BootLineFields {
  QString startDate, startTime, endDate, endTime;  // "mmm.dd.yy", "hh:nn:ss"
  double sessionSeconds = 0;
  double runSeconds = 0;
  int64_t runCount = 0;
  double abortSeconds = 0;
  int64_t abortCount = 0;
  bool abortsSaved = true;  // false: the last column is "    -"
};

// The 74 characters of the line, without its CR LF. Readers split the file by its fixed line
// length, so a number too wide for its column is held to the column's largest value.
QString FormatBootLine(const BootLineFields& fields);

// Stamps the session's start from the clock (start-up).
void StampSessionStart(SharedState& state, const QDateTime& now);

// Stamps the session's end and turns the counters into the line: the length over one midnight,
// the seconds rounded, the abort column by SaveInterrupted.
BootLineFields EndSession(SharedState& state, const QDateTime& now);

// Appends the line to the start log of the exit month, creating folder and file when missing.
SaveResult AppendBootLine(const QString& programFolder, const QDate& exitDay, const BootLineFields& fields);

// The texts of one start-log line, cut at the character positions FormatBootLine fills.
struct BootLineTexts {
  QString startDate, startTime;  // 1-9, 12-19
  QString endDate, endTime;      // 22-30 with one blank before it, 33-40
  QString sessionSeconds;        // 42-48
  QString runSeconds, runCount;  // 50-55, 57-61
  QString abortSeconds;          // 63-68
  QString abortCount;            // 70-74, "    -" when interrupted runs were not saved
};

// One line of a start log (without its line end), or nothing for a line FormatBootLine does not
// make: too short, a separator out of place or a count that is not a number.
std::optional<BootLineTexts> ReadBootLine(QStringView line);

}  // namespace kt
