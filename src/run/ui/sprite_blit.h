#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <vector>

namespace kt {

// Premultiplied sprites blended, and solid rectangles filled, straight into the scanlines of the
// image a painter draws on, with the raster engine's own arithmetic: a loop each instead of a
// painter call, whose set-up costs more than the hundred or so pixels of a glyph. It takes over
// only where the painter would do exactly that (a raster image in a 32-bit format, a whole-pixel
// translation, source-over at full opacity, no clip but the paint's own); elsewhere `on()` is
// false and the painter draws.
class SpriteBlit {
 public:
  explicit SpriteBlit(const QPainter& painter);

  bool on() const { return bits_ != nullptr; }
  // A premultiplied sprite (ARGB32_Premultiplied pixels, `stride` bytes a line) with its top left
  // at `at` in the painter's coordinates; only what lies within `cut` is blended, when it is set.
  void Blend(const uchar* sprite, qsizetype stride, QSize size, QPoint at, const QRect& cut = QRect());
  void Blend(const QImage& sprite, QPoint at, const QRect& cut = QRect()) {
    Blend(sprite.constBits(), sprite.bytesPerLine(), sprite.size(), at, cut);
  }
  // A rectangle in an opaque colour; false (nothing done) for a colour that lets what is below show.
  bool Fill(const QRect& rect, const QColor& color);

 private:
  // Calls `part(piece)` for each piece of `target` (image pixels) the paint may touch.
  template <typename Part>
  void ForEachPart(const QRect& target, Part&& part);

  uchar* bits_ = nullptr;
  qsizetype stride_ = 0;
  QPoint offset_;            // from the painter's coordinates to the image's
  std::vector<QRect> clip_;  // what the paint may touch, in the image's pixels, top to bottom
  size_t last_ = 0;          // the clip rectangle the previous piece lay in
};

// A piece of a premultiplied sprite blended over 32-bit pixels, line by line: eight pixels at a
// time where `wide` and the processor has AVX2, else four (SSE2) or one. Both paths are checked.
void BlendSpriteLines(uchar* dst, qsizetype dstStride, const uchar* src, qsizetype srcStride, int width, int height,
                      bool wide);

}  // namespace kt
