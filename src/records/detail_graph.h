#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "records/detail_analysis.h"

namespace kt {

// The speed graph of the record-detail window as dots in twips inside the graph box, and what the
// replay and the pointer show at a keystroke. Speeds are keystrokes per minute.

// Keystroke i stands in column i + 2 * (i / 50): two empty columns follow each lap.
inline int KeyColumn(int i) { return i + 2 * (i / 50); }
bool IsGapColumn(int column);
int NextColumn(int column);
// The keystroke of a column, or -1 for a gap column or one outside 0..413.
int KeystrokeOfColumn(int column);

struct GraphDot {
  int x;  // twips, rounded
  int y;
  uint32_t color;  // 0x00BBGGRR
};

struct GraphScale {
  double s = 1;  // the window's size factor
  int displaySize = 4;
  uint32_t modeColor = 0;

  double X(int column) const { return column * 15 * s + 270 * s; }
  double Height(double speed, const DetailAnalysis& a) const { return a.SpeedShare(speed) * 1350 * s; }
  double Y(double speed, const DetailAnalysis& a) const { return 1500 * s - Height(speed, a); }
};

// The frame (grey top border, black axis) and the run's average as a silver line.
void AppendFrameDots(const DetailAnalysis& a, const GraphScale& g, std::vector<GraphDot>& out);

// What the graph draws for keystroke i (19..398): the instantaneous and the running-average runs
// towards keystroke i + 1, with the extra dots of the larger sizes.
void AppendKeystrokeDots(const DetailAnalysis& a, const GraphScale& g, int i, std::vector<GraphDot>& out, bool replay = false);

// Both curves in full.
void AppendCurveDots(const DetailAnalysis& a, const GraphScale& g, std::vector<GraphDot>& out);

// A pace line at the running average of keystroke `point` from its column to column 412.
void AppendPaceLine(const DetailAnalysis& a, const GraphScale& g, int point, uint32_t color, std::vector<GraphDot>& out);

// The speeds at keystroke i (19..399) with their level codes, as the meter and the info box show.
struct KeystrokeSpeeds {
  double instant = 0;  // S(i)
  double average = 0;  // A(i)
  QString instantLevel;
  QString instantFont;
  QString averageLevel;
  QString averageFont;
};
KeystrokeSpeeds SpeedsAt(const DetailAnalysis& a, int i);

// The replay at an elapsed time: the keystrokes whose end has passed are revealed.
struct ReplayState {
  int revealed = 0;    // keystrokes 0..revealed-1 are shown
  int lapsShown = 0;   // laps 0..lapsShown-1 show their times
  bool finished = false;  // the last keystroke has passed: the replay ends
};
ReplayState ReplayAt(const DetailAnalysis& a, int64_t elapsedMs);

// The graph column under a point of the graph box (twips), or -1 when it lies outside the curves'
// columns 19..413.
int ColumnAtX(double xTwips, const GraphScale& g);

}  // namespace kt
