#pragma once

// Lays words out into a RunText with the run text builder's own layout, so that matcher tests
// can be written in word-list notation (model romaji and pattern) and still see the letters and
// codes a real run starts from.

#include <QString>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/run_text.h"
#include "run/run_text_builder.h"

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
  WordEntry entry;
  entry.WordRomaji = QString::fromLatin1(word.romaji.data(), qsizetype(word.romaji.size()));
  entry.WordPattern = QString::fromLatin1(word.pattern.data(), qsizetype(word.pattern.size()));
  SpellingSettings spelling;
  spelling.SpellJi = uint8_t(s.ji);
  spelling.SpellFu = uint8_t(s.fu);
  spelling.SpellSha = uint8_t(s.sha);
  spelling.SpellWho = uint8_t(s.who);
  spelling.SpellNn = uint8_t(s.nn);
  spelling.SpellKa = uint8_t(s.ka);
  spelling.SpellCha = uint8_t(s.cha);
  return AppendWordPositions(text, entry, ordinal, p, spelling);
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
