#pragma once
#include <optional>
#include <utility>
#include <QString>

#include "core/pattern_code.h"
#include "core/run_text.h"
#include "core/shared_state.h"
#include "platform/fonts.h"
#include "run/run_clock.h"

namespace kt::testing_fixture {

// Ticks the tests set by hand; the boot-time clock follows the monotonic one unless a test makes
// it jump.
class FakeTicks final : public TickSource {
 public:
  mutable int64_t now = 1000;
  int64_t bootOffset = 50000;
  std::optional<int64_t> monotonicAtZero;  // where the window system's stamps count on the ticks' clock
  mutable int64_t holdBeforeBoot = 0;      // the program held this long just before its next boot-time reading
  int64_t Now() const override { return now; }
  int64_t Boot() const override {
    now += std::exchange(holdBeforeBoot, 0);
    return now + bootOffset;
  }
  std::optional<int64_t> MonotonicAtZero() const override { return monotonicAtZero; }
};

// さくら (sakura, 010101) again and again, the second word a place name: 57 words and their gaps
// fill positions 0..398, and the 58th word's s stands at 399.
inline bool BuildSakuraText(RunText& t, const SharedState&) {
  const char* romaji = "sakura";
  const char* pattern = "010101";
  const QString kana = QStringLiteral("さくら");
  int p = 0;
  int c = 0;
  for (int w = 0; p < RunText::RunLength; ++w) {
    for (int i = 0; i < 6; ++i, ++p) {
      t.RunRomaji[size_t(p)] = romaji[i];
      t.RunPattern[size_t(p)] = pattern[i];
      t.PosWord[size_t(p)] = w;
    }
    t.RunRomaji[size_t(p)] = kGapLetter;
    t.RunPattern[size_t(p)] = kGapCode;
    t.PosWord[size_t(p)] = RunText::GapWord;
    ++p;
    for (QChar ch : kana) {
      t.KanaPlaceName[size_t(c)] = w == 1;
      t.KanaText[size_t(c++)] = ch;
    }
    t.KanaText[size_t(c++)] = QChar(u'_');
    t.RunWordIndex[size_t(w)] = w;
    t.RunWordText[size_t(w)] = kana;
  }
  return true;
}

// The settings every window test starts from: the first mode, the highest miss limit, the designed
// size, the stock fonts, no countdown and no beep.
inline void SetWindowTestSettings(SharedState& state, const QString& folder) {
  state.ProgramFolder = folder;
  state.ModeIndex = 0;
  state.MissLimit() = 99;
  state.DisplaySize() = 4;
  state.KanaFont() = kPGothicFont.toString();
  state.RomajiFont() = kGothicFont.toString();
  state.CountdownChoice = 3;  // at once
  state.SoundOff = true;
}

// The key that types position p of a built text.
inline char16_t KeyFor(const RunText& t, int p) {
  return t.RunRomaji[size_t(p)] == kGapLetter ? u' ' : char16_t(t.RunRomaji[size_t(p)]);
}

}  // namespace kt::testing_fixture
