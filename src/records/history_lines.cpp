#include "records/history_lines.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "core/mode_table.h"
#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/date_format.h"
#include "platform/number_format.h"
#include "platform/wall_clock.h"
#include "records/record_files.h"

namespace kt {
namespace {

// Right-aligned in a field of `width` characters; a longer text is kept whole.
QString Field(const QString& text, int width) { return text.rightJustified(width, u' ', false); }

QString Seconds(float value) { return FormatNumber(value, u"#0.000"); }

// Date, clock and mode: the first 26 columns shared by both lines.
QString LineHead(const QDateTime& now, int modeIndex) {
  const PracticeMode* mode = FindMode(modeIndex);
  const QString shortName = mode ? mode->ModeShortName : QString(4, QChar(0x3000));
  return Field(FormatStamp(now, u"mmm.dd.yy"), 9) + u',' + Field(FormatStamp(now, u"hh:nn:ss"), 9) + u',' +
         u' ' + shortName + u',';
}

SaveResult AppendLine(const QString& path, const QString& line) {
  EnsureFolder(QFileInfo(path).absolutePath());
  ClearReadOnly(path);
  return AppendToFile(path, ToCp932(line + QStringLiteral("\r\n")));
}

}  // namespace

float SignedLapStability(const TimeRecord& run) {
  const float avg = run.Time / 8;
  float maxdev = 0;
  for (float lap : run.Lap) maxdev = std::max(maxdev, std::fabs(lap - avg));
  return (avg - maxdev) * 100 / avg;
}

float LapStability(const TimeRecord& run) {
  const float stability = SignedLapStability(run);
  return run.Time > 0 && stability > 0 ? stability : 0;
}

QString HistoryRecordLine(const QDateTime& now, int modeIndex, const TimeRecord& run,
                          const QString& levelCode, int juniIndex, int tieCount) {
  QString line = LineHead(now, modeIndex);
  line += Field(Seconds(run.Time), 8) + u',' + Field(levelCode, 3) + u',';
  for (float lap : run.Lap) line += Field(Seconds(lap), 7) + u',';
  line += Field(QString::number(run.Misses), 3) + u',';
  line += Field(
      juniIndex >= TimeLog::kTopListSize ? QStringLiteral("-") : QString::number(juniIndex - tieCount + 1),
      3);
  line += u',';
  const float stability = LapStability(run);
  line += Field(stability > 0 ? Seconds(stability) : QStringLiteral("0.000"), 8) + u'%';
  return line;
}

QString HistoryEscapeLine(const QDateTime& now, int modeIndex, float elapsedSeconds,
                          const std::array<float, 8>& laps) {
  QString line = LineHead(now, modeIndex);
  line += Field(Seconds(elapsedSeconds), 8) + QStringLiteral(",  -");
  for (float lap : laps) line += u',' + (lap != 0 ? Field(Seconds(lap), 7) : QStringLiteral("    -  "));
  return line;
}

SaveResult AppendDayLine(SharedState& state, const TimeRecord& run, const WallClock& clock) {
  state.SessionRunSeconds += run.Time;
  state.SessionRunCount += 1;
  const QDateTime now = clock.now();
  const QString line =
      HistoryRecordLine(now, state.ModeIndex, run, state.LevelCode, state.JuniIndex, state.TieCount);
  return AppendLine(HistoryRecordPath(state.ProgramFolder, now.date()), line);
}

SaveResult AppendAbortLine(SharedState& state, const std::array<float, 8>& laps, int64_t startTick,
                           int64_t nowTick, const WallClock& clock) {
  if (!state.SaveInterrupted) return {};
  const float elapsed = float(double(nowTick - startTick) / 1000.0);
  state.SessionAbortSeconds += elapsed;
  state.SessionAbortCount += 1;
  const QDateTime now = clock.now();
  return AppendLine(HistoryEscapePath(state.ProgramFolder, now.date()),
                    HistoryEscapeLine(now, state.ModeIndex, elapsed, laps));
}

QStringView HistoryLineMode(QStringView line) { return line.size() >= 25 ? line.mid(21, 4) : QStringView(); }

std::optional<int32_t> ParseFixedSeconds(QStringView field) {
  qsizetype i = 0;
  const qsizetype n = field.size();
  while (i < n && field[i] == u' ') ++i;
  // Digits without a leading zero (except "0" itself), a point and three decimals: exactly what
  // "#0.000" right-aligned writes.
  if (n - i < 5 || field[n - 4] != u'.') return std::nullopt;
  const qsizetype whole = n - 4 - i;
  if (whole > 6 || (whole > 1 && field[i] == u'0')) return std::nullopt;
  int64_t ms = 0;
  for (qsizetype j = i; j < n; ++j) {
    if (j == n - 4) continue;
    const char16_t c = field[j].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    ms = ms * 10 + (c - u'0');
  }
  if (ms <= 0) return std::nullopt;
  return int32_t(ms);
}

QString FixedSecondsText(int32_t milliseconds, int width) {
  return Field(FormatNumber(double(milliseconds) / 1000, u"#0.000"), width);
}

std::optional<int32_t> HistoryLineTotal(QStringView line) {
  // The field's first column stays a space below 1000 s: a digit there was cut off the text.
  if (line.size() < 34 || line[26] != u' ') return std::nullopt;
  return ParseFixedSeconds(line.mid(27, 7));
}

namespace {

// The one rule of which lines of a day's history file are runs, for every reader of them: a line of
// its kind's width exactly, with every separator in its column, a mode's short name, and a total
// and eight laps of the "#0.000" shape, each with the blank before it that shows no digit was cut;
// an interrupted run's laps not reached read "    -  ". The other fields are shown as they are.
// `run` receives a finished run's times.
bool IsRunLine(QStringView line, bool escape, HistoryRun* run) {
  if (line.size() != (escape ? kHistoryEscapeLineWidth : kHistoryRecordLineWidth)) return false;
  const auto at = [&](int column) { return line[column - 1]; };
  for (int column : {10, 20, 26, 35, 39, 47, 55, 63, 71, 79, 87, 95})
    if (at(column) != u',') return false;
  if (!escape && (at(103) != u',' || at(107) != u',' || at(111) != u',' || at(120) != u'%')) return false;
  const QStringView mode = HistoryLineMode(line);
  if (std::none_of(ModeTable().begin(), ModeTable().end(), [&](const PracticeMode& m) { return mode == m.ModeShortName; }))
    return false;
  const std::optional<int32_t> total = HistoryLineTotal(line);
  if (!total) return false;
  if (run) run->total = *total;
  for (int k = 0; k < 8; ++k) {
    const QStringView field = line.mid(39 + 8 * k, 7);
    if (escape && field == u"    -  ") continue;
    const std::optional<int32_t> lap = field[0] == u' ' ? ParseFixedSeconds(field.mid(1)) : std::nullopt;
    if (!lap) return false;
    if (run) run->laps[size_t(k)] = *lap;
  }
  return true;
}

}  // namespace

std::optional<HistoryRun> ReadHistoryRun(QStringView line, QStringView modeShortName) {
  HistoryRun run;
  if (HistoryLineMode(line) != modeShortName || !IsRunLine(line, false, &run)) return std::nullopt;
  return run;
}

QStringList HistoryDayFiles(const QString& historyFolder, QString* unreadable) {
  QStringList days = FileNamesIn(historyFolder, [](QByteArrayView name) {
    if (name.size() != 11 || QLatin1StringView(name.sliced(6)).compare(QLatin1StringView("t.txt"), Qt::CaseInsensitive) != 0)
      return false;
    int digits[6];
    for (int i = 0; i < 6; ++i) {
      if (name[i] < '0' || name[i] > '9') return false;
      digits[i] = name[i] - '0';
    }
    return QDate::isValid(2000 + digits[0] * 10 + digits[1], digits[2] * 10 + digits[3], digits[4] * 10 + digits[5]);
  }, FolderEntries::All, unreadable);
  // Two names differ but for the letters' case only in their digits: name order is date order.
  std::sort(days.begin(), days.end());
  return days;
}

std::optional<HistoryLineTexts> ReadHistoryLine(QStringView line, bool escape) {
  if (!IsRunLine(line, escape, nullptr)) return std::nullopt;
  const auto cut = [&](int first, int last) { return line.mid(first - 1, last - first + 1).toString(); };
  HistoryLineTexts t;
  t.mode = cut(21, 25);
  t.total = cut(28, 34);
  t.date = cut(1, 9);
  t.clock = cut(12, 19);
  t.level = cut(37, 38);
  for (int k = 0; k < 8; ++k) t.laps[size_t(k)] = cut(41 + 8 * k, 46 + 8 * k);
  if (!escape) {
    t.misses = cut(105, 106);
    t.place = cut(109, 110);
    t.stability = cut(113, 120);
  }
  return t;
}

}  // namespace kt
