#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/file_store.h"
#include "platform/record_io.h"
#include "records/word_stats.h"

namespace kt {

// One row of the weak-word list: a word of the current mode and what the drill types.
struct WeakRow {
  int32_t RowWordIndex = 0;
  QString RowText;     // WordText, the row's text in the list
  QString RowRomaji;   // WordRomaji
  QString RowPattern;  // WordPattern
};

// Where a weak list comes from: the mode's per-word statistics, judged against the pace of the
// mode's best run plus the user's margin.
struct WeakListSource {
  QString ProgramFolder;
  int ModeIndex = 0;
  std::optional<float> BestTime;  // the best run of the time log, seconds for 400 keystrokes; none without a run
  float WeakThreshold = 0;        // margin in seconds per keystroke
  int SpellCha = 0;               // the romaji of the rows' words follows the ch spelling choice
};

struct SharedState;

// The current mode's source with the user's margin and spelling, against the best time read at load.
WeakListSource WeakListSourceOf(const SharedState& state, std::optional<float> bestTime);

// The weak-word list of one mode with the per-word figures it was built from. The statistics stay
// in memory as read, so that an overcome word is wiped in them and the whole file written back.
struct WeakList {
  static constexpr int kMaxRows = 100;
  static constexpr int kIndexCount = WordStatsLog::kRecordCount;

  WordStatsLog Stats;
  std::vector<float> WordAvgTime = std::vector<float>(kIndexCount);  // seconds per keystroke; 0 = no sample
  std::vector<float> WordAvgLoss = std::vector<float>(kIndexCount);
  std::vector<uint8_t> WordSamples = std::vector<uint8_t>(kIndexCount);
  int32_t WeakCount = 0;      // all weak words of the mode, not capped
  std::vector<WeakRow> Rows;  // the slowest weak words, at most 100, slowest first
  bool StatsUnread = false;   // the file was there but could not be read: it is never written back
};

// Seconds per keystroke above which a word is weak: the best run's pace plus the margin, summed
// unrounded and then rounded once to single precision.
float WeakPaceLimit(float bestTime, float weakThreshold);

// Fills the figures, the count and the rows from list.Stats, which the caller has read. A record
// at an index that the mode's word list does not have is skipped: it has no figures and no row.
// Without a best run there is no pace to fall behind: no word is weak.
void FillWeakList(WeakList& list, int modeIndex, std::optional<float> bestTime, float weakThreshold, int spellCha);

// Reads "Poor<ModeCode>.log" of the mode (a missing file is created empty and reads as no samples)
// and fills the list from it. Returns the message for a file that is there but could not be read.
QString BuildWeakList(WeakList& list, const WeakListSource& source);

// The time of the mode's best run, which the drill measures against: none without a run (a missing
// time log is created empty). A time log that is there but could not be read gives no time.
RecordFileRead ReadBestRunTime(std::optional<float>& bestTime, const QString& programFolder, int modeIndex);

// Wipes the statistics of the word of row `selectedRow`, writes the whole file atomically and then
// rebuilds the list from the file. When the save fails the previous file, the in-memory statistics
// and the list stay as they were and the result carries the message for the user.
SaveResult RemoveOvercomeWord(WeakList& list, int selectedRow, const WeakListSource& source);

}  // namespace kt
