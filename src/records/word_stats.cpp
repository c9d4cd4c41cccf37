/*
 * Keeps each mode's per-word timing file. The file is read whole into a fixed array of rolling
 * histories. The finished run's keystrokes are summed per word occurrence, up to the last word
 * typed to its gap. Each occurrence's per-letter averages are pushed into the record of its word
 * index, and the whole array is written back. UpdateWordStats ties the read, the sampling and the
 * save together.
 */
#include "records/word_stats.h"

#include <algorithm>

#include "core/run_text.h"
#include "platform/record_io.h"
#include "records/detail_log.h"
#include "records/record_files.h"

namespace kt {

WordStatsLog WordStatsLog::FromBytes(const QByteArray& bytes) { return ReadRecords<WordStatsLog>(bytes); }

void WordStatsLog::read(RecordReader& in) {
  // Records wholly past the end are empty: cleared at once rather than read field by field.
  size_t held = 0;
  while (held < Records.size() && !in.atEnd()) Records[held++].read(in);
  std::fill(Records.begin() + ptrdiff_t(held), Records.end(), WordStats{});
}

QByteArray WordStatsLog::toBytes() const {
  RecordWriter out;
  out.reserve(kFileSize);
  for (const WordStats& r : Records) r.write(out);
  return out.bytes();
}

int LastCountedWord(std::span<const int> posWord) {
  constexpr int kLast = RunText::RunLength - 1;
  constexpr int kLowest = 199;
  // The scan starts at the last position, or at the span's end if that is shorter, and goes down
  // to 199. The first gap it finds is the run's last gap, and the word just before it is the last
  // counted one. For example, a gap at 398 makes posWord[397]'s word the last.
  for (int p = std::min(kLast, int(posWord.size()) - 1); p >= kLowest; --p) {
    if (posWord[size_t(p)] != RunText::GapWord) continue;
    const int word = posWord[size_t(p - 1)];
    // An ordinal outside the word range falls back to 0, as does a range with no gap.
    return word >= 0 && word < RunText::MaxWords ? word : 0;
  }
  return 0;
}

void AddWordSamples(WordStatsLog& log, std::span<const int> posWord, std::span<const int> runWordIndex,
                    std::span<const float> keyInterval, std::span<const float> missLoss) {
  // The shortest span bounds the loop, so no array is read past its end.
  const size_t n = std::min({posWord.size(), keyInterval.size(), missLoss.size()});
  const int last = LastCountedWord(posWord.first(n));
  // One pass gathers every word's sums; the samples then go in by ordinal.
  struct Sums {
    double time = 0;
    double loss = 0;
    int letters = 0;
  };
  std::vector<Sums> sums(size_t(last) + 1);
  for (size_t i = 0; i < n; ++i) {
    const int word = posWord[i];
    if (word < 0 || word > last) continue;
    Sums& s = sums[size_t(word)];
    s.time += keyInterval[i];
    // Only positive losses are added. A zero or negative entry still counts its letter toward the
    // average.
    if (missLoss[i] > 0) s.loss += missLoss[i];
    ++s.letters;
  }
  for (int k = 0; k <= last && k < int(runWordIndex.size()); ++k) {
    const int r = runWordIndex[size_t(k)];
    const Sums& s = sums[size_t(k)];
    // An ordinal with no valid record index, or with no letters typed, gets no sample.
    if (r < 0 || r >= WordStatsLog::kRecordCount || s.letters == 0) continue;
    // Each value is a per-letter average divided by 1000 into seconds. For example, 1500 over 5
    // letters pushes 0.3.
    log.Records[size_t(r)].push(float(s.time / s.letters / 1000), float(s.loss / s.letters / 1000));
  }
}

SaveResult UpdateWordStats(const QString& programFolder, int modeIndex, const RunText& text,
                           const DetailRecord& lastRun) {
  const QString path = WordStatsLogPath(programFolder, modeIndex);
  if (path.isEmpty()) return {};
  WordStatsLog log;
  // A file that could not be read is left as it is, not replaced by this run's samples alone.
  const RecordFileRead read = ReadRecordFile(path, log);
  // first(n) needs every one of these arrays to hold at least RunLength entries.
  constexpr size_t n = RunText::RunLength;
  AddWordSamples(log, std::span(text.PosWord).first(n), text.RunWordIndex, std::span(lastRun.KeyInterval).first(n),
                 std::span(lastRun.MissLoss).first(n));
  return SaveAfterRead(path, read, log.toBytes());
}

}  // namespace kt
