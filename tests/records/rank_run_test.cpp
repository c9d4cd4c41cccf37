#include "records/rank_run.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <limits>
#include <vector>

#include "core/run_text.h"
#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "platform/wall_clock.h"
#include "records/history_lines.h"
#include "records/record_files.h"

namespace kt {
namespace {

// A list as the time log's read gives it.
TimeLog AsRead(const TimeLog& log) { return TimeLog::FromBytes(log.toBytes()); }

// Places from place 1 with these times as a file holds them, read.
TimeLog LogWithTimes(std::initializer_list<float> times) {
  TimeLog log;
  int i = 0;
  for (float t : times) log[i++].Time = t;
  return AsRead(log);
}

TEST(PlaceAmongTop100, TiesGoBelowAndShareTheFirstPlace) {
  struct Case {
    const char* what;
    TimeLog log;
    float time;
    int juni, tieCount;
    bool tie;
    int shown;
  };
  TimeLog full = LogWithTimes({});
  for (int i = 0; i < 100; ++i) full[i].Time = 50.0f + float(i);
  // A place without a run is read as none: the runs behind it move up and the list ends in an empty
  // place.
  TimeLog damaged99 = full;
  damaged99[98].Time = -3;
  damaged99 = AsRead(damaged99);
  TimeLog damaged6 = full;
  damaged6[5].Time = 0;
  damaged6 = AsRead(damaged6);
  const Case cases[] = {
      {"empty list", LogWithTimes({}), 399.9f, 0, 0, false, 1},
      {"new best", LogWithTimes({60, 61}), 59.5f, 0, 0, false, 1},
      {"equal to the best", LogWithTimes({60, 61}), 60, 1, 1, true, 1},
      {"between", LogWithTimes({60, 61}), 60.5f, 1, 0, false, 2},
      {"three equal at 3..5", LogWithTimes({50, 51, 52, 55, 55, 55, 58}), 55, 6, 3, true, 4},
      {"all above equal", LogWithTimes({55, 55, 55}), 55, 3, 3, true, 1},
      {"place 100", full, 148.5f, 99, 0, false, 100},
      {"equal to place 100", full, 149, 100, 0, false, 101},
      {"slower than place 100", full, 200, 100, 0, false, 101},
      {"ties only place 15", LogWithTimes({50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64}), 64, 15,
       1, true, 15},
      {"place 1 of 0.0005 s: no run", LogWithTimes({0.0005f, 60, 61}), 59.5f, 0, 0, false, 1},
      // Only a time a run can take is placed, as the read keeps only those.
      {"400 keys of 1 ms summed", LogWithTimes({}), 0.39999992f, 0, 0, false, 1},
      {"below 400 keys of 1 ms", LogWithTimes({}), 0.3994f, 100, 0, false, 101},
      {"the longest a run records", LogWithTimes({}), 400.05f, 0, 0, false, 1},
      {"a clock tick late", LogWithTimes({}), 400.06f, 100, 0, false, 101},
      {"place 99 damaged: slower than place 100", damaged99, 200, 99, 0, false, 100},
      {"place 6 damaged: a tie below it", damaged6, 60, 10, 1, true, 10},
  };
  for (const Case& c : cases) {
    const RunPlace p = PlaceAmongTop100(c.log, c.time);
    EXPECT_EQ(p.juniIndex, c.juni) << c.what;
    EXPECT_EQ(p.tieCount, c.tieCount) << c.what;
    EXPECT_EQ(p.tieFlag, c.tie) << c.what;
    if (p.placed()) {
      EXPECT_EQ(p.shownPlace(), c.shown) << c.what;
    }
  }
}

TEST(RankRunTexts, CompactTimeAndDistances) {
  EXPECT_EQ(CompactTimeText(50), QStringLiteral("Time: 50.000s"));
  EXPECT_EQ(CompactTimeText(150.25f), QStringLiteral("Time:150.250s"));
  EXPECT_EQ(CompactTimeText(9.5f), QStringLiteral("Time:  9.500s"));
  // The distances to place 1 and place 15, read with the places that hold no run passed over.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    TimeLog log;
    const char* best;
    const char* fifteenth;
  };
  const Case cases[] = {
      {"fifteen runs", LogWithTimes({50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64.5f}), "20.250 秒",
       "5.750 秒"},
      {"place 1 zeroed, place 15 not a number",
       LogWithTimes({0, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, nan, 64.5f, 65}), "19.250 秒", "5.250 秒"},
  };
  for (const Case& c : cases) {
    const auto d = DifferenceTexts(c.log, 70.25f);
    EXPECT_EQ(d[0], QString::fromUtf8(c.best)) << c.what;
    EXPECT_EQ(d[1], QString::fromUtf8(c.fifteenth)) << c.what;
  }
}

// The ranking over the record files of a temporary folder, with windows that only note what they
// were asked to show.
class RankRunTest : public testing::Test {
 protected:
  void SetUp() override {
    state_.ProgramFolder = dir_.path();
    state_.ModeIndex = 1;
    state_.LevelCode = QStringLiteral("SC");
    LoadModeRecords(records_, dir_.path(), 1);
    run_.Time = 60.5f;
    run_.Lap = {7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 8, 7.5f};
    run_.Misses = 0;
    run_.Date = QStringLiteral("26.12.14");
    records_.Detail[0].Time = run_.Time;  // as FillDetail0 left it
    records_.Detail[0].Misses = run_.Misses;
  }

  // Places runs of these times in the list first.
  void Seed(std::initializer_list<float> times) {
    int i = 0;
    for (float t : times) {
      records_.Time[i].Time = t;
      records_.Time[i].Lap[0] = t / 8;
      records_.Time[i].Name = QStringLiteral("seed%1").arg(i);
      ++i;
    }
  }

  SaveResult Rank() {
    EndOfRunContext c{state_, records_, text_, run_, clock_, 300, 450, {}, {}};
    c.loadModeAndReset = [this] {
      calls_ += u'r';
      LoadModeRecords(records_, dir_.path(), state_.ModeIndex);
    };
    c.windows.showRunFigures = [this] { calls_ += u'f'; };
    c.windows.placeDialog = [this](const std::array<QString, 2>& differences) {
      calls_ += u'd';
      differences_ = differences;
      shownPlace_ = state_.JuniIndex - (state_.TieFlag ? state_.TieCount : 0) + 1;
      if (!typedName_.isNull()) state_.EntryName = typedName_;
    };
    c.windows.compactResult = [this](const QString& timeText) {
      calls_ += u'c';
      compactText_ = timeText;
    };
    c.windows.targetTooltip = [this](const QString& tip) { tooltip_ = tip; };
    c.windows.top15 = [this] {
      calls_ += u't';
      top15SawFlag_ = state_.TieFlag;
      EXPECT_FALSE(state_.TopListFromMenu);
    };
    c.windows.detail = [this] {
      calls_ += u'D';
      EXPECT_EQ(state_.DetailKind, 2);
    };
    return RankRun(c);
  }

  TimeLog TimeLogOnDisk() const { return TimeLog::FromBytes(*ReadWholeFile(TimeLogPath(dir_.path(), 1))); }
  DetailLog DetailLogOnDisk() const { return DetailLog::FromBytes(*ReadWholeFile(DetailLogPath(dir_.path(), 1))); }
  QString HistoryLine() const {
    const auto bytes = ReadWholeFile(HistoryRecordPath(dir_.path(), clock_.now().date()));
    return bytes ? FromCp932(*bytes) : QString();
  }

  QTemporaryDir dir_;
  SharedState state_;
  ModeRecords records_;
  RunText text_;
  TimeRecord run_;
  FixedClock clock_{QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5))};
  QString calls_;
  QString typedName_;
  std::array<QString, 2> differences_;
  int shownPlace_ = 0;
  QString compactText_;
  QString tooltip_;
  bool top15SawFlag_ = false;
};

TEST_F(RankRunTest, FirstRunOfAModeIsANewBestNamedWithTheTimeOfDay) {
  records_.TargetKind = 2;  // best - 0.5 s
  records_.LapTarget = 7;
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(calls_, QStringLiteral("fdrt"));  // figures, dialog, save and reset, then the top 15
  EXPECT_EQ(state_.JuniIndex, 0);
  EXPECT_FALSE(state_.TieFlag);

  const TimeLog saved = TimeLogOnDisk();
  EXPECT_FLOAT_EQ(saved[0].Time, 60.5f);
  EXPECT_EQ(saved[0].Name, QStringLiteral("09:30:05"));
  EXPECT_EQ(saved[0].Date, QStringLiteral("26.12.14"));
  EXPECT_FLOAT_EQ(saved[1].Time, 999.9f);
  EXPECT_FLOAT_EQ(saved[107].Time, 60.5f);
  EXPECT_EQ(saved[107].Misses, kNewBestMarkerMisses);
  // The target followed the new best: (60.5 - 0.5) / 8 per lap.
  EXPECT_FLOAT_EQ(saved[100].Lap[0], 7.5f);
  EXPECT_FLOAT_EQ(records_.LapTarget, 7.5f);
  EXPECT_EQ(tooltip_, QStringLiteral(" 59.999秒 "));

  // Slot 0 knows its place; the best and the no-miss slots took copies of it; 1..4 misses did not.
  const DetailLog detail = DetailLogOnDisk();
  EXPECT_EQ(detail[0].PlaceOrDay, 0);
  EXPECT_FLOAT_EQ(detail[1].Time, 60.5f);
  EXPECT_FLOAT_EQ(detail[2].Time, 60.5f);
  EXPECT_EQ(detail[2].PlaceOrDay, DateSerial(QDate(2026, 12, 14)));
  EXPECT_EQ(detail[3].Time, 0);

  EXPECT_EQ(HistoryLine().mid(107, 3), QStringLiteral("  1"));
  EXPECT_EQ(state_.SessionRunCount, 1);
}

TEST_F(RankRunTest, ANameTypedAtPlaceThreeIsSavedAndRemembered) {
  Seed({55, 58, 61, 62});
  typedName_ = QStringLiteral("ﾀﾛｳ三");
  records_.LastEntryName = QStringLiteral("前回");
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(shownPlace_, 3);
  EXPECT_EQ(calls_, QStringLiteral("fdrt"));
  const TimeLog saved = TimeLogOnDisk();
  EXPECT_EQ(saved[2].Name, QStringLiteral("ﾀﾛｳ三"));
  EXPECT_EQ(saved[3].Name, QStringLiteral("seed2"));  // pushed down with its name
  EXPECT_EQ(saved[109].Name, QStringLiteral("ﾀﾛｳ三"));
  EXPECT_EQ(records_.LastEntryName, QStringLiteral("ﾀﾛｳ三"));  // read back by the reset
  EXPECT_FLOAT_EQ(saved[107].Time, 0);                          // not a new best
  EXPECT_EQ(DetailLogOnDisk()[1].Time, 0);
}

TEST_F(RankRunTest, TheDialogStartsFromTheLastNameAndAnEmptyNameStoresTheTime) {
  Seed({55});
  records_.LastEntryName = QStringLiteral("前回");
  typedName_ = QString();  // the dialog closed without a change
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(TimeLogOnDisk()[1].Name, QStringLiteral("前回"));

  typedName_ = QStringLiteral("");
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(TimeLogOnDisk()[2].Name, QStringLiteral("09:30:05"));
  EXPECT_TRUE(TimeLogOnDisk()[109].Name.isEmpty());
}

TEST_F(RankRunTest, EqualToTheBestIsPlaceOneTiedButNoNewBest) {
  Seed({60.5f, 62});
  records_.TargetKind = 1;
  records_.LapTarget = 7;
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(state_.JuniIndex, 1);
  EXPECT_EQ(state_.TieCount, 1);
  EXPECT_EQ(shownPlace_, 1);
  EXPECT_TRUE(top15SawFlag_);     // true while the windows are open
  EXPECT_FALSE(state_.TieFlag);   // and false once RankRun ends
  EXPECT_EQ(DetailLogOnDisk()[0].PlaceOrDay, 0);
  EXPECT_FLOAT_EQ(TimeLogOnDisk()[100].Lap[0], 7);
  EXPECT_TRUE(tooltip_.isEmpty());
  EXPECT_EQ(HistoryLine().mid(107, 3), QStringLiteral("  1"));
}

TEST_F(RankRunTest, BelowPlaceFifteenShowsTheDistancesAndOpensTheDetail) {
  Seed({50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 59.5f, 59.75f, 60, 60.25f, 60.4f});
  run_.Misses = 3;
  records_.Detail[0].Misses = 3;
  records_.Time[15].Name.clear();
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(state_.JuniIndex, 15);
  EXPECT_EQ(calls_, QStringLiteral("fdrD"));
  EXPECT_EQ(differences_[0], QStringLiteral("10.500 秒"));
  EXPECT_EQ(differences_[1], QStringLiteral("0.100 秒"));
  const TimeLog saved = TimeLogOnDisk();
  EXPECT_FLOAT_EQ(saved[15].Time, 60.5f);
  EXPECT_TRUE(saved[15].Name.isEmpty());  // no name below place 15
  // 3 misses: the few-miss slot, not the no-miss one.
  const DetailLog detail = DetailLogOnDisk();
  EXPECT_EQ(detail[0].PlaceOrDay, 15);
  EXPECT_FLOAT_EQ(detail[3].Time, 60.5f);
  EXPECT_EQ(detail[2].Time, 0);
  EXPECT_EQ(HistoryLine().mid(107, 3), QStringLiteral(" 16"));

  // With details off after a run, nothing opens after the dialog.
  calls_.clear();
  state_.NoDetailAfterRun = true;
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(calls_, QStringLiteral("fdr"));
}

TEST_F(RankRunTest, AnUnplacedRunStillFillsTheSlotsItBeats) {
  for (int i = 0; i < 100; ++i) records_.Time[i].Time = 40.0f + 0.1f * float(i);
  records_.Detail[2].Time = 70;  // a slower run without a miss
  run_.Date = QStringLiteral("26.12.14");
  state_.MissNeedsBackspace = true;
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(state_.JuniIndex, 100);
  EXPECT_EQ(calls_, QStringLiteral("fdrD"));
  const TimeLog saved = TimeLogOnDisk();
  for (int i = 0; i < 100; ++i) EXPECT_LT(saved[i].Time, 50) << i;
  const DetailLog detail = DetailLogOnDisk();
  EXPECT_EQ(detail[0].PlaceOrDay, 100);
  EXPECT_FLOAT_EQ(detail[2].Time, 60.5f);
  EXPECT_EQ(HistoryLine().mid(107, 3), QStringLiteral("  -"));

  // Five misses: neither slot.
  run_.Misses = 5;
  records_.Detail[0].Misses = 5;
  records_.Detail[2].Time = 70;
  records_.Detail[3].Time = 0;
  ASSERT_TRUE(Rank().ok);
  EXPECT_FLOAT_EQ(DetailLogOnDisk()[2].Time, 70);
  EXPECT_EQ(DetailLogOnDisk()[3].Time, 0);
}

// A run whose keys the clock could not tell apart (a program typing them in one millisecond) is no
// run to place: no place, no name, no new best, no best slot, and the result says why. The day's
// history and slot 0 keep it.
TEST_F(RankRunTest, ARunBelowTheShortestTimeIsNotPlaced) {
  Seed({55});
  run_.Time = 0.3f;
  run_.Lap.fill(0.0375f);
  records_.Detail[0].Time = run_.Time;
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(state_.JuniIndex, TimeLog::kTopListSize);
  EXPECT_EQ(state_.NoPlaceReason, QStringLiteral("計時に異常があったため"));
  EXPECT_EQ(calls_, QStringLiteral("fdrD"));
  const TimeLog saved = TimeLogOnDisk();
  EXPECT_FLOAT_EQ(saved[0].Time, 55);
  EXPECT_FLOAT_EQ(saved[1].Time, TimeLog::kEmptyPlaceTime);
  EXPECT_FLOAT_EQ(saved[TimeLog::kNewBestMarker].Time, 0);
  const DetailLog detail = DetailLogOnDisk();
  EXPECT_FLOAT_EQ(detail[0].Time, 0.3f);
  EXPECT_EQ(detail[0].PlaceOrDay, 100);
  EXPECT_EQ(detail[1].Time, 0);
  EXPECT_EQ(detail[2].Time, 0);
  EXPECT_EQ(HistoryLine().mid(107, 3), QStringLiteral("  -"));

  // The next run that can be placed has no reason to carry.
  run_.Time = 60.5f;
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(state_.JuniIndex, 1);
  EXPECT_TRUE(state_.NoPlaceReason.isEmpty());
}

TEST_F(RankRunTest, ABackspaceRunIsMarkedAfterItsDate) {
  Seed({55});
  state_.MissNeedsBackspace = true;
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(TimeLogOnDisk()[1].Date, QStringLiteral("26.12.14 *"));
}

TEST_F(RankRunTest, CompactModeShowsTheOneLineBoxAndKeepsTheLastName) {
  state_.CompactMode() = 1;
  records_.LastEntryName = QStringLiteral("いつもの");
  Seed({55});
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(calls_, QStringLiteral("fcr"));  // no top 15, no detail
  EXPECT_EQ(compactText_, QStringLiteral("Time: 60.500s"));
  EXPECT_EQ(TimeLogOnDisk()[1].Name, QStringLiteral("いつもの"));

  // Below place 15 the box shows too, and still no detail window.
  calls_.clear();
  for (int i = 0; i < 100; ++i) records_.Time[i].Time = 40.0f + 0.1f * float(i);
  ASSERT_TRUE(Rank().ok);
  EXPECT_EQ(calls_, QStringLiteral("fcr"));
}

// A time log cut short (a half-copied backup): the places it lost are empty places, so a run is
// still ranked, the day's line shows its place and the save writes them as a new log holds them.
// A place damaged inside (its time zeroed) is no run either: the runs behind it move up.
TEST_F(RankRunTest, ACutOrDamagedTimeLogStillRanksRuns) {
  // A full list: places 1..15 named (60 bytes a record), 16..100 not (52 bytes), best laps set.
  TimeLog full;
  for (int i = 0; i < 100; ++i) {
    full[i].Name = i < 15 ? QStringLiteral("09:00:%1").arg(i, 2, 10, QChar(u'0')) : QString();
    full[i].Time = 50.123f + 0.5f * float(i);
    full[i].Lap.fill(full[i].Time / 8);
    full[i].Misses = 1;
    full[i].Date = QStringLiteral("26.12.01");
  }
  for (int i : {108, 109}) full[i].Lap = {6.01f, 6.1f, 6.2f, 6.3f, 6.4f, 0, 0, 0};
  const auto start = [](int record) { return record < 15 ? 60 * record : 900 + 52 * (record - 15); };
  const int whole = int(full.toBytes().size());
  struct Case {
    const char* what;
    int cut;
    int kept;        // records left whole enough to rank
    int place905;    // where a run of 90.5 s goes next (JuniIndex)
    int from = 0;    // places from..to - 1 are damaged
    int to = 0;
    float damage = 0;
  };
  const Case cases[] = {
      {"inside a lap of place 32", 1738, 32, 33},
      {"between two records", start(35), 35, 36},
      {"inside the time of place 41", start(40) + 3, 40, 41},
      {"inside the time of place 1", 12, 0, 1},
      {"inside the time of place 100", start(99) + 3, 99, 82},
      {"inside the best laps", start(100) + 8 * 44 + 12, 100, 82},
      // Damaged places inside: every run kept, in order, whatever the damage.
      {"not cut, place 6 zeroed", whole, 100, 81, 5, 6},
      {"not cut, place 1 zeroed", whole, 100, 81, 0, 1},
      {"not cut, place 99 at -3", whole, 100, 82, 98, 99, -3},
      {"not cut, places 1-99 zeroed", whole, 100, 1, 0, 99},
  };
  TimeRecord emptyPlace;
  emptyPlace.Time = TimeLog::kEmptyPlaceTime;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TimeLog damaged = full;
    for (int k = c.from; k < c.to; ++k) damaged[k].Time = c.damage;
    ASSERT_TRUE(ReplaceFileContents(TimeLogPath(dir_.path(), 1), damaged.toBytes().left(c.cut)).ok);
    QFile::remove(HistoryRecordPath(dir_.path(), clock_.now().date()));
    LoadModeRecords(records_, dir_.path(), 1);
    for (int i : {108, 109})
      for (int k = 0; k < 5; ++k) EXPECT_GT(records_.Time[i].Lap[size_t(k)], 6) << i << k;

    run_.Time = 40;
    ASSERT_TRUE(Rank().ok);
    EXPECT_EQ(state_.JuniIndex, 0);
    EXPECT_EQ(HistoryLine().mid(107, 3), QStringLiteral("  1"));
    // Below the new best every run the file held, in order (a full list loses place 100), and
    // behind the last of them empty places.
    const TimeLog saved = TimeLogOnDisk();
    std::vector<float> held, kept;
    for (int k = 0; k < c.kept; ++k)
      if (HoldsRun(damaged[k].Time) && held.size() < 99) held.push_back(damaged[k].Time);
    int last = 0;
    for (int k = 1; k < 100; ++k) {
      if (!HoldsRun(saved[k].Time)) continue;
      kept.push_back(saved[k].Time);
      last = k;
    }
    EXPECT_EQ(kept, held);
    for (int k = last + 1; k < 100; ++k) EXPECT_EQ(saved[k], emptyPlace) << k;

    // Faster than places 82.. of the full list.
    run_.Time = 90.5f;
    ASSERT_TRUE(Rank().ok);
    EXPECT_EQ(state_.JuniIndex, c.place905);
  }
}

TEST_F(RankRunTest, WindowsNotYetBuiltAreSkipped) {
  EndOfRunContext c{state_, records_, text_, run_, clock_, 0, 0, {}, {}};
  int resets = 0;
  c.loadModeAndReset = [&] { ++resets; };
  ASSERT_TRUE(RankRun(c).ok);
  EXPECT_EQ(resets, 1);
  EXPECT_FLOAT_EQ(TimeLogOnDisk()[0].Time, 60.5f);
}

}  // namespace
}  // namespace kt
