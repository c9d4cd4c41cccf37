#pragma once
#include <QString>

#include "platform/file_store.h"
#include "records/record_files.h"
#include "records/time_log.h"
#include "records/word_stats.h"

namespace kt::testing_fixture {

// The basic mode's records of a user with three weak words: a best run of 60 s (0.150 s a key)
// and, with a margin of 0.05, しわ (index 377, 0.5 s a key over four samples), あえて (5, 0.4 s)
// and あいつ (1, 0.3 s); あいまい (4) stands exactly at the limit and is not weak.
inline constexpr float kDrillBestTime = 60.0f;
inline constexpr float kDrillMargin = 0.05f;

inline bool WriteWeakWordRecords(const QString& folder, int mode = 0, float bestTime = kDrillBestTime) {
  TimeLog time;
  time[0].Time = bestTime;
  time[0].Lap.fill(bestTime / 8);
  WordStatsLog words;
  const auto samples = [&](int index, float seconds, int count) {
    for (int k = 0; k < count; ++k) words.Records[size_t(index)].push(seconds, 0.05f);
  };
  samples(377, 0.5f, 4);
  samples(5, 0.4f, 3);
  samples(1, 0.3f, 10);
  samples(4, 0.2f, 2);
  return (bestTime <= 0 || ReplaceFileContents(TimeLogPath(folder, mode), time.toBytes()).ok) &&
         ReplaceFileContents(WordStatsLogPath(folder, mode), words.toBytes()).ok;
}

}  // namespace kt::testing_fixture
