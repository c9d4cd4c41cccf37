#include "layouts/top15_window_layout.h"

#include <gtest/gtest.h>

#include "layouts/assignment_value.h"

namespace kt {
namespace {

double Right(const std::vector<Assignment>& list, ControlId control) {
  return Value(list, control, Prop::Left) + Value(list, control, Prop::Width);
}

TEST(Top15WindowLayout, TheColumnBandIsUnbrokenAndEndsUnderTheTitleBar) {
  const int bandEnd[] = {12975, 12300, 10950, 9570, 8895};
  for (int size = 1; size <= 5; ++size) {
    SCOPED_TRACE(size);
    const auto list = LayoutForSize(Top15WindowLayout(), size, {});
    const ControlId band[] = {{"Picture2"}, {"Display1"}, {"Display2"}, {"GradeTable"}, {"Lap", 0}};
    for (size_t i = 1; i < std::size(band); ++i)
      EXPECT_EQ(Value(list, band[i], Prop::Left), Right(list, band[i - 1])) << band[i].ObjectName();
    // The lap boxes overlap by their border (two of them at size 2), one pitch apart; the last
    // ends where the misses begin, and each lap header stands at the same pitch.
    const int lapPitch[] = {735, 690, 615, 540, 495};
    for (int k = 1; k < 8; ++k) {
      EXPECT_EQ(Value(list, {"Lap", k}, Prop::Left) - Value(list, {"Lap", k - 1}, Prop::Left), lapPitch[size - 1]);
      EXPECT_LT(Value(list, {"Lap", k}, Prop::Left), Right(list, {"Lap", k - 1}));
      EXPECT_EQ(Value(list, {"Label6", 4 + k}, Prop::Left) - Value(list, {"Label6", 3 + k}, Prop::Left),
                lapPitch[size - 1]);
    }
    EXPECT_EQ(Value(list, {"Miss"}, Prop::Left), Right(list, {"Lap", 7}));
    EXPECT_EQ(Value(list, {"Picture3"}, Prop::Left), Right(list, {"Miss"}));
    EXPECT_EQ(Right(list, {"Picture3"}), bandEnd[size - 1]);
    EXPECT_EQ(Right(list, {"Label1", 0}), bandEnd[size - 1]);
    EXPECT_EQ(Right(list, {"Label3"}), bandEnd[size - 1]);

    // Row 14 of every column ends inside its box.
    const double boxHeight = Value(list, {"Picture2"}, Prop::Height);
    for (const char* cell : {"lblJuni", "lblName", "lblTime", "lblLebel", "lblLap8", "lblMiss", "lblDate"}) {
      EXPECT_LE(Value(list, {cell, 14}, Prop::Top) + Value(list, {cell, 14}, Prop::Height), boxHeight) << cell;
    }
    EXPECT_EQ(Value(list, {"lblJuni", 1}, Prop::Top) - Value(list, {"lblJuni", 0}, Prop::Top), RankRowPitch(size));
    EXPECT_EQ(Value(list, {"lblJuni", 0}, Prop::Top), RankRowOrigin(size));
    // A level in the fixed-pitch font stands lower by the same offset the row filling uses.
    EXPECT_EQ(Value(list, {"lblLebel", 0}, Prop::Top) - Value(list, {"lblLap1", 0}, Prop::Top), LevelFontOffset(size));
  }
}

TEST(Top15WindowLayout, WindowSizeFontsAndTheNumbersGiven) {
  LayoutContext context;
  context.frameWidth = 0;
  context.frameHeight = 330;
  struct Case {
    int size;
    double width, height;
  };
  const Case cases[] = {{1, 13352.88, 7368.51}, {2, 12654.24, 6982.98}, {3, 11247.12, 6206.49 + 60},
                        {4, 9840, 5430},        {5, 9161.04, 5044.47}};
  for (const Case& c : cases) {
    const auto list = LayoutForSize(Top15WindowLayout(), c.size, context);
    EXPECT_NEAR(Value(list, {""}, Prop::Width), c.width, 0.01) << c.size;
    EXPECT_NEAR(Value(list, {""}, Prop::Height), c.height + 330, 0.01) << c.size;
  }

  const auto size1 = LayoutForSize(Top15WindowLayout(), 1, {});
  EXPECT_EQ(Value(size1, {"Command1"}, Prop::Top), 6795);  // the lower block stands higher at size 1
  EXPECT_EQ(Value(size1, {"Label1", 1}, Prop::Top), 6120);
  EXPECT_EQ(Value(size1, {"lblJuni", 3}, Prop::FontSize), 16);
  EXPECT_EQ(Value(size1, {"Label4", 0}, Prop::FontSize), 18);
  EXPECT_EQ(Value(size1, {"Label6", 11}, Prop::Left), 7 * 735 + 5520);
  const auto size2 = LayoutForSize(Top15WindowLayout(), 2, {});
  EXPECT_EQ(Value(size2, {"Label11"}, Prop::Top), 6660);
  EXPECT_EQ(Value(size2, {"lblLap10", 9}, Prop::Left), 9 * 885 + 435);
  EXPECT_EQ(Value(size2, {"lblLap10", 9}, Prop::FontSize), 12);
  const auto size3 = LayoutForSize(Top15WindowLayout(), 3, {});
  EXPECT_EQ(Value(size3, {"lblDate", 0}, Prop::Left), 165);
  // The tenth rank label stands 60 twips left of its pitch position at size 3, 45 at the others.
  EXPECT_EQ(Value(size3, {"Label2", 9}, Prop::Left), 9 * 795 + 690 - 60);
  const auto size5 = LayoutForSize(Top15WindowLayout(), 5, {});
  EXPECT_EQ(Value(size5, {"Label2", 9}, Prop::Left), 9 * 645 + 570 - 45);
  EXPECT_EQ(Value(size5, {"Label2", 0}, Prop::Left), 570 + 30);
  EXPECT_EQ(Value(size5, {"Label12"}, Prop::FontSize), 11);
  EXPECT_EQ(Value(size5, {"Label6", 0}, Prop::FontSize), 8);

  // At the designed size the controls keep their designed fonts; outside 1..5 nothing is set.
  const auto size4 = LayoutForSize(Top15WindowLayout(), 4, {});
  EXPECT_EQ(Value(size4, {"lblJuni", 0}, Prop::FontSize), -1);
  EXPECT_TRUE(LayoutForSize(Top15WindowLayout(), 0, {}).empty());
  EXPECT_TRUE(LayoutForSize(Top15WindowLayout(), 6, {}).empty());
}

}  // namespace
}  // namespace kt
