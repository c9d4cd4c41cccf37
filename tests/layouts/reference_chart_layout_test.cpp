/*
 * Checks the reference chart layout, taking the size 4 list as the design. For every other size
 * the list must match the design entry for entry, in the same order. Each position value must lie
 * on the 15 grid and within 30 of the design × factor rounded to the grid. Fonts, window entries
 * and one column width are left out of that rule. The second test pins values for sizes 1, 2, 4
 * and 5.
 */
#include "layouts/reference_chart_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "layouts/assignment_value.h"

namespace kt {
namespace {

// Indexed by size - 1; size 4's factor of 1 makes its list the design.
constexpr double kFactor[] = {1.355, 1.285, 1.138, 1, 0.925};


// Designed value x factor on the 15-twip grid, give or take two grid steps.
TEST(ReferenceChartLayout, EveryNumberFollowsTheFactorWithinTwoGridSteps) {
  const auto designed = LayoutForSize(ReferenceChartLayout(), 4, {});
  for (int size : {1, 2, 3, 5}) {
    SCOPED_TRACE(size);
    const auto list = LayoutForSize(ReferenceChartLayout(), size, {});
    // Entries pair up by position, so every size must emit the same assignments in the same order
    // as size 4.
    ASSERT_EQ(list.size(), designed.size());
    for (size_t i = 0; i < list.size(); ++i) {
      const Assignment& a = list[i];
      const Assignment& d = designed[i];
      ASSERT_TRUE(a.control == d.control && a.prop == d.prop);
      // Fonts and the window's entries (empty name) are not held to the grid rule.
      if (a.prop == Prop::FontSize || a.control.name.empty()) continue;
      // The adjust column keeps its designed width at size 5.
      if (size == 5 && a.control.name == "Label96" && a.prop == Prop::Width) {
        EXPECT_EQ(a.value, 630);
        continue;
      }
      // A design value of 630 at size 1 gives 630 × 1.355 = 853.65, and 853.65 / 15 rounds to 57,
      // which gives 855.
      const double rule = std::lround(d.value * kFactor[size - 1] / 15) * 15;
      EXPECT_NEAR(a.value, rule, 30) << a.control.ObjectName() << " prop " << int(a.prop);
      // Every position value must be an exact multiple of 15.
      EXPECT_EQ(std::fmod(a.value, 15), 0) << a.control.ObjectName();
    }
  }
}

TEST(ReferenceChartLayout, TheNumbersTheDesignGives) {
  const auto size1 = LayoutForSize(ReferenceChartLayout(), 1, {});
  // The window size is the design size times the factor with no grid rounding: 6225 × 1.355 =
  // 8434.875.
  EXPECT_NEAR(Value(size1, {""}, Prop::Width), 6225 * 1.355, 0.01);
  EXPECT_NEAR(Value(size1, {""}, Prop::Height), 4125 * 1.355, 0.01);
  EXPECT_EQ(Value(size1, {"Picture2"}, Prop::Left) + Value(size1, {"Picture2"}, Prop::Width), 8100);
  EXPECT_EQ(Value(size1, {"Command1"}, Prop::Top) + Value(size1, {"Command1"}, Prop::Height), 5310);
  EXPECT_EQ(Value(size1, {"Label94", 0}, Prop::FontSize), 12);

  const auto size2 = LayoutForSize(ReferenceChartLayout(), 2, {});
  EXPECT_EQ(Value(size2, {"Label92", 7}, Prop::Top), 3270);  // WstSpeed
  EXPECT_EQ(Value(size2, {"Label90", 6}, Prop::Top), 3270);
  EXPECT_EQ(Value(size2, {"Label96", 8}, Prop::Top), 3705);  // the place row

  const auto size5 = LayoutForSize(ReferenceChartLayout(), 5, {});
  EXPECT_EQ(Value(size5, {"Label96", 3}, Prop::Left), 4560);
  // Label96_3's right edge at size 5 must meet Line4's X2 exactly.
  EXPECT_EQ(Value(size5, {"Label96", 3}, Prop::Left) + Value(size5, {"Label96", 3}, Prop::Width),
            Value(size5, {"Line4"}, Prop::X2));
  EXPECT_EQ(Value(size5, {"Label1"}, Prop::FontSize), 8);

  // Size 4 is the design: the window keeps its client area.
  const auto size4 = LayoutForSize(ReferenceChartLayout(), 4, {});
  EXPECT_EQ(Value(size4, {""}, Prop::Width), 6225);
  EXPECT_EQ(Value(size4, {""}, Prop::Height), 4125);
  EXPECT_EQ(Value(size4, {"Label91", 9}, Prop::Top), 480);
  EXPECT_EQ(Value(size4, {"Line3"}, Prop::Y1), 1455);
}

}  // namespace
}  // namespace kt
