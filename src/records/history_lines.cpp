#include "records/history_lines.h"

#include <QFileInfo>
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

}  // namespace kt
