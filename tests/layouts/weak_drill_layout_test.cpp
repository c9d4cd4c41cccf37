/*
 * Checks the weak-letter drill window's layout at each of the five sizes: LayoutForSize gives the
 * list of assignments, Value reads one property of one control from it, and LayoutFactor gives
 * that size's scale. The first test checks what must hold at every size, the falling box stopping
 * above the time limit line and each cell row fitting inside its box. The second pins the exact
 * numbers at size 4 and at the other sizes.
 */
#include "layouts/weak_drill_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "layouts/assignment_value.h"

namespace kt {
namespace {

// The right edge is left plus width, in the same units the assignments hold.
double Right(const std::vector<Assignment>& list, ControlId control) {
  return Value(list, control, Prop::Left) + Value(list, control, Prop::Width);
}
double Bottom(const std::vector<Assignment>& list, ControlId control) {
  return Value(list, control, Prop::Top) + Value(list, control, Prop::Height);
}

// The falling word box stops wholly above the time limit line at every size, and every cell row
// fits its box.
TEST(WeakDrillLayout, TheBoxStopsAboveTheLineAndTheCellsFitTheirBoxes) {
  // One row per size, taken from the factor, the line's height and the box height that size gives.
  struct Case {
    int size;
    double factor;
    int lineY, boxHeight;
    double gapAboveLine;  // rounded twips between the stopped box's bottom and the line
  };
  // Size 4 has factor 1; at size 1 the stop top is scaled by 1.357 and 510 added, leaving 22 twips
  // above the line at 4440.
  const Case cases[] = {
      {1, 1.357, 4440, 510, 22}, {2, 1.286, 4200, 480, 16}, {3, 1.143, 3735, 435, 8},
      {4, 1, 3270, 375, 15},     {5, 0.929, 3045, 345, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const auto list = LayoutForSize(WeakDrillLayout(), c.size, {});
    const double scale = LayoutFactor(WeakDrillLayout(), c.size);
    EXPECT_DOUBLE_EQ(scale, c.factor);
    EXPECT_EQ(Value(list, {"Line1"}, Prop::Y1), c.lineY);
    EXPECT_EQ(Value(list, {"Line1"}, Prop::Y2), c.lineY);
    EXPECT_EQ(Value(list, {"Picture1"}, Prop::Height), c.boxHeight);
    // The scaled stop top is narrowed to float before the box height is added, so the gap comes
    // from a single-precision position rather than the exact product.
    const double stoppedBottom = float(kDrillBoxStopTop * scale) + c.boxHeight;
    EXPECT_EQ(std::lround(c.lineY - stoppedBottom), c.gapAboveLine);

    // Only the highest index of each cell array is checked against its box's width and height.
    EXPECT_LE(Right(list, {"lblKana", 9}), Value(list, {"Picture1"}, Prop::Width));
    EXPECT_LE(Bottom(list, {"lblKana", 9}), c.boxHeight);
    EXPECT_LE(Right(list, {"lblAlfa", 15}), Value(list, {"Picture2"}, Prop::Width));
    EXPECT_LE(Bottom(list, {"lblAlfa", 15}), Value(list, {"Picture2"}, Prop::Height));
    EXPECT_LE(Right(list, {"lblMojinarabi", 9}), Value(list, {"Frame3"}, Prop::Width));
    EXPECT_LE(Bottom(list, {"lblMojinarabi", 9}), Value(list, {"Frame3"}, Prop::Height));
    EXPECT_LE(Bottom(list, {"List2"}), Value(list, {"Frame2"}, Prop::Height));
    // The bottom row stands on one line.
    for (const char* name : {"Command2", "Command3", "Label5", "Label6"})
      EXPECT_EQ(Value(list, {name}, Prop::Top), Value(list, {"Command1"}, Prop::Top)) << name;
  }
}

TEST(WeakDrillLayout, TheDesignTheRuleAndItsDepartures) {
  const auto size4 = LayoutForSize(WeakDrillLayout(), 4, {});
  EXPECT_EQ(Value(size4, {"Picture1"}, Prop::Top), 2160);
  // At size 4 the eighth arrangement cell stands two 480-twip steps right of 195, that is at 1155.
  EXPECT_EQ(Value(size4, {"lblMojinarabi", 7}, Prop::Left), 195 + 480 * 2);
  EXPECT_EQ(Value(size4, {"lblMojinarabi", 7}, Prop::Top), 645);
  EXPECT_EQ(Value(size4, {"List2"}, Prop::FontSize), 9.75);
  EXPECT_EQ(Value(size4, {"lblNow"}, Prop::FontSize), 11.25);

  const auto size1 = LayoutForSize(WeakDrillLayout(), 1, {});
  EXPECT_EQ(Value(size1, {"Command3"}, Prop::Top), 6825);
  EXPECT_EQ(Value(size1, {"Label7"}, Prop::Top), 6960);
  EXPECT_EQ(Value(size1, {"lblMiss"}, Prop::Left), 11310);
  // 11355 + 705 is 12060, so with its left at 11310 the box is 750 wide.
  EXPECT_EQ(Right(size1, {"lblMiss"}), 11355 + 705);  // wider to the left only
  EXPECT_EQ(Value(size1, {"lblAlfa", 4}, Prop::Top), 45);
  EXPECT_EQ(Value(size1, {"lblAlfa", 4}, Prop::Height), 375);
  EXPECT_EQ(Value(size1, {"lblKana", 4}, Prop::Top), 60);
  EXPECT_EQ(Value(size1, {"Frame2"}, Prop::Height), 6990);
  EXPECT_EQ(Value(size1, {"Label11"}, Prop::Top), 2685);  // 1980 x 1.357 on the grid
  EXPECT_EQ(Value(size1, {"lblKana", 0}, Prop::FontSize), 18);

  // The remaining sizes each pin a few values exactly.
  const auto size2 = LayoutForSize(WeakDrillLayout(), 2, {});
  EXPECT_EQ(Value(size2, {"lblAlfa", 15}, Prop::Left), 3300);
  EXPECT_EQ(Value(size2, {"Picture2"}, Prop::Width), 3720);
  EXPECT_EQ(Value(size2, {"List2"}, Prop::Height), 5760);
  const auto size3 = LayoutForSize(WeakDrillLayout(), 3, {});
  EXPECT_EQ(Value(size3, {"lblAlfa", 15}, Prop::Left), 3060);
  EXPECT_EQ(Value(size3, {"Frame2"}, Prop::Top), 300);
  const auto size5 = LayoutForSize(WeakDrillLayout(), 5, {});
  EXPECT_EQ(Value(size5, {"lblKana", 9}, Prop::Left), 2385);
  EXPECT_EQ(Value(size5, {"Frame3"}, Prop::Top), 3510);
  EXPECT_EQ(Value(size5, {"Command1"}, Prop::FontSize), 8);
  EXPECT_EQ(Value(size5, {"Label12", 0}, Prop::FontSize), 10);
}

}  // namespace
}  // namespace kt
