#pragma once
#include <QDateTime>
#include <QString>

#include "platform/file_store.h"

namespace kt {

struct SharedState;
class WallClock;

// "QZ起動ログ": the monthly start logs, one fixed-width line per session.
inline constexpr char16_t kBootLogFolder[] = u"QZ起動ログ";
QString BootLogPath(const QString& programFolder, const QDate& exitDay);  // ".../QZ起動ログ/<yymm>Boot.txt"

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

}  // namespace kt
