#pragma once

// Lays words out into a RunText the way the run text builder does, so that
// matcher tests can be written in word-list notation (model romaji and
// pattern) and still see the letters and codes a real run starts from.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "run/run_text.h"

namespace kt::test {

// Romaji display choices; 0 everywhere is the plain kunrei-like layout.
struct Spelling {
  int ka = 0, fu = 0, ji = 0, sha = 0, cha = 0, who = 0, nn = 0;
};

struct ModelWord {
  std::string_view romaji;
  std::string_view pattern;
};

// Writes one word at position p, then its gap; returns the next free position.
inline int AppendWord(RunText& text, int p, int ordinal, ModelWord word, const Spelling& s) {
  for (size_t k = 0; k < word.romaji.size(); ++k) {
    char letter = word.romaji[k];
    char code = word.pattern[k];
    bool dropNext = false;
    switch (code) {
      case 'n': case 'u': dropNext = true; code = '1'; break;
      case 's': case 't': case 'w': case 'o': case 'p': dropNext = true; break;
      case 'c': letter = 't'; dropNext = true; break;
      case 'k': letter = 't'; break;
      case 'b': case 'e': letter = 'j'; dropNext = true; break;
      case 'f': if (s.fu == 1) letter = 'f'; break;
      case 'l': if (s.fu == 1) letter = 'f'; code = '8'; break;
      case 'j': if (s.ji == 1) letter = 'j'; break;
      case 'm': if (s.ji == 1) letter = 'j'; code = '7'; break;
      case 'N': if (s.nn == 1) letter = 'x'; break;
      case 'x': case 'z': case 'V': case 'Q': case 'q': if (s.ka == 1) letter = 'c'; break;
      case 'a': if (s.sha == 0) letter = 'y'; code = '9'; break;
      case 'd': if (s.sha == 0) letter = 'y'; break;
      case 'g': if (s.cha == 0) letter = 't'; break;
      case 'h': if (s.cha != 1) letter = 'y'; break;
      case 'i': if (s.cha != 1) letter = 'y'; code = '9'; break;
      case 'W': if (s.who != 0) letter = 'u'; break;
      case 'Y': if (s.who == 1) letter = 'l'; else if (s.who == 2) letter = 'x'; break;
      default: break;
    }
    text.RunRomaji[p] = letter;
    text.RunPattern[p] = code;
    text.PosWord[p] = ordinal;
    ++p;
    if (dropNext) ++k;
  }
  text.RunRomaji[p] = '_';
  text.RunPattern[p] = 0;
  text.PosWord[p] = RunText::GapWord;
  return p + 1;
}

inline int LayOut(RunText& text, const std::vector<ModelWord>& words, const Spelling& s = {}) {
  int p = 0;
  int ordinal = 0;
  for (const ModelWord& w : words) p = AppendWord(text, p, ordinal++, w, s);
  return p;
}

// Letters and codes of positions [0, n) as strings; a gap's empty code shows as '_'.
inline std::string LettersOf(const RunText& text, int n) {
  return std::string(text.RunRomaji.data(), size_t(n));
}
inline std::string CodesOf(const RunText& text, int n) {
  std::string codes;
  for (int i = 0; i < n; ++i) codes += text.RunPattern[i] ? text.RunPattern[i] : '_';
  return codes;
}

}  // namespace kt::test
