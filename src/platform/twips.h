#pragma once
#include <QColor>
#include <cstdint>

namespace kt {

// Window geometry is designed in twips; 15 twips make one logical pixel (Qt scales for high DPI).
constexpr double kTwipsPerPixel = 15.0;
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

// A colour number in the 0x00BBGGRR layout; from 0x80000000 on it names a system colour
// (0x80000005 window background, 0x8000000F button face, 0x80000012 button text...).
QColor ColorFromBgr(uint32_t bgr);

}  // namespace kt
