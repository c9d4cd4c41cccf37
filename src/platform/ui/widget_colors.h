#pragma once
#include <cstdint>

class QWidget;

namespace kt {

// The system colours the windows are designed in, by name.
namespace system_colors {
constexpr uint32_t kWindowBack = 0x80000005;
constexpr uint32_t kWindowText = 0x80000008;
constexpr uint32_t kButtonFace = 0x8000000F;
constexpr uint32_t kButtonText = 0x80000012;
}  // namespace system_colors

// Text and background of a label, frame or bar as colour numbers (0x00BBGGRR or system colours).
// An unchanged colour is not set again: palette changes repaint and notify.
void SetColors(QWidget* w, uint32_t text, uint32_t back);
void SetTextColor(QWidget* w, uint32_t text);
void SetBackColor(QWidget* w, uint32_t back);

}  // namespace kt
