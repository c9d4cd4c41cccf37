/*
 * Tests how finished runs become per-word timing and loss samples and how those samples are stored
 * in the word-stats file. Layout builds the word ordinal of each of the 400 run positions.
 * LastCountedWord picks the last word that reached its gap, and AddWordSamples pushes one sample
 * per counted word into that word's record. UpdateWordStats and WordStatsLog read and write the
 * file as fixed 80-byte records, and the tests check how they handle short, long and partly cut
 * files.
 */
#include "records/word_stats.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/run_text.h"
#include "platform/file_store.h"
#include "platform/record_io.h"
#include "records/detail_log.h"
#include "records/record_files.h"

namespace kt {
namespace {

// Word ordinals of the 400 positions from word lengths; each word is followed by its gap until the
// positions run out.
std::vector<int> Layout(const std::vector<int>& lengths) {
  std::vector<int> pos;
  for (int w = 0; w < int(lengths.size()) && pos.size() < 400; ++w) {
    for (int i = 0; i < lengths[size_t(w)] && pos.size() < 400; ++i) pos.push_back(w);
    // The gap is appended only while room remains, so a word ending exactly at 399 has no gap
    // after it. For example, 79 four-letter words use positions 0..394 and a fifth-letter word
    // then fills 395..399.
    if (pos.size() < 400) pos.push_back(RunText::GapWord);
  }
  // Pads short layouts with gaps. 80 four-letter words fill exactly 400 positions, five per word.
  pos.resize(400, RunText::GapWord);
  return pos;
}

// Each expectation comes from the last gap found at or after position 199, with 0 when there is
// none. In {100, 98, 400}, word 1 ends at 198 and its gap at 199 gives 1; in {100, 97, 400} the
// gap falls at 198 and the result is 0.
TEST(LastCountedWord, OnlyWordsTypedToTheirGapCount) {
  struct Case {
    const char* what;
    std::vector<int> lengths;
    int last;
  };
  const Case cases[] = {
      {"position 399 is a gap", std::vector<int>(80, 4), 79},
      {"the last word ends at 399", [] { auto l = std::vector<int>(79, 4); l.push_back(5); return l; }(), 78},
      {"the run ends inside a word", [] { auto l = std::vector<int>(79, 4); l.push_back(9); return l; }(), 78},
      {"no gap from 199 on", {198, 300}, 0},
      {"the last gap at 199", {100, 98, 400}, 1},
      {"the last gap at 198 lies outside the search", {100, 97, 400}, 0},
      {"the last gap at 299", {198, 100, 200}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(LastCountedWord(Layout(c.lengths)), c.last) << c.what;
}

// Defaults to 80 four-letter words with every key at 100 ms and every loss at -300. Every word
// maps to record 0 until a test sets index.
struct WordRun {
  std::vector<int> pos = Layout(std::vector<int>(80, 4));
  std::vector<int> index = std::vector<int>(201, 0);
  std::vector<float> interval = std::vector<float>(400, 100);
  std::vector<float> loss = std::vector<float>(400, -300);

  void add(WordStatsLog& log) const { AddWordSamples(log, pos, index, interval, loss); }
};

TEST(AddWordSamples, OneSamplePerCountedOccurrenceLaterNewest) {
  WordRun run;
  for (int w = 0; w < 80; ++w) run.index[size_t(w)] = 1000 + w;
  run.index[50] = 7;
  run.index[60] = 7;
  for (int i = 0; i < 4; ++i) {
    run.interval[size_t(50 * 5 + i)] = 200;  // word 50: 0.2 s per key
    run.interval[size_t(60 * 5 + i)] = 300;
  }
  run.interval[0] = 1500;        // the first word's reaction to GO counts
  run.loss[size_t(60 * 5 + 1)] = 80;
  run.loss[size_t(60 * 5 + 4)] = 500;  // its gap: not the word's
  WordStatsLog log;
  run.add(log);

  // Word 60 comes later, so its sample is newest at slot 0: 4 × 300 / 4 ms gives 0.3 s. Its loss
  // of 80 spread over 4 letters gives 0.02; the 500 on its gap is left out.
  EXPECT_FLOAT_EQ(log.Records[7].TimeHist[0], 0.3f);
  EXPECT_FLOAT_EQ(log.Records[7].LossHist[0], 0.02f);
  EXPECT_FLOAT_EQ(log.Records[7].TimeHist[1], 0.2f);
  // Word 50's losses are all -300, and its loss sample reads 0.
  EXPECT_EQ(log.Records[7].LossHist[1], 0);
  EXPECT_EQ(log.Records[7].TimeHist[2], 0);
  // (1500 + 3 × 100) / 4 = 450 ms.
  EXPECT_FLOAT_EQ(log.Records[1000].TimeHist[0], 0.45f);
  EXPECT_FLOAT_EQ(log.Records[1079].TimeHist[0], 0.1f);
  EXPECT_EQ(log.Records[1080].TimeHist[0], 0);
}

TEST(AddWordSamples, AWordTypedIncompletelyAddsNoSample) {
  WordRun run;
  run.pos = Layout([] { auto l = std::vector<int>(79, 4); l.push_back(9); return l; }());
  for (int w = 0; w < 80; ++w) run.index[size_t(w)] = w;
  // Word 79's nine letters run past 399 with no gap, so record 3000 must stay default.
  run.index[79] = 3000;
  WordStatsLog log;
  run.add(log);
  EXPECT_FLOAT_EQ(log.Records[78].TimeHist[0], 0.1f);
  EXPECT_EQ(log.Records[3000], WordStats{});
}

TEST(AddWordSamples, TenSamplesRollAndIndexesOutsideTheFileAreSkipped) {
  WordRun run;
  // Every word after the first three shares record 3500.
  run.index.assign(201, 3500);
  run.index[0] = 5;
  run.index[1] = -1;
  run.index[2] = 3501;
  WordStatsLog log;
  for (int n = 1; n <= 12; ++n) {
    run.interval[0] = float(100 * n);  // word 0's first key
    run.add(log);
  }
  // After 12 runs slot 0 holds run 12: (1200 + 300) / 4 = 375 ms. Slot 9 holds run 3, because runs
  // 1 and 2 rolled out of the ten slots.
  EXPECT_FLOAT_EQ(log.Records[5].TimeHist[0], (1200 + 300) / 4 / 1000.0f);
  EXPECT_FLOAT_EQ(log.Records[5].TimeHist[9], (300 + 300) / 4 / 1000.0f);
  // Indexes -1 and 3501 are skipped, and the log keeps its 3501 records.
  EXPECT_EQ(log.Records.size(), 3501u);
}

TEST(UpdateWordStats, WritesTheWholeFileRecordNAtByte80N) {
  QTemporaryDir dir;
  RunText text;
  DetailRecord slot;
  const std::vector<int> pos = Layout(std::vector<int>(80, 4));
  std::copy(pos.begin(), pos.end(), text.PosWord.begin());
  for (int w = 0; w < 80; ++w) text.RunWordIndex[size_t(w)] = 2000 + w;
  slot.KeyInterval.fill(250);
  slot.MissLoss.fill(0);
  slot.MissLoss[0] = 400;
  ASSERT_TRUE(UpdateWordStats(dir.path(), 2, text, slot).ok);
  ASSERT_TRUE(UpdateWordStats(dir.path(), 2, text, slot).ok);

  const QByteArray bytes = *ReadWholeFile(WordStatsLogPath(dir.path(), 2));
  // 3501 records of 80 bytes each.
  ASSERT_EQ(bytes.size(), 280080);
  RecordReader in(bytes);
  // A record's ten TimeHist Singles take bytes 0..39, and LossHist starts at byte 40.
  in.seek(80 * 2000);
  EXPECT_FLOAT_EQ(in.getSingle(), 0.25f);  // TimeHist(0)
  EXPECT_FLOAT_EQ(in.getSingle(), 0.25f);  // TimeHist(1), the first run
  in.seek(80 * 2000 + 40);
  // 400 / 4 letters / 1000.
  EXPECT_FLOAT_EQ(in.getSingle(), 0.1f);   // LossHist(0)
  in.seek(80 * 2080);
  EXPECT_EQ(in.getSingle(), 0);
  EXPECT_EQ(WordStatsLog::FromBytes(bytes).toBytes(), bytes);

  // A short file keeps what it has and reads zeros beyond.
  ASSERT_TRUE(ReplaceFileContents(WordStatsLogPath(dir.path(), 2), bytes.left(80 * 2001 + 4)).ok);
  // The cut at 80 × 2001 + 4 keeps record 2000 whole and only the first Single of record 2001.
  ASSERT_TRUE(UpdateWordStats(dir.path(), 2, text, slot).ok);
  const WordStatsLog log = WordStatsLog::FromBytes(*ReadWholeFile(WordStatsLogPath(dir.path(), 2)));
  // Record 2000 kept both earlier samples, so this third update lands at slot 2.
  EXPECT_FLOAT_EQ(log.Records[2000].TimeHist[2], 0.25f);
  EXPECT_FLOAT_EQ(log.Records[2001].TimeHist[1], 0.25f);  // its first Single survived
  EXPECT_EQ(log.Records[2002].TimeHist[1], 0);
}

// The weak-word list reads each file into the records it already holds: whatever the cut, the
// records hold the file's bytes (a Single cut by the end keeps its bytes) and zeros past them,
// nothing of the file read before.
TEST(WordStatsLog, ReadingIntoPlaceKeepsNothingOfTheFileBefore) {
  // Filling with 7 and -7 makes any value left over from the earlier file show up in the bytes.
  WordStatsLog earlier;
  WordStatsLog file;
  for (size_t i = 0; i < file.Records.size(); ++i) {
    earlier.Records[i].TimeHist.fill(7.0f);
    earlier.Records[i].LossHist.fill(-7.0f);
    file.Records[i].push(0.25f + float(i % 97) * 0.001f, float(i % 5) * 0.01f);
  }
  // The nine trailing 0x7f bytes lie past kFileSize and must be ignored.
  const QByteArray bytes = file.toBytes() + QByteArray(9, '\x7f');
  // Cuts 83 and 86 end inside record 1's first Single; the last cut also includes the trailing
  // bytes.
  for (int cut : {0, 1, 79, 80, 83, 86, 80 * 3500 + 3, WordStatsLog::kFileSize, WordStatsLog::kFileSize + 9}) {
    SCOPED_TRACE(cut);
    WordStatsLog log = earlier;
    RecordReader in(bytes.left(cut));
    log.read(in);
    QByteArray expected = bytes.left(std::min(cut, WordStatsLog::kFileSize));
    expected.append(WordStatsLog::kFileSize - expected.size(), '\0');
    EXPECT_EQ(log.toBytes(), expected);
    EXPECT_EQ(WordStatsLog::FromBytes(bytes.left(cut)).toBytes(), expected);
  }
}

}  // namespace
}  // namespace kt
