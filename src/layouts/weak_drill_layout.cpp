/*
 * Derives the frmNigate layout from one designed rectangle per control at size 4. Place scales
 * each rectangle by the size's factor, snaps it to the 15-twip grid, then writes single fields
 * from the departures table over it. The three cell arrays come from per-size row tables through
 * Cells, and Line1's ends are scaled the same way as the controls. Build runs once, behind
 * WeakDrillLayout's static.
 */
#include "layouts/weak_drill_layout.h"

#include <cmath>

namespace kt {
namespace {

// One factor per size, size 1 first; size 4's factor is 1, so its places are the designed values
// snapped to the grid.
constexpr PerSize<double> kFactor{1.357, 1.286, 1.143, 1, 0.929};

// Font points by the control's designed font size; size 4 keeps the design's.
enum FontClass { kNone, k9, k975, k1125, k12 };
// Indexed by FontClass, so the rows must stay in the enum's order; each row lists sizes 1 to 5,
// and its fourth entry equals the class's designed size.
const FontSizes kFontPoints[] = {
    {},
    {{12, 11, 10, 9, 8}},
    {{14, 12, 11, 9.75, 9}},
    {{16, 14, 12, 11.25, 10}},
    {{18, 16, 14, 12, 11}},
};

struct Designed {
  ControlId control;
  TwipsRect rect;  // at size 4, inside its frame or box for the frames' and boxes' controls
  FontClass font;
};

// The form as designed, in the order of the layout. The labels that fit their caption get a size
// here only so that they have one before they fit themselves.
// clang-format off
const Designed kDesigned[] = {
    {{"Label1"},      {3300, 315, 3795, 180},   k9},
    {{"Frame2"},      {240, 270, 2775, 5175},   k9},
    {{"Label2"},      {600, 300, 1575, 180},    k9},
    {{"List2"},       {240, 540, 2295, 4350},   k975},
    {{"fraRen"},      {3240, 720, 3375, 4095},  k9},
    {{"Picture1"},    {240, 2160, 2880, 375},   kNone},
    {{"Label17"},     {1890, 3000, 1170, 180},  k9},
    {{"Picture2"},    {240, 3480, 2895, 375},   kNone},
    {{"Label3", 0},   {6840, 315, 1320, 375},   kNone},
    {{"Label3", 1},   {6840, 720, 1320, 375},   kNone},
    {{"Label3", 7},   {6840, 1080, 1320, 375},  kNone},
    {{"Label3", 2},   {8160, 315, 1380, 375},   kNone},
    {{"Label3", 3},   {8160, 720, 1380, 375},   kNone},
    {{"Label3", 6},   {8160, 1080, 1380, 375},  kNone},
    {{"Label8"},      {6960, 390, 1080, 180},   k9},
    {{"Label9"},      {6960, 795, 1080, 180},   k9},
    {{"Label15"},     {6960, 1155, 1080, 180},  k9},
    {{"lblNow"},      {8370, 390, 525, 225},    k1125},
    {{"lblMoku"},     {8370, 795, 525, 225},    k1125},
    {{"lblMiss"},     {8370, 1155, 525, 255},   k1125},
    {{"Label10", 0},  {8970, 390, 450, 180},    k9},
    {{"Label10", 1},  {8970, 795, 450, 180},    k9},
    {{"Label10", 2},  {8970, 1155, 450, 180},   k9},
    {{"Label14"},     {8160, 1635, 900, 180},   k9},
    {{"Label12", 1},  {9135, 1560, 405, 300},   k1125},
    {{"Label11"},     {6870, 1980, 2775, 570},  k9},
    {{"Label13"},     {7620, 2700, 1080, 180},  k9},
    {{"Label12", 0},  {8865, 2625, 675, 300},   k1125},
    {{"Frame4"},      {6840, 3000, 2730, 615},  k9},
    {{"Label16"},     {210, 285, 2340, 180},    k9},
    {{"Frame3"},      {6840, 3765, 2730, 1050}, k9},
    {{"Command1"},    {3240, 5055, 975, 375},   k9},
    {{"Label5"},      {4440, 5055, 945, 375},   kNone},
    {{"Label4"},      {4560, 5160, 720, 180},   k9},
    {{"Label6"},      {5385, 5055, 1215, 375},  k12},
    {{"lblLimit"},    {5535, 5130, 720, 225},   k1125},
    {{"Label7"},      {6330, 5160, 195, 195},   k975},
    {{"Command3"},    {6840, 5055, 975, 375},   k9},
    {{"Command2"},    {8550, 5055, 975, 375},   k9},
};

// Where the design departs from the rule by more than a grid step; kKeep where the rule holds.
struct Departure {
  int size;
  ControlId control;
  TwipsRect rect;
};
// Place applies these after scaling, field by field. For example, Command1's top at size 1 by the
// rule is 5055 × 1.357 = 6859.6, which rounds to 457 grid steps, or 6855; the departure puts it at
// 6825. No entry names size 4, so size 4 stays the pure design.
const Departure kDepartures[] = {
    {1, {"Command1"}, {kKeep, 6825, kKeep, kKeep}},
    {1, {"Command2"}, {kKeep, 6825, kKeep, kKeep}},
    {1, {"Command3"}, {kKeep, 6825, kKeep, kKeep}},
    {1, {"Label5"},   {kKeep, 6825, kKeep, kKeep}},
    {1, {"Label6"},   {kKeep, 6825, kKeep, kKeep}},
    {1, {"lblLimit"}, {kKeep, 6930, kKeep, kKeep}},
    {1, {"Label4"},   {kKeep, 6975, kKeep, kKeep}},
    {1, {"Label7"},   {kKeep, 6960, kKeep, kKeep}},
    {1, {"Frame2"},   {kKeep, 345, kKeep, 6990}},
    {1, {"Frame3"},   {kKeep, 5100, kKeep, kKeep}},
    {1, {"lblNow"},   {11310, kKeep, 750, kKeep}},
    {1, {"lblMoku"},  {11310, kKeep, 750, kKeep}},
    {1, {"lblMiss"},  {11310, kKeep, 750, kKeep}},
    {1, {"List2"},    {kKeep, kKeep, kKeep, 6000}},
    {2, {"Frame2"},   {kKeep, 330, kKeep, 6645}},
    {2, {"List2"},    {kKeep, kKeep, kKeep, 5760}},
    {3, {"Frame2"},   {kKeep, 300, kKeep, kKeep}},
    {3, {"List2"},    {kKeep, kKeep, kKeep, 5160}},
    {5, {"Frame2"},   {kKeep, 240, kKeep, kKeep}},
    {5, {"Frame3"},   {kKeep, 3510, kKeep, kKeep}},
    {5, {"List2"},    {kKeep, kKeep, kKeep, 4170}},
};

// The cell rows: first Left, pitch, Top (and the second row's Top), Width, Height per size.
struct CellRow {
  int firstLeft, pitch, top, secondTop, width, height;
};
// Ten cells in five columns make two rows, so the second row's Top sets the row step: 870 − 405 =
// 465 twips at size 1.
constexpr PerSize<CellRow> kMojinarabi{{
    {270, 645, 405, 870, 570, 300}, {255, 615, 390, 825, 540, 285}, {225, 555, 345, 735, 480, 255},
    {195, 480, 300, 645, 420, 225}, {180, 450, 285, 600, 390, 210},
}};
constexpr PerSize<CellRow> kAlfa{{
    {165, 225, 45, 0, 210, 375}, {150, 210, 60, 0, 195, 330}, {135, 195, 45, 0, 165, 285},
    {120, 165, 45, 0, 150, 255}, {105, 150, 45, 0, 135, 240},
}};
constexpr PerSize<CellRow> kKana{{
    {120, 360, 60, 0, 345, 345}, {120, 345, 60, 0, 330, 330}, {105, 315, 45, 0, 285, 285},
    {90, 270, 45, 0, 255, 255},  {90, 255, 45, 0, 240, 240},
}};
// clang-format on

// The designed value × the factor on the 15-twip grid.
int OnGrid(int designed, double factor) { return int(std::lround(designed * factor / 15)) * 15; }

// Builds one control's step: the font row of its class, and for each size the scaled rectangle
// with any departures for that size and control written over it, a later departure winning on the
// same field.
PlaceStep Place(const Designed& d) {
  PlaceStep step{d.control, -1, {}, kFontPoints[d.font]};
  for (int size = 1; size <= kSizeCount; ++size) {
    const double f = kFactor[size_t(size - 1)];
    // For example, Label1's left of 3300 at size 1 is 3300 × 1.357 = 4478.1, which is 298.54 grid
    // steps; that rounds to 299, giving 4485 twips.
    TwipsRect r{OnGrid(d.rect.left, f), OnGrid(d.rect.top, f), OnGrid(d.rect.width, f), OnGrid(d.rect.height, f)};
    for (const Departure& x : kDepartures) {
      // Entries for other sizes or controls are passed over; within a match, only fields other
      // than kKeep replace the rule's values.
      if (x.size != size || !(x.control == d.control)) continue;
      if (x.rect.left != kKeep) r.left = x.rect.left;
      if (x.rect.top != kKeep) r.top = x.rect.top;
      if (x.rect.width != kKeep) r.width = x.rect.width;
      if (x.rect.height != kKeep) r.height = x.rect.height;
    }
    step.rect[size_t(size - 1)] = r;
  }
  return step;
}

// Turns the per-size row data into a grid over indexes 0 to count − 1; the geometry takes the
// pitch, the first Left, the row step (second Top less Top), then Top, Width and Height.
GridStep Cells(std::string_view name, int count, int columns, const PerSize<CellRow>& rows, FontClass font) {
  GridStep step{name, 0, count - 1, columns, {}, kFontPoints[font]};
  for (size_t s = 0; s < kSizeCount; ++s) {
    const CellRow& r = rows[s];
    step.grid[s] = GridGeometry{r.pitch, r.firstLeft, r.secondTop - r.top, r.top, r.width, r.height};
  }
  return step;
}

WindowLayout Build() {
  WindowLayout w;
  w.window = "frmNigate";
  w.sizes = {true, true, true, true, true};
  w.factor = kFactor;
  for (const Designed& d : kDesigned) w.steps.push_back(Place(d));
  w.steps.push_back(Cells("lblKana", 10, 10, kKana, k12));
  w.steps.push_back(Cells("lblAlfa", 16, 16, kAlfa, k12));
  w.steps.push_back(Cells("lblMojinarabi", 10, 5, kMojinarabi, k1125));
  // Line1 runs from (255, 3270) to (3120, 3270) as designed, a level line, with each end scaled
  // and snapped like the controls; at size 1, x1 is 255 × 1.357 = 346, which is 23 steps, or 345.
  PerSize<TwipsLine> line{};
  for (size_t s = 0; s < kSizeCount; ++s)
    line[s] = {OnGrid(255, kFactor[s]), OnGrid(3270, kFactor[s]), OnGrid(3120, kFactor[s]), OnGrid(3270, kFactor[s])};
  w.steps.push_back(LineStep{{"Line1"}, line});
  return w;
}

}  // namespace

const WindowLayout& WeakDrillLayout() {
  static const WindowLayout layout = Build();
  return layout;
}

}  // namespace kt
