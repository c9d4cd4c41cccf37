// Sprites blended straight into an image against the painter's own drawImage and fillRect.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <functional>
#include <vector>

#include "run/ui/sprite_blit.h"

namespace kt {
namespace {

// Every alpha down the rows, colours no brighter than their alpha across: all the premultiplied
// pixels a glyph can have, clear and solid ones included.
QImage AllAlphas(int width) {
  QImage sprite(width, 256, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < width; ++x)
      sprite.setPixel(x, y, qRgba(x * y / 255 % 256, (width - 1 - x) * y / (width - 1), y / 2, y));
  return sprite;
}

// A background of varied pixels; in ARGB32_Premultiplied partly clear too.
QImage Background(QImage::Format format) {
  QImage image(300, 280, format);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int a = format == QImage::Format_RGB32 ? 255 : (x * 7 + y * 3) % 256;
      image.setPixel(x, y, qRgba((x * 5 + y) % 256 * a / 255, (x + y * 11) % 256 * a / 255, (x * y) % 256 * a / 255, a));
    }
  return image;
}

struct BlitCase {
  const char* what;
  QImage::Format format;
  QPoint at;
  QRect cut;        // null: none
  QRegion system;   // empty: none
};

std::vector<BlitCase> Cases() {
  // Rows and pieces of a region a paint may touch, widths that are no multiple of four or eight.
  QRegion stripes;
  for (int y = 0; y < 280; y += 9) stripes += QRect(y % 5, y, 150 + y % 7, 5);
  stripes += QRect(170, 20, 13, 200);
  std::vector<BlitCase> cases;
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    cases.push_back({"whole", format, QPoint(7, 9), QRect(), QRegion()});
    cases.push_back({"cut", format, QPoint(3, 5), QRect(20, 30, 101, 97), QRegion()});
    cases.push_back({"narrow cut", format, QPoint(3, 5), QRect(50, 30, 5, 60), QRegion()});
    cases.push_back({"past the edges", format, QPoint(-13, 40), QRect(), QRegion()});
    cases.push_back({"within a region", format, QPoint(2, 1), QRect(), stripes});
    cases.push_back({"cut within a region", format, QPoint(2, 1), QRect(5, 10, 170, 93), stripes});
  }
  return cases;
}

TEST(SpriteBlitTest, BlendsAndFillsTheVeryPixelsThePainterDoes) {
  const QImage sprite = AllAlphas(203);
  const QRect fillRect(40, 3, 131, 250);
  for (const BlitCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    SCOPED_TRACE(int(c.format));
    QImage expected = Background(c.format);
    QImage blended = expected.copy();
    for (QImage* image : {&expected, &blended}) image->paintEngine()->setSystemClip(c.system);
    {
      QPainter painter(&expected);
      if (!c.cut.isNull()) painter.setClipRect(c.cut);
      painter.drawImage(c.at, sprite);
      painter.setClipping(false);
      painter.fillRect(fillRect, QColor(0x12, 0x9a, 0xfe));
      painter.drawImage(c.at + QPoint(30, 0), sprite);
    }
    {
      QPainter painter(&blended);
      SpriteBlit blit(painter);
      ASSERT_TRUE(blit.on());
      blit.Blend(sprite, c.at, c.cut);
      EXPECT_TRUE(blit.Fill(fillRect, QColor(0x12, 0x9a, 0xfe)));
      blit.Blend(sprite, c.at + QPoint(30, 0));
    }
    for (QImage* image : {&expected, &blended}) image->paintEngine()->setSystemClip(QRegion());
    EXPECT_TRUE(blended == expected);
  }
}

// Both widths of the blend, every length of line up to a few blocks of eight: the same pixels as
// the painter's.
TEST(SpriteBlitTest, EveryLineLengthBlendsAsThePainterDoes) {
  const QImage sprite = AllAlphas(203);
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    for (bool wide : {false, true}) {
      for (int width = 1; width <= 27; ++width) {
        SCOPED_TRACE(width);
        QImage expected = Background(format);
        QImage blended = expected.copy();
        const QPoint at(width % 5, 3);
        {
          QPainter painter(&expected);
          painter.drawImage(at, sprite, QRect(7, 0, width, 256));
        }
        BlendSpriteLines(blended.bits() + at.y() * blended.bytesPerLine() + at.x() * 4, blended.bytesPerLine(),
                         sprite.constBits() + 7 * 4, sprite.bytesPerLine(), width, 256, wide);
        ASSERT_TRUE(blended == expected) << "format " << int(format) << (wide ? ", wide" : ", narrow");
      }
    }
  }
}

// Where the painter would do more than blend (or the image is no raster image of its own), it
// draws itself.
TEST(SpriteBlitTest, LeavesToThePainterWhatItWouldDoOtherwise) {
  QImage image(40, 40, QImage::Format_RGB32);
  const auto blitOn = [&](const std::function<void(QPainter&)>& set) {
    QPainter painter(&image);
    set(painter);
    return SpriteBlit(painter).on();
  };
  EXPECT_TRUE(blitOn([](QPainter&) {}));
  EXPECT_TRUE(blitOn([](QPainter& p) { p.translate(3, -2); }));
  EXPECT_FALSE(blitOn([](QPainter& p) { p.translate(0.5, 0); }));
  EXPECT_FALSE(blitOn([](QPainter& p) { p.scale(2, 2); }));
  EXPECT_FALSE(blitOn([](QPainter& p) { p.setOpacity(0.5); }));
  EXPECT_FALSE(blitOn([](QPainter& p) { p.setClipRect(1, 1, 5, 5); }));
  EXPECT_FALSE(blitOn([](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }));
  QImage other(40, 40, QImage::Format_RGB16);
  QPainter painter(&other);
  EXPECT_FALSE(SpriteBlit(painter).on());
  // A colour that lets what is below show is the painter's to fill.
  QPainter onImage(&image);
  SpriteBlit blit(onImage);
  ASSERT_TRUE(blit.on());
  EXPECT_FALSE(blit.Fill(QRect(0, 0, 4, 4), QColor(10, 20, 30, 128)));
}

}  // namespace
}  // namespace kt
