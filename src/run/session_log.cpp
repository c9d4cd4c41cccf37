/*
 * Writes and reads the monthly start log, one fixed-width line of 74 characters per session,
 * appended at exit. StampSessionStart records the start in SharedState as text stamps and seconds
 * since midnight. At exit, EndSession turns those seconds into the session's length and copies the
 * counters into BootLineFields. FormatBootLine lays these fields out in columns, and
 * AppendBootLine writes the line in CP932 with CR LF. ReadBootLine checks a line against the same
 * columns before cutting it into texts.
 */
#include "run/session_log.h"

#include <algorithm>
#include <cmath>

#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/date_format.h"

namespace kt {
namespace {

// A whole number right-aligned in its column, held to what the column can show.
QString Column(double value, int width) {
  // limit is 10 to the power width. Width 5 holds -9999..99999, keeping one digit for the minus
  // sign. Example: 123456.4 rounds to 123456 and is held to 99999.
  double limit = 1;
  for (int i = 0; i < width; ++i) limit *= 10;
  const double rounded = std::isfinite(value) ? std::round(value) : 0;  // halves away from zero
  const double held = std::clamp(rounded, -(limit / 10 - 1), limit - 1);
  return QString::number(qint64(held)).rightJustified(width, u' ');
}

}  // namespace

QString BootLogPath(const QString& programFolder, const QDate& exitDay) {
  // The exit day, not the start day, chooses the month's file.
  const QString name = FormatStamp(QDateTime(exitDay, QTime(0, 0)), u"yymm") + QStringLiteral("Boot.txt");
  return JoinPath(JoinPath(programFolder, QString::fromUtf16(kBootLogFolder)), name);
}

QString FormatBootLine(const BootLineFields& f) {
  const QString sep = QStringLiteral(", ");
  // Truncating each text keeps the columns fixed. Two seconds columns are followed by a bare ','
  // before their count, which ReadBootLine expects at 56 and 69.
  QString line = f.startDate.leftJustified(9, u' ', true) + sep + f.startTime.leftJustified(8, u' ', true) + sep +
                 f.endDate.leftJustified(9, u' ', true) + sep + f.endTime.leftJustified(8, u' ', true) + sep +
                 Column(f.sessionSeconds, 6) + sep + Column(f.runSeconds, 5) + u',' + Column(double(f.runCount), 5) +
                 sep + Column(f.abortSeconds, 5) + u',';
  // Without saved interrupted runs the count column is a dash, still five characters wide.
  line += f.abortsSaved ? Column(double(f.abortCount), 5) : QStringLiteral("    -");
  return line;
}

void StampSessionStart(SharedState& state, const QDateTime& now) {
  state.SessionStartDate = FormatStamp(now, u"mmm.dd.yy");
  state.SessionStartTime = FormatStamp(now, u"hh:nn:ss");
  // Integer division drops the milliseconds before the value becomes a float.
  state.SessionSeconds = float(now.time().msecsSinceStartOfDay() / 1000);
}

BootLineFields EndSession(SharedState& state, const QDateTime& now) {
  state.SessionEndDate = FormatStamp(now, u"mmm.dd.yy");
  state.SessionEndTime = FormatStamp(now, u"hh:nn:ss");
  // Example: start 86000, end 400 gives -85600 + 86400 = 800 seconds. A session longer than a day
  // wraps.
  double length = double(now.time().msecsSinceStartOfDay() / 1000) - double(state.SessionSeconds);
  if (length < 0) length += 86400;  // a session that passed midnight
  // From here on SessionSeconds holds the length, not the start.
  state.SessionSeconds = float(std::round(length));
  state.SessionRunSeconds = float(std::round(double(state.SessionRunSeconds)));
  state.SessionAbortSeconds = float(std::round(double(state.SessionAbortSeconds)));

  BootLineFields f;
  f.startDate = state.SessionStartDate;
  f.startTime = state.SessionStartTime;
  f.endDate = state.SessionEndDate;
  f.endTime = state.SessionEndTime;
  f.sessionSeconds = state.SessionSeconds;
  f.runSeconds = state.SessionRunSeconds;
  f.runCount = state.SessionRunCount;
  f.abortSeconds = state.SessionAbortSeconds;
  f.abortCount = state.SessionAbortCount;
  f.abortsSaved = state.SaveInterrupted;
  return f;
}

SaveResult AppendBootLine(const QString& programFolder, const QDate& exitDay, const BootLineFields& fields) {
  // The folder may have been removed while the program ran.
  EnsureFolder(JoinPath(programFolder, QString::fromUtf16(kBootLogFolder)));
  const QString path = BootLogPath(programFolder, exitDay);
  // A log made read-only would otherwise refuse the append.
  ClearReadOnly(path);
  return AppendToFile(path, ToCp932(FormatBootLine(fields) + QStringLiteral("\r\n")));
}

std::optional<BootLineTexts> ReadBootLine(QStringView line) {
  // 74 is FormatBootLine's length; characters past it are ignored.
  if (line.size() < 74) return std::nullopt;
  // Columns count from 1, as in BootLineTexts.
  const auto at = [&](int column) { return line[column - 1]; };
  // Each of these columns starts a ", " separator.
  for (int column : {10, 20, 31, 41, 49, 62}) {
    if (at(column) != u',' || at(column + 1) != u' ') return std::nullopt;
  }
  if (at(56) != u',' || at(69) != u',') return std::nullopt;
  const auto cut = [&](int first, int last) { return line.mid(first - 1, last - first + 1); };
  const auto whole = [](QStringView text) {
    bool ok = false;
    // Only whether the trimmed text parses as an integer matters; the value is discarded.
    [[maybe_unused]] const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok;
  };
  // Checked before any text is copied: a damaged month holds many lines that are left out.
  if (!whole(cut(42, 48)) || !whole(cut(50, 55)) || !whole(cut(57, 61)) || !whole(cut(63, 68)) ||
      (cut(70, 74) != u"    -" && !whole(cut(70, 74))))
    return std::nullopt;
  BootLineTexts t;
  t.startDate = cut(1, 9).toString();
  t.startTime = cut(12, 19).toString();
  t.endDate = cut(21, 30).toString();  // with the blank after the separator
  t.endTime = cut(33, 40).toString();
  t.sessionSeconds = cut(42, 48).toString();
  t.runSeconds = cut(50, 55).toString();
  t.runCount = cut(57, 61).toString();
  t.abortSeconds = cut(63, 68).toString();
  t.abortCount = cut(70, 74).toString();
  return t;
}

}  // namespace kt
