#include "platform/ui/design_controls.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <QWidget>

#include "platform/fonts.h"

namespace kt {
namespace {

TEST(GrowLeftToFit, AFigureWiderThanItsCellGrowsLeftUpToItsLimit) {
  QWidget frame;
  frame.resize(400, 100);
  QLabel label(QStringLiteral("0.182 秒"), &frame);
  label.setFont(SpecFont(kGothicFont.toString(), 9));
  const int wanted = label.fontMetrics().horizontalAdvance(label.text());
  struct Case {
    const char* name;
    int width;      // of the designed cell, ending at x 199
    int leftLimit;
    int left;       // where the cell starts afterwards
  };
  const Case cases[] = {
      {"fits: left as designed", wanted + 4, 0, 200 - (wanted + 4)},
      {"too narrow: grows just enough", wanted - 3, 0, 200 - wanted},
      {"too narrow, limit near: stops at the limit", wanted - 3, 200 - wanted + 2, 200 - wanted + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    label.setGeometry(200 - c.width, 10, c.width, 20);
    GrowLeftToFit(&label, c.leftLimit);
    EXPECT_EQ(label.x(), c.left);
    EXPECT_EQ(label.geometry().right(), 199);  // the right edge, where the digits align, stays
    EXPECT_EQ(label.y(), 10);
    EXPECT_EQ(label.height(), 20);
  }
}

}  // namespace
}  // namespace kt
