#include "layouts/place_dialog_layout.h"

#include <cmath>

namespace kt {
namespace {

struct DesignedControl {
  ControlId control;
  TwipsRect rect;   // width and height kKeep: the label fits itself to its caption
  int fontClass;    // index into kFontPoints; -1 no font
};

// In the order the layout sets them.
const DesignedControl kDesigned[] = {
    {{"Frame1"}, {3150, 195, 2565, 840}, -1},
    {{"Label6", 1}, {1530, 495, 810, 180}, 0},
    {{"Label6", 0}, {1530, 255, 810, 180}, 0},
    {{"Label5", 1}, {240, 495, kKeep, kKeep}, 0},
    {{"Label5", 0}, {240, 255, kKeep, kKeep}, 0},
    {{"Command1"}, {4560, 1230, 1095, 375}, 0},
    {{"Text1"}, {360, 1260, 2415, 300}, 1},
    {{"lblHoshi", 1}, {2655, 300, kKeep, kKeep}, 2},
    {{"lblHoshi", 0}, {300, 300, kKeep, kKeep}, 2},
    {{"Label2"}, {960, 735, 1815, 255}, 3},
    {{"Label4"}, {3180, 315, 2565, 720}, 0},
    {{"Label3"}, {630, 300, kKeep, kKeep}, 2},
    {{"Label1"}, {360, 705, 525, 285}, 4},
};

// Font points by designed size (9, 9.75, 11.25, 12, 14.25); size 4 keeps the designed one.
const FontSizes kFontPoints[] = {
    {{12, 11, 10, 0, 8}}, {{14, 12, 11, 0, 9}}, {{16, 14, 12, 0, 10}}, {{18, 16, 14, 0, 11}}, {{20, 18, 16, 0, 12}},
};

constexpr PerSize<double> kControlFactor{1.357, 1.286, 1.143, 1, 0.929};

int Scaled(int designed, double factor) {
  if (designed == kKeep) return kKeep;
  return int(std::lround(designed * factor / 15.0)) * 15;
}

WindowLayout Build() {
  WindowLayout w;
  w.window = "frmDialog";
  // Size 4 lists the designed geometry, which the dialog takes from here as well.
  w.sizes = {true, true, true, true, true};
  w.factor = {1.355, 1.285, 1.138, 1, 0.925};
  for (const DesignedControl& c : kDesigned) {
    PlaceStep step{c.control, -1, {}};
    for (size_t s = 0; s < kSizeCount; ++s) {
      const double f = kControlFactor[s];
      step.rect[s] = {Scaled(c.rect.left, f), Scaled(c.rect.top, f), Scaled(c.rect.width, f), Scaled(c.rect.height, f)};
    }
    if (c.fontClass >= 0) step.font = kFontPoints[c.fontClass];
    w.steps.push_back(step);
  }
  return w;
}

}  // namespace

const WindowLayout& PlaceDialogLayout() {
  static const WindowLayout layout = Build();
  return layout;
}

}  // namespace kt
