#pragma once
#include <QLabel>
#include <QString>

namespace kt {

struct FigureGlyphs;

// A label for a figure that changes while the user watches: the elapsed time, the lap times, the
// miss count. It is a QLabel in all but its paint, and looks exactly as one. A label lays its text
// out again on every paint; this one places the glyphs of its digits, shaped once per font, so a
// changed figure costs no layout. Texts with other characters, and fonts whose digits change shape
// or spacing next to each other, are painted as a label paints them.
class FigureLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  // Whether the figures of a font are placed from measured glyphs (else painted as a label's).
  static bool PlacesFigures(const QFont& font);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool PaintPlaced(const QRegion& region);

  // A label's first text is painted as a label would: only figures that change pay for the glyphs.
  QString firstText_;
  bool painted_ = false;
  const FigureGlyphs* glyphs_ = nullptr;  // for glyphsFont_
  QFont glyphsFont_;
};

}  // namespace kt
