/*
 * Tests the timing pieces of a run: the countdown steps and captions, the lap and run limits, the
 * elapsed-time figure, and the guard that compares two clocks. It also covers how KeyStamps places
 * keys the system held back, which stop writes what, and how a result is judged against the
 * target. Most tests are case tables checked row by row. The KeyStamps test replays a whole
 * session order for each row: press, countdown timer, Start, then keys and timer runs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/number_format.h"
#include "run/keystroke_matcher.h"
#include "platform/tick.h"
#include "run/run_clock.h"

namespace kt {
namespace {

TEST(CountdownTest, CaptionsAtTheirEdges) {
  struct Case {
    int delay;
    int64_t sinceReady;
    CountdownStep::Kind kind;
    int figure;
  };
  const Case cases[] = {
      {4, 0, CountdownStep::kNothing, 0},   {4, 50, CountdownStep::kFigure, 3},
      {4, 1000, CountdownStep::kFigure, 3},
      {4, 1001, CountdownStep::kFigure, 2}, {4, 2000, CountdownStep::kFigure, 2},
      {4, 2001, CountdownStep::kFigure, 1}, {4, 3000, CountdownStep::kFigure, 1},
      {4, 3001, CountdownStep::kGo, 0},     {3, 50, CountdownStep::kFigure, 2},
      {3, 2001, CountdownStep::kGo, 0},     {2, 1000, CountdownStep::kFigure, 1},
      {2, 1001, CountdownStep::kGo, 0},     {1, 0, CountdownStep::kFigure, 1},
      {1, 50, CountdownStep::kGo, 0},
      // A tick that comes late skips past 0 and still starts the run.
      {4, 5200, CountdownStep::kGo, 0},     {2, 60000, CountdownStep::kGo, 0},
  };
  for (const Case& c : cases) {
    // The ready tick is 10000 in every row. With delay 4, the figure 3 shows from 50 ms, 2 from
    // 1001 ms, 1 from 2001 ms, and GO from 3001 ms. Delay 1 already shows 1 at 0 ms, and any late
    // tick jumps straight to GO.
    const CountdownStep step = CountdownAt(c.delay, 10000, 10000 + c.sinceReady);
    EXPECT_EQ(step.kind, c.kind) << c.delay << " " << c.sinceReady;
    EXPECT_EQ(step.figure, c.figure) << c.delay << " " << c.sinceReady;
  }
  // The captions are padded with one, three and five leading spaces for 3, 2 and 1. Passing true
  // drops the padding.
  EXPECT_EQ(CountdownCaption(3, false), QStringLiteral(" 3"));
  EXPECT_EQ(CountdownCaption(2, false), QStringLiteral("   2"));
  EXPECT_EQ(CountdownCaption(1, false), QStringLiteral("     1"));
  EXPECT_EQ(CountdownCaption(2, true), QStringLiteral("2"));
}

TEST(RunClockTest, LapAndRunLimitsInWholeMilliseconds) {
  EXPECT_FALSE(LapTooSlow(99900));
  EXPECT_TRUE(LapTooSlow(99901));
  EXPECT_FALSE(RunTooLong(400000));
  EXPECT_TRUE(RunTooLong(400001));

  RunClock clock;
  clock.Start(5000, 0);
  // Each lap runs from the previous boundary: the first is 104900 − 5000 = 99900, the second
  // 110000 − 104900 = 5100. ElapsedMs counts from the start tick, giving 405001 − 5000 = 400001.
  EXPECT_EQ(clock.CloseLap(0, 104900), 99900);
  EXPECT_EQ(clock.CloseLap(1, 110000), 5100);
  EXPECT_EQ(clock.ElapsedMs(405001), 400001);
}

// The run clock formats its figure again only when the tenth it shows changes: over the whole run,
// the figure of a millisecond count must be that count's tenth, rounded half up.
TEST(RunClockTest, EveryElapsedFigureIsItsTenthRoundedHalfUp) {
  // For every millisecond up to 200 past the run limit, the expected figure is the tenth rounded
  // half up: 1250 ms gives (1250 + 50) / 100 = 13, shown as 1.3. The loop breaks on the first
  // mismatch so that one fault is reported once.
  for (int64_t ms = 0; ms <= kRunLimitMs + 200; ++ms) {
    const int64_t tenth = (ms + 50) / 100;
    const QString expected = QString::number(tenth / 10) + u'.' + QString::number(tenth % 10);
    const QString shown = FormatNumber(float(double(ms) / 1000.0), u"##0.0");
    if (shown != expected) {
      ADD_FAILURE() << ms << " ms shows " << shown.toStdString() << ", not " << expected.toStdString();
      break;
    }
  }
}

TEST(RunClockTest, GuardToleratesHalfASecondAndOnePercent) {
  struct Case {
    int64_t monotonicMs, bootMs;
    bool sound;
  };
  // The rows fit a tolerance of 500 ms plus 1% of the larger reading. For 1000 and 1516 that is
  // 515.16, so a gap of 516 fails. For 61111 and 60000 it is 1111.11, so a gap of 1111 passes.
  const Case cases[] = {
      {60000, 60000, true},
      {60000, 61100, true},   // 500 + 1 % of 61.1 s = 1111 ms
      {60000, 61112, false},
      {1000, 1510, true},     // 500 + 15 ms
      {1000, 1516, false},
      {61111, 60000, true},   // either clock may run ahead
      {61112, 60000, false},
      {60000, 660000, false}, // ten minutes asleep
  };
  for (const Case& c : cases) EXPECT_EQ(TimingIsSound(c.monotonicMs, c.bootMs), c.sound) << c.monotonicMs << " " << c.bootMs;

  RunClock clock;
  clock.Start(1000, 900000);
  // Eight laps of 7500 ms take the run from 1000 to 61000, which is 60000 ms. The second clock may
  // then read 300 ms more than that but not 5000 ms more.
  for (int k = 0; k < 8; ++k) clock.CloseLap(k, 1000 + 7500 * (k + 1));
  EXPECT_TRUE(clock.RunIsSound(900000 + 60000 + 300));
  EXPECT_FALSE(clock.RunIsSound(900000 + 60000 + 5000));
}

// Keys the machine held back keep the spacing the window system stamped them with, on the run's
// ticks; a stamp that cannot be believed leaves the key where it was handled, never out of the run.
TEST(KeyStampsTest, HeldKeysKeepTheirStampedSpacing) {
  constexpr int64_t kThirtyDays = int64_t(30) * 24 * 3600 * 1000;
  // The 30-day span cut to 32 bits: the place the stamps' 32-bit counter has reached by then.
  constexpr uint64_t kThirtyDaysOn = uint32_t(kThirtyDays);  // where the stamps' 32 bits stand then
  struct Step {
    int64_t handled;
    uint64_t stamp;
    std::optional<int64_t> moment;  // none: a countdown key
    int64_t drawMs = 0;
    bool timer = false;  // not a key: the run clock's timer ran at `handled`
  };
  const auto timer = [](int64_t tick) { return Step{tick, 0, std::nullopt, 0, true}; };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    struct {
      int64_t handled;
      uint64_t stamp;
    } seen{};  // the press that started the run, if stamped
    std::optional<int64_t> ownClockAt{};  // the monotonic clock's reading at tick 0
    int64_t go = 1000;                    // GO's tick started the run 20 ms before
    const char16_t* display = u":0";
    int64_t heldFrom = 0;  // the countdown's last tick before the program was held to GO; 0: none
    std::vector<Step> before{};  // an earlier run of the session, before the press
  };
  // In each step, moment is where MomentOf must place the key, and drawMs is added to that moment
  // before Recorded. In "stamps that wrap", 0xFFFFFFF0 to 0x50 is 96 ms, so the second key lands
  // at 1100 + 96 = 1196. In "never before the last key drawn", the first key is recorded at 1160,
  // and the second, stamped 20 ms later, is not placed before that.
  const Case cases[] = {
      {"a stall hands four keys over at once",
       {{1100, 5100, 1100}, {1200, 5200, 1200}, {2000, 5300, 1300}, {2000, 5400, 1400}, {2000, 5500, 1500},
        {2000, 5600, 1600}, {2100, 6100, 2100}}},
      {"no stamps", {{1100, 0, 1100}, {2000, 0, 2000}, {2000, 0, 2000}}},
      {"the key after one without a stamp", {{1100, 5100, 1100}, {2000, 0, 2000}, {2000, 5300, 2000}}},
      {"a stamp behind the key before", {{1100, 5100, 1100}, {2000, 5000, 2000}, {2000, 5050, 2000}}},
      {"a stamp ahead of the handling", {{1100, 5100, 1100}, {1150, 9000, 1150}}},
      {"stamps that wrap", {{1100, 0xFFFFFFF0u, 1100}, {2000, 0x50, 1196}}},
      {"held longer than the bound", {{1100, 5100, 1100}, {9000, 5200, 9000 - KeyStamps::kMaxHeldMs}}},
      {"never before the last key drawn", {{1100, 5100, 1100, 60}, {1200, 5120, 1160}}},
      {"keys held before the first one, after a press that was not",
       {{1700, 5100, 1100}, {1700, 5116, 1116}, {1700, 5132, 1132}, {1750, 5150, 1150}}, {950, 4950}},
      {"keys held after a start press handled 1000 ms late, stamped on the ticks' own clock",
       {{2700, 6100, 2100}, {2700, 6116, 2116}, {2700, 6132, 2132}, {2750, 6750, 2750}}, {1950, 4950}, 4000, 2000},
      {"the first key 30 days after the stamps' clock was paired, stamps wrapped",
       {{kThirtyDays + 1100, kThirtyDaysOn + 5100, kThirtyDays + 1100},
        {kThirtyDays + 1700, kThirtyDaysOn + 5116, kThirtyDays + 1116}},
       {950, 4950}},
      {"stamps on a clock of their own, however late the press",
       {{1700, 80100, 1100}, {1700, 80116, 1116}, {1750, 80150, 1150}}, {950, 79950}, 4000},
      {"countdown keys handled after GO: one typed before GO's tick, one while GO was drawn",
       {{2700, 5500, std::nullopt}, {2700, 5990, 2000}, {2700, 6100, 2100}}, {}, 4000, 2000, u":0", 1400},
      {"countdown keys handled 6 s after GO, then keys held as long: the bound places them",
       {timer(9000), {9000, 101500, std::nullopt}, {9000, 103100, 9000 - KeyStamps::kMaxHeldMs}, {9000, 107100, 7100}},
       {950, 100950}, 100000, 3000, u":0", 1400},
      {"the first event handled over 5 s late, then keys held at GO",
       {{9000, 12100, 8100}, {9000, 12116, 8116}, {9000, 12132, 8132}}, {7000, 5000}, 4000, 8000},
      {"stamps of this machine's display an hour behind the ticks' clock: never believed",
       {{1700, 401100, 1100}, {1700, 401116, 1116}}, {950, 400950}, 4000000},
      {"stamps of this machine's display 3 s behind the ticks' clock: never believed",
       {{1100, 98100, 1100}, timer(4900), timer(4950), {5000, 102000, 5000}, timer(5050), timer(5100), {5800, 102200, 5200},
        {5800, 102216, 5216}},
       {950, 97950}, 100000},
      {"stamps 3 s behind ours on a display over the network",
       {{1700, 2100, 1100}, {1700, 2116, 1116}, {1700, 2132, 1132}}, {950, 1950}, 4000, 1000, u"host:0"},
      {"a key handled after GO whose stamp lies 8 s behind the pairing: the clock followed, no key dropped",
       {{1150, 97150, 1150}, {1200, 97200, 1200}, {1900, 97300, 1300}, {1900, 97316, 1316}}, {950, 104950},
       std::nullopt, 1000, u"host:0"},
      {"one event stamped 10 s ahead, then keys on the right clock",
       {{1100, 101100, 1100}, {1200, 101200, 1200}, {1900, 101300, 1300}}, {950, 110950}, 100000},
      {"stamps 10 s behind the key before, 3 s into the run",
       {{4000, 104000, 4000}, timer(4020), timer(4070), {4100, 94100, 4100}, {4150, 94150, 4150}},
       {950, 100950}, 100000},
      {"a clock over the network that fell 8 s behind between runs, shown by the press: keys held at GO",
       {{20800, 112150, 20150}, {20800, 112166, 20166}}, {20000, 112000}, std::nullopt, 20100, u"host:0", 0,
       {timer(100), timer(150), {200, 100200, std::nullopt}}},
      {"stamps on a clock that falls 60 s behind: no key placed early, the clock followed at once",
       {{1100, 101100, 1100}, {30000, 70000, 30000}, {40000, 80000, 40000}, {61200, 101200, 61200},
        {61300, 101250, 61250}},
       {950, 100950}, std::nullopt},
      {"stamps on a clock 5 ms slower after 10 s: followed within the drift allowed",
       {{1100, 5100, 1100}, {11000, 14995, 11000}, {11700, 15095, 11100}}, {950, 4950}},
  };
  for (const Case& c : cases) {
    KeyStamps stamps;
    // OwnClockAt is called only for a local display. The ownClockAt rows that name host:0
    // therefore skip it.
    if (c.ownClockAt && StampsOnThisMachine(u"xcb", c.display)) stamps.OwnClockAt(*c.ownClockAt);
    for (const Step& step : c.before) {
      if (step.timer) stamps.Ran(step.handled);
      else stamps.Seen(step.handled, step.stamp);
    }
    // An earlier run is closed with Idle before the press that starts this one.
    if (!c.before.empty()) stamps.Idle();
    stamps.Seen(c.seen.handled, c.seen.stamp);
    // The countdown's timer, on time up to GO's tick unless the program was held before it.
    stamps.Ran(c.heldFrom ? c.heldFrom : c.go - 70);
    stamps.Ran(c.go - 20);
    stamps.Start(c.go - 20, c.go);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      if (step.timer) {
        stamps.Ran(step.handled);
        continue;
      }
      const std::optional<int64_t> moment = stamps.MomentOf(step.handled, step.stamp);
      EXPECT_EQ(moment, step.moment) << c.name << ", key " << i;
      // Keys with no moment, the countdown keys, are never recorded.
      if (moment) stamps.Recorded(*moment + step.drawMs);
    }
  }
}

// Only a display on this machine stamps its events on this machine's monotonic clock.
TEST(KeyStampsTest, StampsOnThisMachineOnlyFromALocalDisplay) {
  const struct {
    const char16_t* platform;
    const char16_t* display;
    bool local;
  } cases[] = {
      {u"xcb", u":0", true},
      {u"xcb", u"unix:1.0", true},
      {u"xcb", u"/sockets/x11:0", true},
      {u"xcb", u"localhost:10.0", false},  // forwarded by ssh
      {u"xcb", u"host.example:0", false},
      {u"xcb", u"", false},
      {u"wayland", u"", true},
      {u"offscreen", u":0", false},
  };
  // Displays named by colon, unix: or a socket path count as local, while named hosts, including
  // localhost, do not. An empty X display counts as not local, but under wayland it counts as
  // local, and offscreen never does.
  for (const auto& c : cases) EXPECT_EQ(StampsOnThisMachine(c.platform, c.display), c.local) << QString::fromUtf16(c.display).toStdString();
}

TEST(AbortTableTest, WhichStopWritesWhat) {
  struct Case {
    RunStop stop;
    bool running;
    bool line;
    bool previewOff;
    bool clockFirst;
    bool guard;
    QString warning;
  };
  const QString slow = QStringLiteral("遅過ぎます。始めからやり直してください。");
  const Case cases[] = {
      {RunStop::Escape, true, true, false, false, false, {}},
      {RunStop::Escape, false, false, false, false, false, {}},  // during the countdown
      {RunStop::ModeChosen, true, false, false, false, false, {}},
      {RunStop::WeakDrillOpened, true, false, false, false, false, {}},
      {RunStop::LapTooSlow, true, false, false, false, false, slow},
      {RunStop::RunTooLong, true, true, true, true, false, QStringLiteral("    ") + slow},
      {RunStop::MissLimit, true, true, true, false, false, QStringLiteral("ミスが多過ぎます。始めからやり直してください。")},
      {RunStop::GuardRejected, false, false, false, false, true, {}},
  };
  for (const Case& c : cases) {
    // Each stop is planned with a miss limit of 99. Escape writes the interrupted line only while
    // running, RunTooLong alone stops the run clock first, and GuardRejected alone asks for the
    // guard message.
    const StopPlan plan = PlanStop(c.stop, c.running, 99);
    EXPECT_EQ(plan.interruptedLine, c.line) << int(c.stop);
    EXPECT_EQ(plan.keyPreviewOff, c.previewOff) << int(c.stop);
    EXPECT_EQ(plan.stopRunClockFirst, c.clockFirst) << int(c.stop);
    EXPECT_EQ(plan.guardMessage, c.guard) << int(c.stop);
    EXPECT_EQ(plan.warning, c.warning) << int(c.stop);
  }
  EXPECT_EQ(GuardMessageText(), QStringLiteral("計時に異常があったため、この記録は保存しません。"));
}

TEST(AbortTableTest, MissLimitTexts) {
  EXPECT_EQ(MissLimitWarningText(99), QStringLiteral("ミスが多過ぎます。始めからやり直してください。"));
  EXPECT_EQ(MissLimitWarningText(0), QStringLiteral("無念！ミスです。全神経を集中してください。"));
  EXPECT_EQ(MissLimitWarningText(3), QStringLiteral("ミスの上限回数　3回を超えました。"));
  EXPECT_EQ(MissLimitWarningText(5), QStringLiteral("ミスの上限回数　5回を超えました。"));
}

// A time equal to the target, 60.0 against 60.0, is not counted as achieved. It shows a remaining
// 0.001 and a different indicator colour from 59.9.
TEST(TargetResultTest, ExactlyOnTargetIsNotAchieved) {
  const TargetResult hit = JudgeTarget(7.5f, 59.9f);
  EXPECT_EQ(hit.text, QStringLiteral("目標達成！"));
  EXPECT_EQ(hit.textColor, 0x0000FFu);
  EXPECT_EQ(hit.indicatorColor, 0xFF0000u);
  const TargetResult equal = JudgeTarget(7.5f, 60.0f);
  EXPECT_EQ(equal.text, QStringLiteral("目標まであと　0.001　秒"));
  EXPECT_EQ(equal.indicatorColor, 0x0FFFFFu);
}

}  // namespace
}  // namespace kt
