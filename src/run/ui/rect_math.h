#pragma once
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cmath>

// Rectangle arithmetic written out inline: QRect's own operators are calls into the library, and
// the run display's paint makes them for every cell and glyph.
namespace kt::rect_math {

// What both cover (empty when they do not meet), as QRect::operator&.
inline QRect Intersected(const QRect& a, const QRect& b) {
  return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
               QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

// Both, or the other where one is empty, as QRect::operator|.
inline QRect United(const QRect& a, const QRect& b) {
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
               QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// Whether `inner`'s edges lie within `outer`'s, whatever their sizes.
inline bool Contains(const QRect& outer, const QRect& inner) {
  return outer.left() <= inner.left() && outer.top() <= inner.top() && outer.right() >= inner.right() &&
         outer.bottom() >= inner.bottom();
}

// As QRect::intersects and QRect::contains: an empty rectangle meets and holds nothing.
inline bool Intersects(const QRect& a, const QRect& b) {
  return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
         b.top() <= a.bottom();
}

inline bool Holds(const QRect& outer, const QRect& inner) {
  return !outer.isEmpty() && !inner.isEmpty() && Contains(outer, inner);
}

// A transform that only moves by whole pixels: what is drawn through it lands on whole pixels.
inline bool IsWholePixelMove(const QTransform& t) {
  return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

}  // namespace kt::rect_math
