/*
 * Tests WeakDrill, which turns one weak word into a timed drill. Prepare lays out the word against
 * a per-key target and fixes the limit and positions, Start begins at a clock time in
 * milliseconds, Key judges each typed key and Tick moves the falling box until the limit ends the
 * drill. TimeOverVerdict grades how far a timed-out run got.
 */
#include "history/weak_drill.h"

#include <gtest/gtest.h>

#include "words/word_lookup.h"

namespace kt {
namespace {

// Once a key misses, the following keys are refused until a Backspace.
constexpr DrillJudgeSettings kBackspaceWait{.missNeedsBackspace = true};

const WordEntry kKasa{QStringLiteral("かさ"), QStringLiteral("kasa"), QStringLiteral("0101")};

WordEntry Shiwa() {
  WordEntry w;
  GetModeWord(w, 0, 377, 0);
  return w;
}

// Each ASCII key goes in with the default judge settings, so the no-backspace-wait rules apply.
void Type(WeakDrill& drill, const char* keys) {
  for (const char* k = keys; *k; ++k) drill.Key(char16_t(*k), {});
}

TEST(WeakDrill, TargetLimitAndTotal) {
  // A best run of 60 s gives 0.150 s a key, and 60.2 s gives 0.1505 before rounding to three
  // decimals.
  EXPECT_FLOAT_EQ(DrillTargetSpeed(60.0f), 0.150f);
  EXPECT_FLOAT_EQ(DrillTargetSpeed(60.2f), 0.151f);    // 0.1505 rounds away from zero

  ASSERT_EQ(Shiwa().WordText, QStringLiteral("しわ"));
  struct Case {
    const char* what;
    WordEntry word;
    float limit;
    int total;
  };
  // かさ: 10 repetitions of 4 letters and a gap make 50 positions, 0..49, and 50 × 0.15 = 7.5 s. For
  // しわ the limit counts 10 × 6 keys of "shiwa " (9.0 s), but the positions count only "siwa "
  // (50).
  const Case cases[] = {
      {"four letters", kKasa, 7.5f, 49},
      // The model romaji has the h of し that the display leaves out: the limit counts it, the
      // positions do not.
      {"しわ", Shiwa(), 9.0f, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WeakDrill drill;
    ASSERT_TRUE(drill.Prepare(c.word, {}, DrillTargetSpeed(60.0f)));
    EXPECT_FLOAT_EQ(drill.Limit(), c.limit);
    EXPECT_EQ(drill.Total(), c.total);
    EXPECT_EQ(drill.Letter(c.total), '_');
    EXPECT_EQ(drill.Letter(c.total + 1), 0);
  }
}

TEST(WeakDrill, VerdictsByPositionsReached) {
  // Each band is given by its lowest and highest count of positions reached out of 49.
  const std::pair<int, const char16_t*> cases[] = {
      {0, u"話になりません"},           {34, u"話になりません"},
      {35, u"練習が足りません"},        {39, u"練習が足りません"},
      {40, u"この調子で練習してください"}, {44, u"この調子で練習してください"},
      {45, u"もう少しで克服です"},       {49, u"もう少しで克服です"},  // the final Space still missing
  };
  for (const auto& [done, text] : cases) EXPECT_EQ(TimeOverVerdict(done, 49), QString::fromUtf16(text)) << done;
}

TEST(WeakDrill, TheBoxRestsFallsAndStopsByTheTick) {
  // Box tops are twips times the scale, so each expectation is checked at a scale other than 1 as
  // well.
  for (const double scale : {1.357, 1.0}) {
    SCOPED_TRACE(scale);
    WeakDrill drill;
    ASSERT_TRUE(drill.Prepare(kKasa, {}, 0.15f));
    ASSERT_TRUE(drill.Start(1000));
    EXPECT_DOUBLE_EQ(drill.Tick(1000, scale).top, 360 * scale);
    // At 3750 ms, half of the 7.5 s limit, the box has fallen half of its 2520 twips.
    EXPECT_NEAR(drill.Tick(1000 + 3750, scale).top, (360 + 1260) * scale, 1e-6);
    // 2505 of the 2520 twips of travel: about 99.4 % of the 7.5 s limit.
    const DrillBox before = drill.Tick(1000 + 7455, scale);
    EXPECT_FALSE(before.timedOut);
    EXPECT_LE(before.top, 2865 * scale);
    const DrillBox stop = drill.Tick(1000 + 7456, scale);
    EXPECT_TRUE(stop.timedOut);
    EXPECT_DOUBLE_EQ(stop.top, 2880 * scale);
    EXPECT_EQ(drill.State(), DrillState::TimedOut);
    EXPECT_EQ(drill.Key(u'k', {}).verdict, Verdict::Ignored);  // keys after the end do nothing
  }
}

TEST(WeakDrill, TenRepetitionsAndTheFinalSpaceOvercome) {
  WeakDrill drill;
  ASSERT_TRUE(drill.Prepare(Shiwa(), {}, 0.15f));
  EXPECT_EQ(drill.Key(u's', {}).verdict, Verdict::Ignored);  // not started
  ASSERT_TRUE(drill.Start(0));
  // し typed as shi: the h is absorbed; the cells move on after i and after a.
  EXPECT_EQ(drill.Key(u's', {}).verdict, Verdict::Accepted);
  EXPECT_EQ(drill.Key(u'h', {}).verdict, Verdict::Absorbed);
  EXPECT_EQ(drill.CellOffset(), 0);
  EXPECT_EQ(drill.Key(u'i', {}).verdict, Verdict::Accepted);
  EXPECT_EQ(drill.CellOffset(), 1);
  Type(drill, "wa");
  EXPECT_EQ(drill.Key(u'x', {}).verdict, Verdict::Miss);  // a letter at a gap
  EXPECT_EQ(drill.Position(), 4);
  EXPECT_EQ(drill.Key(u' ', {}).verdict, Verdict::GapAccepted);
  EXPECT_EQ(drill.CellOffset(), 3);
  // Nine more full repetitions bring the position to 49, with only the final gap left.
  for (int r = 1; r < 9; ++r) Type(drill, "siwa ");
  Type(drill, "siwa");
  EXPECT_EQ(drill.Position(), 49);
  EXPECT_TRUE(drill.Running());
  const DrillKey last = drill.Key(u' ', {});
  EXPECT_TRUE(last.overcome);
  EXPECT_EQ(drill.State(), DrillState::Overcome);
  EXPECT_EQ(drill.CellOffset(), 30);
}

TEST(WeakDrill, NoTargetNoStartAndABackspaceWaitEndsWithTheDrill) {
  WeakDrill drill;
  // A best time of 0 gives no target, so the limit is 0, the drill cannot start and no tick ends
  // it.
  ASSERT_TRUE(drill.Prepare(kKasa, {}, DrillTargetSpeed(0)));
  EXPECT_EQ(drill.Limit(), 0);
  EXPECT_FALSE(drill.Start(0));
  EXPECT_FALSE(drill.Tick(100000, 1).timedOut);

  ASSERT_TRUE(drill.Prepare(kKasa, {}, 0.15f));
  ASSERT_TRUE(drill.Start(0));
  EXPECT_EQ(drill.Key(u'_', kBackspaceWait).verdict, Verdict::Miss);  // "_" is judged, and misses
  EXPECT_EQ(drill.Key(u'k', kBackspaceWait).verdict, Verdict::BlockedMiss);
  EXPECT_TRUE(drill.Judging().AwaitingBackspace());
  // The 8 s tick passes the 7.5 s limit and ends the drill. The next Prepare starts with no
  // backspace wait, so 'k' is accepted.
  drill.Tick(8000, 1);
  ASSERT_TRUE(drill.Prepare(kKasa, {}, 0.15f));
  ASSERT_TRUE(drill.Start(9000));
  EXPECT_EQ(drill.Key(u'k', kBackspaceWait).verdict, Verdict::Accepted);
}

TEST(WeakDrill, AWordThatCannotBeLaidOutIsNoDrill) {
  WeakDrill drill;
  // A word whose pattern cannot be laid out, or an empty entry, fails Prepare, and the drill stays
  // Idle.
  EXPECT_FALSE(drill.Prepare({QStringLiteral("か"), QStringLiteral("ka"), QStringLiteral("1")}, {}, 0.15f));
  EXPECT_FALSE(drill.Prepare({}, {}, 0.15f));
  EXPECT_EQ(drill.State(), DrillState::Idle);
}

}  // namespace
}  // namespace kt
