/*
 * Checks the practice results layout at all five sizes using Value from assignment_value.h. The
 * first test covers window size including a 330 frame, and the calendar's day rows through
 * CalendarRowPitch and CalendarRowTop. It checks that the rows' last cell ends at or above the
 * totals band. The second test checks the four mode columns at one pitch, and values that follow
 * design × factor within one grid step. It also checks the size 1 date column, three font columns
 * and PageGlyphHeight.
 */
#include "layouts/practice_results_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "layouts/assignment_value.h"

namespace kt {
namespace {

// Adds Top and Height, so when either is unset the -1 sentinel is folded into the sum.
double Bottom(const std::vector<Assignment>& list, ControlId control) {
  return Value(list, control, Prop::Top) + Value(list, control, Prop::Height);
}

TEST(PracticeResultsLayout, WindowSizeAndTheDayRowGrid) {
  LayoutContext context;
  context.frameHeight = 330;
  struct Case {
    int size;
    double width, height;
    int pitch, firstTop, countTop, lastCellBottom;
  };
  // At size 1 the last row's bottom is 1275 + 330 × 14 + 345 = 6240. At size 5 the count column
  // starts at 885, 15 above the other columns' 900.
  const Case cases[] = {
      {1, 13352.88, 7368.51, 330, 1275, 1275, 1275 + 330 * 14 + 345},
      {2, 12654.24, 6982.98, 300, 1260, 1260, 5790},
      {3, 11247.12, 6206.49 + 60, 270, 1125, 1125, 1125 + 270 * 14 + 285},
      {4, 9840, 5430, 240, 960, 960, 960 + 240 * 14 + 225},
      {5, 9161.04, 5044.47, 225, 900, 885, 4290},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const auto list = LayoutForSize(PracticeResultsLayout(), c.size, context);
    EXPECT_NEAR(Value(list, {""}, Prop::Width), c.width, 0.01);
    EXPECT_NEAR(Value(list, {""}, Prop::Height), 330 + c.height, 0.01);
    EXPECT_EQ(CalendarRowPitch(c.size), c.pitch);
    EXPECT_EQ(CalendarRowTop(c.size), c.firstTop);
    // Rows 0 and 14 bound a grid of 15 day rows, and the check covers four of its columns.
    for (const char* cell : {"lblDate", "lblTime15", "llblLebelG", "lblHishiQ"}) {
      const bool count = std::string_view(cell) == "lblHishiQ";
      EXPECT_EQ(Value(list, {cell, 0}, Prop::Top), count ? c.countTop : c.firstTop) << cell;
      EXPECT_EQ(Value(list, {cell, 14}, Prop::Top) - Value(list, {cell, 0}, Prop::Top), 14 * c.pitch) << cell;
    }
    EXPECT_EQ(Bottom(list, {"lblDate", 14}), c.lastCellBottom);
    // The rows end where the totals band begins, or above it.
    EXPECT_LE(Bottom(list, {"lblTime15", 14}), Value(list, {"Label7"}, Prop::Top) + 15);
  }
}

TEST(PracticeResultsLayout, ModeColumnsStandOnePitchApartAndTheRestFollowsTheRule) {
  const double factors[] = {1.357, 1.286, 1.143, 1, 0.93};
  const int pitches[] = {2685, 2550, 2265, 1980, 1845};
  for (int size = 1; size <= 5; ++size) {
    SCOPED_TRACE(size);
    const auto list = LayoutForSize(PracticeResultsLayout(), size, {});
    // c runs 1 to 3, so each control is compared with the next three of its index. For example
    // Label4 checks indices 0 to 3 and 4 to 7.
    for (int c = 1; c < 4; ++c) {
      for (ControlId id : {ControlId{"Label3", 1}, ControlId{"Label6", 0}, ControlId{"Label8", 0},
                           ControlId{"Label4", 0}, ControlId{"Label4", 4}, ControlId{"Label16", 0},
                           ControlId{"Label10", 1}}) {
        const ControlId next{id.name, id.index + c};
        // At size 4 the pitch is 1980, so the third column over stands 3 × 1980 = 5940 to the
        // right.
        EXPECT_EQ(Value(list, next, Prop::Left) - Value(list, id, Prop::Left), pitches[size - 1] * c) << next.ObjectName();
      }
    }
    // Each mode column's frame meets the next.
    EXPECT_EQ(Value(list, {"Label6", 1}, Prop::Left), Value(list, {"Label6", 0}, Prop::Left) + Value(list, {"Label6", 0}, Prop::Width));
    const double f = factors[size - 1];
    struct Designed {
      ControlId id;
      double left, top;
    };
    // kKeep marks a value with no top to check.
    const Designed rule[] = {{{"Label12"}, 930, 4695}, {{"Label2"}, 1560, 5175}, {{"cmdKuri", 3}, 7140, 5190},
                             {{"Command1"}, 8400, 5145}, {{"lblTime15", 0}, 1710, kKeep}};
    for (const Designed& d : rule) {
      // The tolerance of 15 is one grid step on each side of design × factor.
      EXPECT_NEAR(Value(list, d.id, Prop::Left), d.left * f, 15) << d.id.ObjectName();
      if (d.top != kKeep) {
        EXPECT_NEAR(Value(list, d.id, Prop::Top), d.top * f, 15) << d.id.ObjectName();
      }
    }
    // The date column at size 1 is the one given otherwise.
    EXPECT_EQ(Value(list, {"lblDate", 0}, Prop::Left), size == 1 ? 750.0 : double(std::lround(570 * f / 15) * 15));
    // Per size, the font of Label1, lnlHoshi15_7 and lblDate_7, in that order.
    const double fonts[][3] = {{12, 14, 16}, {11, 12, 14}, {10, 11, 12}, {9, 9.75, 11.25}, {8, 9, 10}};
    EXPECT_EQ(Value(list, {"Label1"}, Prop::FontSize), fonts[size - 1][0]);
    EXPECT_EQ(Value(list, {"lnlHoshi15", 7}, Prop::FontSize), fonts[size - 1][1]);
    EXPECT_EQ(Value(list, {"lblDate", 7}, Prop::FontSize), fonts[size - 1][2]);
    const int glyphs[] = {14, 12, 12, 10, 8};
    EXPECT_EQ(PageGlyphHeight(size), glyphs[size - 1]);
  }
}

}  // namespace
}  // namespace kt
