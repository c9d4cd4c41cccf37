#pragma once
#include <QFont>
#include <QPalette>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "layouts/ui/layout_apply.h"

namespace kt {

class CellGrid;

// One cell of a painted grid: what a label of the run display was, as data. It keeps the label's
// name, index and the few properties the run display sets, and asks its grid to repaint itself
// when one changes.
class PaintedCell {
 public:
  PaintedCell(CellGrid* grid, int index) : grid_(grid), index_(index) {}

  const QString& text() const { return text_; }
  void setText(const QString& text);
  const QFont& font() const;
  void setFont(const QFont& font);
  // A label's palette as far as a cell has one: its text (WindowText) and back (Window) colours.
  QPalette palette() const;
  void setPalette(const QPalette& palette);
  const QColor& textColor() const { return textColor_; }
  const QColor& backColor() const { return backColor_; }
  void setColors(const QColor& text, const QColor& back);
  Qt::Alignment alignment() const { return alignment_; }
  void setAlignment(Qt::Alignment alignment);
  bool autoFillBackground() const { return opaque_; }
  void setAutoFillBackground(bool opaque);

  // Shown as the grid is: a hidden grid hides its cells.
  bool isVisible() const;
  bool isVisibleTo(const QWidget*) const { return visible_; }
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  // Pixels in the grid's parent, as a label's geometry was.
  const QRect& geometry() const { return rect_; }
  void setGeometry(const QRect& rect);
  void move(int x, int y) { setGeometry(QRect(QPoint(x, y), rect_.size())); }
  QPoint pos() const { return rect_.topLeft(); }
  int x() const { return rect_.x(); }
  int y() const { return rect_.y(); }
  int width() const { return rect_.width(); }
  int height() const { return rect_.height(); }
  void raise() {}
  QPoint mapToGlobal(QPoint pos) const;

  QString objectName() const;
  int index() const { return index_; }

 private:
  friend class CellGrid;
  void Changed();

  CellGrid* grid_;
  int index_;
  QString text_;
  int font_ = 0;                          // in the grid's fonts
  struct ShapedText* shaped_ = nullptr;  // the grid's, for this text and font; null until painted
  // Where its text stood at the last paint, kept until its text, font, alignment or place change.
  bool placed_ = false;
  QPointF at_;  // the text's top left
  QRect ink_;   // where its glyphs mark, a pixel wider all round
  std::vector<int> below_;                     // shown cells before it that it overlaps
  QColor textColor_ = Qt::black;
  QColor backColor_ = Qt::white;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
  bool opaque_ = false;
  bool visible_ = true;
  QRect rect_;
};

// The colours of a cell, as SetColors and SetTextColor give a label's (0x00BBGGRR numbers).
void SetColors(PaintedCell* cell, uint32_t text, uint32_t back);
void SetTextColor(PaintedCell* cell, uint32_t text);

// A glyph's pixels in one colour at one offset within a pixel, premultiplied: blitted, they blend
// exactly as drawing the glyph blends its coverage, for a fraction of the cost.
struct GlyphSprite {
  QImage image;   // null where the glyph marks nothing
  QPoint offset;  // of its top left from the whole pixel the text starts in
  bool valid = true;  // false: its ink could not be bounded, the glyph is drawn instead
};

// A text laid out once: its size and its glyphs, placed from the text's top left.
struct ShapedText {
  QSizeF size;
  QRectF ink;  // where its glyphs mark
  // One font's glyphs each; the font as the grid numbers the fonts it has met.
  struct Run {
    int font;
    bool plain;  // no underline, overline or strike-out: lines a sprite would not hold
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  std::vector<Run> runs;
  // Its glyphs (of every run, in order) as sprites, per colour and offset within a pixel.
  struct Sprites {
    QRgb color;
    QPointF fraction;
    std::vector<GlyphSprite> glyphs;
  };
  std::vector<Sprites> sprites;
};

// A control array of text cells painted by one widget that covers its parent: only the cells that
// change are repainted, and each text is laid out once per font. The layout addresses the cells as
// "name_index"; the accessibility bus sees each cell as a static text of its own.
class CellGrid : public QWidget, public LayoutCells {
  Q_OBJECT
 public:
  CellGrid(QWidget* parent, const QString& name, int count);
  ~CellGrid() override;

  PaintedCell* cell(int i) { return cells_[size_t(i)].get(); }
  const PaintedCell* cell(int i) const { return cells_[size_t(i)].get(); }
  int count() const { return int(cells_.size()); }
  // The topmost shown cell at a point of the grid, or -1.
  int CellAt(QPoint pos) const;

  // Glyphs are blitted from sprites where they give the same pixels (the default); off, every
  // glyph is drawn, which is what the sprites are checked against.
  void SetGlyphSprites(bool on);
  size_t SpriteBytes() const { return spriteBytes_; }

  void ApplyCellLayout(int index, const ControlLayout& layout) override;
  void CellLayoutDone() override;

  // A cell's look or place changed: its old and new rectangles are repainted, and the pointer mask
  // follows when the shown cells changed.
  void CellChanged(const QRect& before, const QRect& after, bool shapeChanged);
  int FontId(const QFont& font);
  const QFont& Font(int id) const { return fonts_[size_t(id)]; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  class GlyphBatches;
  ShapedText& Shaped(PaintedCell& cell);
  // The sprites of a text drawn in a colour from a point whose whole pixel is taken off.
  const ShapedText::Sprites& SpritesFor(ShapedText& text, const QColor& color, QPointF fraction,
                                        QPainter::RenderHints hints);
  // Whether a font's sprites blend to the very pixels its glyphs do here (not with subpixel
  // antialiasing, for one); asked once per font.
  bool SpritesMatchGlyphs(int font, const QList<quint32>& glyphs, const QColor& color, QPainter::RenderHints hints);
  int RawFontId(const QRawFont& font);
  // A cell's text placed in its cell: where it starts and where it marks.
  void Place(PaintedCell& cell);
  // The grid takes the pointer only over its shown cells; elsewhere what lies below gets it.
  void UpdateMask();
  void MarkDirty(const QRect& rect);
  // Once per event: the mask, then one repaint request for what changed.
  void Flush();
  void ScheduleFlush();

  std::vector<std::unique_ptr<PaintedCell>> cells_;
  // Every font a cell has had (deques keep references valid), and each one's texts laid out once.
  std::deque<QFont> fonts_;
  std::deque<std::unordered_map<QString, ShapedText>> shaped_;
  int lastFont_ = 0;
  // The fonts glyphs were shaped in, and for each whether its sprites match (-1: not yet known).
  std::deque<QRawFont> rawFonts_;  // a deque: batches keep pointers to them while a paint adds more
  std::vector<signed char> spritesMatch_;
  size_t spriteBytes_ = 0;
  bool spritesOn_ = true;
  static constexpr size_t kSpriteBudget = size_t(4) << 20;  // beyond it the sprites start over
  // Beyond a handful of rectangles one around them all is cheaper for the repaint to merge.
  static constexpr size_t kSeparateRects = 16;
  static constexpr int kTile = 32;  // pixels; a few cells a side
  std::vector<std::vector<int>> tiles_;  // the mask's buckets of shown cells
  std::vector<int> checkedFor_;
  std::vector<QRect> dirty_;
  QRect dirtyBounds_;
  QRect lastDirty_;  // a cell's several changes in a row mark it once
  bool batching_ = false;
  bool flushPending_ = false;
  bool maskStale_ = false;
};

}  // namespace kt
