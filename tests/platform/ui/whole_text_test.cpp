#include "platform/ui/whole_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "platform/fonts.h"
#include "platform/ui/design_controls.h"

namespace kt {
namespace {

TEST(FitToText, ALabelGrowsToItsTextOnTheSideItsAlignmentLeavesFree) {
  struct Case {
    const char* name;
    Qt::Alignment align;
    int left;  // expected, for a box at x 100..139 that needs `grow` more pixels
    int right;
  };
  QWidget window;
  window.resize(400, 100);
  QLabel label(QStringLiteral("212.000 秒"), &window);
  label.setFont(SpecFont(kGothicFont.toString(), 9));
  const int wanted = LabelTextRoom(&label);
  const int grow = wanted - 40;
  ASSERT_GT(grow, 0);
  const Case cases[] = {
      {"left-aligned grows right", Qt::AlignLeft, 100, 139 + grow},
      {"right-aligned grows left", Qt::AlignRight, 100 - grow, 139},
      {"centred grows both ways", Qt::AlignHCenter, 100 - grow / 2, 139 + grow - grow / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    label.setAlignment(c.align | Qt::AlignVCenter);
    label.setGeometry(100, 10, 40, 20);
    FitToText(&label);
    EXPECT_EQ(label.x(), c.left);
    EXPECT_EQ(label.geometry().right(), c.right);
    EXPECT_EQ(label.height(), 20);
  }
  label.setGeometry(100, 10, wanted + 5, 20);
  FitToText(&label);
  EXPECT_EQ(label.width(), wanted + 5) << "a text that fits leaves the box as designed";
  label.setGeometry(100, 10, 40, 20);
  KeepDesignedWidth(&label);
  FitToText(&label);
  EXPECT_EQ(label.width(), 40) << "a label kept at its designed width clips";
}

TEST(FitToText, AFigureInACellTakesTheCellAlong) {
  QWidget window;
  window.resize(400, 100);
  QLabel cell(&window);
  cell.setGeometry(100, 10, 50, 20);
  QLabel figure(QStringLiteral("100.000%"), &cell);
  figure.setFont(SpecFont(kGothicFont.toString(), 12));
  figure.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  figure.setGeometry(2, 0, 44, 20);
  FitToText(&figure);
  EXPECT_EQ(cell.x(), 100) << "the caption on the cell's left keeps its room";
  EXPECT_GE(figure.x(), 0);
  EXPECT_LE(figure.geometry().right(), cell.width() - 1);
  EXPECT_GE(figure.width(), LabelTextRoom(&figure));
}

TEST(KeepTextsWhole, ATextChangedWhileShownRefitsItsLabel) {
  QWidget window;
  window.resize(400, 100);
  auto* figure = new QLabel(QStringLiteral("9.000"), &window);
  figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  figure->setGeometry(100, 10, 60, 20);
  KeepTextsWhole(&window);
  window.show();
  figure->setText(QStringLiteral("10.500 10.500 10.500"));
  QApplication::processEvents();
  EXPECT_GE(figure->width(), LabelTextRoom(figure));
  EXPECT_EQ(figure->geometry().right(), 159);
}

TEST(NarrowToFit, AFigureNarrowsJustEnoughAndWidensAgain) {
  QWidget window;
  QLabel figure(QStringLiteral("212.000"), &window);
  figure.setFont(SpecFont(kGothicFont.toString(), 12));
  const int wanted = LabelTextRoom(&figure);
  NarrowToFit(&figure, wanted - 6);
  EXPECT_LT(figure.font().stretch(), 100);
  EXPECT_LE(LabelTextRoom(&figure), wanted - 6);
  NarrowToFit(&figure, wanted);
  EXPECT_EQ(figure.font().stretch(), 100);
}

TEST(CentreFrameOn, TheWindowsFrameStandsCentredOnTheMainWindowsFrame) {
  QWidget window;
  window.resize(400, 300);
  // The main window's frame is 20 px wider and 40 px taller than its client part.
  CentreFrameOn(&window, QRect(100, 50, 820, 640), QSize(800, 600));
  // The window's frame, 420 x 340 with the same border, starts where its centre meets the main one's.
  EXPECT_EQ(window.pos(), QPoint(100 + (820 - 420) / 2, 50 + (640 - 340) / 2));
}

}  // namespace
}  // namespace kt
