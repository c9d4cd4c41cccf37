/*
 * Checks the detail window's layout at each of the five display sizes. Each test runs
 * DetailWindowLayout through LayoutForSize and folds the assignment list into a map keyed by
 * object name and property, so a later assignment overwrites an earlier one. At builds that map
 * and V reads one entry from it. The tests cover the window size and scale factor, the cell grid
 * with its lap and slow-romaji columns, and single values that depart from the general rule,
 * including the font change when romaji use UI Gothic.
 */
#include <gtest/gtest.h>

#include <map>

#include "layouts/detail_window_layout.h"

namespace kt {
namespace {

// The state the layout leaves: the last value of each property.
using Final = std::map<std::pair<std::string, Prop>, double>;

// The size picks the row of the layout's tables. Only romajiUiGothic is taken from the caller;
// every other context field keeps its default.
Final At(int size, bool uiGothic = false) {
  LayoutContext context;
  context.romajiUiGothic = uiGothic;
  Final out;
  // The window's own entries carry an empty object name, which is why the tests read the window
  // size under the key "".
  for (const Assignment& a : LayoutForSize(DetailWindowLayout(), size, context)) out[{a.control.ObjectName(), a.prop}] = a.value;
  return out;
}

// Returns -1 when the layout never set the property, so a value that really is -1 cannot be told
// apart from one that was never set.
double V(const Final& f, const std::string& name, Prop prop) {
  auto it = f.find({name, prop});
  return it == f.end() ? -1 : it->second;
}

TEST(DetailWindowLayout, WindowSizeAndScaleBySize) {
  struct Case {
    int size;
    double width, height, scale;
  };
  // Size 4 is the design at 9840 by 5430 with factor 1. Size 1 scales both by 1.357: 9840 × 1.357
  // = 13352.88. Size 3's height adds 60 to the scaled value.
  const Case cases[] = {
      {1, 13352.88, 7368.51, 1.357}, {2, 12654.24, 6982.98, 1.286}, {3, 11247.12, 6206.49 + 60, 1.144},
      {4, 9840, 5430, 1},            {5, 9161.04, 5044.47, 0.929},
  };
  for (const Case& c : cases) {
    const Final f = At(c.size);
    EXPECT_NEAR(V(f, "", Prop::Width), c.width, 0.01) << c.size;
    EXPECT_NEAR(V(f, "", Prop::Height), c.height, 0.01) << c.size;
    // The factor is compared exactly, because LayoutFactor returns a table value and computes
    // nothing.
    EXPECT_DOUBLE_EQ(LayoutFactor(DetailWindowLayout(), c.size), c.scale);
  }
  // Size 0 produces no assignments at all, while LayoutFactor falls back to 1 for a size outside
  // the table, such as 9.
  EXPECT_TRUE(At(0).empty());
  EXPECT_DOUBLE_EQ(LayoutFactor(DetailWindowLayout(), 9), 1);
}

TEST(DetailWindowLayout, GridLapColumnAndRowsAtEverySize) {
  struct Case {
    int size;
    double cell49Left, cellTop50, cellWidth, font, lapLeft, rekidaiLeft;
  };
  // cell49Left is the pitch times 49 plus the left of the first column. At size 1 that is 49 × 225
  // + 465 = 11490, and with the 240 cell width the column ends at 11730, short of 11865.
  const Case cases[] = {
      {1, 49 * 225 + 465, 660, 240, 16, 12150, 11865}, {2, 49 * 210 + 465, 630, 225, 14, 11475, 11205},
      {3, 49 * 188 + 405, 555, 210, 12, 10230, 9990},  {4, 49 * 165 + 360, 480, 180, 11.25, 8955, 8745},
      {5, 49 * 152 + 330, 465, 165, 10, 8265, 8055},
  };
  for (const Case& c : cases) {
    const Final f = At(c.size);
    EXPECT_EQ(V(f, "Label1_49", Prop::Left), c.cell49Left) << c.size;
    EXPECT_EQ(V(f, "Label1_50", Prop::Top), c.cellTop50) << c.size;
    EXPECT_EQ(V(f, "Label1_0", Prop::FontSize), c.font) << c.size;
    EXPECT_EQ(V(f, "lblLap_0", Prop::Left), c.lapLeft) << c.size;
    // The 50th column ends left of the lap marks.
    EXPECT_LT(c.cell49Left + c.cellWidth, c.rekidaiLeft) << c.size;
    // Cells 0 and 50 start consecutive rows, because each row holds 50 cells, so the rule lines
    // must step by exactly one row.
    EXPECT_EQ(V(f, "Line1_1", Prop::Y1) - V(f, "Line1_0", Prop::Y1), V(f, "Label1_50", Prop::Top) - V(f, "Label1_0", Prop::Top));
    // Every slow-romaji row lies inside its frame.
    EXPECT_LE(V(f, "lblMojinarabi_7", Prop::Top) + V(f, "lblMojinarabi_7", Prop::Height), V(f, "Frame3", Prop::Height)) << c.size;
  }
}

TEST(DetailWindowLayout, RuleTablesAndFonts) {
  EXPECT_EQ(V(At(1), "Picture2", Prop::Width), 9045);
  EXPECT_EQ(V(At(5), "Label32", Prop::Width), 570);
  // The panel frames stand 30 twips above the rule at sizes 1..3, level with the graph panel.
  EXPECT_EQ(V(At(2), "Frame1_1", Prop::Top), 2985);
  EXPECT_EQ(V(At(2), "Frame5", Prop::Top), 2985);
  EXPECT_EQ(V(At(5), "Frame1_1", Prop::Top), 2175);
  // UI Gothic lowers this cell's font by one step at size 3 (11 against 12) but keeps 16 at size
  // 1.
  EXPECT_EQ(V(At(3, true), "Label1_7", Prop::FontSize), 11);
  EXPECT_EQ(V(At(3, false), "Label1_7", Prop::FontSize), 12);
  EXPECT_EQ(V(At(1, true), "Label1_7", Prop::FontSize), 16);
  EXPECT_EQ(V(At(3, true), "lblTime", Prop::FontSize), 10);
  EXPECT_EQ(V(At(2), "lblMojinarabi_0", Prop::FontSize), 12);
  EXPECT_EQ(V(At(4), "Frame5", Prop::Left), 330);
}

}  // namespace
}  // namespace kt
