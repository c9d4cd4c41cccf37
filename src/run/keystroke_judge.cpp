#include "run/keystroke_judge.h"

#include <cassert>

namespace kt {

namespace {

// The rules run in one fixed order. Absorbing by the marker of the position
// comes before marking the next position, so that the same order serves a
// single marker slot (the next position's marker is the one just read).
class Judge {
 public:
  Judge(JudgeState& s, const TypingView& text, int pos, const MatchPolicy& policy)
      : s_(s),
        letters_(text.letters),
        codes_(text.codes),
        markers_(text.markers),
        pos_(pos),
        policy_(policy) {}

  Judgement Run(char16_t key, bool missNeedsBackspace);

 private:
  char& L(int i) { return letters_[pos_ + i]; }
  char& C(int i) { return codes_[pos_ + i]; }
  void SetLetter(int i, char c) {
    if (L(i) != c) {
      L(i) = c;
      j_.letterMask |= uint8_t(1u << i);
    }
  }
  SpellingMarker& Here() { return policy_.markerSlot ? s_.slot : markers_[pos_]; }
  SpellingMarker& Next() { return policy_.markerSlot ? s_.slot : markers_[pos_ + 1]; }
  // The marker slot forgets what a key did not use, except the who and ulo/uxo markers, which
  // wait for the rest of their spelling.
  void DropSlotMarker() {
    if (s_.slot != SpellingMarker::who && s_.slot != SpellingMarker::ulouxo) s_.slot = SpellingMarker::None;
  }
  Judgement Done(Verdict v) {
    j_.verdict = v;
    return j_;
  }

  bool AbsorbByMarker(char k);
  void MarkNext(char k);
  bool FixAheadAndAccept(char k);
  bool VariantInPlace(char k);

  JudgeState& s_;
  std::span<char> letters_;
  std::span<PatternCode> codes_;
  std::span<SpellingMarker> markers_;
  int pos_;
  const MatchPolicy& policy_;
  Judgement j_;
};

bool Judge::AbsorbByMarker(char k) {
  SpellingMarker& m = Here();
  const char code = C(0);
  if (k == 'n' && m == SpellingMarker::againn && code != 'v' && code != '9') {
    m = SpellingMarker::None;
    return true;
  }
  if ((k == 'h' && m == SpellingMarker::againh) || (k == 's' && m == SpellingMarker::agains) ||
      (k == 'h' && m == SpellingMarker::againw) || (k == 'w' && m == SpellingMarker::againfa) ||
      (k == 'y' && m == SpellingMarker::againja) ||
      ((k == 'w' || k == 'y') && m == SpellingMarker::againfi)) {
    m = SpellingMarker::None;
    return true;
  }
  if (k == 'h' && code == 'H') {  // chi: the h was expected, i comes next
    SetLetter(0, 'i');
    C(0) = s_.savedCode;
    return true;
  }
  if (k == 'y' && code == 'Z') {  // zya: the y was expected, the vowel comes next
    SetLetter(0, s_.savedLetter);
    C(0) = s_.savedCode;
    j_.zSpelled = true;
    return true;
  }
  return false;
}

void Judge::MarkNext(char k) {
  const char letter = L(0);
  char& code = C(0);
  if (letter == 'n' && (code == '1' || code == '3') && !(s_.xAbsorbed && policy_.xBlocksAgainN)) {
    Next() = SpellingMarker::againn;
  } else if (letter == 's' && code == 's') {
    Next() = SpellingMarker::againh;
  } else if (letter == 't' && code == 't') {
    Next() = SpellingMarker::agains;
  } else if (letter == 'w' && code == 'w') {
    code = '1';
    Next() = SpellingMarker::againw;
  } else if (letter == 'f' && code == 'o') {
    code = '1';
    Next() = SpellingMarker::againfa;
  } else if (letter == 'f' && code == 'p') {
    code = '1';
    Next() = SpellingMarker::againfi;
  } else if (letter == 'j' && (code == 'b' || code == 'e')) {
    const SpellingMarker ja = code == 'b' ? SpellingMarker::jakanji : SpellingMarker::jakana;
    if (policy_.markerSlot) {
      // One slot holds either the z start here or the y absorbed next. Any other key leaves
      // the code alone, so that j or z after a miss here still starts a longer spelling.
      if (k != 'z' && k != 'j') return;
      s_.slot = k == 'z' ? ja : SpellingMarker::againja;
      if (code == 'e') code = '1';
    } else {
      if (code == 'e') code = '1';
      Here() = ja;
      Next() = SpellingMarker::againja;
    }
  }
}

bool Judge::FixAheadAndAccept(char k) {
  switch (C(0)) {
    case 'g':
      if (k != 't') return false;
      SetLetter(0, 't');
      SetLetter(1, 'y');  // after t only y may follow: tya
      if (C(1) == '9')
        C(1) = '1';
      else if (C(1) == 'h')
        C(1) = 'X';
      return true;
    case '8':
    case '7': {
      const bool ok = C(0) == '8' ? (k == 'h' || k == 'f') : (k == 'z' || k == 'j');
      if (!ok) return false;
      SetLetter(0, k);
      SetLetter(1, k);
      C(1) = '0';
      return true;
    }
    case '6':
      if (k == 't') {
        SetLetter(0, 't');
        SetLetter(1, 't');
        SetLetter(2, 'y');
        if (C(2) == 'd')
          C(2) = '0';
        else if (C(2) == '9')
          C(2) = '1';
        return true;
      }
      if (k == 'c') {
        SetLetter(0, 'c');
        SetLetter(1, 'c');
        return true;
      }
      return false;
    case 'k':
      if (k != 't') return false;
      C(0) = '1';
      C(1) = '0';
      return true;
    case 'W':
      if (k == 'w') {
        SetLetter(0, 'w');
        SetLetter(1, 'h');
        Next() = SpellingMarker::who;
        C(0) = '1';
        return true;
      }
      if (k == 'u') {
        SetLetter(0, 'u');
        if (L(1) != 'l') SetLetter(1, 'x');
        Next() = SpellingMarker::ulouxo;
        C(0) = '1';
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool Judge::VariantInPlace(char k) {
  const char code = C(0);
  auto either = [&](char a, char b) { return k == a || k == b; };
  switch (code) {
    case 'x':
    case 'f':
    case 'j':
    case '9':
    case 'd':
    case 'h':
    case 'N': {
      static constexpr struct {
        char code, a, b;
      } kPairs[] = {{'x', 'c', 'k'}, {'f', 'h', 'f'}, {'j', 'z', 'j'}, {'9', 'y', 'h'},
                    {'d', 'y', 'h'}, {'h', 'h', 'y'}, {'N', 'x', 'n'}};
      for (const auto& p : kPairs) {
        if (p.code == code && either(p.a, p.b)) {
          SetLetter(0, k);
          return true;
        }
      }
      break;
    }
    case 'g':
      if (k == 'c') {
        SetLetter(0, 'c');
        return true;
      }
      break;
    case 'z':
    case 'Q':
      if (either('c', 'k')) {
        SetLetter(0, k);
        SetLetter(1, k);
        return true;
      }
      break;
    case 'c':
      if (k == 'c') {  // chi: only h may follow
        SetLetter(0, 'c');
        SetLetter(1, 'h');
        s_.savedCode = C(1);
        C(1) = 'H';
        return true;
      }
      break;
    case 'k':
      if (k == 'c') {  // cchi
        SetLetter(0, 'c');
        C(0) = '1';
        SetLetter(1, 'c');
        SetLetter(2, 'h');
        s_.savedCode = C(2);
        C(2) = 'H';
        return true;
      }
      break;
    default:
      break;
  }
  SpellingMarker& m = Here();
  if (k == 'z' && (m == SpellingMarker::jakanji || m == SpellingMarker::jakana)) {
    // zya: only y may follow the z
    s_.savedLetter = L(1);
    s_.savedCode = m == SpellingMarker::jakanji ? C(1) : '1';
    Next() = SpellingMarker::None;
    SetLetter(0, 'z');
    SetLetter(1, 'y');
    C(1) = 'Z';
    return true;
  }
  if (code == 'Y' && m == SpellingMarker::ulouxo && either('l', 'x')) {
    SetLetter(0, k);
    m = SpellingMarker::None;
    return true;
  }
  return false;
}

Judgement Judge::Run(char16_t key, bool missNeedsBackspace) {
  if (missNeedsBackspace && s_.awaitBackspace) {
    if (key == kKeyBackspace) {
      s_.awaitBackspace = false;
      return Done(Verdict::BackspaceRelease);
    }
    return Done(Verdict::BlockedMiss);
  }
  if (key == kKeyBackspace || (key == u'_' && policy_.underscoreIgnored))
    return Done(Verdict::Ignored);

  // Letters and codes are ASCII; any other key can only miss.
  const char k = key < 128 ? char(key) : '\x7f';

  if (AbsorbByMarker(k)) return Done(Verdict::Absorbed);

  if (policy_.markerSlot) DropSlotMarker();

  // ん typed x, n: one x before any code-"1" letter (not after n or x) or a code-"3" n.
  if (pos_ > 0 && k == 'x' && !s_.xAbsorbed) {
    const char prev = letters_[pos_ - 1];
    if ((C(0) == '1' && prev != 'n' && prev != 'x') || C(0) == '3') {
      s_.xAbsorbed = true;
      return Done(Verdict::Absorbed);
    }
  }

  MarkNext(k);

  if (FixAheadAndAccept(k)) return Done(Verdict::Accepted);
  if (k == L(0) && k != '_' && k != 0) return Done(Verdict::Accepted);
  if (L(0) == '_' && key == kKeySpace) return Done(Verdict::GapAccepted);
  if (VariantInPlace(k)) return Done(Verdict::Accepted);

  if (missNeedsBackspace) s_.awaitBackspace = true;
  if (policy_.markerSlot) {
    DropSlotMarker();
  } else if (Here() == SpellingMarker::againn) {
    Here() = SpellingMarker::None;  // other markers survive a miss
  }
  return Done(Verdict::Miss);
}

}  // namespace

Judgement JudgeKey(JudgeState& state, const TypingView& text, int pos, char16_t key,
                   bool missNeedsBackspace, const MatchPolicy& policy) {
  assert(pos >= 0 && size_t(pos) + 2 < text.letters.size() && size_t(pos) + 2 < text.codes.size());
  assert(policy.markerSlot || size_t(pos) + 1 < text.markers.size());
  Judgement j = Judge(state, text, pos, policy).Run(key, missNeedsBackspace);
  if (j.verdict == Verdict::Accepted) state.xAbsorbed = false;
  return j;
}

}  // namespace kt
