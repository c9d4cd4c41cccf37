#pragma once
#include <QFont>
#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <QString>

namespace kt {

struct FigureGlyphs;

// A QLabel in all but its paint, and looking exactly as one. A label lays its text out again on
// every paint; this one lays a text out once and places its glyphs on every paint after. Figures
// that change while the user watches (the elapsed time, the lap times, the miss count) are not laid
// out at all: their digits are placed from glyphs measured once per font. What one plain line
// cannot show as a label does (rich text, wrapping, tabs, right-to-left text, trailing spaces) is
// painted by the label itself.
class GlyphLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  // Whether the figures of a font are placed from measured glyphs (else laid out as other texts).
  static bool PlacesFigures(const QFont& font);

  // setText for a figure that changes while the user watches: only the glyphs that differ from
  // the figure shown are repainted, so a clock that moves one digit sends one digit to the screen.
  void SetFigureText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // One line of glyphs placed from its top left, as a label's paint would lay it out.
  struct Line {
    qreal width = 0;    // as the line measures
    qreal height = 0;   // ascent and descent
    int64_t ascent = 0;  // 1/64 pixels
  };
  bool PaintPlaced(const QRegion& region);
  QRect TextRect() const;
  QPointF Origin(const Line& line, const QRectF& textRect) const;
  QRect ChangedRect(const QString& shown, const QString& text);
  bool PlaceFigure(const QString& text, Line& line, QGlyphRun& run);
  bool Shaped(const QString& text);

  // A label's first text is laid out: only figures that change pay for measuring their glyphs.
  QString firstText_;
  bool painted_ = false;
  const FigureGlyphs* glyphs_ = nullptr;  // for glyphsFont_
  QFont glyphsFont_;
  // The last text laid out, for its font.
  QString shapedText_;
  QFont shapedFont_;
  bool shapedPlain_ = false;  // one plain line
  Line shapedLine_;
  QList<QGlyphRun> shapedRuns_;
  // The figure last painted from placed glyphs, and where its line stood.
  QString paintedText_;
  QPointF paintedAt_;
};

}  // namespace kt
