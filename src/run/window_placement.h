#pragma once

namespace kt {

// A window's outer rectangle in twips, as the placement rules compute it (single precision).
struct TwipsWindowRect {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
};

// Left and Top become the main window's.
TwipsWindowRect PlaceAtMainWindow(TwipsWindowRect window, const TwipsWindowRect& main);

// Centred on the main window; a window larger than the main window overhangs it on every side.
TwipsWindowRect CentreOnMainWindow(TwipsWindowRect window, const TwipsWindowRect& main);

// Pulls a window back onto the screen: first above the bottom margin (the taskbar's 495 twips), then
// left of the right edge, then below the top and right of the left edge, so that a window taller
// than the screen ends at its top edge.
TwipsWindowRect KeepOnScreen(TwipsWindowRect window, float screenWidth, float screenHeight);

}  // namespace kt
