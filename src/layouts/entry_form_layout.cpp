/*
 * Builds the layout tables of two windows at the five display sizes: FormSoufu, with each control
 * scaled from its designed rectangle, and frmCopyOK, whose figures are written out per size.
 * BuildEntryForm walks kEntryForm in order, computes one rectangle per size and then lays the
 * matching kDepartures over it. The two windows share kWindowFactor as their layout factor and the
 * fonts kFont9 and kFont975. Each public accessor builds its table once, on first call, into a
 * function-local static.
 */
#include "layouts/entry_form_layout.h"

#include <cmath>

namespace kt {
namespace {

// Scales the controls; it differs from kWindowFactor at sizes 1, 2 and 5 (1.357 against 1.351, for
// example).
constexpr PerSize<double> kControlFactor{1.357, 1.286, 1.143, 1, 0.929};
constexpr PerSize<double> kWindowFactor{1.351, 1.294, 1.143, 1, 0.94};
constexpr FontSizes kFont9{{12, 11, 10, 9, 8}};
constexpr FontSizes kFont975{{14, 12, 11, 9.75, 9}};

// One designed control; font975 picks kFont975 for it instead of kFont9.
struct Designed {
  ControlId control;
  TwipsRect rect;  // at size 4, inside its frame for the frames' controls
  bool font975 = false;
};

// The form as designed; the order is the order of the layout.
const Designed kEntryForm[] = {
    {{"Label5"}, {240, 210, 2700, 180}},        {{"Label4"}, {2880, 210, 2880, 180}},
    {{"Label6"}, {5940, 210, 3600, 180}},       {{"Label3"}, {240, 420, 540, 180}},
    {{"Label2"}, {840, 420, 6660, 180}},        {{"Label7"}, {330, 870, 1740, 180}},
    {{"Text2"}, {2250, 810, 2415, 300}, true},  {{"Label9"}, {1300, 1230, 600, 180}},
    {{"Label1"}, {2100, 1215, 2295, 255}, true}, {{"Text1"}, {240, 1620, 4440, 1740}},
    {{"Frame3"}, {4920, 720, 4680, 3135}},      {{"Label10"}, {270, 360, 4200, 615}},
    {{"Label8"}, {420, 1590, 3960, 180}},       {{"Label11", 0}, {270, 900, 4200, 600}},
    {{"Label11", 1}, {270, 1950, 4185, 600}},   {{"Label12"}, {270, 2520, 4215, 440}},
    {{"Frame2"}, {240, 3480, 1200, 915}},       {{"Option2", 0}, {270, 270, 735, 180}},
    {{"Option2", 1}, {270, 540, 690, 180}},     {{"Frame1"}, {1650, 3480, 3045, 915}},
    {{"Option1", 0}, {300, 270, 2600, 180}},    {{"Option1", 1}, {300, 540, 2600, 180}},
    {{"Label13"}, {4920, 4140, 3510, 180}},     {{"Command1"}, {8640, 4020, 855, 375}},
};

// Where the design departs from the rule by more than a grid step.
struct Departure {
  // The size 1..5 at which the override applies.
  int size;
  ControlId control;
  // BuildEntryForm reads only left and width from this; top and height always come from the rule.
  TwipsRect rect;  // kKeep where the rule holds
};
const Departure kDepartures[] = {
    {1, {"Label1"}, {kKeep, kKeep, 3300, kKeep}},  {1, {"Text1"}, {kKeep, kKeep, 6000, kKeep}},
    {2, {"Text1"}, {kKeep, kKeep, 5685, kKeep}},   {2, {"Label4"}, {3765, kKeep, kKeep, kKeep}},
    {3, {"Label4"}, {3375, kKeep, kKeep, kKeep}},  {5, {"Label4"}, {2850, kKeep, kKeep, kKeep}},
    {5, {"Label6"}, {5760, kKeep, kKeep, kKeep}},  {5, {"Label2"}, {1140, kKeep, kKeep, kKeep}},
    {5, {"Frame2"}, {kKeep, kKeep, 1120, kKeep}},  {5, {"Option2", 0}, {225, kKeep, kKeep, kKeep}},
    {5, {"Option2", 1}, {225, kKeep, kKeep, kKeep}}, {5, {"Frame1"}, {1440, kKeep, 2925, kKeep}},
    {5, {"Option1", 0}, {225, kKeep, 2490, kKeep}}, {5, {"Option1", 1}, {225, kKeep, 2490, kKeep}},
    {5, {"Command1"}, {8115, kKeep, kKeep, kKeep}},
};

// The designed value × the factor on the 15-twip grid.
int OnGrid(int designed, double factor) { return int(std::lround(designed * factor / 15)) * 15; }

// Example: Text2's left 2250 at size 1 gives 2250 × 1.357 = 3053.25, which is 203.55 grid steps,
// rounded to 204, so 3060. Only place steps are pushed here; the window's own size gets no step.
WindowLayout BuildEntryForm() {
  WindowLayout w;
  w.window = "FormSoufu";
  w.sizes = {true, true, true, true, true};
  w.factor = kWindowFactor;
  for (const Designed& d : kEntryForm) {
    PlaceStep step{d.control, -1, {}, d.font975 ? kFont975 : kFont9};
    for (int size = 1; size <= kSizeCount; ++size) {
      const double f = kControlFactor[size_t(size - 1)];
      // Size 4 is the design itself, off the grid where the design is.
      TwipsRect r = size == 4 ? d.rect
                              : TwipsRect{OnGrid(d.rect.left, f), OnGrid(d.rect.top, f), OnGrid(d.rect.width, f),
                                          OnGrid(d.rect.height, f)};
      // Every matching departure is applied in table order, so a later entry for the same size and
      // control wins. Text1 at size 1 would be 6030 wide by the rule; its departure sets 6000.
      for (const Departure& x : kDepartures) {
        if (x.size != size || !(x.control == d.control)) continue;
        if (x.rect.left != kKeep) r.left = x.rect.left;
        if (x.rect.width != kKeep) r.width = x.rect.width;
      }
      step.rect[size_t(size - 1)] = r;
    }
    w.steps.push_back(step);
  }
  return w;
}

WindowLayout BuildCopyNotice() {
  WindowLayout w;
  w.window = "frmCopyOK";
  w.sizes = {true, true, true, true, true};
  w.factor = kWindowFactor;
  PerSize<double> width{}, height{};
  // The client size is scaled without rounding to the grid: 4680 × 1.351 = 6322.68 at size 1.
  for (size_t i = 0; i < kSizeCount; ++i) {
    width[i] = 4680 * kWindowFactor[i];
    height[i] = 1695 * kWindowFactor[i];
  }
  w.steps.push_back(WindowSizeStep{WindowSizeStep::Rule::FromFrame, width, height});
  // The button's rectangles are given per size and are not derived from the factor.
  w.steps.push_back(PlaceStep{{"Command1"},
                              -1,
                              {{{2400, 1470, 1440, 510}, {2370, 1395, 1365, 480}, {2100, 1230, 1215, 435},
                                {1800, 1080, 1065, 375}, {1740, 1005, 990, 345}}},
                              kFont9});
  w.steps.push_back(PlaceStep{{"Label1"},
                              -1,
                              {{{315, 330, 5700, 915}, {375, 315, 5400, 870}, {270, 270, 4800, 765},
                                {240, 240, 4200, 675}, {315, 225, 3900, 630}}},
                              kFont975});
  return w;
}

}  // namespace

// Built once, on first call.
const WindowLayout& EntryFormLayout() {
  static const WindowLayout layout = BuildEntryForm();
  return layout;
}

const WindowLayout& CopyNoticeLayout() {
  static const WindowLayout layout = BuildCopyNotice();
  return layout;
}

}  // namespace kt
