/*
 * Converts twips to logical pixels and back, and turns colour numbers into QColor values, taking
 * system colours from the application palette.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace kt {

// Rounds to the nearest pixel, halves away from zero: 22.5 twips is 1.5 pixels, which gives 2.
int TwipsToPixels(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }

double PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

QColor ColorFromBgr(uint32_t bgr) {
  if (bgr & 0x80000000u) {
    const QPalette palette = QGuiApplication::palette();
    // The low byte picks the system colour; any index not listed falls back to the window colour.
    switch (bgr & 0xFFu) {
      case 0x05: return palette.color(QPalette::Base);
      case 0x08: return palette.color(QPalette::WindowText);
      case 0x0F: return palette.color(QPalette::Button);
      case 0x12: return palette.color(QPalette::ButtonText);
      case 0x10: return palette.color(QPalette::Dark);
      case 0x14: return palette.color(QPalette::Light);
      case 0x15: return palette.color(QPalette::Shadow);
      default: return palette.color(QPalette::Window);
    }
  }
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}  // namespace kt
