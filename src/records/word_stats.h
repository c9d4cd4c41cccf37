#pragma once
#include <QByteArray>
#include <QString>
#include <span>
#include <vector>

#include "platform/file_store.h"
#include "records/rolling_history.h"

namespace kt {

struct RunText;
struct DetailRecord;

// A word's last ten completed occurrences: seconds and miss loss per keystroke.
using WordStats = RollingHistory<10>;

// The mode's per-word statistics, one record per word index, in one file of fixed size.
struct WordStatsLog {
  static constexpr int kRecordCount = 3501;  // word indexes 0..3500, more than any list holds
  static constexpr int kFileSize = kRecordCount * WordStats::kBytes;

  std::vector<WordStats> Records = std::vector<WordStats>(kRecordCount);

  // A short or missing file reads as empty histories from its end on.
  static WordStatsLog FromBytes(const QByteArray& bytes);
  // The same into these records, which are all overwritten: no second array of the file's size.
  void read(RecordReader& in);
  QByteArray toBytes() const;
};

// The ordinal of the last word of the run that was typed to its gap: the one before the last gap
// among positions 399 down to 199, or word 0 when that range has no gap. The word being typed when
// the run ended does not count, nor one whose last letter is position 399.
int LastCountedWord(std::span<const int> posWord);

// One sample per counted word occurrence, in run order, so a word drawn twice has its later
// occurrence newest. Spans cover the run's positions; runWordIndex its word ordinals.
void AddWordSamples(WordStatsLog& log, std::span<const int> posWord, std::span<const int> runWordIndex,
                    std::span<const float> keyInterval, std::span<const float> missLoss);

// The finished run (its words, slot 0's intervals and losses) into the mode's file, read and written
// whole. A mode outside 0..3 has no file and is left alone.
SaveResult UpdateWordStats(const QString& programFolder, int modeIndex, const RunText& text,
                           const DetailRecord& lastRun);

}  // namespace kt
