/*
 * Builds the KeyGuid layout table once from per-size keyboard row geometry. The table places four
 * wide keys singly, then one grid per row of square keys, then sets the window size by the factor
 * rule. KeyGuideLayout keeps the built table in a function-local static. KeyGuideDesignedLayout
 * copies that table, turns on only size 4, drops the window-size step and runs the copy through
 * LayoutForSize with a default context.
 */
#include "layouts/key_guide_layout.h"

namespace kt {

namespace {

// Rows 0..3 of square keys at Left = x(row) + p * k, Top = t + p * row; the Shifts, the space bar and
// BS take the side as their height and their row's Top.
struct KeyboardRow {
  // pitch is both the step between key lefts in a row and the step between row tops; side is a
  // square key's width and height.
  int pitch, side, top;
  std::array<int, 4> rowLeft;
  int leftShift, leftShiftWidth, rightShift, rightShiftWidth, space, spaceWidth, backspace, backspaceWidth;
  double font;  // 0: the form's own
};
constexpr PerSize<KeyboardRow> kRows{{
    {405, 345, 165, {330, 495, 645, 810}, 165, 585, 5265, 585, 2445, 1155, 5595, 495, 12},
    {390, 330, 150, {315, 465, 615, 765}, 150, 555, 5055, 555, 2310, 1095, 5385, 465, 11},
    {345, 285, 135, {270, 405, 555, 690}, 135, 495, 4485, 495, 2055, 975, 4755, 405, 10},
    {300, 255, 120, {240, 360, 480, 600}, 120, 435, 3900, 435, 1800, 855, 4140, 360, 0},
    {285, 240, 105, {225, 330, 450, 555}, 105, 405, 3690, 405, 1665, 795, 3930, 330, 8},
}};

// The first key of each row and how many it holds.
constexpr int kRowFirst[4] = {0, 13, 25, 37};
constexpr int kRowCount[4] = {13, 12, 12, 11};

WindowLayout Build() {
  WindowLayout w;
  w.window = "KeyGuid";
  w.sizes = {true, true, true, false, true};
  w.factor = {1.351, 1.294, 1.143, 1, 0.94};
  FontSizes font;
  // Size 4's font is 0, and SetFont writes nothing for values not above 0, so the keys keep the
  // form's own font at that size.
  for (size_t s = 0; s < kSizeCount; ++s) font.points[s] = kRows[s].font;
  auto single = [&](int key, auto left, auto width, int row) {
    PerSize<TwipsRect> rect;
    for (size_t s = 0; s < kSizeCount; ++s) {
      const KeyboardRow& r = kRows[s];
      // Top comes from the row index: at size 1 the space bar on row 4 gets 165 + 405 * 4 = 1785.
      rect[s] = {left(r), r.top + r.pitch * row, width(r), r.side};
    }
    w.steps.push_back(PlaceStep{{"Key", key}, -1, rect, font});
  };
  single(51, [](const KeyboardRow& r) { return r.backspace; }, [](const KeyboardRow& r) { return r.backspaceWidth; }, 0);
  single(50, [](const KeyboardRow& r) { return r.space; }, [](const KeyboardRow& r) { return r.spaceWidth; }, 4);
  single(49, [](const KeyboardRow& r) { return r.rightShift; }, [](const KeyboardRow& r) { return r.rightShiftWidth; }, 3);
  single(48, [](const KeyboardRow& r) { return r.leftShift; }, [](const KeyboardRow& r) { return r.leftShiftWidth; }, 3);
  // Rows run bottom to top, and keys 0..47 split into 13, 12, 12 and 11 by kRowFirst and
  // kRowCount; at size 4 row 3 puts key 37 + k at Left 300 * k + 600, Top 120 + 300 * 3 = 1020.
  for (int row : {3, 2, 1, 0}) {
    PerSize<GridGeometry> grid;
    for (size_t s = 0; s < kSizeCount; ++s) {
      const KeyboardRow& r = kRows[s];
      grid[s] = {r.pitch, r.rowLeft[size_t(row)], 0, r.top + r.pitch * row, r.side, r.side};
    }
    // columns equals the row's key count, so i div columns is always 0 and every key in the step
    // shares the row's Top.
    w.steps.push_back(GridStep{"Key", kRowFirst[row], kRowFirst[row] + kRowCount[row] - 1, kRowCount[row], grid, font});
  }
  // FactorRule grows only the scaled part: at size 1 the width becomes current - 4635 + 4635 *
  // 1.351, about current + 1627.
  w.steps.push_back(WindowSizeStep{WindowSizeStep::Rule::FactorRule,
                                   {kKeyGuideScaledWidth, kKeyGuideScaledWidth, kKeyGuideScaledWidth,
                                    kKeyGuideScaledWidth, kKeyGuideScaledWidth},
                                   {kKeyGuideScaledHeight, kKeyGuideScaledHeight, kKeyGuideScaledHeight,
                                    kKeyGuideScaledHeight, kKeyGuideScaledHeight}});
  return w;
}

}  // namespace

const WindowLayout& KeyGuideLayout() {
  static const WindowLayout layout = Build();
  return layout;
}

std::vector<Assignment> KeyGuideDesignedLayout() {
  WindowLayout designed = KeyGuideLayout();
  designed.sizes = {false, false, false, true, false};
  // The window-size step is the last one Build pushes, so pop_back removes exactly it.
  designed.steps.pop_back();  // the window keeps its designed size
  // The default context leaves romajiUiGothic false, and the key fonts have no uiGothic sizes in
  // any case.
  return LayoutForSize(designed, 4, {});
}

}  // namespace kt
