/*
 * Turns a run's analysis into the dots of the detail window's speed graph and answers what the
 * replay and the pointer show at a keystroke. Keystrokes map to columns with two empty gap columns
 * after every 50, and GraphScale maps columns and speeds to twips. The frame, each keystroke's two
 * vertical runs and the pace lines are appended to a caller's dot list, so the caller chooses what
 * to draw and in what order. Everything is read from the CumMs times and the speed range of the
 * DetailAnalysis.
 */
#include "records/detail_graph.h"

#include <cmath>

#include "core/level.h"

namespace kt {

namespace {

// The column of keystroke 399: 399 + 2 * (399 / 50) = 413.
constexpr int kLastColumn = 413;
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kSilver = 0xC0C0C0;
constexpr uint32_t kRed = 0x0000FF;

void Dot(double x, double y, uint32_t color, std::vector<GraphDot>& out) {
  out.push_back({int(std::lround(x)), int(std::lround(y)), color});
}

// A dot 7 twips to the left as well, where the pixel grid would leave a gap.
void ExtraDot(double x, double y, uint32_t color, std::vector<GraphDot>& out) {
  // Only when the rounded x lies past the middle of a 15-twip step; otherwise the single dot is
  // enough.
  if (std::lround(x) % 15 > 7) Dot(x - 7, y, color, out);
}

// Dots from u's level towards w's, a step of 30 / s twips apart, stopping short of w.
void VerticalRun(const DetailAnalysis& a, const GraphScale& g, double x, double u, double w, uint32_t color,
                 std::vector<GraphDot>& out) {
  const double hu = g.Height(u, a);
  const double hw = g.Height(w, a);
  // Heights grow upwards while y grows downwards, so base is u's y and the dots move towards w's y
  // from there.
  const double step = 30 / g.s;
  const double span = std::fabs(hu - hw);
  // A hostile record can ask for a span far beyond the box: the box is at most a few thousand twips.
  const int steps = int(std::min(span / step, 4000.0));
  const double base = 1500 * g.s - hu;
  // The condition n * step < span keeps the last dot short of w's own level, where the next
  // keystroke's run begins.
  for (int n = 0; n <= steps && n * step < span; ++n) Dot(x, hu > hw ? base + n * step : base - n * step, color, out);
}

}  // namespace

// Columns 50 and 51, 102 and 103 and so on hold no keystroke; 414 would also match the pattern but
// lies past the last column.
bool IsGapColumn(int column) { return column >= 0 && column < kLastColumn && column % 52 >= 50; }

// From 49 the next column is 52, skipping the two gap columns.
int NextColumn(int column) { return IsGapColumn(column + 1) ? column + 3 : column + 1; }

int KeystrokeOfColumn(int column) {
  if (column < 0 || column > kLastColumn || IsGapColumn(column)) return -1;
  // Each full 52-column block before the column adds two gaps: column 52 gives 52 - 2 = keystroke
  // 50.
  return column - 2 * (column / 52);
}

void AppendFrameDots(const DetailAnalysis& a, const GraphScale& g, std::vector<GraphDot>& out) {
  const double average = g.Y(a.AverageSpeed, a);
  int c = 10;
  // 390 columns from column 10, with the gaps skipped.
  for (int n = 0; n < 390; ++n, c = NextColumn(c)) {
    const double x = g.X(c);
    Dot(x, 150 * g.s, kGrey, out);
    ExtraDot(x, 150 * g.s, kGrey, out);
    Dot(x, 1500 * g.s, kBlack, out);
    ExtraDot(x, 1500 * g.s, kBlack, out);
    // The average line starts where the curves can start, at keystroke 19's column.
    if (c > 18) {
      Dot(x, average, kSilver, out);
      ExtraDot(x, average, kSilver, out);
    }
  }
}

void AppendKeystrokeDots(const DetailAnalysis& a, const GraphScale& g, int i, std::vector<GraphDot>& out, bool replay) {
  // Keystroke 398 is the last because each run reaches towards keystroke i + 1, and 399 is the
  // last keystroke with a time.
  if (i < 19 || i > 398) return;
  const double x = g.X(KeyColumn(i));
  const bool extra = g.displaySize >= 1 && g.displaySize <= 3;
  // The first drawn keystroke has no instant-speed extra dot, and its average extra dot only
  // appears during the replay.
  if (i == 19) {
    VerticalRun(a, g, x, a.InstantSpeed(19), a.InstantSpeed(20), kRed, out);
    if (replay && extra) ExtraDot(x, g.Y(a.RunningAverage(19), a), g.modeColor, out);
    VerticalRun(a, g, x, a.RunningAverage(19), a.RunningAverage(20), g.modeColor, out);
    return;
  }
  if (extra) ExtraDot(x, g.Y(a.InstantSpeed(i), a), kRed, out);
  VerticalRun(a, g, x, a.InstantSpeed(i), a.InstantSpeed(i + 1), kRed, out);
  if (extra) ExtraDot(x, g.Y(a.RunningAverage(i), a), g.modeColor, out);
  VerticalRun(a, g, x, a.RunningAverage(i), a.RunningAverage(i + 1), g.modeColor, out);
}

void AppendCurveDots(const DetailAnalysis& a, const GraphScale& g, std::vector<GraphDot>& out) {
  for (int i = 19; i <= 398; ++i) AppendKeystrokeDots(a, g, i, out);
}

void AppendPaceLine(const DetailAnalysis& a, const GraphScale& g, int point, uint32_t color, std::vector<GraphDot>& out) {
  if (point < 0 || point >= DetailAnalysis::kPositions) return;
  const double y = g.Y(a.RunningAverage(point), a);
  // Each column gets a dot and one 7 twips to its left; the loop stops once the next column would
  // reach 413, so the line ends at 412 unless the point's own column is already there.
  for (int c = KeyColumn(point);; c = NextColumn(c)) {
    Dot(g.X(c), y, color, out);
    Dot(g.X(c) - 7, y, color, out);
    if (NextColumn(c) >= kLastColumn) break;
  }
}

KeystrokeSpeeds SpeedsAt(const DetailAnalysis& a, int i) {
  KeystrokeSpeeds k;
  k.instant = a.InstantSpeed(i);
  k.average = a.RunningAverage(i);
  // The instant level comes from the 20-keystroke window's ms and the average level from the ms
  // since GO up to keystroke i.
  const Level instant = LevelFor(WindowEquivalent(float(a.WindowMs(i))));
  const Level average = LevelFor(PrefixEquivalent(float(a.CumMs[size_t(i)]), i));
  k.instantLevel = instant.code;
  k.instantFont = instant.fontName;
  k.averageLevel = average.code;
  k.averageFont = average.fontName;
  return k;
}

ReplayState ReplayAt(const DetailAnalysis& a, int64_t elapsedMs) {
  ReplayState r;
  while (r.revealed < DetailAnalysis::kPositions && a.CumMs[size_t(r.revealed)] < elapsedMs) ++r.revealed;
  // Lap k shows once keystroke 50k + 49 is revealed.
  r.lapsShown = r.revealed / 50;
  // revealed counts the keystrokes whose cumulative end time lies before the elapsed ms, e.g.
  // revealed 50 shows lap 0 because keystroke 49 has passed.
  r.finished = a.CumMs[399] < elapsedMs;
  return r;
}

int ColumnAtX(double xTwips, const GraphScale& g) {
  // Inverse of GraphScale::X, which is 15 * s * (column + 18): x = 15 * s * 37 gives column 19.
  const int c = int(std::lround(xTwips / (15 * g.s) - 18));
  return c >= 19 && c <= kLastColumn ? c : -1;
}

}  // namespace kt
