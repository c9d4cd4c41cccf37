#include "run/ui/sprite_blit.h"

#include "run/ui/rect_math.h"

#include <QPaintEngine>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kt {

using namespace rect_math;

namespace {

// x's four channels times a/255, rounded as the raster engine rounds them.
inline quint32 ByteMul(quint32 x, quint32 a) {
  quint32 t = (x & 0xff00ff) * a;
  t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
  t &= 0xff00ff;
  x = ((x >> 8) & 0xff00ff) * a;
  x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
  x &= 0xff00ff00;
  return x | t;
}

// Source over for premultiplied pixels; an opaque destination stays opaque. The rounding makes a
// clear source leave the pixel as it was and a solid one replace it, so no pixel needs a branch:
// a glyph's clear, partly covered and solid pixels come in no order a branch could predict.
inline void BlendPixel(quint32& dst, quint32 s) { dst = s + ByteMul(dst, 255 - (s >> 24)); }

#if defined(__SSE2__)
// Four pixels at a time, with the engine's own SSE2 arithmetic.
inline void BlendLine(quint32* dst, const quint32* src, int length) {
  const __m128i alphaMask = _mm_set1_epi32(int(0xff000000u));
  const __m128i colorMask = _mm_set1_epi32(0x00ff00ff);
  const __m128i half = _mm_set1_epi16(0x80);
  int i = 0;
  for (; i + 4 <= length; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    // 255 - alpha in both 16-bit halves of each pixel
    __m128i a = _mm_srli_epi32(_mm_andnot_si128(s, alphaMask), 24);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, colorMask), a);
    __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(d, 8), a);
    rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
    ag = _mm_andnot_si128(colorMask, _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(s, _mm_or_si128(rb, ag)));
  }
  for (; i < length; ++i) BlendPixel(dst[i], src[i]);
}

inline void FillLine(quint32* dst, quint32 pixel, int length) {
  const __m128i four = _mm_set1_epi32(int(pixel));
  int i = 0;
  for (; i + 4 <= length; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), four);
  for (; i < length; ++i) dst[i] = pixel;
}
#else
inline void BlendLine(quint32* dst, const quint32* src, int length) {
  for (int i = 0; i < length; ++i) BlendPixel(dst[i], src[i]);
}

inline void FillLine(quint32* dst, quint32 pixel, int length) { std::fill_n(dst, length, pixel); }
#endif

// A piece of a sprite, line by line.
inline void BlendLines(uchar* dst, qsizetype dstStride, const uchar* src, qsizetype srcStride, int width, int height) {
  for (int y = 0; y < height; ++y, dst += dstStride, src += srcStride)
    BlendLine(reinterpret_cast<quint32*>(dst), reinterpret_cast<const quint32*>(src), width);
}

#if defined(__GNUC__) && defined(__x86_64__)
#define KT_BLEND_AVX2 1
// Eight pixels at a time where the processor has AVX2 (asked once), the same arithmetic.
__attribute__((target("avx2"))) inline __m256i BlendAvx2(__m256i s, __m256i d) {
  const __m256i alphaMask = _mm256_set1_epi32(int(0xff000000u));
  const __m256i colorMask = _mm256_set1_epi32(0x00ff00ff);
  const __m256i half = _mm256_set1_epi16(0x80);
  __m256i a = _mm256_srli_epi32(_mm256_andnot_si256(s, alphaMask), 24);
  a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
  __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(d, colorMask), a);
  __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(d, 8), a);
  rb = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half), 8);
  ag = _mm256_andnot_si256(colorMask, _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half));
  return _mm256_add_epi8(s, _mm256_or_si256(rb, ag));
}

// Eight pixels at a time where the processor has AVX2 (asked once), the same arithmetic; a line's
// last few pixels go through a mask, as a glyph's lines are seldom a multiple of eight.
__attribute__((target("avx2"))) void BlendLinesAvx2(uchar* dst, qsizetype dstStride, const uchar* src,
                                                     qsizetype srcStride, int width, int height) {
  const int whole = width & ~7;
  const __m256i tail = _mm256_cmpgt_epi32(_mm256_set1_epi32(width - whole), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  for (int y = 0; y < height; ++y, dst += dstStride, src += srcStride) {
    auto* d32 = reinterpret_cast<int*>(dst);
    const auto* s32 = reinterpret_cast<const int*>(src);
    for (int i = 0; i < whole; i += 8) {
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s32 + i));
      const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d32 + i));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d32 + i), BlendAvx2(s, d));
    }
    if (whole < width) {
      const __m256i s = _mm256_maskload_epi32(s32 + whole, tail);
      const __m256i d = _mm256_maskload_epi32(d32 + whole, tail);
      _mm256_maskstore_epi32(d32 + whole, tail, BlendAvx2(s, d));
    }
  }
}
#endif

}  // namespace

void BlendSpriteLines(uchar* dst, qsizetype dstStride, const uchar* src, qsizetype srcStride, int width, int height,
                      bool wide) {
#if KT_BLEND_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (wide && avx2) {
    BlendLinesAvx2(dst, dstStride, src, srcStride, width, height);
    return;
  }
#endif
  BlendLines(dst, dstStride, src, srcStride, width, height);
}

SpriteBlit::SpriteBlit(const QPainter& painter) {
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return;
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return;
  auto* image = static_cast<QImage*>(device);
  // The engine writes into this very buffer; a shared one would be copied away from under it.
  if (image->isNull() || !image->isDetached() || image->devicePixelRatio() != 1.0) return;
  if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) return;
  if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0 ||
      painter.hasClipping())
    return;
  const QTransform& toDevice = painter.deviceTransform();
  if (!IsWholePixelMove(toDevice)) return;
  offset_ = QPoint(int(toDevice.dx()), int(toDevice.dy()));
  const QRect bounds = image->rect();
  const QRegion system = engine->systemClip();
  if (system.isEmpty()) {
    clip_.push_back(bounds);
  } else {
    // A region's rectangles come in bands from top to bottom, so their bottoms never decrease.
    for (const QRect& rect : system) {
      const QRect shown = rect & bounds;
      if (!shown.isEmpty()) clip_.push_back(shown);
    }
  }
  bits_ = image->bits();
  stride_ = image->bytesPerLine();
}

template <typename Part>
void SpriteBlit::ForEachPart(const QRect& target, Part&& part) {
  if (target.isEmpty() || clip_.empty()) return;
  if (Contains(clip_[last_], target)) {
    part(target);
    return;
  }
  auto it = std::lower_bound(clip_.begin(), clip_.end(), target.top(),
                             [](const QRect& rect, int top) { return rect.bottom() < top; });
  for (; it != clip_.end() && it->top() <= target.bottom(); ++it) {
    const QRect piece = Intersected(*it, target);
    if (piece.isEmpty()) continue;
    if (piece == target) last_ = size_t(it - clip_.begin());
    part(piece);
  }
}

void SpriteBlit::Blend(const uchar* sprite, qsizetype stride, QSize size, QPoint at, const QRect& cut) {
  const QRect whole(at + offset_, size);
  ForEachPart(cut.isNull() ? whole : Intersected(whole, cut.translated(offset_)), [&](const QRect& piece) {
    uchar* dst = bits_ + piece.top() * stride_ + qsizetype(piece.left()) * 4;
    const uchar* src = sprite + (piece.top() - whole.top()) * stride + qsizetype(piece.left() - whole.left()) * 4;
    BlendSpriteLines(dst, stride_, src, stride, piece.width(), piece.height(), true);
  });
}

bool SpriteBlit::Fill(const QRect& rect, const QColor& color) {
  const QRgb pixel = color.rgba();
  if (qAlpha(pixel) != 255) return false;
  ForEachPart(rect.translated(offset_), [&](const QRect& piece) {
    uchar* dst = bits_ + piece.top() * stride_ + qsizetype(piece.left()) * 4;
    for (int y = 0; y < piece.height(); ++y, dst += stride_)
      FillLine(reinterpret_cast<quint32*>(dst), quint32(pixel), piece.width());
  });
  return true;
}

}  // namespace kt
