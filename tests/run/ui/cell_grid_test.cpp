// A painted grid's glyph sprites against drawing every glyph.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "platform/fonts.h"
#include "run/ui/cell_grid.h"

namespace kt {
namespace {

struct CellCase {
  const char16_t* text;
  QFont font;
  QRect rect;
  QColor color;
  QColor back;
  bool opaque;
  Qt::Alignment alignment;
};

// Odd and even widths put texts at different offsets within a pixel; short and narrow cells clip
// their text; texts of several glyphs, of fallback fonts and of blank glyphs come between.
std::vector<CellCase> Cases() {
  const QFont small = SpecFont(kPGothicFont.toString(), 9);
  const QFont bold = SpecFont(kPGothicFont.toString(), 9, true);
  const QFont fixed = SpecFont(kGothicFont.toString(), 12);
  const QFont large = SpecFont(kPGothicFont.toString(), 20, true);
  const QColor face(0xF0, 0xF0, 0xF0), red(0xFF, 0, 0), grey(0x80, 0x80, 0x80), blue(0, 0, 0x80);
  const Qt::Alignment centre = Qt::AlignCenter, left = Qt::AlignLeft | Qt::AlignVCenter;
  return {
      {u"S", small, {10, 10, 11, 16}, blue, face, true, centre},
      {u"A", bold, {21, 10, 12, 16}, red, face, true, centre},
      {u"_", small, {33, 10, 13, 16}, grey, face, true, centre},
      {u"さ", small, {10, 30, 15, 15}, Qt::black, face, false, centre},
      {u"く", small, {24, 30, 15, 15}, red, face, false, centre},
      {u"ら", small, {38, 30, 16, 12}, grey, face, false, centre},
      {u"漢字", fixed, {60, 10, 37, 20}, blue, Qt::white, true, left},
      {u"a b", fixed, {60, 34, 41, 19}, Qt::black, Qt::white, false, Qt::AlignRight | Qt::AlignVCenter},
      {u" ", fixed, {104, 10, 9, 9}, Qt::black, Qt::white, true, centre},
      {u"ﾃｽﾄW", small, {120, 10, 23, 9}, red, Qt::white, true, centre},
      // Cut short above a cell painted before it: the part cut off must not reach that cell.
      {u"", small, {10, 78, 60, 15}, Qt::black, face, true, centre},
      {u"ッ", large, {10, 60, 31, 18}, Qt::black, face, false, centre},
      {u"Ag", large, {45, 60, 20, 20}, grey, face, false, left},
      {u"g", small, {70, 60, 9, 9}, blue, face, true, centre},
  };
}

TEST(CellGridTest, SpritesLeaveThePixelsDrawnGlyphsDo) {
  QWidget parent;
  parent.resize(160, 100);
  parent.setAutoFillBackground(true);
  QPalette pal;
  pal.setColor(QPalette::Window, QColor(0x35, 0x9A, 0xD7));
  parent.setPalette(pal);
  const std::vector<CellCase> cases = Cases();
  CellGrid grid(&parent, QStringLiteral("lblTest"), int(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    const CellCase& c = cases[i];
    PaintedCell* cell = grid.cell(int(i));
    cell->setText(QString::fromUtf16(c.text));
    cell->setFont(c.font);
    cell->setGeometry(c.rect);
    cell->setColors(c.color, c.back);
    cell->setAutoFillBackground(c.opaque);
    cell->setAlignment(c.alignment);
  }
  QCoreApplication::sendPostedEvents();  // the grid's mask follows its cells at the end of the event
  // Twice each: the second paint blits sprites made by the first.
  grid.SetGlyphSprites(false);
  const QImage drawn = parent.grab().toImage();
  EXPECT_EQ(parent.grab().toImage(), drawn);
  grid.SetGlyphSprites(true);
  EXPECT_EQ(parent.grab().toImage(), drawn);
  EXPECT_EQ(parent.grab().toImage(), drawn);
  EXPECT_GT(grid.SpriteBytes(), 0u);  // the sprites were used, not passed over
  // Something was drawn: the blue under the cells is gone where they are.
  EXPECT_NE(drawn.pixelColor(12, 12), QColor(0x35, 0x9A, 0xD7));
}

}  // namespace
}  // namespace kt
