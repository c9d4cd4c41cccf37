#include "layouts/place_dialog_layout.h"

#include <array>
#include <cmath>

namespace kt {
namespace {

// Designed font points ×4 so that 9.75, 11.25 and 14.25 stay whole; the per-size sizes follow.
struct DesignedControl {
  const char* name;
  TwipsRect rect;
  int fontClass;  // index into kFontPoints; -1 no font
};

// The order in which the layout sets them.
constexpr std::array<DesignedControl, 13> kDesigned{{
    {"Frame1", {3150, 195, 2565, 840}, -1},
    {"Label6_1", {1530, 495, 810, 180}, 0},
    {"Label6_0", {1530, 255, 810, 180}, 0},
    {"Label5_1", {240, 495, 0, 0}, 0},
    {"Label5_0", {240, 255, 0, 0}, 0},
    {"Command1", {4560, 1230, 1095, 375}, 0},
    {"Text1", {360, 1260, 2415, 300}, 1},
    {"lblHoshi_1", {2655, 300, 0, 0}, 2},
    {"lblHoshi_0", {300, 300, 0, 0}, 2},
    {"Label2", {960, 735, 1815, 255}, 3},
    {"Label4", {3180, 315, 2565, 720}, 0},
    {"Label3", {630, 300, 0, 0}, 2},
    {"Label1", {360, 705, 525, 285}, 4},
}};

// Font points per font class (designed 9, 9.75, 11.25, 12, 14.25) at sizes 1, 2, 3, 5.
constexpr std::array<std::array<int, 4>, 5> kFontPoints{{
    {12, 11, 10, 8},
    {14, 12, 11, 9},
    {16, 14, 12, 10},
    {18, 16, 14, 11},
    {20, 18, 16, 12},
}};

constexpr std::array<double, 5> kControlFactors{1.357, 1.286, 1.143, 1, 0.929};
constexpr std::array<double, 5> kDialogFactors{1.355, 1.285, 1.138, 1, 0.925};

int Scaled(int designed, double factor) { return int(std::lround(designed * factor / 15.0)) * 15; }

}  // namespace

PlaceDialogLayout PlaceDialogLayoutFor(int displaySize) {
  PlaceDialogLayout layout;
  const bool scaled = displaySize == 1 || displaySize == 2 || displaySize == 3 || displaySize == 5;
  if (scaled) {
    layout.controlFactor = kControlFactors[size_t(displaySize - 1)];
    layout.dialogFactor = kDialogFactors[size_t(displaySize - 1)];
  }
  layout.clientWidth = int(std::lround(6000 * layout.dialogFactor));
  layout.clientHeight = int(std::lround(1845 * layout.dialogFactor));
  const int column = displaySize == 5 ? 3 : displaySize - 1;
  for (const DesignedControl& c : kDesigned) {
    PlacedControl placed{c.name, c.rect, 0};
    if (scaled) {
      const double f = layout.controlFactor;
      placed.rect = {Scaled(c.rect.left, f), Scaled(c.rect.top, f), Scaled(c.rect.width, f), Scaled(c.rect.height, f)};
      if (c.fontClass >= 0) placed.fontPoints = kFontPoints[size_t(c.fontClass)][size_t(column)];
    }
    layout.controls.push_back(placed);
  }
  return layout;
}

}  // namespace kt
