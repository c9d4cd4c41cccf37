#include <gtest/gtest.h>

#include "layouts/detail_window_layout.h"
#include "platform/fonts.h"

namespace kt {
namespace {

const QString kGothic = kGothicFont.toString();

TEST(DetailWindowLayout, WindowSizesAndScaleBySize) {
  struct Case {
    int size;
    int width, height;
    double scale;
  };
  const Case cases[] = {
      {1, 13353, 7369, 1.357}, {2, 12654, 6983, 1.286}, {3, 11247, 6206 + 60, 1.144},
      {4, 9840, 5430, 1},      {5, 9161, 5044, 0.929},  {0, 9840, 5430, 1},  {7, 9840, 5430, 1},
  };
  for (const Case& c : cases) {
    const DetailWindowLayout l = DetailWindowLayoutFor(c.size, kGothic);
    EXPECT_EQ(l.clientWidth, c.width) << c.size;
    EXPECT_EQ(l.clientHeight, c.height) << c.size;
    EXPECT_DOUBLE_EQ(l.sizeScale, c.scale) << c.size;
    EXPECT_DOUBLE_EQ(DetailSizeScale(c.size), c.scale) << c.size;
  }
}

TEST(DetailWindowLayout, DesignedSizeKeepsFontsAndTheGridOfItsDesign) {
  const DetailWindowLayout l = DetailWindowLayoutFor(4, kGothic);
  EXPECT_EQ(l.grid.CellRect(0).left, 360);
  EXPECT_EQ(l.grid.CellRect(51).top, 480);
  EXPECT_EQ(l.grid.fontPoints, 0);
  for (const PlacedControl& c : l.controls) EXPECT_EQ(c.fontPoints, 0) << c.name;
  ASSERT_NE(l.Find("Frame5"), nullptr);
  EXPECT_EQ(l.Find("Frame5")->rect.top, 2340);
}

TEST(DetailWindowLayout, OtherSizesFollowTheirTables) {
  for (int size : {1, 2, 3, 5}) {
    const DetailWindowLayout l = DetailWindowLayoutFor(size, kGothic);
    // The 50th column ends left of the lap marks, and a grid row shares the lap label's pitch.
    const TwipsRect last = l.grid.CellRect(49);
    EXPECT_LT(last.left + last.width, l.rekidai.originX) << size;
    EXPECT_EQ(l.grid.pitchY, l.lap.pitchY) << size;
    EXPECT_EQ(l.line1[1].y - l.line1[0].y, l.grid.pitchY) << size;
    // Every slow-romaji row lies inside its frame.
    const TwipsRect frame = l.Find("Frame3")->rect;
    EXPECT_LE(l.mojinarabi.CellRect(7).top + l.mojinarabi.height, frame.height) << size;
    for (const PlacedControl& c : l.controls) {
      EXPECT_GT(c.fontPoints, 0) << c.name;
      EXPECT_EQ(c.rect.left % 15, 0) << c.name << " at " << size;
    }
  }
  EXPECT_EQ(DetailWindowLayoutFor(1, kGothic).Find("Picture2")->rect.width, 9045);
  EXPECT_EQ(DetailWindowLayoutFor(5, kGothic).Find("Label32")->rect.width, 570);
  // The panel frames stand 30 twips above the rule at sizes 1..3, level with the graph panel.
  EXPECT_EQ(DetailWindowLayoutFor(2, kGothic).Find("Frame1_1")->rect.top, 2985);
}

TEST(DetailWindowLayout, SizeThreeGridTakesElevenPointsInUiGothic) {
  EXPECT_EQ(DetailWindowLayoutFor(3, kUiGothicFont.toString()).grid.fontPoints, 11);
  EXPECT_EQ(DetailWindowLayoutFor(3, kGothic).grid.fontPoints, 12);
  EXPECT_EQ(DetailWindowLayoutFor(1, kUiGothicFont.toString()).grid.fontPoints, 16);
}

}  // namespace
}  // namespace kt
