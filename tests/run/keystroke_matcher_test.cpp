/*
 * Tests the keystroke matcher and the key judge on texts laid out by LayOut into a RunText. Most
 * tests start a KeystrokeMatcher with a policy and a start tick, then feed it keys with rising
 * ticks. Each test then checks the verdicts, position, miss count and display changes that come
 * back, along with the per-position arrays the matcher writes: PosTick, MissTick, KanaMissed,
 * SpellingMarkers, RunRomaji and ZSpelled. JudgeKey is also driven directly, so the drill and run
 * policies can be compared without a matcher. Keys sent before Start, after Stop or after the run
 * has ended must come back Ignored.
 */
#include "run/keystroke_matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "run/keystroke_cases.h"
#include "run/run_text_fixture.h"

namespace kt {
namespace {

using namespace test;

// Each key adds 10 to the caller's tick before it is matched, so successive keys get strictly
// rising ticks: from 1000 they get 1010, 1020 and so on. The char goes through uint8_t so that
// bytes above 127 do not sign-extend into high char16_t values.
std::string Verdicts(KeystrokeMatcher& m, const char* keys, int64_t& tick) {
  std::string got;
  for (const char* k = keys; *k; ++k)
    got += VerdictChar(m.MatchKey(char16_t(uint8_t(*k)), tick += 10).verdict);
  return got;
}

TEST(KeystrokeMatcher, CasesOfEverySpelling) {
  for (const Case& c : RunCases()) {
    SCOPED_TRACE(c.name);
    auto text = std::make_unique<RunText>();
    // LayOut returns the number of laid-out positions. That count bounds the letters check and the
    // ZSpelled scan below.
    const int length = LayOut(*text, c.words, c.spelling);
    KeystrokeMatcher m(*text);
    // A miss limit of 99 keeps the limit stop out of the way of these short key strings.
    m.Start({.missNeedsBackspace = c.missNeedsBackspace, .missLimit = 99}, 1000);
    int64_t tick = 1000;
    const std::string verdicts = Verdicts(m, c.keys, tick);
    EXPECT_EQ(verdicts, c.verdicts) << "keys \"" << c.keys << '"';
    if (c.letters) {
      const int n = int(std::string(c.letters).size());
      EXPECT_EQ(test::LettersOf(*text, n), c.letters);
      ASSERT_LE(n, length);
    }
    if (c.codes) {
      EXPECT_EQ(test::CodesOf(*text, int(std::string(c.codes).size())), c.codes);
    }
    // The matcher's counters must agree with the verdict letters: Position with the number of 'a'
    // and 'g', and MissCount with the number of 'x' and 'B'.
    int advanced = 0, misses = 0;
    for (char v : verdicts) {
      advanced += v == 'a' || v == 'g';
      misses += v == 'x' || v == 'B';
    }
    EXPECT_EQ(m.Position(), advanced);
    EXPECT_EQ(m.MissCount(), misses);
    // ZSpelled must be set only at c.zAt. A case whose zAt lies outside 0..length-1 expects no
    // position to be set.
    for (int p = 0; p < length; ++p) EXPECT_EQ(text->ZSpelled[p], p == c.zAt) << "at " << p;
  }
}

// The weak-word drill judges with one marker slot and a few other differences.
struct DrillCase {
  const char* name;
  std::vector<ModelWord> words;
  const char* keys;
  const char* drillVerdicts;
  const char* runVerdicts;
  Spelling spelling = {};
};

// Judges the keys one by one through JudgeKey, keeping its own position instead of a matcher's.
// The position moves by one only on Accepted or GapAccepted, and one JudgeState carries over
// between keys.
std::string JudgeAll(const std::vector<ModelWord>& words, const Spelling& s, const char* keys,
                     const MatchPolicy& policy) {
  auto text = std::make_unique<RunText>();
  LayOut(*text, words, s);
  JudgeState state;
  // The drill keeps one marker slot and no marker per position.
  const std::span<SpellingMarker> markers = policy.markerSlot
                                                ? std::span<SpellingMarker>()
                                                : std::span<SpellingMarker>(text->SpellingMarkers);
  int pos = 0;
  std::string got;
  for (const char* k = keys; *k; ++k) {
    const Judgement j = JudgeKey(state, {text->RunRomaji, text->RunPattern, markers}, pos,
                                 char16_t(*k), false, policy);
    // The bool comparison adds 0 or 1 to the position.
    pos += j.verdict == Verdict::Accepted || j.verdict == Verdict::GapAccepted;
    got += VerdictChar(j.verdict);
  }
  return got;
}

// Each row gives the verdict letters expected under Drill and then under Run. For "typed _" the
// underscore gets 'x' under Drill but 'i' under Run. Rows where both strings are equal pin the
// spellings the two policies judge alike.
TEST(KeystrokeJudge, DrillPolicyDiffersWhereItShould) {
  const DrillCase cases[] = {
      {"h after a miss at shi", {shiwa}, "sqhi", "axxa", "axoa"},
      {"n after x, n", {gann}, "gaxnn ", "aaoaog", "aaoaxg"},
      {"n, n", {gann}, "gann ", "aaaog", "aaaog"},
      {"typed _", {ai}, "a_i", "axa", "aia"},
      {"tya", {{"cha", "gi1"}}, "tya ", "aaag", "aaag"},
      {"after t only y", {{"cha", "gi1"}}, "tc", "ax", "ax"},
      {"cha", {{"cha", "gi1"}}, "cha ", "aaag", "aaag"},
      {"letter at a gap", {gann}, "gank", "aaax", "aaax"},
      {"jya", {zyazu}, "jyazu ", "aoaaag", "aoaaag"},
      {"zya", {zyazu}, "zyazu ", "aoaaag", "aoaaag"},
      {"zya after a miss", {zyazu}, "qzyazu ", "xaoaaag", "xaoaaag"},
      {"jya after a miss", {zyazu}, "qjyazu ", "xaoaaag", "xaoaaag"},
      {"uxo", {whokusuru}, "uxo-", "aaaa", "aaaa"},
      {"who", {whokusuru}, "who-", "aaaa", "aaaa"},
      {"fwi", {fwirumu}, "fwi", "aoa", "aoa"},
      {"chi", {kechi}, "kechi ", "aaaoag", "aaaoag"},
  };
  for (const DrillCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JudgeAll(c.words, c.spelling, c.keys, MatchPolicy::Drill()), c.drillVerdicts);
    EXPECT_EQ(JudgeAll(c.words, c.spelling, c.keys, MatchPolicy::Run()), c.runVerdicts);
  }
}

// A text of exactly 400 typed positions that ends in a word-final ん at 399.
std::unique_ptr<RunText> FullRun() {
  // Each ai takes three positions (a, i, gap), so 131 of them fill 0..392. With ika and gann
  // added, LayOut returns 401 positions.
  std::vector<ModelWord> words(131, ai);  // positions 0..392
  words.push_back(ika);                   // 393..396
  words.push_back(gann);                  // 397..399, gap at 400
  auto text = std::make_unique<RunText>();
  EXPECT_EQ(LayOut(*text, words), 401);
  return text;
}

std::string FullRunKeys() {
  std::string keys;
  for (int i = 0; i < 131; ++i) keys += "ai ";
  // 131 × 3 + 7 = 400 keys. The last one, n, is typed at position 399, and the gap at 400 is never
  // typed.
  return keys + "ika gan";
}

TEST(KeystrokeMatcher, LapsTicksAndTheFinalPosition) {
  auto text = FullRun();
  KeystrokeMatcher m(*text);
  // Start with default settings stamps the start tick into PosTick[0].
  m.Start({}, 5000);
  EXPECT_EQ(text->PosTick[0], 5000);
  const std::string keys = FullRunKeys();
  ASSERT_EQ(keys.size(), 400u);
  std::vector<int> lapsClosedAt;
  int64_t tick = 5000;
  for (size_t i = 0; i < keys.size(); ++i) {
    tick += 7;
    const KeyResult r = m.MatchKey(char16_t(keys[i]), tick);
    ASSERT_TRUE(r.advanced()) << "key " << i;
    // Each advancing key stamps its tick at the position it moves to, i + 1.
    EXPECT_EQ(text->PosTick[i + 1], tick);
    if (r.lapClosed >= 0) {
      EXPECT_EQ(r.lapClosed, int(lapsClosedAt.size()));
      lapsClosedAt.push_back(m.Position());
    }
    EXPECT_EQ(r.runFinished, i + 1 == keys.size());
  }
  // Laps close every 50 positions and are numbered 0..7 in order. The eighth closes at 400, on the
  // same key that finishes the run.
  EXPECT_EQ(lapsClosedAt, (std::vector<int>{50, 100, 150, 200, 250, 300, 350, 400}));
  EXPECT_EQ(m.Position(), 400);
  EXPECT_FALSE(m.Running());

  // The display cursor has passed every completed character and every gap.
  int cells = 0;
  // Counts the positions 0..399 that are gaps or whose pattern moves the display cursor. The kana
  // cursor must end equal to that count.
  for (int p = 0; p < 400; ++p)
    cells += text->RunRomaji[p] == '_' || AdvancesDisplayCursor(text->RunPattern[p]);
  EXPECT_EQ(m.Progress().kanaCursor, cells);

  // Judging the word-final n at 399 marked position 400 for an extra n.
  EXPECT_EQ(text->SpellingMarkers[400], SpellingMarker::againn);

  // After the run nothing is judged.
  const KeyResult after = m.MatchKey(u'n', tick + 1);
  EXPECT_EQ(after.verdict, Verdict::Ignored);
  EXPECT_EQ(text->PosTick[400], tick);
}

TEST(KeystrokeMatcher, LastWordLosesItsBoldAtTheEnd) {
  auto text = FullRun();
  KeystrokeMatcher m(*text);
  m.Start({}, 0);
  const std::string keys = FullRunKeys();
  KeyResult last;
  // Every key is given tick 1; this test checks only the flags of the final result.
  for (char k : keys) last = m.MatchKey(char16_t(k), 1);
  EXPECT_TRUE(last.runFinished);
  EXPECT_EQ(last.lapClosed, 7);
  // The last word, gann, occupies positions 397..399, and the final key clears bold from exactly
  // that range.
  EXPECT_EQ(last.boldOff.from, 397);
  EXPECT_EQ(last.boldOff.to, 399);
}

TEST(KeystrokeMatcher, MissAtTheLastPositionBeforeAWordFinalN) {
  auto text = FullRun();
  KeystrokeMatcher m(*text);
  m.Start({}, 0);
  const std::string keys = FullRunKeys();
  int64_t tick = 0;
  // Typing all but the last key leaves the matcher at 399, the word-final n. A miss there still
  // stamps MissTick[399] and still sets the extra-n marker at 400. The following x is Absorbed and
  // n then finishes the run.
  for (size_t i = 0; i + 1 < keys.size(); ++i) m.MatchKey(char16_t(keys[i]), ++tick);
  ASSERT_EQ(m.Position(), 399);
  EXPECT_EQ(m.MatchKey(u'q', 900).verdict, Verdict::Miss);
  EXPECT_EQ(text->MissTick[399], 900);
  EXPECT_EQ(text->SpellingMarkers[400], SpellingMarker::againn);
  EXPECT_EQ(m.MatchKey(u'x', 901).verdict, Verdict::Absorbed);
  EXPECT_TRUE(m.MatchKey(u'n', 902).runFinished);
}

TEST(KeystrokeMatcher, MissLimitStopsTheRun) {
  struct LimitCase {
    int limit;
    bool needsBackspace;
    const char* keys;  // the last key is the one that stops
  } cases[] = {
      {0, false, "q"},         {3, false, "qqqq"},
      {3, true, "qqqq"},  // the first miss, then three keys that are not Backspace
      {3, true, "q\bq\bq\bq"},
      {99, false, nullptr},
      {-5, false, "q"},  // a hand-edited limit below 0 still stops the run
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << " backspace " << c.needsBackspace);
    auto text = FullRun();
    KeystrokeMatcher m(*text);
    m.Start({.missNeedsBackspace = c.needsBackspace, .missLimit = c.limit}, 0);
    const std::string keys = c.keys ? c.keys : std::string(100, 'q');
    for (size_t i = 0; i < keys.size(); ++i) {
      const KeyResult r = m.MatchKey(char16_t(keys[i]), int64_t(i));
      EXPECT_EQ(r.missLimitStop, i + 1 == keys.size()) << "key " << i;
    }
    // A run stops on the miss after the limit is reached, and a negative limit counts as 0: limit
    // 3 stops at miss 4, limit -5 at miss 1. With no key list, 100 q keys are sent so that limit
    // 99 stops on the last one.
    EXPECT_EQ(m.MissCount(), std::max(c.limit, 0) + 1);
    EXPECT_FALSE(m.Running());
    EXPECT_EQ(m.MatchKey(u'a', 1000).verdict, Verdict::Ignored);
    // No key was ever accepted, so the position is still 0.
    EXPECT_EQ(m.Position(), 0);
  }
}

TEST(KeystrokeMatcher, MissLimitWarningTexts) {
  // Limits 99 and 0 each have a fixed text of their own, while other limits, such as 3 and 5, put
  // their figure into the text.
  EXPECT_EQ(MissLimitWarningText(99),
            QStringLiteral("ミスが多過ぎます。始めからやり直してください。"));
  EXPECT_EQ(MissLimitWarningText(0), QStringLiteral("無念！ミスです。全神経を集中してください。"));
  EXPECT_EQ(MissLimitWarningText(3), QStringLiteral("ミスの上限回数　3回を超えました。"));
  EXPECT_EQ(MissLimitWarningText(5), QStringLiteral("ミスの上限回数　5回を超えました。"));
}

TEST(KeystrokeMatcher, DisplayChangesOfEachStep) {
  auto text = std::make_unique<RunText>();
  // Positions: i0 k1 a2 _3 a4 i5 _6 k7 e8 t9 i10 _11, which is where the bold ranges 4..5 and 0..2
  // below come from.
  LayOut(*text, {ika, ai, kechi});  // ika_ai_keti_
  KeystrokeMatcher m(*text);
  m.Start({.missNeedsBackspace = true, .missLimit = 99}, 100);

  // i at position 0 completes kana cell 0 at once.
  KeyResult r = m.MatchKey(u'i', 110);
  EXPECT_EQ(r.romajiMark, RomajiMark::Typed);
  EXPECT_EQ(r.kanaCell, 0);
  EXPECT_EQ(r.kanaMark, KanaMark::Completed);

  // A miss turns the current cells red, stamps its tick and waits for Backspace.
  r = m.MatchKey(u'q', 120);
  EXPECT_EQ(r.verdict, Verdict::Miss);
  EXPECT_EQ(r.romajiMark, RomajiMark::Missed);
  EXPECT_EQ(r.kanaCell, 1);
  EXPECT_EQ(r.kanaMark, KanaMark::Missed);
  EXPECT_TRUE(text->KanaMissed[1]);
  EXPECT_EQ(text->MissTick[1], 120);
  // Backspace overwrites MissTick[1] with its own tick, 130 in place of 120.
  r = m.MatchKey(u'\b', 130);
  EXPECT_EQ(r.verdict, Verdict::BackspaceRelease);
  EXPECT_EQ(r.romajiMark, RomajiMark::Restored);
  EXPECT_EQ(r.kanaMark, KanaMark::Normal);
  EXPECT_EQ(text->MissTick[1], 130);

  // c for k: the letter is rewritten; the k of ka completes no character.
  r = m.MatchKey(u'c', 140);
  EXPECT_EQ(r.verdict, Verdict::Accepted);
  EXPECT_EQ(r.letterMask, 1);
  EXPECT_EQ(text->RunRomaji[1], 'c');
  EXPECT_EQ(r.kanaCell, 1);
  EXPECT_EQ(r.kanaMark, KanaMark::Normal);
  // The kana cursor stays at 1 because ka is not complete until its a, which then moves the cursor
  // to 2.
  EXPECT_EQ(m.Progress().kanaCursor, 1);
  EXPECT_EQ(text->PosTick[2], 140);
  r = m.MatchKey(u'a', 150);
  EXPECT_EQ(r.kanaMark, KanaMark::Completed);
  EXPECT_EQ(m.Progress().kanaCursor, 2);
  EXPECT_TRUE(text->KanaMissed[1]);  // stays marked for the end-of-run picture

  // The gap: one display cell, the next word bold, the one typed normal.
  r = m.MatchKey(u' ', 160);
  EXPECT_EQ(r.verdict, Verdict::GapAccepted);
  EXPECT_EQ(r.kanaCell, 2);
  EXPECT_EQ(r.kanaMark, KanaMark::Completed);
  EXPECT_EQ(m.Progress().kanaCursor, 3);
  EXPECT_EQ(r.boldOn.from, 4);
  EXPECT_EQ(r.boldOn.to, 5);
  EXPECT_EQ(r.boldOff.from, 0);
  EXPECT_EQ(r.boldOff.to, 2);

  // chi: c rewrites the next letter, the absorbed h shows i there.
  for (char16_t k : std::u16string_view(u"ai ke")) m.MatchKey(k, 170);
  r = m.MatchKey(u'c', 180);
  EXPECT_EQ(r.letterMask, 0b11);
  r = m.MatchKey(u'h', 190);
  EXPECT_EQ(r.verdict, Verdict::Absorbed);
  EXPECT_EQ(r.letterMask, 1);
  EXPECT_EQ(r.position, 10);
  EXPECT_EQ(text->RunRomaji[10], 'i');
}

// A key before Start and a key after Stop are both Ignored and leave the position at 0.
TEST(KeystrokeMatcher, KeysBeforeStartAreIgnored) {
  auto text = std::make_unique<RunText>();
  LayOut(*text, {ai});
  KeystrokeMatcher m(*text);
  EXPECT_EQ(m.MatchKey(u'a', 1).verdict, Verdict::Ignored);
  m.Start({}, 2);
  m.Stop();
  EXPECT_EQ(m.MatchKey(u'a', 3).verdict, Verdict::Ignored);
  EXPECT_EQ(m.Position(), 0);
}

}  // namespace
}  // namespace kt
