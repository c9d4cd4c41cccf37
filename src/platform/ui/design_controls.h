#pragma once
#include <QString>
#include <QStringView>
#include <Qt>
#include <cstdint>

class QFont;
class QFrame;
class QLabel;
class QRect;
class QSize;
class QWidget;

namespace kt {

// A label under its design name, in the window's label font, showing its text as plain text; an
// opaque one paints its background.
QLabel* DressLabel(QLabel* label, const QString& name, const QFont& font, bool opaque = false);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font, const QString& text = QString(),
                  bool opaque = false);
// The same in a font of the design by its stored name, size and weight (SpecFont), aligned as given.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QStringView fontName, double points,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false);

// The object name of element `i` of a control array of the design ("Label2_3").
QString Indexed(const char* name, int i);

// A solid bar (a line or a box of the design) filled with one colour number.
QFrame* MakeBar(QWidget* parent, const QString& name, uint32_t color);

// Moves a window so that its frame stands centred on the main window's frame; the frame around
// the window's client part is taken to be the main window's (its frame less `mainClient`).
void CentreFrameOn(QWidget* window, const QRect& mainFrame, const QSize& mainClient);

}  // namespace kt
