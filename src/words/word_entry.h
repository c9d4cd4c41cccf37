#pragma once
#include <QString>

namespace kt {

// One word of a practice mode's list: the display text, its model romaji and one pattern code per
// romaji letter.
struct WordEntry {
  QString WordText;
  QString WordRomaji;
  QString WordPattern;
};

// The 35 codes that a stored pattern may hold (case matters).
constexpr bool IsListCode(char16_t code) {
  switch (code) {
    case u'0': case u'1': case u'2': case u'3': case u'6': case u'9':
    case u'a': case u'b': case u'c': case u'd': case u'e': case u'f': case u'g': case u'h': case u'i':
    case u'j': case u'k': case u'l': case u'm': case u'n': case u'o': case u'p': case u'q': case u's':
    case u't': case u'u': case u'v': case u'w': case u'x': case u'z':
    case u'N': case u'Q': case u'V': case u'W': case u'Y':
      return true;
    default:
      return false;
  }
}

// Codes that close one display character in a stored pattern.
constexpr bool CompletesInList(char16_t code) {
  switch (code) {
    case u'1': case u'6': case u'9': case u'W': case u'a': case u'i': case u'k': case u'l': case u'm':
    case u'p': case u'z':
      return true;
    default:
      return false;
  }
}

}  // namespace kt
