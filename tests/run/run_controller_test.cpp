/*
 * Drives a RunController through its phases with hand-set ticks and a fixed wall clock, and checks
 * what it shows and decides. Each test builds the repeating text from the fixture and steps
 * CountdownTick until the phase leaves Countdown. It then feeds keys through Key, or runs the
 * clock through ClockTick, and inspects the labels, the display grids and the recorded run. Tests
 * change state_ and ticks_ after the controller is built, such as the miss limit or a clock jump,
 * and rely on the controller seeing those changes. SetUp resets to Ready before every test.
 */
#include <gtest/gtest.h>

#include "core/level.h"
#include "core/shared_state.h"
#include "platform/wall_clock.h"
#include "run/run_controller.h"
#include "run/run_fixture.h"
#include "run/run_text_fixture.h"

namespace kt {
namespace {

using namespace run_colors;
using testing_fixture::BuildSakuraText;
using testing_fixture::FakeTicks;
using testing_fixture::KeyFor;

// Owns the shared state, fake ticks and fixed clock the controller is built on; run_ is declared
// last so the three members it is given are constructed before it.
class RunControllerTest : public testing::Test {
 protected:
  // Mode 0 with its colour, the highest miss limit and display size 4; the mode colour later shows
  // as the back colour of the empty grid and the letter colour after GO.
  void SetUp() override {
    state_.ModeIndex = 0;
    state_.ModeColor = QString::number(0x800000);
    state_.MissLimit() = 99;
    state_.DisplaySize() = 4;
    run_.Reset();
  }

  // READY, then countdown ticks every 50 ms until GO.
  void StartRun(int countdownDelay = 1) {
    run_.CountdownDelay = countdownDelay;
    // An ASSERT in a void helper only returns from the helper, so a failure here does not end the
    // calling test by itself.
    ASSERT_TRUE(run_.Build(BuildSakuraText));
    // Each loop is one 50 ms countdown tick; with delay 1 a single tick already reaches GO.
    while (run_.phase() == RunPhase::Countdown) {
      ticks_.now += 50;
      run_.CountdownTick();
    }
    ASSERT_EQ(run_.phase(), RunPhase::Running);
  }

  // Types positions from the current one up to (not including) `end`, `stepMs` apart.
  RunController::KeyOutcome TypeTo(int end, int64_t stepMs) {
    RunController::KeyOutcome out;
    // Stops early on a stop or finish so no key goes to a run that has ended; if Position is
    // already at end, a default outcome is returned.
    while (run_.Position() < end) {
      ticks_.now += stepMs;
      out = run_.Key(KeyFor(run_.text, run_.Position()));
      if (out.stop || out.finished) break;
    }
    return out;
  }

  SharedState state_;
  FakeTicks ticks_;
  // Its date is what CurrentRun.Date is formatted from at the finish.
  FixedClock clock_{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  RunController run_{state_, ticks_, clock_};
};

TEST_F(RunControllerTest, CountdownShowsFiguresThenGoFillsTheGrids) {
  // Delay 4 leaves figures showing at 1 s and 2.5 s after ReadyTick and GO at 3040 ms.
  run_.CountdownDelay = 4;
  ASSERT_TRUE(run_.Build(BuildSakuraText));
  const int64_t ready = run_.ReadyTick;
  ticks_.now = ready + 1000;
  // CountdownTick returns false while counting and true on the tick that reaches GO.
  EXPECT_FALSE(run_.CountdownTick());
  EXPECT_EQ(run_.labels.label3, QStringLiteral(" 3"));
  ticks_.now = ready + 2500;
  run_.CountdownTick();
  EXPECT_EQ(run_.labels.label3, QStringLiteral("     1"));
  EXPECT_EQ(run_.Key(u's').verdict, Verdict::Ignored);  // no judging before GO
  ticks_.now = ready + 3040;
  EXPECT_TRUE(run_.CountdownTick());
  EXPECT_EQ(run_.labels.label3, QStringLiteral(" GO!"));
  EXPECT_EQ(run_.labels.label3Color, kRed);
  // StartTick is the GO tick, not ReadyTick.
  EXPECT_EQ(run_.clock.StartTick(), ready + 3040);

  const RunDisplay& d = run_.display;
  EXPECT_EQ(d.moji[0].text, QStringLiteral("S"));
  EXPECT_EQ(d.moji[0].back, kButtonFace);
  EXPECT_EQ(d.moji[0].color, 0x800000u);
  // Positions 0..5 hold the first word's letters, drawn bold as the word being typed.
  EXPECT_TRUE(d.moji[5].bold);
  EXPECT_FALSE(d.moji[6].bold);            // the gap
  EXPECT_EQ(d.moji[6].color, kButtonFace);  // gaps are blank
  // The cover cell hides once GO fills the grid; in the first half moji 211 lies under the panel
  // and 61 does not.
  EXPECT_FALSE(d.moji[RunDisplay::kCover].visible);
  EXPECT_FALSE(d.moji[211].visible);  // under the panel
  EXPECT_TRUE(d.moji[61].visible);
  EXPECT_TRUE(d.panelVisible);
  // 57 words of three characters and their gaps, plus the character that position 399 starts.
  EXPECT_EQ(d.kana[0].color, kBlack);
  // Cells 0..2 are the first word's kana and cell 3 its '_', drawn in the window back colour;
  // cells 4..6 are the second word, the place name.
  EXPECT_EQ(d.kana[4].color, kPlaceName);
  EXPECT_EQ(d.kana[3].color, kWindowBack);
  // 57 words of four cells make 228, so cell 228 is the first character of the 58th word.
  EXPECT_EQ(d.kana[228].color, kBlack);
  EXPECT_EQ(d.kana[229].color, kTyped);
  // The big row shows the current character at index 3 and leaves index 0 empty.
  EXPECT_EQ(d.big[3].text, QStringLiteral("さ"));
  EXPECT_TRUE(d.big[0].text.isEmpty());
  // Position 0's tick is stamped at GO.
  EXPECT_EQ(run_.text.PosTick[0], ticks_.now);
}

TEST_F(RunControllerTest, WholeRunGivesLapsTotalAndLevel) {
  StartRun();
  const int64_t start = run_.clock.StartTick();
  // Keys 150 ms apart: each lap lasts 7.5 s, the whole run 60 s.
  RunController::KeyOutcome out = TypeTo(54, 150);
  // 50 positions make a lap, so 54 keys end only the first lap: 50 × 150 ms = 7.5 s.
  EXPECT_EQ(run_.labels.lapTime[0], QStringLiteral(" 7.500"));
  EXPECT_TRUE(run_.labels.lapTime[1].isEmpty());
  // After the first word: the cursor stands on the gap cell, the second word is bold.
  EXPECT_EQ(run_.display.moji[0].color, kTyped);
  EXPECT_FALSE(run_.display.moji[0].bold);

  // 400 keys at 150 ms give a 60 s run; the key at position 399 finishes it.
  out = TypeTo(400, 150);
  ASSERT_TRUE(out.finished);
  EXPECT_FALSE(out.stop.has_value());
  EXPECT_EQ(run_.phase(), RunPhase::Finishing);
  // LapEndTick(7) ends the eighth lap, 8 × 7.5 s after StartTick.
  EXPECT_EQ(run_.clock.LapEndTick(7) - start, 60000);
  EXPECT_FLOAT_EQ(run_.CurrentRun.Time, 60.0f);
  EXPECT_EQ(run_.labels.keikaTime, QStringLiteral(" 60.0"));
  EXPECT_EQ(run_.labels.lapTime[7], QStringLiteral(" 7.500"));
  EXPECT_EQ(run_.labels.label10, LevelFor(60.0f).code);
  EXPECT_EQ(run_.labels.label10, QStringLiteral("SC"));
  EXPECT_EQ(run_.CurrentRun.Date, QStringLiteral("26.12.14"));
  EXPECT_EQ(run_.CurrentRun.Misses, 0);
  // Position 399 starts the 58th word without completing a cell, so the kana cursor stays at 228.
  EXPECT_EQ(run_.KanaCursor(), 228);
  EXPECT_FALSE(run_.display.moji[399].bold);
  // Second half: the panel has moved over the first half's rows.
  EXPECT_FALSE(run_.display.moji[61].visible);
  EXPECT_TRUE(run_.display.moji[211].visible);
  // Once the run is finishing, keys are ignored.
  EXPECT_EQ(run_.Key(u'a').verdict, Verdict::Ignored);
}

TEST_F(RunControllerTest, MissesAreMarkedCountedAndRedAfterTheRun) {
  StartRun();
  ticks_.now += 100;
  // 'x' is not the 's' at position 0.
  RunController::KeyOutcome out = run_.Key(u'x');
  EXPECT_EQ(out.verdict, Verdict::Miss);
  EXPECT_EQ(run_.labels.missNo, QStringLiteral("1"));
  EXPECT_EQ(run_.display.moji[0].color, kRed);
  EXPECT_EQ(run_.display.kana[0].color, kRed);
  EXPECT_EQ(run_.display.big[3].color, kRed);
  EXPECT_EQ(run_.text.MissTick[0], ticks_.now);
  run_.Key(u's');
  run_.Key(u'a');  // さ done: the cell greys, its miss is remembered
  EXPECT_EQ(run_.display.kana[0].color, kDone);
  EXPECT_EQ(run_.display.moji[0].color, kTyped);
  // Finishing the run turns missed cells red again and unmissed ones back to black; gaps keep the
  // window back colour.
  ASSERT_TRUE(TypeTo(400, 150).finished);
  EXPECT_EQ(run_.CurrentRun.Misses, 1);
  EXPECT_EQ(run_.display.kana[0].color, kRed);
  EXPECT_EQ(run_.display.kana[1].color, kBlack);
  EXPECT_EQ(run_.display.kana[3].color, kWindowBack);
}

TEST_F(RunControllerTest, MissLimitStopsAtOneMissMore) {
  state_.MissLimit() = 2;
  StartRun();
  EXPECT_FALSE(run_.Key(u'x').stop);
  EXPECT_FALSE(run_.Key(u'x').stop);
  // A limit of 2 allows two misses; the third ends the run.
  const RunController::KeyOutcome out = run_.Key(u'x');
  ASSERT_TRUE(out.stop.has_value());
  EXPECT_EQ(*out.stop, RunStop::MissLimit);
}

TEST_F(RunControllerTest, LapOfExactly99Point9SecondsIsAccepted) {
  StartRun();
  // Types 0..48 10 ms apart, then lands the lap's last key exactly 99.9 s after StartTick.
  TypeTo(49, 10);
  ticks_.now = run_.clock.StartTick() + 99900;
  RunController::KeyOutcome out = run_.Key(KeyFor(run_.text, 49));
  EXPECT_FALSE(out.stop.has_value());
  EXPECT_EQ(run_.labels.lapTime[0], QStringLiteral(" 99.900"));

  TypeTo(99, 10);
  // The second lap's last key comes 99.901 s after the first lap's end, one millisecond over.
  ticks_.now = run_.clock.LapEndTick(0) + 99901;
  out = run_.Key(KeyFor(run_.text, 99));
  ASSERT_TRUE(out.stop.has_value());
  EXPECT_EQ(*out.stop, RunStop::LapTooSlow);
}

TEST_F(RunControllerTest, RunClockStopsPast400SecondsAndLiftsThePanel) {
  StartRun();
  // 400 ms per key makes each 50-position lap 20 s; 200 keys bring the run clock to 80 s.
  TypeTo(200, 400);  // lap times of 20 s
  ticks_.now += 10;
  EXPECT_FALSE(run_.ClockTick().has_value());
  EXPECT_EQ(run_.labels.panelTop, 3990 - 90);
  // Twenty more 90-step lifts would go far past 3270, so panelTop stops there.
  for (int i = 0; i < 20; ++i) run_.ClockTick();
  EXPECT_EQ(run_.labels.panelTop, 3270);  // lifted while above 3270
  // Exactly 400 s still runs and shows 400.0; one more millisecond stops the run.
  ticks_.now = run_.clock.StartTick() + 400000;
  EXPECT_FALSE(run_.ClockTick().has_value());
  EXPECT_EQ(run_.labels.keikaTime, QStringLiteral(" 400.0"));
  ticks_.now += 1;
  const std::optional<RunStop> stop = run_.ClockTick();
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(*stop, RunStop::RunTooLong);
}

TEST_F(RunControllerTest, GuardRejectsARunWhoseClocksDisagree) {
  StartRun();
  TypeTo(300, 150);
  ticks_.bootOffset += 120000;  // two minutes the monotonic clock did not see
  // The boot-time span now runs two minutes ahead of the monotonic one, so the remaining keys end
  // in GuardRejected instead of a finish.
  const RunController::KeyOutcome out = TypeTo(400, 150);
  ASSERT_TRUE(out.stop.has_value());
  EXPECT_EQ(*out.stop, RunStop::GuardRejected);
  EXPECT_FALSE(out.finished);
}

// A program held while it starts the run (stopped, or not scheduled) is held on both clocks alike:
// the first lap carries the hold, and the run is recorded.
TEST_F(RunControllerTest, AProgramHeldAtGoIsHeldOnBothClocksOfTheGuard) {
  run_.CountdownDelay = 1;
  ASSERT_TRUE(run_.Build(BuildSakuraText));
  ticks_.now += 50;
  // The next Boot reading first advances now by 6 s, so the hold lands on both clocks.
  ticks_.holdBeforeBoot = 6000;
  run_.CountdownTick();
  ASSERT_EQ(run_.phase(), RunPhase::Running);
  // 50 keys of 30 ms are 1.5 s of typing; with the 6 s hold, lap 0 comes to 7.5 s.
  const RunController::KeyOutcome out = TypeTo(400, 30);
  EXPECT_FALSE(out.stop.has_value());
  EXPECT_TRUE(out.finished);
  EXPECT_FLOAT_EQ(run_.CurrentRun.Lap[0], 7.5f);
}

TEST_F(RunControllerTest, StopAtLapFourLeavesNoCellHiddenInTheNextRun) {
  StartRun();
  TypeTo(199, 100);
  // Position 199 ends the fourth lap 120 s after the third lap's end, over the lap limit.
  ticks_.now = run_.clock.LapEndTick(2) + 120000;
  const RunController::KeyOutcome out = run_.Key(KeyFor(run_.text, 199));
  ASSERT_TRUE(out.stop.has_value());
  EXPECT_EQ(*out.stop, RunStop::LapTooSlow);
  run_.Reset();
  // After Reset every cell shows again; after the next GO only the second-half panel rows are
  // hidden.
  for (int p = 0; p < 400; ++p) EXPECT_TRUE(run_.display.moji[size_t(p)].visible) << p;
  StartRun();
  for (int p = 0; p < 400; ++p)
    EXPECT_EQ(run_.display.moji[size_t(p)].visible, !RunDisplay::InSecondHalfPanelRows(p)) << p;
}

TEST_F(RunControllerTest, ResetReturnsEverythingToReady) {
  StartRun();
  TypeTo(60, 100);
  // A miss so that MissCount and KanaMissed have something for Reset to clear.
  run_.Key(u'q');
  run_.Reset();
  EXPECT_EQ(run_.phase(), RunPhase::Ready);
  EXPECT_EQ(run_.MissCount(), 0);
  EXPECT_EQ(run_.KanaCursor(), 0);
  EXPECT_EQ(run_.labels.keikaTime, QStringLiteral(" 0.0 "));
  EXPECT_EQ(run_.labels.label10, QStringLiteral("-"));
  EXPECT_TRUE(run_.labels.lapTime[0].isEmpty());
  EXPECT_FALSE(run_.labels.lapTimesVisible);
  EXPECT_FALSE(run_.display.panelVisible);
  EXPECT_TRUE(run_.display.moji[RunDisplay::kCover].visible);
  // Ready cells take the mode colour as their back colour and carry no text.
  EXPECT_EQ(run_.display.moji[0].back, 0x800000u);
  EXPECT_TRUE(run_.display.moji[0].text.isEmpty());
  EXPECT_FALSE(run_.display.moji[0].bold);
  EXPECT_FALSE(run_.text.KanaMissed[0]);
  EXPECT_EQ(run_.text.RunRomaji[0], '\0');
  EXPECT_FLOAT_EQ(run_.CurrentRun.Lap[0], 0.0f);
}

TEST_F(RunControllerTest, RewrittenAndAbsorbedLettersShowInTheChosenCase) {
  // ika, kechi (shown keti), zyazu (shown jazu)
  const auto build = [](RunText& t, const SharedState&) {
    // Each word is given with its letters and pattern codes.
    test::LayOut(t, {{"ika", "1x1"}, {"kechi", "01c01"}, {"zyazu", "e1101"}});
    return true;
  };
  // SettingNum[9] picks the romaji case, 0 upper and 1 lower in these rows; each row lists the
  // keys typed and romaji cells 0..13 after them.
  struct {
    int romajiCase;
    const char16_t* keys;
    const char* shown;  // romaji cells 0..13 after the keys
  } cases[] = {
      {0, u"ic", "ICA_KETI_JAZU_"},
      {1, u"ic", "ica_keti_jazu_"},
      {0, u"ica kec", "ICA_KECH_JAZU_"},
      {0, u"ica kech", "ICA_KECI_JAZU_"},
      {1, u"ica kech", "ica_keci_jazu_"},
      {0, u"ica kechi z", "ICA_KECI_ZYZU_"},
      {0, u"ica kechi zy", "ICA_KECI_ZAZU_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    state_.SettingNum[9] = c.romajiCase;
    // Reset before each Build so the previous case's typing does not carry over.
    run_.Reset();
    run_.CountdownDelay = 1;
    ASSERT_TRUE(run_.Build(build));
    while (run_.phase() == RunPhase::Countdown) {
      ticks_.now += 50;
      run_.CountdownTick();
    }
    // Keys go in without tick steps; only the shown letters are checked.
    for (const char16_t* k = c.keys; *k; ++k) run_.Key(*k);
    QString shown;
    for (int p = 0; p < 14; ++p) shown += run_.display.moji[size_t(p)].text;
    EXPECT_EQ(shown, QString::fromLatin1(c.shown));
  }
}

}  // namespace
}  // namespace kt
