/*
 * Builds the layout of frmSougou once, from three tables. Each kDesigned control gets a
 * rule-scaled PlaceStep, then any per-size values from kDepartures. Each kColumns array then adds
 * four steps whose Left, at every size but 4, comes from an origin and kColumnPitch instead of
 * from scaling. Last come the three lines, with each endpoint scaled. Controls scale by
 * kControlFactor, while the layout's own factor is kWindowFactor.
 */
#include "layouts/overall_results_layout.h"

#include <cmath>

namespace kt {
namespace {

constexpr PerSize<double> kControlFactor{1.357, 1.286, 1.143, 1, 0.929};
// This is slightly smaller than kControlFactor at sizes 1, 2, 3 and 5. It is the layout's factor
// and is used for no control place.
constexpr PerSize<double> kWindowFactor{1.355, 1.285, 1.138, 1, 0.925};
// The distance between mode columns at each size. Size 4's 1830 is never read, because AddColumns
// keeps the designed Lefts there.
constexpr PerSize<int> kColumnPitch{2490, 2355, 2085, 1830, 1695};

// Font points by designed size; size 4 keeps the designed one.
enum FontClass { kNone = -1, k9, k975, k1125, k12 };
// Indexed by FontClass, so k9 picks the first row. Size 4 holds the designed point size itself,
// not 0.
const FontSizes kFonts[] = {
    {{12, 11, 10, 9, 8}}, {{14, 12, 11, 9.75, 9}}, {{16, 14, 12, 11.25, 10}}, {{18, 16, 14, 12, 11}}};

// Designed value x factor on the 15-twip grid; the designed size keeps its own numbers.
int Scaled(int designed, double factor) {
  // The early return at factor 1 keeps off-grid designed values such as 612, 1188 or 3305 exact at
  // size 4. Rounding would move 612 to 615.
  if (designed == kKeep || factor == 1) return designed;
  return int(std::lround(designed * factor / 15.0)) * 15;
}

// The factor is always kControlFactor. kNone leaves the step's font empty.
PlaceStep OnRule(ControlId id, TwipsRect designed, FontClass font) {
  PlaceStep step{id, -1, {}};
  for (size_t s = 0; s < kSizeCount; ++s) {
    const double f = kControlFactor[s];
    step.rect[s] = {Scaled(designed.left, f), Scaled(designed.top, f), Scaled(designed.width, f),
                    Scaled(designed.height, f)};
  }
  if (font != kNone) step.font = kFonts[font];
  return step;
}

// A mode column array: element c at origin + pitch x c, the other measures of element 0 by the rule.
// The designed Lefts of size 4 are the form's own, not quite at one pitch.
struct ColumnArray {
  const char* name;
  // Element c gets index firstIndex + c, so the two Label2 rows are elements 0 to 3 and 4 to 7.
  // Elements 8 to 11 come from kDesigned.
  int firstIndex;
  std::array<int, 4> designedLeft;
  int top, width, height;
  PerSize<int> origin;  // size 4: unused
  FontClass font;
};
// clang-format off
const ColumnArray kColumns[] = {
    {"Label2",     0, {240, 2070, 3900, 5730},  390, 1830, 375,  {330, 315, 270, 240, 225}, kNone},
    {"Label2",     4, {240, 2070, 3900, 5730},  750, 1830, 1020, {330, 315, 270, 240, 225}, kNone},
    {"lblTopTime", 0, {420, 2250, 4080, 5910},  855, 765, 225,   {570, 540, 480, 420, 390}, k1125},
    {"Label4",     0, {420, 2250, 4080, 5910}, 1185, kKeep, kKeep, {570, 540, 480, 420, 390}, k9},
    {"lblDate",    0, {855, 2685, 4515, 6345}, 1500, 660, 180,   {1200, 1140, 1005, 855, 825}, k9},
    {"lblPoint",   0, {1110, 2940, 4770, 6600}, 1155, 855, 255,  {1500, 1425, 1275, 1110, 1035}, k975},
    {"Label3",     0, {1230, 3090, 4890, 6720}, 900, kKeep, kKeep, {1665, 1575, 1410, 1230, 1140}, k975},
    {"lblTopLevel", 0, {1680, 3510, 5340, 7155}, 855, 375, 255,  {2280, 2160, 1920, 1680, 1560}, k1125},
};
// clang-format on
constexpr PerSize<int> kDateWidth{870, 825, 735, 660, 600};

void AddColumns(WindowLayout& w) {
  for (const ColumnArray& a : kColumns) {
    // For example, lblPoint column 2 at size 1 gets Left 1500 + 2490 x 2 = 6480. At size 4,
    // lblTopLevel column 3 keeps 7155, where one pitch would give 1680 + 1830 x 3 = 7170.
    for (int c = 0; c < 4; ++c) {
      PlaceStep step = OnRule({a.name, a.firstIndex + c}, {a.designedLeft[size_t(c)], a.top, a.width, a.height}, a.font);
      for (size_t s = 0; s < kSizeCount; ++s) {
        // Index 3 is size 4, which keeps the designed Left that OnRule set.
        if (s == 3) continue;
        step.rect[s].left = a.origin[s] + kColumnPitch[s] * c;
        // At these sizes lblDate's width also comes from a table instead of from scaling. Its
        // size-4 width stays 660.
        if (std::string_view(a.name) == "lblDate") step.rect[s].width = kDateWidth[s];
      }
      w.steps.push_back(step);
    }
  }
}

// One value set per size where it departs from the rule.
struct Departure {
  ControlId control;
  // The display size, one-based from 1 to 5; Depart subtracts 1.
  int size;
  TwipsRect rect;  // kKeep: by the rule
};
// clang-format off
const Departure kDepartures[] = {
    {{"Label10"}, 2, {3315, kKeep, 4275, kKeep}},
    {{"Label10"}, 5, {2400, kKeep, 3075, 480}},
    {{"Label8", 1}, 1, {6780, 1680, 840, 270}},
    {{"Label8", 1}, 2, {6420, 1590, 795, 255}},
    {{"Label8", 1}, 3, {5715, kKeep, 705, 225}},
    {{"Label8", 1}, 5, {4635, kKeep, 570, 180}},
    {{"Label7", 0}, 1, {kKeep, 1680, kKeep, kKeep}},
    {{"Label7", 0}, 2, {kKeep, 1590, kKeep, kKeep}},
    {{"Frame2"}, 1, {kKeep, kKeep, 10635, kKeep}},
    {{"Frame2"}, 2, {kKeep, kKeep, 10065, kKeep}},
    {{"Frame2"}, 3, {kKeep, kKeep, 8910, kKeep}},
    {{"Frame2"}, 5, {kKeep, kKeep, 7245, kKeep}},
    {{"lblSougoLebel", 0}, 1, {4470, 720, kKeep, kKeep}},
    {{"lblSougoLebel", 1}, 1, {6585, 720, kKeep, kKeep}},
    {{"Label6", 0}, 3, {kKeep, 870, kKeep, kKeep}},
    {{"Label6", 0}, 5, {kKeep, 720, kKeep, kKeep}},
};
// clang-format on

void Depart(PlaceStep& step) {
  // Every matching entry is applied, so one control can depart at several sizes. For example,
  // Frame2's rule width of 10605 at size 1 becomes 10635. Build calls this only on kDesigned
  // steps, so an entry reaches only a control listed there.
  for (const Departure& d : kDepartures) {
    if (d.control != step.control) continue;
    TwipsRect& r = step.rect[size_t(d.size - 1)];
    if (d.rect.left != kKeep) r.left = d.rect.left;
    if (d.rect.top != kKeep) r.top = d.rect.top;
    if (d.rect.width != kKeep) r.width = d.rect.width;
    if (d.rect.height != kKeep) r.height = d.rect.height;
  }
}

struct Designed {
  ControlId control;
  TwipsRect rect;
  FontClass font;
};
// clang-format off
const Designed kDesigned[] = {
    {{"Frame2"},          {240, 210, 7815, 2065},  k9},
    {{"Frame1", 0},       {240, 2430, 6690, 1725}, k9},
    {{"Label14", 1},      {4350, 15, kKeep, kKeep}, k9},
    {{"Label2", 8},       {240, 480, 1830, 195},   k9},
    {{"Label2", 9},       {2070, 480, 1830, 195},  k9},
    {{"Label2", 10},      {3900, 480, 1830, 195},  k9},
    {{"Label2", 11},      {5730, 480, 1830, 195},  k9},
    // The overall frame.
    {{"Label5"},          {240, 390, 1395, 1170},  kNone},
    {{"Label4", 4},       {420, 540, kKeep, kKeep}, k9},
    {{"Label1", 0},       {390, 810, 1095, 300},   k1125},
    {{"Label13"},         {612, 1188, kKeep, kKeep}, k9},
    {{"Label12"},         {3825, 390, kKeep, kKeep}, k9},
    {{"Label10"},         {2670, 720, 3135, 375},  k9},
    {{"lblTopLevel", 5},  {1980, 570, 420, 300},   k1125},
    {{"lblTopLevel", 6},  {5850, 570, 420, 300},   k1125},
    {{"Label9", 0},       {3120, 480, 495, 345},   kNone},
    {{"Label9", 1},       {4680, 480, 495, 345},   kNone},
    {{"lblSougoLebel", 0}, {3305, 540, 125, 240},  k12},
    {{"lblSougoLebel", 1}, {4865, 540, 125, 240},  k12},
    {{"Label6", 0},       {2430, 750, kKeep, kKeep}, k1125},
    {{"Label7", 0},       {2640, 1230, kKeep, kKeep}, k9},
    {{"Label8", 0},       {4200, 1200, 720, 255},  k975},
    {{"Label8", 1},       {5025, 1230, 585, 180},  k9},
    // Right of the overall frame.
    {{"Label11", 0},      {7020, 2550, 1035, 240}, k9},
    {{"Label11", 1},      {7020, 2850, 1035, 240}, k9},
    {{"Label11", 2},      {7020, 3150, 1035, 240}, k9},
    {{"Label11", 3},      {7020, 3450, 1035, 240}, k9},
    {{"Command1"},        {7200, 3780, 855, 375},  k9},
};
// clang-format on

struct DesignedLine {
  ControlId control;
  TwipsLine line;
};
const DesignedLine kLines[] = {
    {{"Line1", 0}, {1830, 985, 6390, 985}},
    {{"Line2", 0}, {2520, 870, 2520, 1080}},
    {{"Line3", 0}, {5700, 870, 5700, 1080}},
};

WindowLayout Build() {
  WindowLayout w;
  w.window = "frmSougou";
  w.sizes = {true, true, true, true, true};
  w.factor = kWindowFactor;
  // kDesigned's order is the order of the steps.
  for (const Designed& d : kDesigned) {
    PlaceStep step = OnRule(d.control, d.rect, d.font);
    Depart(step);
    w.steps.push_back(step);
  }
  AddColumns(w);
  // Lines are scaled point by point. For example, Line1's y of 985 at size 1 is 1336.6, which is
  // 89 steps, so 1335.
  for (const DesignedLine& l : kLines) {
    LineStep step{l.control, {}};
    for (size_t s = 0; s < kSizeCount; ++s) {
      const double f = kControlFactor[s];
      step.line[s] = {Scaled(l.line.x1, f), Scaled(l.line.y1, f), Scaled(l.line.x2, f), Scaled(l.line.y2, f)};
    }
    w.steps.push_back(step);
  }
  return w;
}

}  // namespace

const WindowLayout& OverallResultsLayout() {
  static const WindowLayout layout = Build();
  return layout;
}

}  // namespace kt
