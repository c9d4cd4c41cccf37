#pragma once
#include <cstdint>

class QWidget;

namespace kt {

// Text and background of a label, frame or bar as colour numbers (0x00BBGGRR or system colours).
// An unchanged colour is not set again: palette changes repaint and notify.
void SetColors(QWidget* w, uint32_t text, uint32_t back);
void SetTextColor(QWidget* w, uint32_t text);
void SetBackColor(QWidget* w, uint32_t back);

}  // namespace kt
