#pragma once

// The run window's keystroke cases in word-list notation: every spelling with its verdicts, the
// letters and codes it leaves and the position whose zy spelling it marks. The weak-word drill's
// tests type the same keys to show where its judging differs.

#include <string>
#include <vector>

#include "run/keystroke_judge.h"
#include "run/run_text_fixture.h"

namespace kt::test {

// One char per key: a accepted, g gap accepted, o absorbed, i ignored,
// x miss, B miss while waiting for Backspace, r Backspace release.
inline char VerdictChar(Verdict v) {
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

inline std::vector<Case> RunCases() {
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

}  // namespace kt::test
