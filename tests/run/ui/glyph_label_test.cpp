#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "platform/fonts.h"
#include "platform/ui/widget_colors.h"
#include "run/ui/glyph_label.h"

namespace kt {
namespace {

// A glyph label must leave the screen exactly as a label with the same text and looks would: its
// first text and words laid out once, the figures that follow placed from measured glyphs.
TEST(GlyphLabelTest, PaintsEveryTextAsALabelWould) {
  struct Look {
    double points;
    bool bold;
    QFrame::Shape frame;
    Qt::Alignment align;
    QSize size;
  };
  const Look looks[] = {
      {16, true, QFrame::Box, Qt::AlignLeft | Qt::AlignVCenter, {72, 26}},    // the elapsed time
      {12, false, QFrame::NoFrame, Qt::AlignLeft | Qt::AlignVCenter, {55, 20}},  // compact
      {22, true, QFrame::Box, Qt::AlignLeft | Qt::AlignVCenter, {90, 33}},
      {9, false, QFrame::NoFrame, Qt::AlignCenter, {23, 15}},                 // the miss count
      {11, false, QFrame::NoFrame, Qt::AlignCenter, {30, 17}},
      {9, false, QFrame::NoFrame, Qt::AlignLeft | Qt::AlignVCenter, {44, 15}},  // the lap times
      {10.5, true, QFrame::Box, Qt::AlignRight | Qt::AlignBottom, {41, 19}},
      {14, false, QFrame::Panel, Qt::AlignHCenter | Qt::AlignTop, {37, 22}},
  };
  // Figures short and long, with a leading space, wider than their box (clipped), of odd and even
  // widths; then words of the window, kana and kanji, and texts only a label paints.
  const QString texts[] = {QStringLiteral(" 0.1"),     QStringLiteral(" 12.3"),  QStringLiteral(" 999.9"),
                           QStringLiteral(" 7.500"),   QStringLiteral("1"),      QStringLiteral("60"),
                           QStringLiteral("-3.25"),    QStringLiteral("1234567890"), QStringLiteral("8 1"),
                           QStringLiteral("Miss"),     QStringLiteral(" GO!"),   QStringLiteral("【 基本常用語 】"),
                           QStringLiteral("ｶﾅﾄﾋﾞ  Ver 0.1"), QStringLiteral("AVA Wo"), QStringLiteral(" 0.0 "),
                           QStringLiteral("a\tb"),   QStringLiteral("<b>12</b>")};
  for (const Look& look : looks) {
    const QFont font = SpecFont(kPGothicFont.toString(), look.points, look.bold);
    EXPECT_TRUE(GlyphLabel::PlacesFigures(font)) << look.points;
    QLabel label;
    GlyphLabel figure;
    for (QLabel* l : {&label, static_cast<QLabel*>(&figure)}) {
      l->setFont(font);
      l->setFrameShape(look.frame);
      l->setAlignment(look.align);
      l->setAutoFillBackground(true);
      SetColors(l, 0x000000, 0xFFFFFF);
      l->resize(look.size);
      l->setText(QStringLiteral("0"));
    }
    EXPECT_EQ(figure.grab().toImage(), label.grab().toImage()) << look.points << " first text";
    for (const QString& text : texts) {
      label.setText(text);
      figure.setText(text);
      EXPECT_EQ(figure.grab().toImage(), label.grab().toImage())
          << look.points << (look.bold ? " bold " : " ") << int(look.align) << " \"" << text.toStdString() << '"';
    }
  }
}

}  // namespace
}  // namespace kt
