#pragma once
#include <cstdint>

namespace kt {

// The one-character code of a typing position, compared case-sensitively. The word lists hold 35
// of them; the text builder adds '7' and '8', the matcher 'H', 'Z' and 'X'. A gap carries none.
using PatternCode = char;

constexpr PatternCode kGapCode = '\0';
constexpr char kGapLetter = '_';

// The codes after which the accept step moves the display cursor on.
constexpr bool AdvancesDisplayCursor(PatternCode code) {
  switch (code) {
    case '1': case '6': case '7': case '8': case '9': case 'z':
      return true;
    default:
      return false;
  }
}

// The codes that end a display character in a built run text: the accept step's set plus those
// the matcher turns into '1' before they are accepted. The countdown counts these and the gaps.
constexpr bool EndsDisplayCharacter(PatternCode code) {
  switch (code) {
    case 'k': case 'w': case 'o': case 'e': case 'p': case 'W':
      return true;
    default:
      return AdvancesDisplayCursor(code);
  }
}

// Pending alternative-spelling state of one typing position, set and consumed by the matcher.
enum class SpellingMarker : uint8_t {
  None,
  againn,
  againh,
  agains,
  againw,
  againfa,
  againfi,
  againja,
  jakanji,
  jakana,
  who,
  ulouxo,
};

}  // namespace kt
