#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "core/level.h"
#include "core/mode_table.h"
#include "history/level_bar.h"

namespace kt {

struct TimeLog;
struct DetailLog;

// The three views of the overall results, cycled with F2.
enum class OverallView : int { Normal = 0, WithinOnePercent = 1, NoMiss = 2 };
inline constexpr int kOverallViewCount = 3;

// The record a view takes for one mode: its time (0 = none) and its date text.
struct ModeRun {
  float Time = 0;
  QString Date;
  bool Unread = false;  // its file is there but could not be read: nothing of the mode is known
};

// Normal view: the mode's best run of the time log, its date as stored (" *" included); no run
// (time 0, no date) when no place holds one.
ModeRun ModeRunOf(const TimeLog& log);
// The detail-log views: the no-miss best, or in the 1 % view the 1-4-miss best when it is faster
// (also when neither exists); its day serial as "yy.mm.dd", "-" for none.
ModeRun ModeRunOf(OverallView view, const DetailLog& log);

// Reads each mode's time log (normal view) or detail log (the others) and picks its run. A missing
// file is created empty and reads as no record; a short one reads as zeros past its end. The files
// that are there but cannot be read are named in `unreadable`, one a line.
std::array<ModeRun, kModeCount> ReadModeRuns(const QString& programFolder, OverallView view,
                                             QString* unreadable = nullptr);

// Points of a mode's time: 256000 - 1000 x time (the product in single precision, rounded halves
// away from zero), doubled for the basic words; 0 for a time that is no run (see HoldsRun) or one
// above 256 s.
int32_t ModePointsOf(int modeIndex, float time);

// The overall time: (2 x basic + katakana + kanji + idioms) / 5, in single precision in this order.
float OverallTimeOf(const std::array<float, kModeCount>& times);

struct ModeFigure {
  ModeRun Run;
  int32_t Points = 0;
  QString TimeText;    // "#0.000" or "- "
  QString DateText;    // the run's date or "-"
  QString PointsText;  // digits or "- "
  Level LevelShown;    // "-" for none
};

enum class PlayerClass : int { None = -1, Machine = 0, Genius = 1, Professional = 2, Amateur = 3 };

struct OverallFigures {
  QString Title, ModesCaption, OverallCaption;
  std::array<ModeFigure, kModeCount> Modes;
  int32_t TotalPoints = 0;
  // False when a mode's file could not be read: its points are unknown, so the sum is no total.
  bool TotalKnown = true;
  QString LatestDate;
  bool LevelShown = false;  // every mode has points: the overall level, its bar and the class
  float OverallTime = 0;
  Level OverallLevel;
  LevelBar Bar;
  QString Note;  // Label10's text, empty while it is hidden
  PlayerClass Class = PlayerClass::None;
};

QString OverallNeedsAllModesNote();

// Every figure of a view from the four modes' runs; sizeFactor places the level bar's marker.
OverallFigures OverallFiguresOf(OverallView view, const std::array<ModeRun, kModeCount>& runs, float sizeFactor);

}  // namespace kt
