#include "platform/ui/whole_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "platform/fonts.h"
#include "platform/ui/design_controls.h"

namespace kt {
namespace {

// Where Qt draws the label's text, measured apart from the rule: a label without frame, margin or
// indent lays its line out across its whole box.
QRect DrawnText(const QLabel& label) {
  return label.fontMetrics().boundingRect(label.rect(), int(label.alignment()), label.text());
}

bool Whole(const QLabel& label) { return label.rect().contains(DrawnText(label)); }

TEST(Fit, ALabelGrowsToItsTextOnTheSideItsAlignmentLeavesFree) {
  struct Case {
    const char* name;
    Qt::Alignment align;
    bool left, right;  // whether the box grows to that side
  };
  const Case cases[] = {
      {"left-aligned grows right", Qt::AlignLeft, false, true},
      {"right-aligned grows left", Qt::AlignRight, true, false},
      {"centred grows both ways", Qt::AlignHCenter, true, true},
  };
  QWidget window;
  window.resize(400, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLabel label(QStringLiteral("212.000 秒"), &window);
    label.setFont(SpecFont(kGothicFont.toString(), 9));
    label.setAlignment(c.align | Qt::AlignVCenter);
    label.setGeometry(100, 10, 40, 20);
    Fit(&label);
    EXPECT_TRUE(Whole(label));
    EXPECT_LE(label.width(), label.fontMetrics().boundingRect(label.text()).width() + 2) << "grown just enough";
    EXPECT_EQ(label.x() < 100, c.left);
    EXPECT_EQ(label.geometry().right() > 139, c.right);
    if (c.left && c.right) {
      EXPECT_LE(std::abs((100 - label.x()) - (label.geometry().right() - 139)), 1);
    }
    EXPECT_EQ(label.height(), 20);
  }
  QLabel label(QStringLiteral("212.000 秒"), &window);
  label.setGeometry(100, 10, 200, 20);
  Fit(&label);
  EXPECT_EQ(label.geometry(), QRect(100, 10, 200, 20)) << "a text that fits leaves the box as designed";
  label.setGeometry(100, 10, 40, 20);
  KeepDesignedWidth(&label);
  Fit(&label);
  EXPECT_EQ(label.width(), 40) << "a label kept at its designed width clips";
}

TEST(Fit, AFigureGrowsUpToItsLimitAndIsNarrowedBeyondItAndWidensAgain) {
  QWidget frame;
  frame.resize(400, 100);
  QLabel label(QStringLiteral("0.182 秒"), &frame);
  label.setFont(SpecFont(kGothicFont.toString(), 12));
  label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const int wanted = label.fontMetrics().boundingRect(label.text()).width();
  struct Case {
    const char* name;
    int width;  // of the designed box, ending at x 199
    int limit;  // its left limit
    bool grows, narrowed;
    bool dash = false;  // shown instead of the figure, which no narrowing fits
  };
  const Case cases[] = {
      {"fits: left as designed", wanted + 4, 0, false, false},
      {"too narrow: grows just enough", wanted - 8, 0, true, false},
      {"limit near: stops at the limit, narrowed", wanted - 8, 200 - wanted + 6, true, true},
      {"limit nearer than the floor reaches: the dash", wanted - 8, 200 - wanted / 2, false, false, true},
      {"fits again: designed box and font", wanted + 4, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    label.setGeometry(200 - c.width, 10, c.width, 20);
    Fit(&label, {.left = c.limit});
    EXPECT_EQ(label.text(), c.dash ? QStringLiteral("-") : QStringLiteral("0.182 秒"));
    EXPECT_TRUE(Whole(label));
    EXPECT_EQ(label.geometry().right(), 199);  // the right edge, where the digits align, stays
    EXPECT_EQ(label.x() < 200 - c.width, c.grows);
    EXPECT_GE(label.x(), c.limit);
    EXPECT_EQ(label.font().stretch() != 0, c.narrowed) << label.font().stretch();
    EXPECT_EQ(label.geometry().top(), 10);
    EXPECT_EQ(label.height(), 20);
  }
}

// The limit is the label's own: the rule's later fits, when the window is shown and its texts
// change, keep to it.
TEST(Fit, TheLimitHoldsAfterTheEventLoop) {
  QWidget window;
  window.resize(400, 100);
  auto* figure = new QLabel(QStringLiteral("9.000"), &window);
  figure->setFont(SpecFont(kGothicFont.toString(), 12));
  figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  figure->setGeometry(60, 10, 40, 20);
  KeepTextsWhole(&window);
  figure->setText(QStringLiteral("123.456"));
  Fit(figure, {.left = 51});
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(figure->geometry(), QRect(51, 10, 49, 20));
  figure->setText(QStringLiteral("1234.567"));
  QApplication::processEvents();
  EXPECT_EQ(figure->geometry(), QRect(51, 10, 49, 20));
  EXPECT_TRUE(Whole(*figure));
}

TEST(Fit, AFigureInACellTakesTheCellAlong) {
  QWidget window;
  window.resize(400, 100);
  QLabel cell(&window);
  cell.setGeometry(100, 10, 50, 20);
  QLabel figure(QStringLiteral("100.000%"), &cell);
  figure.setFont(SpecFont(kGothicFont.toString(), 12));
  figure.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  figure.setGeometry(2, 0, 44, 20);
  Fit(&figure);
  EXPECT_EQ(cell.width(), 50) << "only a cell built as one grows";
  SetInCell(&figure);
  Fit(&figure);
  EXPECT_EQ(cell.x(), 100) << "the caption on the cell's left keeps its room";
  EXPECT_GE(figure.x(), 0);
  EXPECT_LE(figure.geometry().right(), cell.width() - 1);
  EXPECT_TRUE(Whole(figure));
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
  EXPECT_TRUE(Whole(*figure));
  EXPECT_EQ(figure->geometry().right(), 159);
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
