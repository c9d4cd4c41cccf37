// The per-kana results and the overall results at the five display sizes.
#include <gtest/gtest.h>

#include "layouts/assignment_value.h"
#include "layouts/kana_results_layout.h"
#include "layouts/overall_results_layout.h"

namespace kt {
namespace {

// The rectangle is stored as left, top, width and height, not as edges.
struct Rect {
  double left, top, width, height;
};

// Each field is -1 when the layout never set that property.
Rect RectOf(const std::vector<Assignment>& list, ControlId id) {
  return {Value(list, id, Prop::Left), Value(list, id, Prop::Top), Value(list, id, Prop::Width),
          Value(list, id, Prop::Height)};
}

void ExpectRect(const std::vector<Assignment>& list, ControlId id, Rect want) {
  const Rect got = RectOf(list, id);
  EXPECT_EQ(got.left, want.left) << id.ObjectName();
  EXPECT_EQ(got.top, want.top) << id.ObjectName();
  EXPECT_EQ(got.width, want.width) << id.ObjectName();
  EXPECT_EQ(got.height, want.height) << id.ObjectName();
}

// At every size, lblRTime_17 and Command2 share one font, stepping down by one point per size,
// from 12 at size 1 to 8 at size 5.
TEST(KanaResultsLayout, RowGridsAndTheNumbersGiven) {
  const int factorFont[] = {12, 11, 10, 9, 8};
  const double factor[] = {1.357, 1.286, 1.143, 1, 0.929};
  for (int size = 1; size <= 5; ++size) {
    const auto list = LayoutForSize(KanaResultsLayout(), size, {});
    EXPECT_DOUBLE_EQ(LayoutFactor(KanaResultsLayout(), size), factor[size - 1]);
    EXPECT_EQ(Value(list, {"lblRTime", 17}, Prop::FontSize), factorFont[size - 1]) << size;
    EXPECT_EQ(Value(list, {"Command2"}, Prop::FontSize), factorFont[size - 1]) << size;
    // -1 is Value's sentinel for a property the layout never set.
    EXPECT_EQ(Value(list, {"speGraph", 0}, Prop::FontSize), -1) << "shapes have no font";
    // Every block of five rows is evenly spaced, bars and texts alike.
    for (const char* name : {"speGraph", "lblRTime", "lblRomaji"}) {
      // Indices 10c + r give four groups of ten rows. Step r = 5 is skipped because row 5 starts
      // the second block of five, and the gap between blocks is not the row pitch.
      for (int c = 0; c < 4; ++c) {
        for (int r = 1; r < 10; ++r) {
          if (r == 5) continue;
          const double step = Value(list, {name, 10 * c + r}, Prop::Top) - Value(list, {name, 10 * c + r - 1}, Prop::Top);
          // GraphBoin_0 and GraphBoin_1 define the row pitch every step must match.
          EXPECT_EQ(step, Value(list, {"GraphBoin", 1}, Prop::Top) - Value(list, {"GraphBoin", 0}, Prop::Top));
        }
      }
    }
  }
  // The designed size: nothing moves.
  const auto size4 = LayoutForSize(KanaResultsLayout(), 4, {});
  ExpectRect(size4, {"speGraph", 0}, {1140, 405, 885, 135});
  ExpectRect(size4, {"GraphBoin", 19}, {5415, 1365, 990, 135});
  ExpectRect(size4, {"Frame3"}, {270, 2160, 8310, 3270});
  ExpectRect(size4, {"Command1"}, {8760, 5040, 810, 375});

  const auto size5 = LayoutForSize(KanaResultsLayout(), 5, {});
  ExpectRect(size5, {"speGraph", 39}, {6660, 2640, 825, 120});
  // 45 twips right of the rule, clear of the three-letter captions.
  ExpectRect(size5, {"lblRTime", 39}, {6165, 2625, 420, 165});

  const auto size1 = LayoutForSize(KanaResultsLayout(), 1, {});
  // At size 1 the upper bars step by 330 from 555. The lower block starts at 2550, leaving a wider
  // gap after 1875.
  const int upperBars[] = {555, 885, 1215, 1545, 1875};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(Value(size1, {"speGraph", 20 + r}, Prop::Top), upperBars[r]);
    EXPECT_EQ(Value(size1, {"speGraph", 25 + r}, Prop::Top), 2550 + 330 * r);
    EXPECT_EQ(Value(size1, {"lblRomaji", 30 + r}, Prop::Top), 525 + 330 * r);
    EXPECT_EQ(Value(size1, {"lblRTime", 35 + r}, Prop::Top), 2520 + 330 * r);
  }
  // The lower part stands higher than the rule at sizes 1 and 2.
  ExpectRect(size1, {"Frame3"}, {360, 2895, 11280, 4440});
  EXPECT_EQ(Value(size1, {"Command1"}, Prop::Top), 6810);
  EXPECT_EQ(Value(size1, {"Command1"}, Prop::Height), 510);
  const auto size2 = LayoutForSize(KanaResultsLayout(), 2, {});
  EXPECT_EQ(Value(size2, {"Frame3"}, Prop::Top), 2760);
  EXPECT_EQ(Value(size2, {"Command1"}, Prop::Top), 6465);

  const auto size3 = LayoutForSize(KanaResultsLayout(), 3, {});
  // At size 3 the upper bars step by 270 from 465, and each keeps 1005 by 150.
  for (int r = 0; r < 5; ++r) ExpectRect(size3, {"speGraph", 20 + r}, {5895, 465 + 270.0 * r, 1005, 150});
}

TEST(OverallResultsLayout, ColumnsAtOnePitchAndTheDepartures) {
  const double windowFactor[] = {1.355, 1.285, 1.138, 1, 0.925};
  for (int size = 1; size <= 5; ++size) {
    const auto list = LayoutForSize(OverallResultsLayout(), size, {});
    EXPECT_DOUBLE_EQ(LayoutFactor(OverallResultsLayout(), size), windowFactor[size - 1]);
    // The F2 hint stands on the frame caption's line.
    EXPECT_EQ(Value(list, {"Label14", 1}, Prop::Top), 15) << size;
    // Size 4 keeps its own column places, so the equal-pitch check runs only at the other sizes.
    if (size == 4) continue;
    // The pitch is measured between the first two lblPoint columns, and every other column set
    // must repeat it.
    const double pitch = Value(list, {"lblPoint", 1}, Prop::Left) - Value(list, {"lblPoint", 0}, Prop::Left);
    for (const char* name : {"lblTopTime", "Label4", "lblDate", "lblPoint", "Label3", "lblTopLevel"})
      for (int c = 1; c < 4; ++c)
        EXPECT_EQ(Value(list, {name, c}, Prop::Left) - Value(list, {name, c - 1}, Prop::Left), pitch) << name << size;
  }

  const auto size1 = LayoutForSize(OverallResultsLayout(), 1, {});
  // Label2_3 and Label2_7 share a left of 7800 at size 1.
  EXPECT_EQ(Value(size1, {"Label2", 3}, Prop::Left), 7800);
  EXPECT_EQ(Value(size1, {"Label2", 7}, Prop::Left), 7800);
  EXPECT_EQ(Value(size1, {"lblTopTime", 3}, Prop::Left), 8040);
  EXPECT_EQ(Value(size1, {"lblDate", 3}, Prop::Left), 8670);
  EXPECT_EQ(Value(size1, {"lblDate", 3}, Prop::Width), 870);
  EXPECT_EQ(Value(size1, {"lblPoint", 3}, Prop::Left), 8970);
  EXPECT_EQ(Value(size1, {"Label3", 3}, Prop::Left), 9135);
  EXPECT_EQ(Value(size1, {"lblTopLevel", 3}, Prop::Left), 9750);
  ExpectRect(size1, {"Label8", 1}, {6780, 1680, 840, 270});
  EXPECT_EQ(Value(size1, {"Label7", 0}, Prop::Top), 1680);
  EXPECT_EQ(Value(size1, {"lblSougoLebel", 0}, Prop::Left), 4470);
  EXPECT_EQ(Value(size1, {"lblSougoLebel", 1}, Prop::Left), 6585);
  EXPECT_EQ(Value(size1, {"lblSougoLebel", 1}, Prop::Top), 720);
  EXPECT_EQ(Value(size1, {"Frame2"}, Prop::Width), 10635);
  EXPECT_EQ(Value(size1, {"lblTopLevel", 5}, Prop::FontSize), 16);
  EXPECT_EQ(Value(size1, {"lblSougoLebel", 0}, Prop::FontSize), 18);
  // The end ticks stand where the marker's formula expects them.
  EXPECT_EQ(Value(size1, {"Line2", 0}, Prop::X1), 3420);
  EXPECT_EQ(Value(size1, {"Line3", 0}, Prop::X1), 7740);

  const auto size5 = LayoutForSize(OverallResultsLayout(), 5, {});
  ExpectRect(size5, {"Label10"}, {2400, 675, 3075, 480});
  EXPECT_EQ(Value(size5, {"Label6", 0}, Prop::Top), 720);
  EXPECT_EQ(Value(size5, {"lblPoint", 0}, Prop::FontSize), 9);
  EXPECT_EQ(Value(size5, {"Frame2"}, Prop::Width), 7245);

  // The designed size keeps its fractional fonts and its own column places.
  const auto size4 = LayoutForSize(OverallResultsLayout(), 4, {});
  // Size 4 keeps its fractional fonts, 9.75 and 11.25, which the scaled sizes do not.
  EXPECT_EQ(Value(size4, {"lblPoint", 2}, Prop::FontSize), 9.75);
  EXPECT_EQ(Value(size4, {"lblTopTime", 2}, Prop::FontSize), 11.25);
  EXPECT_EQ(Value(size4, {"lblTopLevel", 3}, Prop::Left), 7155);
  EXPECT_EQ(Value(size4, {"Label3", 1}, Prop::Left), 3090);
  ExpectRect(size4, {"Frame2"}, {240, 210, 7815, 2065});
  ExpectRect(size4, {"Command1"}, {7200, 3780, 855, 375});
}

}  // namespace
}  // namespace kt
