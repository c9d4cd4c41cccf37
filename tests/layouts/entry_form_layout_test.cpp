/*
 * Checks the entry form and copy notice layouts, reading the last value each list leaves through
 * Value from assignment_value.h, which gives -1 for an unset property. The first test finds, for
 * each size, the lowest bottom edge among three controls. It then checks values that follow the
 * grid and values that keep the design's numbers. The second test spot-checks CopyNoticeLayout at
 * sizes 2 and 5.
 */
#include "layouts/entry_form_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "layouts/assignment_value.h"

namespace kt {
namespace {

TEST(EntryFormLayout, TheRuleItsDeparturesAndTheLowestControls) {
  // These are the expected lowest bottom edges, indexed by size - 1.
  const int lowestEnd[] = {5970, 5655, 5025, 4395, 4095};
  for (int size = 1; size <= 5; ++size) {
    const auto list = LayoutForSize(EntryFormLayout(), size, {});
    double end = 0;
    for (const char* name : {"Frame1", "Frame2", "Command1"})
      end = std::max(end, Value(list, {name}, Prop::Top) + Value(list, {name}, Prop::Height));
    EXPECT_EQ(end, lowestEnd[size - 1]) << size;
  }
  const auto size1 = LayoutForSize(EntryFormLayout(), 1, {});
  EXPECT_EQ(Value(size1, {"Label1"}, Prop::Width), 3300);
  EXPECT_EQ(Value(size1, {"Label1"}, Prop::FontSize), 14);
  EXPECT_EQ(Value(size1, {"Text1"}, Prop::Width), 6000);
  // 2415 × 1.357 = 3277.155, and 3277.155 / 15 rounds to 218, which gives 218 × 15 = 3270.
  EXPECT_EQ(Value(size1, {"Text2"}, Prop::Width), 3270);  // 2415 x 1.357 on the grid
  const auto size4 = LayoutForSize(EntryFormLayout(), 4, {});
  EXPECT_EQ(Value(size4, {"Label9"}, Prop::Left), 1300);  // the design, off the grid
  EXPECT_EQ(Value(size4, {"Text2"}, Prop::FontSize), 9.75);
  const auto size5 = LayoutForSize(EntryFormLayout(), 5, {});
  // {"Option1", 1} names element 1 of an indexed control.
  EXPECT_EQ(Value(size5, {"Option1", 1}, Prop::Left), 225);
  EXPECT_EQ(Value(size5, {"Option1", 1}, Prop::Width), 2490);
  EXPECT_EQ(Value(size5, {"Option1", 1}, Prop::Top), 495);
  EXPECT_EQ(Value(size5, {"Frame1"}, Prop::Left), 1440);
  EXPECT_EQ(Value(size5, {"Command1"}, Prop::FontSize), 8);
  EXPECT_DOUBLE_EQ(LayoutFactor(EntryFormLayout(), 5), 0.94);
}

TEST(CopyNoticeLayout, EveryNumberGiven) {
  const auto size2 = LayoutForSize(CopyNoticeLayout(), 2, {});
  EXPECT_EQ(Value(size2, {"Label1"}, Prop::Left), 375);
  EXPECT_EQ(Value(size2, {"Command1"}, Prop::FontSize), 11);
  // The tolerance of 1 allows for the fractional product 4680 × 1.294 = 6055.92.
  EXPECT_NEAR(Value(size2, {""}, Prop::Width), 4680 * 1.294, 1);
  const auto size5 = LayoutForSize(CopyNoticeLayout(), 5, {});
  EXPECT_EQ(Value(size5, {"Label1"}, Prop::FontSize), 9);
  EXPECT_EQ(Value(size5, {"Command1"}, Prop::FontSize), 8);
}

}  // namespace
}  // namespace kt
