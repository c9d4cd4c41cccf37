/*
 * Builds a mode's weak-word list from its per-word statistics file and removes an overcome word
 * from it. BuildWeakList reads the file into list.Stats, and FillWeakList averages each word's
 * leading samples. FillWeakList then counts the words slower than the best run's pace plus the
 * margin and keeps the slowest as rows. RemoveOvercomeWord wipes one record in memory, writes the
 * whole file and rebuilds, restoring the record if the write fails.
 */
#include "history/weak_list.h"

#include <algorithm>

#include "core/shared_state.h"
#include "platform/record_io.h"
#include "records/record_files.h"
#include "records/time_log.h"
#include "words/word_lookup.h"

namespace kt {

WeakListSource WeakListSourceOf(const SharedState& state, std::optional<float> bestTime) {
  return {state.ProgramFolder, state.ModeIndex, bestTime, state.WeakThreshold, state.SpellCha};
}

// Example: a 60 s best gives 0.15 per keystroke; with a 0.05 margin a word is weak above 0.2.
float WeakPaceLimit(float bestTime, float weakThreshold) {
  return float(double(bestTime) / 400 + double(weakThreshold));
}

void FillWeakList(WeakList& list, int modeIndex, std::optional<float> bestTime, float weakThreshold, int spellCha) {
  // Every figure is reset, so a rebuild over the same list keeps nothing from the previous one.
  std::fill(list.WordAvgTime.begin(), list.WordAvgTime.end(), 0.0f);
  std::fill(list.WordAvgLoss.begin(), list.WordAvgLoss.end(), 0.0f);
  std::fill(list.WordSamples.begin(), list.WordSamples.end(), uint8_t(0));
  list.WeakCount = 0;
  list.Rows.clear();

  // Without a best time this limit goes unused, since the weak test below also needs bestTime.
  const float limit = bestTime ? WeakPaceLimit(*bestTime, weakThreshold) : 0;
  struct Weak {
    float avg;
    int32_t index;
  };
  std::vector<Weak> weak;
  // Records beyond kIndexCount or beyond those read are never looked at.
  const int32_t count = std::min<int32_t>(WeakList::kIndexCount, int32_t(list.Stats.Records.size()));
  for (int32_t i = 0; i < count; ++i) {
    const WordStats& r = list.Stats.Records[size_t(i)];
    if (!IsHistorySample(r.TimeHist[0], r.LossHist[0])) continue;
    // A damaged file may hold samples where the mode's list has no word: they belong to nothing.
    if (!FindWordRow(modeIndex, i)) continue;
    int n = 0;
    float time = 0;
    float loss = 0;
    // Samples count from slot 0 up to the first slot that is not one: 0.2 and 0.3, then a
    // non-sample, give n = 2 and an average of 0.25.
    while (n < WordStats::kLength && IsHistorySample(r.TimeHist[size_t(n)], r.LossHist[size_t(n)])) {
      time += r.TimeHist[size_t(n)];
      loss += r.LossHist[size_t(n)];
      ++n;
    }
    // n is at least 1, because slot 0 passed the test above.
    const float avg = time / float(n);
    list.WordAvgTime[size_t(i)] = avg;
    list.WordAvgLoss[size_t(i)] = loss / float(n);
    list.WordSamples[size_t(i)] = uint8_t(n);
    if (bestTime && avg > limit) {
      ++list.WeakCount;
      // Only a positive average makes a row, though a negative margin counts more words as weak.
      if (avg > 0) weak.push_back({avg, i});
    }
  }

  // The slowest first; among equal averages the lower index.
  const size_t rows = std::min(weak.size(), size_t(WeakList::kMaxRows));
  // Only the first rows are ordered; the rest stays unsorted and is dropped.
  std::partial_sort(weak.begin(), weak.begin() + ptrdiff_t(rows), weak.end(), [](const Weak& a, const Weak& b) {
    return a.avg != b.avg ? a.avg > b.avg : a.index < b.index;
  });
  list.Rows.reserve(rows);
  // One entry is reused; GetModeWord fills it for each row.
  WordEntry entry;
  for (size_t k = 0; k < rows; ++k) {
    GetModeWord(entry, modeIndex, weak[k].index, spellCha);
    list.Rows.push_back({weak[k].index, entry.WordText, entry.WordRomaji, entry.WordPattern});
  }
}

QString BuildWeakList(WeakList& list, const WeakListSource& source) {
  const RecordFileRead read = ReadRecordFile(WordStatsLogPath(source.ProgramFolder, source.ModeIndex), list.Stats);
  // StatsUnread blocks any later write of these statistics.
  list.StatsUnread = !read.readable;
  FillWeakList(list, source.ModeIndex, source.BestTime, source.WeakThreshold, source.SpellCha);
  return read.message;
}

RecordFileRead ReadBestRunTime(std::optional<float>& bestTime, const QString& programFolder, int modeIndex) {
  TimeLog time;
  const RecordFileRead read = ReadRecordFile(TimeLogPath(programFolder, modeIndex), time);
  // A file that could not be read reads as zeros: no run.
  const TimeRecord* best = time.bestRun();
  bestTime = best ? std::optional(best->Time) : std::nullopt;
  return read;
}

SaveResult RemoveOvercomeWord(WeakList& list, int selectedRow, const WeakListSource& source) {
  const QString path = WordStatsLogPath(source.ProgramFolder, source.ModeIndex);
  auto notRemoved = [](SaveResult failed) {
    failed.message = QStringLiteral("苦手語句の記録を保存できなかったため、リストから削除していません。\n") + failed.message;
    return failed;
  };
  // What could not be read is never written back, whatever rows were listed from it.
  if (list.StatsUnread) return notRemoved(UnreadableFileNotSaved(path));
  // A row outside the list, or no file path, removes nothing.
  if (selectedRow < 0 || selectedRow >= int(list.Rows.size()) || path.isEmpty())
    return {false, QStringLiteral("リストから削除する語句がありません。")};
  WordStats& record = list.Stats.Records[size_t(list.Rows[size_t(selectedRow)].RowWordIndex)];
  // The copy restores the record when the write fails, so memory keeps matching the file on disk.
  const WordStats kept = record;
  record.clear();
  const SaveResult saved = ReplaceFileKeepingTail(path, list.Stats.toBytes());
  if (!saved.ok) {
    record = kept;
    return notRemoved(saved);
  }
  // The list is rebuilt by reading the file again; that read's message is dropped and the save
  // result returned.
  BuildWeakList(list, source);
  return saved;
}

}  // namespace kt
