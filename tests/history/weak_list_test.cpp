#include "history/weak_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include "core/shared_state.h"
#include "file_size_limit.h"
#include "platform/file_store.h"
#include "records/record_files.h"
#include "records/time_log.h"
#include "words/word_lookup.h"

namespace kt {
namespace {

constexpr int kKhjy = 0;
constexpr int kKtwz = 3;  // 2075 words: indexes 2075..3500 have no word

// One sample per keystroke time; losses default to none.
void SetSamples(WordStatsLog& log, int index, std::initializer_list<float> times,
                std::initializer_list<float> losses = {}) {
  WordStats& r = log.Records[size_t(index)];
  r.clear();
  int k = 0;
  for (float t : times) r.TimeHist[size_t(k++)] = t;
  k = 0;
  for (float l : losses) r.LossHist[size_t(k++)] = l;
}

TEST(WeakPaceLimit, BestPacePlusMarginRoundedOnce) {
  struct Case {
    float best, margin, limit;
  };
  const Case cases[] = {
      {60.0f, 0.05f, float(0.15 + double(0.05f))},
      {999.9f, 0.15f, float(double(999.9f) / 400 + double(0.15f))},
      {0.0f, 0.1f, 0.1f},  // a best of 0: the margin alone
  };
  for (const Case& c : cases) EXPECT_EQ(WeakPaceLimit(c.best, c.margin), c.limit) << c.best << " " << c.margin;
}

// The pace the list measures against: the mode's fastest run as the time log is read; none without
// a run, and none taken from a time log that cannot be read.
TEST(ReadBestRunTime, TheBestIsTheFastestRun) {
  struct Case {
    const char* what;
    std::optional<std::vector<float>> places;  // none: the file was never written
    std::optional<float> best;
    bool folder = false;  // a folder stands under the time log's name
  };
  const Case cases[] = {
      {"never written", std::nullopt, std::nullopt},
      {"saved without a run", std::vector<float>{}, std::nullopt},
      {"place 1 damaged", std::vector<float>{0, 20.5f, 21}, 20.5f},
      {"place 1 damaged, no run", std::vector<float>{0}, std::nullopt},
      {"place 1 no run can take", std::vector<float>{999.85f}, std::nullopt},
      {"unreadable", std::nullopt, std::nullopt, true},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    const QString path = TimeLogPath(dir.path(), kKhjy);
    if (c.places) {
      TimeLog log;
      for (int k = 0; k < TimeLog::kTopListSize; ++k)
        log[k].Time = size_t(k) < c.places->size() ? (*c.places)[size_t(k)] : TimeLog::kEmptyPlaceTime;
      ASSERT_TRUE(ReplaceFileContents(path, log.toBytes()).ok) << c.what;
    }
    if (c.folder) {
      ASSERT_TRUE(QDir().mkdir(path));
    }
    std::optional<float> best = -1.0f;
    const RecordFileRead read = ReadBestRunTime(best, dir.path(), kKhjy);
    EXPECT_EQ(best, c.best) << c.what;
    EXPECT_EQ(read.readable, !c.folder) << c.what;
  }
}

TEST(FillWeakList, AveragesCountOnlyTheSlotsBeforeTheFirstEmptyOne) {
  WeakList list;
  SetSamples(list.Stats, 5, {0.3f, 0.4f, 0.0f, 0.9f}, {0.2f, 0.0f, 0.0f, 0.5f});
  SetSamples(list.Stats, 6, {0.2f, 0.2f, 0.2f, 0.2f}, {0.4f, 0.0f, 0.0f, 0.4f});
  SetSamples(list.Stats, 7, {0.0f, 0.9f});  // slot 0 empty: no sample at all
  FillWeakList(list, kKhjy, 60, 0, 0);

  EXPECT_FLOAT_EQ(list.WordAvgTime[5], 0.35f);
  EXPECT_FLOAT_EQ(list.WordAvgLoss[5], 0.1f);
  EXPECT_EQ(list.WordSamples[5], 2);
  // Losses of 0 count in the divisor only.
  EXPECT_FLOAT_EQ(list.WordAvgLoss[6], 0.2f);
  EXPECT_EQ(list.WordSamples[6], 4);
  EXPECT_EQ(list.WordAvgTime[7], 0.0f);
  EXPECT_EQ(list.WordSamples[7], 0);
}

// Figures no keystroke gives (a damaged file) end a word's history as an empty slot does: an
// infinite average never heads the list, a damaged newest slot leaves the word without samples.
TEST(FillWeakList, AnImpossibleFigureEndsTheHistory) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    const char* what;
    float time, loss;
  } cases[] = {
      {"not a number", kNaN, 0}, {"infinite", kInf, 0},       {"minus infinite", -kInf, 0},
      {"negative", -0.5f, 0},    {"1e30 seconds", 1e30f, 0},  {"over a lap's limit", 100.0f, 0},
      {"loss infinite", 0.9f, kInf}, {"loss negative", 0.9f, -0.5f}, {"loss not a number", 0.9f, kNaN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WeakList list;
    SetSamples(list.Stats, 5, {0.4f, c.time, 0.9f}, {0.1f, c.loss, 0.1f});
    SetSamples(list.Stats, 6, {c.time, 0.4f}, {c.loss, 0});
    SetSamples(list.Stats, 7, {0.3f});
    FillWeakList(list, kKhjy, 60, 0, 0);
    EXPECT_EQ(list.WordSamples[5], 1);
    EXPECT_FLOAT_EQ(list.WordAvgTime[5], 0.4f);
    EXPECT_FLOAT_EQ(list.WordAvgLoss[5], 0.1f);
    EXPECT_EQ(list.WordSamples[6], 0);
    EXPECT_EQ(list.WordAvgTime[6], 0.0f);
    EXPECT_EQ(list.WeakCount, 2);
    ASSERT_EQ(list.Rows.size(), 2u);
    EXPECT_EQ(list.Rows[0].RowWordIndex, 5);
    EXPECT_EQ(list.Rows[1].RowWordIndex, 7);
  }
}

TEST(FillWeakList, AWordExactlyAtTheLimitIsNotWeak) {
  const float limit = WeakPaceLimit(60, 0.05f);
  WeakList list;
  SetSamples(list.Stats, 10, {limit});
  SetSamples(list.Stats, 11, {std::nextafter(limit, 1.0f)});
  SetSamples(list.Stats, 12, {std::nextafter(limit, 0.0f)});
  FillWeakList(list, kKhjy, 60, 0.05f, 0);
  EXPECT_EQ(list.WeakCount, 1);
  ASSERT_EQ(list.Rows.size(), 1u);
  EXPECT_EQ(list.Rows[0].RowWordIndex, 11);

  // Without a best run there is no pace to fall behind, however slow a word.
  SetSamples(list.Stats, 13, {9.9f});
  FillWeakList(list, kKhjy, std::nullopt, 0.05f, 0);
  EXPECT_EQ(list.WeakCount, 0);
  EXPECT_TRUE(list.Rows.empty());
  EXPECT_FLOAT_EQ(list.WordAvgTime[13], 9.9f);
}

TEST(FillWeakList, CountsEveryWeakWordAndListsTheSlowestHundred) {
  WeakList list;
  // 250 weak words from index 1000 on, slower first, the later ones in pairs of equal averages so
  // that rows 99 and 100 tie; and a fast word.
  for (int k = 0; k < 250; ++k) SetSamples(list.Stats, 1000 + k, {1.0f - float((k + 1) / 2) * 0.001f});
  SetSamples(list.Stats, 3, {0.01f});
  FillWeakList(list, kKhjy, 60, 0, 0);

  EXPECT_EQ(list.WeakCount, 250);
  ASSERT_EQ(list.Rows.size(), 100u);
  for (int k = 0; k < 100; ++k) EXPECT_EQ(list.Rows[size_t(k)].RowWordIndex, 1000 + k) << "row " << k;
  // The tie at the cut: the lower index is the one kept at row 99.
  EXPECT_EQ(list.WordAvgTime[1099], list.WordAvgTime[1100]);
  WordEntry expected;
  GetModeWord(expected, kKhjy, 1000, 0);
  EXPECT_EQ(list.Rows[0].RowText, expected.WordText);
  EXPECT_EQ(list.Rows[0].RowRomaji, expected.WordRomaji);
  EXPECT_EQ(list.Rows[0].RowPattern, expected.WordPattern);
}

TEST(FillWeakList, EqualAveragesListTheLowerIndexFirst) {
  WeakList list;
  SetSamples(list.Stats, 40, {0.5f});
  SetSamples(list.Stats, 20, {0.5f});
  SetSamples(list.Stats, 30, {0.6f});
  FillWeakList(list, kKhjy, 60, 0, 0);
  ASSERT_EQ(list.Rows.size(), 3u);
  EXPECT_EQ(list.Rows[0].RowWordIndex, 30);
  EXPECT_EQ(list.Rows[1].RowWordIndex, 20);
  EXPECT_EQ(list.Rows[2].RowWordIndex, 40);
}

TEST(FillWeakList, ARecordBeyondTheModesWordsIsSkipped) {
  WeakList list;
  SetSamples(list.Stats, 2074, {0.9f});  // the mode's last word
  SetSamples(list.Stats, 2075, {2.0f});
  SetSamples(list.Stats, 3500, {3.0f});
  FillWeakList(list, kKtwz, 60, 0, 0);
  EXPECT_EQ(list.WeakCount, 1);
  ASSERT_EQ(list.Rows.size(), 1u);
  EXPECT_EQ(list.Rows[0].RowWordIndex, 2074);
  EXPECT_EQ(list.WordAvgTime[2075], 0.0f);
  EXPECT_EQ(list.WordSamples[3500], 0);
}

class WeakListFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    source_ = {dir_.path(), kKhjy, 60.0f, 0.05f, 0};
    path_ = WordStatsLogPath(dir_.path(), kKhjy);
  }
  // Every record filled with distinct bytes, so that a changed byte anywhere shows.
  QByteArray FullFile() {
    WordStatsLog log;
    for (int i = 0; i < WordStatsLog::kRecordCount; ++i) {
      for (int s = 0; s < 10; ++s) {
        log.Records[size_t(i)].TimeHist[size_t(s)] = 0.1f + float(i % 97) * 0.001f + float(s) * 0.0001f;
        log.Records[size_t(i)].LossHist[size_t(s)] = float(i % 13) * 0.01f - 0.05f;
      }
    }
    SetSamples(log, 500, {0.9f});
    SetSamples(log, 501, {0.8f});
    return log.toBytes();
  }

  QTemporaryDir dir_;
  WeakListSource source_;
  QString path_;
};

TEST_F(WeakListFileTest, AMissingFileIsCreatedAndListsNothing) {
  WeakList list;
  BuildWeakList(list, source_);
  EXPECT_TRUE(QFile::exists(path_));
  EXPECT_EQ(list.WeakCount, 0);
  EXPECT_TRUE(list.Rows.empty());
}

TEST_F(WeakListFileTest, AnOvercomeWordIsZeroedOnDiskAndLeavesTheList) {
  const QByteArray before = FullFile();
  ASSERT_EQ(before.size(), 280080);
  ASSERT_TRUE(ReplaceFileContents(path_, before).ok);
  WeakList list;
  BuildWeakList(list, source_);
  ASSERT_GE(list.Rows.size(), 2u);
  const int count = list.WeakCount;
  ASSERT_EQ(list.Rows[0].RowWordIndex, 500);

  ASSERT_TRUE(RemoveOvercomeWord(list, 0, source_).ok);

  const QByteArray after = *ReadWholeFile(path_);
  ASSERT_EQ(after.size(), 280080);
  QByteArray expected = before;
  expected.replace(500 * 80, 80, QByteArray(80, '\0'));
  EXPECT_TRUE(after == expected);
  EXPECT_EQ(list.WeakCount, count - 1);
  EXPECT_EQ(list.Rows[0].RowWordIndex, 501);
  EXPECT_EQ(list.WordSamples[500], 0);
}

TEST_F(WeakListFileTest, AFailedSaveKeepsTheWordListedAndTheFileWhole) {
  const QByteArray before = FullFile();
  ASSERT_TRUE(ReplaceFileContents(path_, before).ok);
  WeakList list;
  BuildWeakList(list, source_);
  const int count = list.WeakCount;
  SaveResult r;
  {
    testing_fixture::FileSizeLimit limit(4096);  // the disk fills up mid-save
    ASSERT_TRUE(limit.ok());
    r = RemoveOvercomeWord(list, 0, source_);
  }
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.message.isEmpty());
  EXPECT_TRUE(*ReadWholeFile(path_) == before);
  EXPECT_EQ(list.WeakCount, count);
  EXPECT_EQ(list.Rows[0].RowWordIndex, 500);
  EXPECT_EQ(list.Stats.Records[500].TimeHist[0], 0.9f);
  // No half-written temporary is left beside the file.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

  // Once the disk has room again the same word goes.
  EXPECT_TRUE(RemoveOvercomeWord(list, 0, source_).ok);
  EXPECT_EQ(list.WeakCount, count - 1);
}

TEST_F(WeakListFileTest, NoRowToRemoveIsAFailureAndWritesNothing) {
  WeakList list;
  BuildWeakList(list, source_);
  const SaveResult r = RemoveOvercomeWord(list, 0, source_);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(QFileInfo(path_).size(), 0);
}

}  // namespace
}  // namespace kt
