#include "run/keystroke_matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "run/run_text_fixture.h"

namespace kt {
namespace {

using test::LayOut;
using test::ModelWord;
using test::Spelling;

// One char per key: a accepted, g gap accepted, o absorbed, i ignored,
// x miss, B miss while waiting for Backspace, r Backspace release.
char VerdictChar(Verdict v) {
  switch (v) {
    case Verdict::Accepted:
      return 'a';
    case Verdict::GapAccepted:
      return 'g';
    case Verdict::Absorbed:
      return 'o';
    case Verdict::Ignored:
      return 'i';
    case Verdict::Miss:
      return 'x';
    case Verdict::BlockedMiss:
      return 'B';
    case Verdict::BackspaceRelease:
      return 'r';
  }
  return '?';
}

struct Case {
  const char* name;
  std::vector<ModelWord> words;  // laid out from position 0, each followed by a gap
  const char* keys;              // '\b' is Backspace
  const char* verdicts;
  const char* letters = nullptr;  // expected letters of the laid-out positions afterwards
  const char* codes = nullptr;    // expected codes, '_' for a gap's empty code
  Spelling spelling = {};
  int zAt = -1;  // position expected to carry ZSpelled
  bool missNeedsBackspace = false;
};

constexpr Spelling kKa{.ka = 1};
constexpr Spelling kFu{.fu = 1};
constexpr Spelling kJi{.ji = 1};
constexpr Spelling kSha{.sha = 1};
constexpr Spelling kCha{.cha = 1};
constexpr Spelling kWho1{.who = 1};
constexpr Spelling kWho2{.who = 2};
constexpr Spelling kNn{.nn = 1};

const ModelWord aisatsu{"aisatsu", "1101t01"}, aizyou{"aizyou", "01b001"}, ika{"ika", "1x1"},
    ai{"ai", "11"}, gann{"gann", "01u1"}, ennki{"ennki", "0n101"}, annna{"annna", "1N1v1"},
    kanni{"kanni", "x0N19"}, onnna{"onnna", "0N201"}, kangaeru{"kangaeru", "x0301101"},
    dakko{"dakko", "01zV1"}, wakkanai{"wakkanai", "00Qq1001"}, shiwa{"shiwa", "s0101"},
    itsu{"itsu", "1t01"}, kechi{"kechi", "01c01"}, kocchi{"kocchi", "x1kc01"},
    goruhu{"goruhu", "0101f1"}, wahhuru{"wahhuru", "01lf101"}, izi{"izi", "1j1"},
    bazzi{"bazzi", "01mj1"}, share{"share", "0a101"}, isha{"isha", "10d1"}, zyazu{"zyazu", "e1101"},
    izyou{"izyou", "1b001"}, ichou{"ichou", "1gh01"}, kabocha{"kabocha", "x101gi1"},
    ittyoume{"ittyoume", "060d0101"}, icchoume{"icchoume", "060d0101"}, attya{"attya", "16091"},
    fwaito{"fwaito", "o11101"}, fwirumu{"fwirumu", "pq10101"}, whisuki{"whisuki-", "w1101011"},
    whokusuru{"who-kusuru-", "WY11x101011"};

std::vector<Case> RunCases() {
  return {
      // tsu, and the two examples of the code reference.
      {"tsu", {aisatsu}, "aisatsu ", "aaaaaoag", "aisatu_", "1101t1_"},
      {"tu", {aisatsu}, "aisatu ", "aaaaaag", "aisatu_", "1101t1_"},
      {"itsu", {itsu}, "itsu ", "aaoag", "itu_", "1t1_"},
      {"ja in a kanji", {aizyou}, "aijou ", "aaaaag", "aijou_", "01b01_"},
      {"jya in a kanji", {aizyou}, "aijyou ", "aaaoaag", "aijou_", "01b01_"},
      {"zya in a kanji", {aizyou}, "aizyou ", "aaaoaag", "aizou_", "01b01_", {}, 3},
      {"zy then no y", {aizyou}, "aizo", "aaax", "aizyu_", "01bZ1_"},
      {"zya in a kanji 2", {izyou}, "izyou ", "aaoaag", "izou_", "1b01_", {}, 2},
      {"jya in a kanji 2", {izyou}, "ijyou ", "aaoaag", "ijou_", "1b01_"},
      // x before a code-1 letter, and where it is not absorbed.
      {"x before ka's a", {ika}, "ikxa ", "aaoag", "ika_", "1x1_"},
      {"x at position 0", {ai}, "xai ", "xaag", "ai_", "11_"},
      {"second x", {ika}, "ikxxa ", "aaoxag"},
      {"x after n", {kanni}, "kanxni ", "aaaxaag", "kanni_", "x0N19_"},
      // n with code 1: word-final ん.
      {"n", {gann}, "gan ", "aaag", "gan_", "011_"},
      {"nn, n absorbed at the gap", {gann}, "gann ", "aaaog"},
      {"nnn", {gann}, "gannn", "aaaox"},
      {"xn", {gann}, "gaxn ", "aaoag"},
      {"xxn", {gann}, "gaxxn ", "aaoxag"},
      {"xnn", {gann}, "gaxnn", "aaoax"},
      {"gap takes only space", {gann}, "ganka ", "aaaxxg"},
      {"miss clears againn", {gann}, "ganqn", "aaaxx"},
      {"nn before a consonant", {ennki}, "ennki ", "aaoaag", "enki_", "0101_"},
      // N, v, 9, 2.
      {"annna", {annna}, "annna ", "aaaaag", "annna_", "1N1v1_"},
      {"anna", {annna}, "anna", "aaax"},
      {"xn shown", {annna}, "axnna ", "aaaaag", "axnna_", "1N1v1_", kNn},
      {"nn typed for xn", {annna}, "annna ", "aaaaag", "annna_", "1N1v1_", kNn},
      {"kanni", {kanni}, "kanni ", "aaaaag", "kanni_", "x0N19_"},
      {"kannni", {kanni}, "kannni", "aaaaxa"},
      {"kanny", {kanni}, "kanny ", "aaaaag", "kanny_", "x0N19_"},
      {"kannh", {kanni}, "kannh ", "aaaaag", "kannh_", "x0N19_"},
      {"onnna", {onnna}, "onnna ", "aaaaag", "onnna_", "0N201_"},
      {"x at 2", {onnna}, "onx", "aax"},
      // 3: a single n inside a reading.
      {"kangaeru", {kangaeru}, "kangaeru ", "aaaaaaaag", "kangaeru_", "x0301101_"},
      {"kaxngaeru", {kangaeru}, "kaxngaeru ", "aaoaaaaaag"},
      {"kanngaeru", {kangaeru}, "kanngaeru ", "aaaoaaaaag"},
      {"kaxnn", {kangaeru}, "kaxnn", "aaoax"},
      // x: k or c.
      {"ca", {ika}, "ica ", "aaag", "ica_", "1x1_"},
      {"ka for ca", {ika}, "ika ", "aaag", "ika_", "1x1_", kKa},
      // z and V: doubled k.
      {"cca", {dakko}, "dacco ", "aaaaag", "dacco_", "01zV1_"},
      {"kco", {dakko}, "dakc", "aaax"},
      {"cko", {dakko}, "dack", "aaax", "dacco_"},
      {"kka for cca", {dakko}, "dakko ", "aaaaag", "dakko_", "01zV1_", kKa},
      // Q and q.
      {"wakkanai as cc", {wakkanai}, "waccanai ", "aaaaaaaag", "waccanai_", "00Qq1001_"},
      {"wakkanai for cc", {wakkanai}, "wakkanai ", "aaaaaaaag", "wakkanai_", "00Qq1001_", kKa},
      // s: shi.
      {"shi", {shiwa}, "shiwa ", "aoaaag", "siwa_", "s101_"},
      {"si", {shiwa}, "siwa ", "aaaag"},
      {"h after a miss", {shiwa}, "sqhiwa ", "axoaaag"},
      {"ci", {shiwa}, "ci", "xx"},
      // c: chi.
      {"chi", {kechi}, "kechi ", "aaaoag", "keci_", "01c1_"},
      {"ti", {kechi}, "keti ", "aaaag", "keti_", "01c1_"},
      {"ci for chi", {kechi}, "keci", "aaax", "kech_", "01cH_"},
      // k: tti and cchi.
      {"tti", {kocchi}, "kotti ", "aaaaag", "kotti_", "x1101_"},
      {"cchi", {kocchi}, "kocchi ", "aaaaoag", "kocci_", "x11c1_"},
      {"cti", {kocchi}, "koct", "aaax"},
      {"tchi", {kocchi}, "kotc", "aaax", "kott", "x110"},
      // f, l (8): hu, fu.
      {"fu", {goruhu}, "gorufu ", "aaaaaag", "gorufu_", "0101f1_"},
      {"hu for fu", {goruhu}, "goruhu ", "aaaaaag", "goruhu_", "0101f1_", kFu},
      {"ffu", {wahhuru}, "waffuru ", "aaaaaaag", "waffuru_", "0180101_"},
      {"hfu", {wahhuru}, "wahf", "aaax"},
      {"hhu for ffu", {wahhuru}, "wahhuru ", "aaaaaaag", "wahhuru_", "0180101_", kFu},
      // j, m (7): zi, ji.
      {"ji", {izi}, "iji ", "aaag", "iji_", "1j1_"},
      {"zi for ji", {izi}, "izi ", "aaag", "izi_", "1j1_", kJi},
      {"jji", {bazzi}, "bajji ", "aaaaag", "bajji_", "01701_"},
      {"zji", {bazzi}, "bazj", "aaax"},
      {"zzi for jji", {bazzi}, "bazzi ", "aaaaag", "bazzi_", "01701_", kJi},
      // a (9), d: sya, sha.
      {"sha", {share}, "share ", "aaaaag", "share_", "09101_"},
      {"sya for sha", {share}, "syare ", "aaaaag", "syare_", "09101_", kSha},
      {"isha", {isha}, "isha ", "aaaag", "isha_", "10d1_"},
      // e: ja for a kana of its own.
      {"ja", {zyazu}, "jazu ", "aaaag", "jazu_", "1101_"},
      {"jya", {zyazu}, "jyazu ", "aoaaag", "jazu_", "1101_"},
      {"zya", {zyazu}, "zyazu ", "aoaaag", "zazu_", "1101_", {}, 1},
      {"za", {zyazu}, "za", "ax", "zyzu_", "1Z01_"},
      // g, h, i (9): tya, cha, cya.
      {"tya", {ichou}, "ityou ", "aaaaag", "ityou_", "1gX01_"},
      {"cho", {ichou}, "ichou ", "aaaaag", "ichou_", "1gh01_"},
      {"cyo", {ichou}, "icyou ", "aaaaag", "icyou_", "1gh01_"},
      {"tho", {ichou}, "ith", "aax"},
      {"tyo for cho", {ichou}, "ityou ", "aaaaag", "ityou_", "1gX01_", kCha},
      {"tya kana", {kabocha}, "kabotya ", "aaaaaaag", "kabotya_", "x101g11_"},
      {"cha kana", {kabocha}, "kabocha ", "aaaaaaag", "kabocha_", "x101g91_"},
      {"tha kana", {kabocha}, "kaboth", "aaaaax"},
      // 6: tty, cch, ccy.
      {"ccho", {ittyoume}, "icchoume ", "aaaaaaaag", "icchoume_", "060d0101_"},
      {"ccyo", {ittyoume}, "iccyoume ", "aaaaaaaag", "iccyoume_", "060d0101_"},
      {"ttyo", {ittyoume}, "ittyoume ", "aaaaaaaag", "ittyoume_", "06000101_"},
      {"ttho", {ittyoume}, "itth", "aaax"},
      {"ttyo for ccho", {icchoume}, "ittyoume ", "aaaaaaaag", "ittyoume_", "06000101_", kSha},
      {"tty then 9", {attya}, "attya ", "aaaaag", "attya_", "16011_"},
      {"cch then 9", {attya}, "accha ", "aaaaag", "accha_", "16091_"},
      // o, p, q after p, w.
      {"fa", {fwaito}, "faito ", "aaaaag", "faito_", "11101_"},
      {"fwa", {fwaito}, "fwaito ", "aoaaaag", "faito_", "11101_"},
      {"fi", {fwirumu}, "firumu ", "aaaaaag", "firumu_", "110101_"},
      {"fwi", {fwirumu}, "fwirumu ", "aoaaaaag"},
      {"fyi", {fwirumu}, "fyirumu ", "aoaaaaag"},
      {"wi", {whisuki}, "wisuki- ", "aaaaaaag", "wisuki-_", "1101011_"},
      {"whi", {whisuki}, "whisuki- ", "aoaaaaaag", "wisuki-_", "1101011_"},
      // W, Y: who, ulo, uxo.
      {"who", {whokusuru}, "who-kusuru- ", "aaaaaaaaaaag", "who-kusuru-_", "1Y11x101011_"},
      {"uxo", {whokusuru}, "uxo-kusuru- ", "aaaaaaaaaaag", "uxo-kusuru-_", "1Y11x101011_"},
      {"ulo", {whokusuru}, "ulo-kusuru- ", "aaaaaaaaaaag", "ulo-kusuru-_", "1Y11x101011_"},
      {"after w only h", {whokusuru}, "wl", "ax", "who-"},
      {"after u no h", {whokusuru}, "uh", "ax", "uxo-"},
      {"uxo for ulo", {whokusuru}, "uxo- ", "aaaax", "uxo-", "1Y11", kWho1},
      {"who for ulo", {whokusuru}, "who-", "aaaa", "who-", "1Y11", kWho1},
      {"ulo for uxo", {whokusuru}, "ulo-", "aaaa", "ulo-", "1Y11", kWho2},
      // Spellings of neighbouring kana mixed in one word.
      {"nn then zya", {{"kannzya", "x0n1b01"}}, "kannzya ", "aaaoaoag", "kanza_", "x01b1_", {}, 4},
      {"xn then jya", {{"kannzya", "x0n1b01"}}, "kaxnjya ", "aaoaaoag", "kanja_", "x01b1_"},
      {"shi then cyu", {{"shichu-", "s01gi11"}}, "shicyu- ", "aoaaaaag", "sicyu-_", "s1g911_"},
      {"shi then tha", {{"shichu-", "s01gi11"}}, "shith", "aoaax", "sityu", "s1g11"},
      // Keys that are never letters of the text.
      {"upper case", {ai}, "Aai ", "xaag"},
      {"space, digit, enter at a letter", {ai}, " 1\ra", "xxxa"},
      {"backspace and _ ignored", {ai}, "a_\bi ", "aiiag"},
      {"_ at a gap", {ai}, "ai_ ", "aaig"},
      // Misses that must be cleared with Backspace.
      {"backspace release", {ai}, "aqi\b\bi ", "axBriag", nullptr, nullptr, {}, -1, true},
      {"without backspace", {ai}, "aqi ", "axag"},
      {"blocked space and _", {ai}, "aq _\bi ", "axBBrag", nullptr, nullptr, {}, -1, true},
      {"absorb after release", {shiwa}, "sq\bhi", "axroa", nullptr, nullptr, {}, -1, true},
  };
}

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
    const int length = LayOut(*text, c.words, c.spelling);
    KeystrokeMatcher m(*text);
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
    int advanced = 0, misses = 0;
    for (char v : verdicts) {
      advanced += v == 'a' || v == 'g';
      misses += v == 'x' || v == 'B';
    }
    EXPECT_EQ(m.Position(), advanced);
    EXPECT_EQ(m.MissCount(), misses);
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
    pos += j.verdict == Verdict::Accepted || j.verdict == Verdict::GapAccepted;
    got += VerdictChar(j.verdict);
  }
  return got;
}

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
  return keys + "ika gan";
}

TEST(KeystrokeMatcher, LapsTicksAndTheFinalPosition) {
  auto text = FullRun();
  KeystrokeMatcher m(*text);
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
    EXPECT_EQ(text->PosTick[i + 1], tick);
    if (r.lapClosed >= 0) {
      EXPECT_EQ(r.lapClosed, int(lapsClosedAt.size()));
      lapsClosedAt.push_back(m.Position());
    }
    EXPECT_EQ(r.runFinished, i + 1 == keys.size());
  }
  EXPECT_EQ(lapsClosedAt, (std::vector<int>{50, 100, 150, 200, 250, 300, 350, 400}));
  EXPECT_EQ(m.Position(), 400);
  EXPECT_FALSE(m.Running());

  // The display cursor has passed every completed character and every gap.
  int cells = 0;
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
  for (char k : keys) last = m.MatchKey(char16_t(k), 1);
  EXPECT_TRUE(last.runFinished);
  EXPECT_EQ(last.lapClosed, 7);
  EXPECT_EQ(last.boldOff.from, 397);
  EXPECT_EQ(last.boldOff.to, 399);
}

TEST(KeystrokeMatcher, MissAtTheLastPositionBeforeAWordFinalN) {
  auto text = FullRun();
  KeystrokeMatcher m(*text);
  m.Start({}, 0);
  const std::string keys = FullRunKeys();
  int64_t tick = 0;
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
    EXPECT_EQ(m.MissCount(), std::max(c.limit, 0) + 1);
    EXPECT_FALSE(m.Running());
    EXPECT_EQ(m.MatchKey(u'a', 1000).verdict, Verdict::Ignored);
    EXPECT_EQ(m.Position(), 0);
  }
}

TEST(KeystrokeMatcher, MissLimitWarningTexts) {
  EXPECT_EQ(MissLimitWarningText(99),
            QStringLiteral("ミスが多過ぎます。始めからやり直してください。"));
  EXPECT_EQ(MissLimitWarningText(0), QStringLiteral("無念！ミスです。全神経を集中してください。"));
  EXPECT_EQ(MissLimitWarningText(3), QStringLiteral("ミスの上限回数　3回を超えました。"));
  EXPECT_EQ(MissLimitWarningText(5), QStringLiteral("ミスの上限回数　5回を超えました。"));
}

TEST(KeystrokeMatcher, DisplayChangesOfEachStep) {
  auto text = std::make_unique<RunText>();
  LayOut(*text, {ika, ai, kechi});  // ika_ai_keti_
  KeystrokeMatcher m(*text);
  m.Start({.missNeedsBackspace = true, .missLimit = 99}, 100);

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
