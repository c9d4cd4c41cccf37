/*
 * Builds the Top 99 report and writes it to a file. Top99ReportText takes the listed runs from
 * ListedCount, their shared places and the average lap of the best time. It then writes three
 * sections (time ranking, keystroke-speed ranking and reference table) from the same row helpers.
 * An overall line follows, built from lap sums, stabilities and misses gathered while the
 * reference rows are written; the whole text becomes code page 932 at the end. WriteTop99Report
 * reads the mode's time log, writes the report only when that read succeeded, and calls open only
 * when the result is ok.
 */
#include "records/top99_report.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/level.h"
#include "core/mode_table.h"
#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/number_format.h"
#include "platform/record_io.h"
#include "platform/wall_clock.h"
#include "records/history_lines.h"
#include "records/record_files.h"
#include "records/time_log.h"

namespace kt {
namespace {

constexpr int kMaxListed = 99;

// Pads on the left to the width and never cuts, so a longer text stays whole and widens its
// column.
QString Right(const QString& text, int width) { return text.rightJustified(width, u' ', false); }
QString Seconds(float value) { return FormatNumber(value, u"#0.000"); }
QString Code(float seconds) { return LevelFor(seconds).code; }

const QString kCrLf = QStringLiteral("\r\n");
const QString kHeading = QStringLiteral(
    "順    記録　      Lap1      Lap2      Lap3      Lap4      Lap5      Lap6      Lap7      Lap8    Ms   達成日");

// The runs that the report lists: from place 1 up to the first empty or implausible time.
int ListedCount(const TimeLog& log) {
  int count = 0;
  while (count < kMaxListed && log[count].Time <= 999 && log[count].Time >= 10) ++count;
  return count;
}

// Equal times share the place of the first of them.
std::vector<int> ReportPlaces(const TimeLog& log, int count) {
  std::vector<int> places(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Times 40.1, 40.2, 40.2 and 40.3 give places 1, 2, 2 and 4.
    places[size_t(i)] = i > 0 && log[i].Time == log[i - 1].Time ? places[size_t(i - 1)] : i + 1;
  }
  return places;
}

// The lap's level, marked "^" when the lap beats the best run's average lap.
QString LevelMarkCell(float lap, float bestAverageLap) {
  // With a best time of 40.000 the average lap is 5.000, so a lap of 4.9 gets "^" and a lap of
  // exactly 5.000 gets a space.
  return Right(Code(LapEquivalent(lap)), 2) + (bestAverageLap > lap ? u'^' : u' ');
}

// The lap cells of a row: each lap's figure in 6, its level mark, one space between laps.
QString LapCells(const TimeRecord& run, float bestAverageLap, const std::function<QString(float)>& figure) {
  QString cells;
  for (size_t k = 0; k < run.Lap.size(); ++k) {
    if (k > 0) cells += u' ';
    cells += Right(figure(run.Lap[k]), 6) + LevelMarkCell(run.Lap[k], bestAverageLap);
  }
  return cells;
}

QString RowTail(const TimeRecord& run) {
  return QStringLiteral("  ") + Right(QString::number(run.Misses), 2) + QStringLiteral("  ") + run.Date;
}

QString ReferenceRow(const TimeRecord& run, int place) {
  float sum = 0;
  for (float lap : run.Lap) sum += lap;
  float worst = 0;
  float best = 999;
  int worstLap = 0;
  int bestLap = 0;
  for (int k = 0; k < 8; ++k) {
    const float lap = run.Lap[size_t(k)];
    // Strict comparisons, so the first of equal laps is taken; when all eight laps are equal, the
    // star written below replaces the black circle at the same position.
    if (lap > worst) {
      worst = lap;
      worstLap = k;
    }
    if (lap < best) {
      best = lap;
      bestLap = k;
    }
  }
  QString pattern(8, u'○');
  pattern[worstLap] = u'●';
  pattern[bestLap] = u'☆';

  auto projection = [](float seconds) { return Right(Seconds(seconds), 7) + Right(Code(seconds), 3); };
  // Each projection scales the laps left to eight: a lap sum of 40 with a worst lap of 5.6 gives 8
  // × 34.4 / 7 = 39.314.
  const float topSeven = 8 * (sum - worst) / 7;
  const float middleSix = 8 * (sum - worst - best) / 6;
  const float bottomSeven = 8 * (sum - best) / 7;
  const float stability = LapStability(run);

  return Right(QString::number(place), 2) + u' ' + Right(Seconds(run.Time), 7) + Right(Code(run.Time), 3) +
         QStringLiteral("  ") + pattern + u' ' + projection(topSeven) + u' ' + projection(middleSix) + u' ' +
         projection(bottomSeven) + Right(FormatNumber(stability, u"#0.000"), 8) + u'%';
}

}  // namespace

QByteArray Top99ReportText(const TimeLog& log, const QString& modeCaption) {
  const int count = ListedCount(log);
  const std::vector<int> places = ReportPlaces(log, count);
  const float bestAverageLap = log.bestTime() / 8;

  QString text = modeCaption + QStringLiteral("　タイムランキング（１位の速度を超えるラップに[^]印を表示）") + kCrLf;
  text += kHeading + kCrLf;
  for (int i = 0; i < count; ++i) {
    const TimeRecord& run = log[i];
    text += Right(QString::number(places[size_t(i)]), 2) + u' ' + Right(Seconds(run.Time), 7) +
            Right(Code(run.Time), 3) + QStringLiteral("  ") + LapCells(run, bestAverageLap, Seconds) + RowTail(run) +
            kCrLf;
  }
  text += kCrLf;

  text += modeCaption + QStringLiteral("　打鍵速度ランキング") + kCrLf;
  text += kHeading + kCrLf;
  // 50 keys per lap times 60 over the lap time: a lap of 5.000 gives 600.0.
  auto lapSpeed = [](float lap) { return FormatNumber(3000.0f / lap, u"#0.0"); };
  for (int i = 0; i < count; ++i) {
    const TimeRecord& run = log[i];
    text += Right(QString::number(places[size_t(i)]), 2) + QStringLiteral("  ") +
            Right(FormatNumber(24000.0f / run.Time, u"#0.0"), 6) + u' ' + Right(Code(run.Time), 2) +
            QStringLiteral("  ") + LapCells(run, bestAverageLap, lapSpeed) + RowTail(run) + kCrLf;
  }
  text += kCrLf;

  text += modeCaption + QStringLiteral("　参考記録　☆:BestLap ●:WorstLap") + kCrLf;
  text += QStringLiteral("順    記録　   １２３４５６７８  上位 7Lap  中位 6Lap  下位 7Lap　安定度") + kCrLf;
  std::array<float, 8> lapSums{};
  double stabilitySum = 0;
  double missSum = 0;
  for (int i = 0; i < count; ++i) {
    const TimeRecord& run = log[i];
    // The reference table numbers rows 1, 2, 3… and ignores the shared places of the rankings
    // above.
    text += ReferenceRow(run, i + 1) + kCrLf;
    for (size_t k = 0; k < 8; ++k) lapSums[k] += run.Lap[k];
    // The average is taken over the figures as shown, negative ones included.
    stabilitySum += FormatNumber(SignedLapStability(run), u"#0.000").toDouble();
    missSum += run.Misses;
  }

  // The lap positions ordered by their sums, fastest first, equal sums in lap order.
  std::array<int, 8> order;
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return lapSums[size_t(a)] < lapSums[size_t(b)]; });
  // Marks by rank: the fastest lap position gets the star, ranks 2 to 7 the circled numbers, and
  // the slowest the black circle.
  static constexpr char16_t kOrderMarks[] = u"☆②③④⑤⑥⑦●";
  QString lapOrder(8, u'　');
  for (int rank = 0; rank < 8; ++rank) lapOrder[order[size_t(rank)]] = QChar(kOrderMarks[rank]);

  // With no listed run, both averages are 0 instead of a division by zero.
  const double stabilityAverage = count ? stabilitySum / count : 0;
  const double missAverage = count ? missSum / count : 0;
  text += kCrLf;
  text += QStringLiteral("全体 　　　　　") + lapOrder + QStringLiteral("　 　　　　                  　　") +
          Right(FormatNumber(stabilityAverage, u"#0.000"), 8) + u'%' + QStringLiteral("　　ミス平均") +
          Right(FormatNumber(missAverage, u"#0.0"), 5) + u'回' + kCrLf;
  return ToCp932(text);
}

SaveResult WriteTop99Report(const SharedState& state, const WallClock& clock,
                            const std::function<void(const QString& path)>& open) {
  // Any index above 2 uses mode 3's files and caption.
  const int mode = state.ModeIndex <= 2 ? state.ModeIndex : 3;
  const QString folder = state.ProgramFolder;
  EnsureFolder(Top99FolderPath(folder));
  const QString path = Top99ReportPath(folder, mode, state.Top99PerDate, clock.now().date());
  TimeLog log;
  // A time log that could not be read holds runs all the same: a report of none would replace a true one.
  const RecordFileRead read = ReadRecordFile(TimeLogPath(folder, mode), log);
  // The result starts from the read's outcome; AddFailure then adds the write's failure to it.
  SaveResult result{read.readable, read.message};
  if (read.readable) {
    ClearReadOnly(path);
    AddFailure(result, ReplaceFileContents(path, Top99ReportText(log, ModeTable()[size_t(mode)].ModeCaptionName)));
  }
  // One that was not written may be an old report or none at all.
  if (open && result.ok) open(path);
  return result;
}

}  // namespace kt
