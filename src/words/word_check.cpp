/*
 * Checks word-list data for a typing-practice list: each entry's display text, its romaji and its
 * pattern of one code per romaji letter, then whole lists of such rows. EntryChecker runs a fixed
 * sequence of checks over one entry and collects every broken rule as a sentence that quotes the
 * entry, instead of stopping at the first. CheckWordList walks a mode's rows in order and checks
 * the index range, the order, repeated display texts and the SpellCha rows. It then feeds each
 * romaji variant through CheckWordEntry and, for complete lists, reports indexes that have no row.
 * CompiledWordList turns the compiled rows from the lookup into WordListRow values, so the
 * compiled data can go through the same list check.
 */
#include "words/word_check.h"

#include <QHash>
#include <algorithm>

#include "words/word_lookup.h"

namespace kt {
namespace {

// Both bounds are inclusive and are measured with QString::size, so they count UTF-16 code units,
// not visible characters.
constexpr int kMinTextLength = 1, kMaxTextLength = 15;
constexpr int kMinRomajiLength = 2, kMaxRomajiLength = 32;

// The ten rows whose romaji follows SpellCha, by mode.
const std::vector<int32_t> kSpellChaIndexes[kWordModeCount] = {
    {1452}, {577, 1864}, {114, 307, 1384, 1468, 1968}, {969, 1185}};

// Only the five lowercase vowels count; uppercase letters are neither vowels nor romaji letters
// here.
bool IsVowel(char16_t c) { return c == u'a' || c == u'i' || c == u'u' || c == u'e' || c == u'o'; }

// The '-' is the long-vowel mark; j, l, q, v and x are rejected even though they lie within a-z.
bool IsRomajiLetter(char16_t c) {
  return c == u'-' || (c >= u'a' && c <= u'z' && c != u'j' && c != u'l' && c != u'q' && c != u'v' && c != u'x');
}

// Unlike IsRomajiLetter, this accepts every lowercase non-vowel, including n, y and the excluded
// letters, so callers that must not match n or y exclude them explicitly.
bool IsConsonant(char16_t c) { return c >= u'a' && c <= u'z' && !IsVowel(c); }

// The vowels a small ャ, ュ, ョ or ェ leaves after y, sh, ch or zy.
bool IsSmallKanaVowel(char16_t c) { return c == u'a' || c == u'u' || c == u'o' || c == u'e'; }

// Each UTF-16 code unit is tested on its own, so a character outside the Basic Multilingual Plane
// arrives as two surrogates and fails both times.
bool IsDisplayCharacter(char16_t c) {
  return (c >= 0x3041 && c <= 0x3096)     // hiragana
         || (c >= 0x30A1 && c <= 0x30FA)  // katakana, ヶ included
         || c == 0x30FC                   // ー
         || c == 0x3005                   // 々
         || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// The checker is single-use: it keeps references into the entry, which must outlive it, and each
// Run appends to the same problem list.
class EntryChecker {
 public:
  explicit EntryChecker(const WordEntry& entry)
      : entry_(entry), romaji_(entry.WordRomaji), pattern_(entry.WordPattern) {}

  // The text and romaji-letter checks always run. Every later check pairs letter i with code i, so
  // a length mismatch ends the run there. Unknown codes also end it before the context rules,
  // which assume every code is one of the list codes.
  QStringList Run() {
    CheckText();
    CheckRomajiLetters();
    // For example, romaji "ka" with pattern "x1" has two codes for two letters and passes this
    // gate.
    if (pattern_.size() != romaji_.size()) {
      Fail(QStringLiteral("the pattern has %1 codes for %2 letters; it needs one code per letter")
               .arg(pattern_.size())
               .arg(romaji_.size()));
      return problems_;
    }
    bool codesKnown = true;
    for (int i = 0; i < pattern_.size(); ++i) {
      if (!IsListCode(C(i))) {
        FailAt(i, QStringLiteral("is not one of the 35 codes a list may hold"));
        codesKnown = false;
      }
    }
    // Equal lengths make an empty romaji mean an empty pattern; stopping here keeps the last index
    // below from becoming -1.
    if (!codesKnown || romaji_.isEmpty()) return problems_;
    CheckCompletingCount();
    const int last = int(pattern_.size()) - 1;
    // The pattern may end on 9 only as the vowel after an N pair, as in letters "nna" with codes
    // "N19"; for short input, C(last - 2) simply returns 0.
    if (C(last) != u'1' && !(C(last) == u'9' && Is(last - 1, u'n', u'1') && C(last - 2) == u'N'))
      FailAt(last, QStringLiteral("ends the pattern; the last code must be 1 (or 9 after an N pair)"));
    for (int i = 0; i < romaji_.size(); ++i) CheckCode(i);
    CheckSpelling();
    CheckModelCodes();
    return problems_;
  }

 private:
  // Out-of-range positions yield 0, which matches no letter or code, so the rules can look two
  // places ahead or behind without a bounds check.
  char16_t L(int i) const { return i >= 0 && i < romaji_.size() ? romaji_[i].unicode() : 0; }
  char16_t C(int i) const { return i >= 0 && i < pattern_.size() ? pattern_[i].unicode() : 0; }
  bool Is(int i, char16_t letter, char16_t code) const { return L(i) == letter && C(i) == code; }

  void Fail(const QString& what) {
    // Each problem quotes the text, romaji and pattern, so a sentence still identifies its entry
    // after being merged into a list report.
    problems_ << QStringLiteral("\"%1\" \"%2\" \"%3\": %4").arg(entry_.WordText, romaji_, pattern_, what);
  }
  void FailAt(int i, const QString& what) {
    // Letters are numbered from 1 in messages, so position 0 is reported as letter 1.
    Fail(QStringLiteral("letter %1 \"%2\" with code \"%3\" %4")
             .arg(i + 1)
             .arg(QChar(L(i)))
             .arg(QChar(C(i)))
             .arg(what));
  }

  void CheckText() {
    const QString& text = entry_.WordText;
    // The length problem and the per-character problems are reported independently, so one bad
    // text can produce several messages.
    if (text.size() < kMinTextLength || text.size() > kMaxTextLength)
      Fail(QStringLiteral("the display text has %1 characters; it needs %2 to %3")
               .arg(text.size())
               .arg(kMinTextLength)
               .arg(kMaxTextLength));
    for (int i = 0; i < text.size(); ++i) {
      if (!IsDisplayCharacter(text[i].unicode())) {
        Fail(QStringLiteral("display character %1 (U+%2) is not hiragana, katakana, a kanji or 々")
                 .arg(i + 1)
                 .arg(text[i].unicode(), 4, 16, QLatin1Char('0')));
      }
    }
  }

  void CheckRomajiLetters() {
    if (romaji_.size() < kMinRomajiLength || romaji_.size() > kMaxRomajiLength)
      Fail(QStringLiteral("the romaji has %1 letters; it needs %2 to %3")
               .arg(romaji_.size())
               .arg(kMinRomajiLength)
               .arg(kMaxRomajiLength));
    for (int i = 0; i < romaji_.size(); ++i) {
      if (!IsRomajiLetter(L(i)))
        Fail(QStringLiteral("romaji letter %1 \"%2\" is none of a-z without j, l, q, v, x, nor \"-\"")
                 .arg(i + 1)
                 .arg(romaji_[i]));
    }
  }

  // Each display character must be closed by exactly one completing code: "か" with "ka" and
  // pattern "x1" has one completing code (the 1) for one character.
  void CheckCompletingCount() {
    int completing = int(std::count_if(pattern_.begin(), pattern_.end(),
                                       [](QChar code) { return CompletesInList(code.unicode()); }));
    if (completing != entry_.WordText.size())
      Fail(QStringLiteral("the pattern closes %1 display characters but the text has %2")
               .arg(completing)
               .arg(entry_.WordText.size()));
  }

  // The letter a code sits on and the letters and codes around it.
  void CheckCode(int i) {
    const char16_t l = L(i);
    // Every rule in the switch reports against letter i, the letter that carries the code being
    // checked.
    auto need = [&](bool ok, const char* what) {
      if (!ok) FailAt(i, QString::fromUtf8(what));
    };
    auto followedByAuo = [&](int j) { return L(j) == u'a' || L(j) == u'u' || L(j) == u'o'; };
    // True when the previous letter is an n with code 1 and the code two places back is N, the
    // middle of an "N1" pair.
    auto afterNPair = [&]() { return Is(i - 1, u'n', u'1') && C(i - 2) == u'N'; };
    // True when the two codes just before are 6 then 0, so letter i is the third letter of a tty,
    // cch or ccy group.
    auto afterSixPair = [&]() { return C(i - 1) == u'0' && C(i - 2) == u'6'; };
    // Each of the 35 list codes has its own case; default is never reached from Run, which has
    // already rejected unknown codes.
    switch (C(i)) {
      case u'1':
        // Code 1 on a vowel or on the long-vowel mark needs no context at all.
        if (IsVowel(l) || l == u'-') break;
        if (l == u'n') {
          need(L(i - 1) == u'n' && (C(i - 1) == u'n' || C(i - 1) == u'u' || C(i - 1) == u'N'),
               "must be the second n of the nn of ん");
        } else if (l == u'y') {
          // For "kya" the y follows the consonant k and precedes a; after z the z itself must
          // carry code e, as in zy + vowel.
          need(IsConsonant(L(i - 1)) && IsSmallKanaVowel(L(i + 1)) && (L(i - 1) != u'z' || C(i - 1) == u'e'),
               "must be the y of a consonant + y + vowel (after z only with e)");
        } else if (l == u'h' && L(i + 1) != u'h') {
          const char16_t before = L(i - 1), after = L(i + 1);
          need((before == u't' && after == u'i') || (before == u'd' && (after == u'i' || after == u'u')) ||
                   (before == u'w' && (after == u'i' || after == u'e')),
               "must be the h of thi, dhi, dhu, whi or whe");
        } else if (l == u'w') {
          need((L(i - 1) == u'f' && C(i - 1) == u'o' && (L(i + 1) == u'a' || L(i + 1) == u'o')) ||
                   (L(i - 1) == u'd' && L(i + 1) == u'u'),
               "must be the w of fwa, fwo or dwu");
        } else if (l == u's' && L(i + 1) != u's') {
          need(L(i - 1) == u't' && (L(i + 1) == u'a' || L(i + 1) == u'e'), "must be the s of tsa or tse");
        } else {
          // This branch is the first letter of a doubled consonant: in "tte" the first t carries 1
          // and the second t must be the same letter.
          need(L(i + 1) == l, "sits on a consonant; it must be the first letter of a doubled consonant");
          need(QStringView(u"tpsdghkzf").contains(QChar(l)), "doubles a consonant that っ never doubles");
          if (l == u'k') need(L(i + 2) == u'i' || L(i + 2) == u'e' || L(i + 2) == u'y', "doubles k only before i, e or y");
          if (l == u'z') need(L(i + 2) == u'u', "doubles z only before u");
          if (l == u'f') need(L(i + 2) == u'w', "doubles f only before w");
        }
        break;
      case u'0':
        // 0 may sit on any letter except '-'; the context for the letters that need other codes is
        // enforced by CheckModelCodes.
        need(l != u'-', "must not sit on the long-vowel mark, which always carries 1");
        break;
      case u'x':
        need(l == u'k' && followedByAuo(i + 1), "must be the k of か, く or こ (k before a, u or o)");
        break;
      case u'z':
        // z, V and Q, q form chains over a doubled k: in "kka" the codes run z then V, and V also
        // demands a, u or o after it.
        need(l == u'k' && Is(i + 1, u'k', u'V'), "must be the first k of kk, followed by k with V");
        break;
      case u'V':
        need(l == u'k' && C(i - 1) == u'z' && followedByAuo(i + 1), "must be the k right after z, before a, u or o");
        break;
      case u'Q':
        need(l == u'k' && Is(i + 1, u'k', u'q'), "must be the first k of kk, followed by k with q");
        break;
      case u'q':
        need((l == u'w' && C(i - 1) == u'p') || (l == u'k' && C(i - 1) == u'Q' && followedByAuo(i + 1)),
             "must be the w right after p or the k right after Q");
        break;
      case u's':
        need(l == u's' && Is(i + 1, u'h', u'0') && L(i + 2) == u'i', "must be the s of shi, followed by h with 0");
        break;
      case u't':
        need(l == u't' && Is(i + 1, u's', u'0') && L(i + 2) == u'u', "must be the t of tsu, followed by s with 0");
        break;
      case u'c':
        need(l == u'c' && Is(i + 1, u'h', u'0') && L(i + 2) == u'i', "must be the c of chi, followed by h with 0");
        break;
      case u'k':
        // Code k starts the chain c(k), c(c), h(0), i, which is how the doubled consonant of っち is
        // laid out.
        need(l == u'c' && Is(i + 1, u'c', u'c'), "must be the first c of cch, followed by c with c");
        break;
      case u'g':
        need(l == u'c' && L(i + 1) == u'h' && (C(i + 1) == u'h' || C(i + 1) == u'i') && IsSmallKanaVowel(L(i + 2)),
             "must be the c of cha, chu, cho or che, followed by h with h or i");
        break;
      case u'h':
      case u'i':
        need(l == u'h' && C(i - 1) == u'g', "must be the h right after g");
        break;
      case u'f':
        need(l == u'h' && L(i + 1) == u'u', "must be the h of hu");
        break;
      case u'l':
        need(l == u'h' && Is(i + 1, u'h', u'f'), "must be the first h of hhu, followed by h with f");
        break;
      case u'j':
        need(l == u'z' && L(i + 1) == u'i', "must be the z of zi");
        break;
      case u'm':
        need(l == u'z' && Is(i + 1, u'z', u'j'), "must be the first z of zzi, followed by z with j");
        break;
      case u'a':
        need(l == u'h' && Is(i - 1, u's', u'0') && IsSmallKanaVowel(L(i + 1)),
             "must be the h of sha, shu, sho or she, right after s with 0");
        break;
      case u'd':
        // Code d is accepted either on the h of sha, shu or sho after s with 0, or on the third
        // letter of a 6 group.
        need((l == u'h' && Is(i - 1, u's', u'0') && (L(i + 1) == u'a' || L(i + 1) == u'u' || L(i + 1) == u'o')) ||
                 ((l == u'y' || l == u'h') && afterSixPair()),
             "must be the h right after s with 0, or the third letter of a 6 group");
        break;
      case u'e':
        need(l == u'z' && Is(i + 1, u'y', u'1') && IsSmallKanaVowel(L(i + 2)),
             "must be the z of zy + vowel, followed by y with 1");
        break;
      case u'b':
        need(l == u'z' && Is(i + 1, u'y', u'0') && IsSmallKanaVowel(L(i + 2)),
             "must be the z of zy + vowel, followed by y with 0");
        break;
      case u'n':
        need(l == u'n' && Is(i + 1, u'n', u'1') && IsConsonant(L(i + 2)) && L(i + 2) != u'n' && L(i + 2) != u'y',
             "must be the first n of nn before a consonant, followed by n with 1");
        break;
      case u'u':
        need(l == u'n' && Is(i + 1, u'n', u'1') && i + 2 == romaji_.size(),
             "must be the first n of nn at the end of the word, followed by n with 1");
        break;
      case u'N': {
        const char16_t after = L(i + 2);
        // The pair form is n(N), n(1), then a vowel, n or y carrying v or 9; the triple form is
        // n(N), n(2), n(0).
        bool pair = Is(i + 1, u'n', u'1') && (C(i + 2) == u'v' || C(i + 2) == u'9') &&
                    (IsVowel(after) || after == u'n' || after == u'y');
        bool triple = Is(i + 1, u'n', u'2') && Is(i + 2, u'n', u'0');
        need(l == u'n' && (pair || triple),
             "must be the first n of nn before a vowel, n or y, followed by n with 1 and a letter with v or 9");
        break;
      }
      case u'v':
        need(afterNPair(), "must come right after the n with 1 that follows N");
        break;
      case u'9':
        // Code 9 shares the two positions of v and of d, but on the N side it is limited to
        // vowels.
        need((IsVowel(l) && afterNPair()) || ((l == u'y' || l == u'h') && afterSixPair()),
             "must be the vowel right after an N pair or the third letter of a 6 group");
        break;
      case u'2':
        need(l == u'n' && C(i - 1) == u'N', "must be the n right after N");
        break;
      case u'3':
        need(l == u'n' && (L(i + 1) == u'g' || L(i + 1) == u'd' || L(i + 1) == u'b'),
             "must be a single n before g, d or b");
        break;
      case u'o':
        need(l == u'f' && Is(i + 1, u'w', u'1') && (L(i + 2) == u'a' || L(i + 2) == u'o'),
             "must be the f of fwa or fwo, followed by w with 1");
        break;
      case u'p':
        need(l == u'f' && Is(i + 1, u'w', u'q') && (L(i + 2) == u'i' || L(i + 2) == u'e'),
             "must be the f of fwi or fwe, followed by w with q");
        break;
      case u'w':
        need(l == u'w' && Is(i + 1, u'h', u'1') && (L(i + 2) == u'i' || L(i + 2) == u'e'),
             "must be the w of whi or whe, followed by h with 1");
        break;
      case u'W':
        need(l == u'w' && Is(i + 1, u'h', u'Y') && Is(i + 2, u'o', u'1'),
             "must be the w of who, followed by h with Y and o with 1");
        break;
      case u'Y':
        need(l == u'h' && C(i - 1) == u'W', "must be the h right after W");
        break;
      case u'6':
        // The group is t or c with 6, the same letter with 0, then y or h with d or 9, e.g. "cch"
        // with codes "60d".
        need((l == u't' || l == u'c') && Is(i + 1, l, u'0') && (L(i + 2) == u'y' || L(i + 2) == u'h') &&
                 (C(i + 2) == u'd' || C(i + 2) == u'9'),
             "must begin tty, cch or ccy: the same letter with 0, then y or h with d or 9");
        break;
      default:
        break;
    }
  }

  // Model spellings only: the builder makes the others from the user's settings.
  void CheckSpelling() {
    // Each code 6 marks itself and the next two letters; the range is clipped at the end of the
    // romaji.
    std::vector<bool> inSixGroup(size_t(romaji_.size()), false);
    for (int i = 0; i < romaji_.size(); ++i)
      if (C(i) == u'6')
        for (int k = i; k < std::min(i + 3, int(romaji_.size())); ++k) inSixGroup[size_t(k)] = true;
    static const char16_t* const kForbidden[] = {u"si", u"ti", u"tu", u"sy", u"cy", u"ty"};
    for (int i = 0; i + 1 < romaji_.size(); ++i) {
      // A pair lying wholly inside a 6 group is skipped, so the "ty" of "tty" and the "cy" of
      // "ccy" are not reported.
      if (inSixGroup[size_t(i)] && inSixGroup[size_t(i + 1)]) continue;
      for (const char16_t* pair : kForbidden)
        if (L(i) == pair[0] && L(i + 1) == pair[1])
          Fail(QStringLiteral("letters %1 and %2 spell \"%3\", which no model romaji holds")
                   .arg(i + 1)
                   .arg(i + 2)
                   .arg(QString::fromUtf16(pair)));
    }
    // At the last letter, L(i + 1) returns 0, so a trailing f is always reported.
    for (int i = 0; i < romaji_.size(); ++i)
      if (L(i) == u'f' && L(i + 1) != u'w' && L(i + 1) != u'f')
        Fail(QStringLiteral("letter %1 \"f\" is not part of fwa, fwi, fwe, fwo or ff; ふ is hu").arg(i + 1));
  }

  // The other side of the code table: a sound that a setting or the matcher spells otherwise must carry
  // its code, never the plain 0 (the builder and matcher key on the code, not on the letters).
  void CheckModelCodes() {
    auto need = [&](int i, bool ok, const char* what) {
      if (!ok) FailAt(i, QString::fromUtf8(what));
    };
    for (int i = 0; i < romaji_.size(); ++i) {
      // next and after read 0 beyond the end, so a sound cut off by the end of the word matches
      // none of the cases.
      const char16_t l = L(i), next = L(i + 1), after = L(i + 2), c = C(i);
      switch (l) {
        case u'k':
          if (next == u'a' || next == u'u' || next == u'o')
            need(i, c == u'x' || c == u'V' || c == u'q',
                 "begins か, く or こ and needs x (V or q after a doubled k)");
          break;
        case u'n':
          // A single n with 0 is allowed only where it starts a syllable, before a vowel or y, as
          // in "na" or "nya".
          if (c == u'0')
            need(i, IsVowel(next) || next == u'y', "spells ん with a single n; ん is nn (or n with 3)");
          break;
        case u's':
          if (next == u'h' && after == u'i') need(i, c == u's', "begins し (shi) and needs s");
          break;
        case u't':
          if (next == u's' && after == u'u') need(i, c == u't', "begins つ (tsu) and needs t");
          break;
        case u'c':
          if (next == u'h' && after == u'i') need(i, c == u'c', "begins ち (chi) and needs c");
          if (next == u'h' && IsSmallKanaVowel(after))
            need(i, c == u'g' || (c == u'0' && C(i - 1) == u'6'), "begins ちゃ, ちゅ, ちょ or ちぇ and needs g");
          break;
        case u'z':
          if (next == u'i') need(i, c == u'j', "begins じ (zi) and needs j");
          if (next == u'y') need(i, c == u'e' || c == u'b', "begins じゃ, じゅ, じょ or じぇ and needs e or b");
          break;
        case u'h':
          // The hu of shu and chu is excluded here; in dhu the h carries 1 from the thi/dhi/dhu
          // rule instead of f.
          if (next == u'u' && L(i - 1) != u's' && L(i - 1) != u'c')
            need(i, c == u'f' || (c == u'1' && L(i - 1) == u'd'), "begins ふ (hu) and needs f");
          if (L(i - 1) == u's' && IsSmallKanaVowel(next))
            need(i, c == u'a' || c == u'd', "is the h of sha, shu, sho or she and needs a or d");
          break;
        case u'f':
          if (next == u'w') need(i, c == u'o' || c == u'p', "begins fwa, fwi, fwe or fwo and needs o or p");
          break;
        case u'w':
          if (next == u'h') need(i, c == u'w' || c == u'W', "begins whi, whe or who and needs w or W");
          break;
        default:
          break;
      }
    }
  }

  // These three alias the entry's fields; CheckWordEntry builds the checker and runs it within one
  // expression, so the entry outlives it there.
  const WordEntry& entry_;
  const QString& romaji_;
  const QString& pattern_;
  QStringList problems_;
};

QString RowName(int mode, int32_t index) {
  // kListCodes is indexed by mode without a check; the only caller path passes through
  // CheckWordList's mode range test.
  return QStringLiteral("%1 %2").arg(QLatin1String(kListCodes[size_t(mode)])).arg(index);
}

// Indexes as short ranges ("0..5, 7, 9..12"), the first few only.
QString DescribeIndexes(const std::vector<int32_t>& indexes) {
  // Runs of consecutive indexes collapse: {0,1,2,3,4,5,7,9,10,11,12} gives "0..5, 7, 9..12". Input
  // is expected to be ascending, which holds for the missing list.
  QStringList parts;
  size_t i = 0;
  // The output is capped at eight parts, and "..." is appended when indexes remain.
  while (i < indexes.size() && parts.size() < 8) {
    size_t j = i;
    while (j + 1 < indexes.size() && indexes[j + 1] == indexes[j] + 1) ++j;
    parts << (i == j ? QString::number(indexes[i]) : QStringLiteral("%1..%2").arg(indexes[i]).arg(indexes[j]));
    i = j + 1;
  }
  if (i < indexes.size()) parts << QStringLiteral("...");
  return parts.join(QStringLiteral(", "));
}

void CheckSpellChaRow(int mode, const WordListRow& row, QStringList& problems) {
  const QString name = RowName(mode, row.Index);
  int six = int(row.WordPattern.indexOf(QLatin1Char('6')));
  // A second search starting just after the first 6 finds any repeat; no 6 or two of them ends the
  // row's SpellCha check.
  if (six < 0 || row.WordPattern.indexOf(QLatin1Char('6'), six + 1) >= 0) {
    problems << QStringLiteral("%1: a row that follows SpellCha needs exactly one code 6").arg(name);
    return;
  }
  // Value 0 must hold tty, value 1 cch and value 2 ccy, each at the position of code 6.
  static const QString kGroups[3] = {QStringLiteral("tty"), QStringLiteral("cch"), QStringLiteral("ccy")};
  for (int value = 0; value < 3; ++value) {
    const QString& romaji = row.WordRomaji[size_t(value)];
    if (romaji.mid(six, 3) != kGroups[value])
      problems << QStringLiteral("%1: the romaji for SpellCha %2 (\"%3\") needs \"%4\" at the code 6")
                      .arg(name)
                      .arg(value)
                      .arg(romaji, kGroups[value]);
    else if (romaji.left(six) != row.WordRomaji[1].left(six) || romaji.mid(six + 3) != row.WordRomaji[1].mid(six + 3))
      problems << QStringLiteral("%1: the romaji for SpellCha %2 (\"%3\") differs from the others outside the group")
                      .arg(name)
                      .arg(value)
                      .arg(romaji);
  }
}

}  // namespace

// The checker is a temporary, so the references it holds stay valid for the whole Run.
QStringList CheckWordEntry(const WordEntry& entry) { return EntryChecker(entry).Run(); }

QStringList CheckWordList(int mode, const std::vector<WordListRow>& rows, ListCoverage coverage) {
  QStringList problems;
  // The mode is checked first because every later step indexes per-mode tables with it.
  if (mode < 0 || mode >= kWordModeCount) {
    problems << QStringLiteral("mode %1 has no word list").arg(mode);
    return problems;
  }
  const int32_t wordCount = ListWordCount(mode);
  const std::vector<int32_t>& spellCha = kSpellChaIndexes[mode];
  std::vector<bool> seen(size_t(wordCount), false);
  QHash<QString, int32_t> textIndex;
  int32_t previous = -1;
  for (const WordListRow& row : rows) {
    const QString name = RowName(mode, row.Index);
    // A row with an out-of-range index is skipped entirely: it is not counted, order-checked or
    // entry-checked.
    if (row.Index < 0 || row.Index >= wordCount) {
      problems << QStringLiteral("%1: the index lies outside 0..%2").arg(name).arg(wordCount - 1);
      continue;
    }
    if (row.Index <= previous)
      problems << QStringLiteral("%1: rows must be in rising index order without repeats").arg(name);
    // previous keeps the highest index so far, so in the order 0, 5, 3, 4 both 3 and 4 are
    // reported.
    previous = std::max(previous, row.Index);
    seen[size_t(row.Index)] = true;

    const auto earlier = textIndex.constFind(row.WordText);
    // The first row with a given text owns it in the map; every later duplicate names that first
    // index.
    if (earlier != textIndex.cend())
      problems << QStringLiteral("%1: the display text \"%2\" is already that of %3").arg(name, row.WordText).arg(*earlier);
    else
      textIndex.insert(row.WordText, row.Index);

    const bool listed = std::find(spellCha.begin(), spellCha.end(), row.Index) != spellCha.end();
    const bool follows = row.WordRomaji[0] != row.WordRomaji[1] || row.WordRomaji[1] != row.WordRomaji[2];
    // A listed row gets the SpellCha check; an unlisted row is reported for differing romaji or,
    // failing that, for holding a 6, but never for both.
    if (listed)
      CheckSpellChaRow(mode, row, problems);
    else if (follows)
      problems << QStringLiteral("%1: only the ten SpellCha rows may have romaji that differ by SpellCha").arg(name);
    else if (row.WordPattern.contains(QLatin1Char('6')))
      problems << QStringLiteral("%1: the code 6 belongs to the ten SpellCha rows only").arg(name);

    // Listed rows are entry-checked once per romaji; other rows only with romaji 0, since they are
    // reported separately if their romaji differ.
    const int variants = listed ? 3 : 1;
    for (int value = 0; value < variants; ++value) {
      // All three variants share one pattern, which works because tty, cch and ccy are each three
      // letters.
      const WordEntry entry{row.WordText, row.WordRomaji[size_t(value)], row.WordPattern};
      for (const QString& problem : CheckWordEntry(entry)) problems << QStringLiteral("%1: %2").arg(name, problem);
    }
  }
  // Missing indexes are reported only for complete coverage; a partial list reports only its
  // present rows.
  if (coverage == ListCoverage::Complete) {
    std::vector<int32_t> missing;
    for (int32_t index = 0; index < wordCount; ++index)
      if (!seen[size_t(index)]) missing.push_back(index);
    if (!missing.empty())
      problems << QStringLiteral("%1: %2 of the indexes 0..%3 have no row: %4")
                      .arg(QLatin1String(kListCodes[size_t(mode)]))
                      .arg(missing.size())
                      .arg(wordCount - 1)
                      .arg(DescribeIndexes(missing));
  }
  return problems;
}

std::vector<WordListRow> CompiledWordList(int mode) {
  std::vector<WordListRow> rows;
  for (int32_t index = 0, count = ListWordCount(mode); index < count; ++index) {
    // Indexes without a compiled row are skipped, so the result can have gaps that a Complete
    // check would report.
    const WordRow* row = FindWordRow(mode, index);
    if (row == nullptr) continue;
    WordListRow out;
    out.Index = index;
    out.WordText = row->Text().toString();
    // All three SpellCha romaji are copied, so a row with a fixed spelling comes out with the same
    // romaji three times.
    for (int value = 0; value < 3; ++value) out.WordRomaji[size_t(value)] = row->Romaji(value).toString();
    out.WordPattern = row->Pattern().toString();
    rows.push_back(std::move(out));
  }
  return rows;
}

}  // namespace kt
