#pragma once
#include <QString>
#include <cstdint>

class QFont;
class QFrame;
class QLabel;
class QWidget;

namespace kt {

// A label under its design name, in the window's label font; an opaque one paints its background.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font, const QString& text = QString(),
                  bool opaque = false);

// A solid bar (a line or a box of the design) filled with one colour number.
QFrame* MakeBar(QWidget* parent, const QString& name, uint32_t color);

}  // namespace kt
