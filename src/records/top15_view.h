#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "records/speed_lists.h"
#include "records/time_log.h"

// What the top-15 window shows, worked out from the mode's time log: the fifteen rows with their
// shared places, the speed and lap-level views, the four ten-entry lists with their marks, the
// attainable time, the points and the new-record animation. The window only copies these texts
// into its labels.
namespace kt {

inline constexpr int kTop15RowCount = 15;
inline constexpr int kTop15LapCount = 8;

struct Top15Cell {
  QString text;
  QString font;  // a level's font; empty: the cell's own
};

struct Top15Row {
  // A run, with its name or without one. The rows of empty places stay blank.
  bool filled = false;
  QString place;  // every row has one, filled or not
  QString name;
  QString time;     // "#00.0"
  QString timeTip;  // "#00.000"
  Top15Cell level;  // of the time rounded to three decimals
  std::array<QString, kTop15LapCount> laps{};     // "#0.0"
  std::array<QString, kTop15LapCount> lapTips{};  // "#0.000"
  QString misses;
  QString date;
  // The speed view: the time column as keystrokes per minute, the laps as level codes.
  QString speed;
  std::array<Top15Cell, kTop15LapCount> lapLevels{};
  // Lap cells equal to one of the ten fastest laps.
  std::array<bool, kTop15LapCount> underlined{};
};

using Top15Rows = std::array<Top15Row, kTop15RowCount>;

Top15Rows Top15RowsOf(const TimeLog& log);

// Whether a level is drawn in the fixed-pitch font, which stands lower in its cell.
bool LevelFontIsFixedPitch(const QString& fontName);

// The mode's points from its best time: R = time x 1000 rounded, 512000 - 2R for KHJY and
// 256000 - R for the others, never below 0; 0 for a time that is no run (see HoldsRun).
int32_t Top15Points(int modeIndex, float bestTime);

// "Possible": the attainable time and its level.
struct PossibleFigure {
  QString time;  // "#0.000"
  Top15Cell level;
};
PossibleFigure PossibleOf(const TimeLog& log);

// The TOP Lap 10 entries that a run's eight laps set, in lap order: each lap marks the first
// unmarked entry equal to it, so two equal laps mark two entries.
std::array<bool, 10> TopLapMarks(const TimeLog& log, int row);

// The four ten-entry lists under the rows, F2 cycling them and F3 switching values and levels.
enum class TenListKind : uint8_t { TopLap, TopSpeed, WorstSpeed, FirstSpeed };

struct TenEntry {
  QString text;
  QString font;  // empty: the list's own proportional font
  bool red = false;
  bool centred = false;  // levels are centred, values right-aligned
};

class TenBestList {
 public:
  // afterRun: the window follows a run that took row `juniIndex`; its entries are red.
  TenBestList(const TimeLog& log, bool afterRun, int juniIndex);

  void Cycle();         // F2
  void ToggleLevels();  // F3

  TenListKind kind() const { return kind_; }
  QString title() const;
  bool levelsShown() const { return levelsShown_; }
  // F3 and its button are hidden while First Speed 10 is shown.
  bool levelKeyShown() const { return kind_ != TenListKind::FirstSpeed; }
  const std::array<TenEntry, 10>& entries() const { return entries_; }
  const std::array<QString, 10>& places() const { return places_; }

 private:
  void FillValues();
  void FillLevels();
  void MarkLatest();
  void ComputePlaces();
  TenList values() const;

  std::array<TenList, 4> lists_{};  // by TenListKind
  std::array<float, 4> latest_{};   // LatestIndex of each list
  bool afterRun_;
  TenListKind kind_ = TenListKind::TopLap;
  bool levelsShown_ = false;
  std::array<bool, 10> topLapRed_{};
  std::array<TenEntry, 10> entries_{};
  std::array<QString, 10> places_{};
};

// The new-record animation: 28 steps of 100 ms over the 14 cells of the run's row (place, name,
// time, level, laps 1..8, misses, date), each turning white in turn and then red again.
inline constexpr int kAnimationSteps = 28;
inline constexpr int kAnimationIntervalMs = 100;
inline constexpr int kRowCellCount = 14;
struct AnimationStep {
  int cell = 0;  // 0..13 in the order above
  bool white = false;
};
// Nothing outside 0..27: the animation has ended.
std::optional<AnimationStep> NewRecordAnimationStep(int step);

}  // namespace kt
