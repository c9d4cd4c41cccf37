#include "history/drill_judge.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "run/keystroke_cases.h"
#include "run/keystroke_matcher.h"
#include "run/run_text_fixture.h"

namespace kt {
namespace {

using namespace test;

struct Typed {
  std::string verdicts;
  std::string letters;
  std::string codes;
};

Typed TypeInRun(const std::vector<ModelWord>& words, const Spelling& s, const char* keys, bool missNeedsBackspace) {
  auto text = std::make_unique<RunText>();
  const int length = LayOut(*text, words, s);
  KeystrokeMatcher m(*text);
  m.Start({.missNeedsBackspace = missNeedsBackspace, .missLimit = 99}, 0);
  Typed t;
  for (const char* k = keys; *k; ++k) t.verdicts += VerdictChar(m.MatchKey(char16_t(uint8_t(*k)), 0).verdict);
  t.letters = LettersOf(*text, length);
  t.codes = CodesOf(*text, length);
  return t;
}

// The drill's text is laid out as the run's, one word after another with a gap after each.
Typed TypeInDrill(const std::vector<ModelWord>& words, const Spelling& s, const char* keys, bool missNeedsBackspace,
                  bool soundOff = false) {
  auto text = std::make_unique<RunText>();
  const int length = LayOut(*text, words, s);
  DrillJudge judge;
  judge.Clear();
  judge.Start();
  int pos = 0;
  Typed t;
  for (const char* k = keys; *k; ++k) {
    const DrillKeyResult r = judge.Judge(text->RunRomaji, text->RunPattern, pos, char16_t(uint8_t(*k)),
                                         {.missNeedsBackspace = missNeedsBackspace, .soundOff = soundOff});
    const bool miss = r.verdict == Verdict::Miss;
    const bool blocked = r.verdict == Verdict::BlockedMiss;
    // A miss only reddens the current cells and beeps; a refused key only beeps.
    EXPECT_EQ(r.markMissed, miss);
    EXPECT_EQ(r.beep, (miss || blocked) && !soundOff);
    EXPECT_EQ(r.restoreColours, r.verdict == Verdict::BackspaceRelease);
    pos += r.accepted() || r.gapAccepted();
    t.verdicts += VerdictChar(r.verdict);
  }
  t.letters = LettersOf(*text, length);
  t.codes = CodesOf(*text, length);
  return t;
}

// The drill's verdicts where they differ from the run window's, and why.
struct Difference {
  const char* drillVerdicts;
  const char* why;
};

const std::map<std::string_view, Difference>& RunCasesTheDrillJudgesApart() {
  static const std::map<std::string_view, Difference> differences = {
      {"h after a miss", {"axxaaag", "the miss drops the pending h of shi"}},
      {"absorb after release", {"axrxB", "the miss drops the pending h of shi"}},
      {"xnn", {"aaoao", "after ん typed x, n a further n is absorbed"}},
      {"kaxnn", {"aaoao", "after ん typed x, n a further n is absorbed"}},
      {"backspace and _ ignored", {"axiag", "a typed _ is a miss"}},
      {"_ at a gap", {"aaxg", "a typed _ is a miss"}},
  };
  return differences;
}

TEST(DrillJudge, TypesEveryRunCaseAlikeExceptTheStatedDifferences) {
  int differing = 0;
  for (const Case& c : RunCases()) {
    SCOPED_TRACE(c.name);
    const Typed run = TypeInRun(c.words, c.spelling, c.keys, c.missNeedsBackspace);
    const Typed drill = TypeInDrill(c.words, c.spelling, c.keys, c.missNeedsBackspace);
    const auto& apart = RunCasesTheDrillJudgesApart();
    if (auto it = apart.find(c.name); it != apart.end()) {
      ++differing;
      EXPECT_NE(drill.verdicts, run.verdicts) << it->second.why;
      EXPECT_EQ(drill.verdicts, it->second.drillVerdicts) << it->second.why;
    } else {
      EXPECT_EQ(drill.verdicts, run.verdicts) << "keys \"" << c.keys << '"';
      EXPECT_EQ(drill.letters, run.letters);
      EXPECT_EQ(drill.codes, run.codes);
    }
  }
  EXPECT_EQ(differing, int(RunCasesTheDrillJudgesApart().size()));
}

// The pending marker of every longer spelling, after a miss at its position: the run window still
// absorbs the extra letter, the drill's one slot has let it go.
TEST(DrillJudge, AMissDropsThePendingMarkerThatTheRunKeeps) {
  struct Row {
    const char* name;
    ModelWord word;
    const char* keys;
    const char* drill;
    const char* run;
    Spelling spelling = {};
  };
  const Row rows[] = {
      {"againh: shi", {"shiwa", "s0101"}, "sqhiwa ", "axxaaag", "axoaaag"},
      {"agains: tsu", {"itsu", "1t01"}, "itqsu ", "aaxxag", "aaxoag"},
      {"againw: whi", {"whisuki-", "w1101011"}, "wqhisuki- ", "axxaaaaaag", "axoaaaaaag"},
      {"againfa: fwa", {"fwaito", "o11101"}, "fqwaito ", "axxaaaag", "axoaaaag"},
      {"againfi: fwi", {"fwirumu", "pq10101"}, "fqwirumu ", "axxaaaaag", "axoaaaaag"},
      {"againfi: fyi", {"fwirumu", "pq10101"}, "fqyirumu ", "axxaaaaag", "axoaaaaag"},
      {"againja: jya", {"zyazu", "e1101"}, "jqyazu ", "axxaaag", "axoaaag"},
      // Without a miss both absorb alike.
      {"againfa kept", {"fwaito", "o11101"}, "fwaito ", "aoaaaag", "aoaaaag"},
      {"agains kept", {"itsu", "1t01"}, "itsu ", "aaoag", "aaoag"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(TypeInDrill({r.word}, r.spelling, r.keys, false).verdicts, r.drill);
    EXPECT_EQ(TypeInRun({r.word}, r.spelling, r.keys, false).verdicts, r.run);
  }
}

TEST(DrillJudge, SoundOffSilencesMissesAndRefusedKeys) {
  // TypeInDrill checks that nothing beeps while the misses still redden the cells.
  EXPECT_EQ(TypeInDrill({{"ai", "11"}}, {}, "aq_i\bi ", true, true).verdicts, "axBBrag");
  EXPECT_EQ(TypeInDrill({{"ai", "11"}}, {}, "q_ai ", false, true).verdicts, "xxaag");
}

TEST(DrillJudge, NoMissLimitAndTheWaitForBackspaceEndsWhenTheWindowSaysSo) {
  auto text = std::make_unique<RunText>();
  LayOut(*text, {{"ai", "11"}});
  DrillJudge judge;
  judge.Clear();
  judge.Start();
  const DrillJudgeSettings settings{.missNeedsBackspace = true};
  // Far more misses than any run's limit: the drill goes on judging.
  for (int k = 0; k < 300; ++k) {
    EXPECT_EQ(judge.Judge(text->RunRomaji, text->RunPattern, 0, u'q', settings).verdict,
              k == 0 ? Verdict::Miss : Verdict::BlockedMiss);
  }
  EXPECT_TRUE(judge.AwaitingBackspace());
  judge.ClearAwaitBackspace();  // a new drill, Retry or Esc
  EXPECT_EQ(judge.Judge(text->RunRomaji, text->RunPattern, 0, u'a', settings).verdict, Verdict::Accepted);
}

TEST(DrillJudge, StartForgetsAPendingMarker) {
  auto text = std::make_unique<RunText>();
  LayOut(*text, {{"gann", "01u1"}});
  DrillJudge judge;
  judge.Clear();
  judge.Start();
  const char16_t keys[] = {u'g', u'a', u'n'};
  for (int p = 0; p < 3; ++p) ASSERT_TRUE(judge.Judge(text->RunRomaji, text->RunPattern, p, keys[p], {}).accepted());
  // The ん at the end left its marker for the gap; a new drill starts without it.
  judge.Start();
  EXPECT_EQ(judge.Judge(text->RunRomaji, text->RunPattern, 3, u'n', {}).verdict, Verdict::Miss);
}

TEST(DrillJudge, APositionWithoutTheTwoAfterItIsNotJudged) {
  char letters[3] = {'a', 'i', '_'};
  PatternCode codes[3] = {'1', '1', kGapCode};
  DrillJudge judge;
  EXPECT_EQ(judge.Judge(letters, codes, 1, u'i', {}).verdict, Verdict::Ignored);
  EXPECT_EQ(judge.Judge(letters, codes, -1, u'a', {}).verdict, Verdict::Ignored);
  EXPECT_EQ(judge.Judge(letters, codes, 0, u'a', {}).verdict, Verdict::Accepted);
}

}  // namespace
}  // namespace kt
