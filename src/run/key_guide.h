#pragma once
#include <QStringView>
#include <array>
#include <bitset>
#include <cstdint>

#include "core/run_text.h"

namespace kt {

struct SharedState;

inline constexpr int kGuideKeyCount = 52;
inline constexpr int kGuideLeftShift = 48;
inline constexpr int kGuideRightShift = 49;
inline constexpr int kGuideBackspace = 51;
inline constexpr int kGuideNoShift = 99;

// The keys of the guide that are lit red.
using GuideLights = std::bitset<kGuideKeyCount>;

// Each key's caption and its designed colour (0x00BBGGRR; the Shift keys and the space bar in the
// button-face system colour).
QStringView KeyGuideCaption(int key);
uint32_t KeyGuideDesignColor(int key);

// Sets GuideKey and GuideShiftKey for one character; a character outside the keyboard's table
// leaves both as the previous call set them.
void KeyOfChar(SharedState& state, QChar ch);

// ShowNextKey after the restore: the key of the letter at `position` and its Shift, or nothing in
// the guide mode for missed characters and once the run is complete.
GuideLights NextKeyLights(SharedState& state, const RunText& text, int position);

// LightMissedKey: the missed letter's key in the guide mode for missed characters, and Backspace
// whenever a miss waits for it; added to what is lit.
GuideLights MissedKeyLights(SharedState& state, const RunText& text, int position, GuideLights lit);

}  // namespace kt
