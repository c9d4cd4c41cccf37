/*
 * Places a secondary window, in single-precision twips, at the main window's corner, centred on
 * it, or pulled back onto the screen. Each function takes the rectangle by value and returns the
 * changed copy, and only left and top ever change.
 */
#include "run/window_placement.h"

namespace kt {

namespace {
constexpr float kBottomMargin = 495;
}

TwipsWindowRect PlaceAtMainWindow(TwipsWindowRect window, const TwipsWindowRect& main) {
  window.left = main.left;
  window.top = main.top;
  return window;
}

TwipsWindowRect CentreOnMainWindow(TwipsWindowRect window, const TwipsWindowRect& main) {
  window.left = main.left + (main.width - window.width) / 2;
  window.top = main.top + (main.height - window.height) / 2;
  return window;
}

TwipsWindowRect KeepOnScreen(TwipsWindowRect window, float screenWidth, float screenHeight) {
  // Example: screen 9000 high, window 3000 high at top 6000: 9000 exceeds 8505, so top becomes
  // 9000 - 3000 - 495 = 5505.
  if (window.top + window.height > screenHeight - kBottomMargin) window.top = screenHeight - window.height - kBottomMargin;
  if (window.left + window.width > screenWidth) window.left = screenWidth - window.width;
  if (window.top < 0) window.top = 0;
  if (window.left < 0) window.left = 0;
  return window;
}

}  // namespace kt
