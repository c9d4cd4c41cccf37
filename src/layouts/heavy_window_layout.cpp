/*
 * Lays out frmHeavy with a single geometry that Same repeats at every size: the window, the
 * picture box, a header row, a grid of figure cells and the controls below it. Each row's top
 * comes from HeavyRowTop, so the cells of a row line up across their columns. kCells fills whole
 * columns over a span of rows. kOtherCells places single cells whose index and row differ, or that
 * stand in another column than the one their name suggests.
 */
#include "layouts/heavy_window_layout.h"

namespace kt {
namespace {

// Every grid cell is 210 high; lap rows lie 330 apart, which leaves 120 between them.
constexpr int kCellHeight = 210;
// Columns that are not in this font carry 0 as their font value.
constexpr double kFixedFont = 9;  // the cells drawn in the fixed-pitch font

struct Column {
  const char* name;
  int left, width;
  double font;
};

// The columns of the grid and the rows each fills.
struct ColumnCells {
  Column column;
  int firstRow, lastRow;
};
// clang-format off
const ColumnCells kCells[] = {
    {{"lblTime", 690, 630, 0}, 0, 10},
    {{"lblLv", 1545, 300, kFixedFont}, 0, 10},
    {{"lblSpeed", 2070, 630, 0}, 0, 10},
    {{"lblRekidai", 2760, 210, 0}, 1, 8},
    {{"lblPA", 3015, 600, kFixedFont}, 1, 8},
    {{"lblJunA", 3810, 450, kFixedFont}, 1, 8},
    {{"lblPB", 4515, 600, kFixedFont}, 1, 8},
    {{"lblJunB", 5310, 450, kFixedFont}, 1, 8},
    {{"lblTimeB", 6330, 630, 0}, 0, 10},
    {{"lblLvB", 7185, 300, kFixedFont}, 0, 10},
    {{"lblSpeedB", 7710, 630, 0}, 0, 10},
    {{"lblJunC", 8550, 345, kFixedFont}, 0, 8},
};

// Cells of the whole run and the projections that stand in another column than their name's.
struct Cell {
  // Index and row are kept apart because some differ: lblLap 10 stands in row 9 at left 5880,
  // beside lblLap 11 at 4545.
  const char* name;
  int index;
  int left, width;
  double font;
  int row;
};
const Cell kOtherCells[] = {
    {"lblPB", 0, 3015, 600, kFixedFont, 0},
    {"lblPB", 9, 3015, 600, kFixedFont, 9},
    {"lblPB", 10, 3015, 600, kFixedFont, 10},
    {"lblJunB", 0, 3810, 450, kFixedFont, 0},
    {"lblJunB", 9, 3810, 450, kFixedFont, 9},
    {"lblJunB", 10, 3810, 450, kFixedFont, 10},
    {"lblLap", 0, 240, 270, 0, 0},
    {"lblLap", 9, 240, 270, 0, 9},
    {"lblLap", 10, 5880, 270, 0, 9},
    {"lblLap", 11, 4545, 735, 0, 9},
    {"lblLap", 12, 4545, 735, 0, 10},
};

// The header row, Label1 0..10: 行, Time, Lv, Speed, ％(a), 順(a), ％(b), 順(b), Best Record, Speed, 順.
struct Header {
  int left, width;
  double font;
};
// The position in this array is Label1's index; every header is 195 high with its top at 240.
const Header kHeaders[] = {
    {240, 270, 0},  {840, 540, 0},  {1590, 270, 0}, {2160, 540, 0},         {3150, 600, 0}, {3855, 600, 0},
    {4650, 600, 0}, {5355, 600, 0}, {6360, 1200, kFixedFont}, {7800, 540, 0}, {8640, 300, 0},
};
// clang-format on

WindowLayout Build() {
  WindowLayout w;
  w.window = "frmHeavy";
  w.sizes = {true, true, true, true, true};
  auto& s = w.steps;
  s.push_back(WindowSizeStep{WindowSizeStep::Rule::FromFrame, Same(9840.0), Same(5760.0)});
  s.push_back(PlaceStep{{"Picture1"}, -1, Same(TwipsRect{300, 300, 9255, 4575})});
  for (int i = 0; i < int(std::size(kHeaders)); ++i) {
    const Header& h = kHeaders[i];
    s.push_back(PlaceStep{{"Label1", i}, -1, Same(TwipsRect{h.left, 240, h.width, 195}), {Same(h.font)}});
  }
  // Lap numbers 1..8 share one column; lblLap 0 and 9..12 are placed from kOtherCells.
  for (int k = 1; k <= 8; ++k)
    s.push_back(PlaceStep{{"lblLap", k}, -1, Same(TwipsRect{270, HeavyRowTop(k), 240, kCellHeight})});
  for (const ColumnCells& c : kCells) {
    for (int row = c.firstRow; row <= c.lastRow; ++row) {
      const TwipsRect rect{c.column.left, HeavyRowTop(row), c.column.width, kCellHeight};
      s.push_back(PlaceStep{{c.column.name, row}, -1, Same(rect), {Same(c.column.font)}});
    }
  }
  for (const Cell& c : kOtherCells) {
    const TwipsRect rect{c.left, HeavyRowTop(c.row), c.width, kCellHeight};
    s.push_back(PlaceStep{{c.name, c.index}, -1, Same(rect), {Same(c.font)}});
  }
  // Lies between row 0, which ends at 3360 + 210 = 3570, and row 9 at 3840.
  s.push_back(LineStep{{"Line1"}, Same(TwipsLine{240, 3690, 8910, 3690})});
  // Below the grid.
  s.push_back(PlaceStep{{"Command1"}, -1, Same(TwipsRect{330, 5040, 1215, 375})});
  s.push_back(GridStep{"Shape1", 0, 19, 20, Same(GridGeometry{120, 1800, 0, 5100, 105, 255})});
  // Its left is 4200 = 1800 + 20 × 120, in step with the shapes above, with the same top and the
  // same 105 × 255 size.
  s.push_back(PlaceStep{{"Shape1", 20}, -1, Same(TwipsRect{4200, 5100, 105, 255})});
  s.push_back(PlaceStep{{"Label2"}, -1, Same(TwipsRect{4920, 5130, 570, 195})});
  s.push_back(PlaceStep{{"lblNo"}, -1, Same(TwipsRect{5520, 5100, 615, 255})});
  s.push_back(PlaceStep{{"Label3"}, -1, Same(TwipsRect{6240, 5130, 300, 195})});
  s.push_back(PlaceStep{{"Command2"}, -1, Same(TwipsRect{8700, 5040, 825, 375})});
  return w;
}

}  // namespace

// Rows 1..8 step 330 down from 600, so row 8 is at 2910. Row 0 is at 3360 and row 9 at 3840; any
// other row, 10 included, gets 4080.
int HeavyRowTop(int row) {
  if (row >= 1 && row <= 8) return 600 + 330 * (row - 1);
  return row == 0 ? 3360 : row == 9 ? 3840 : 4080;
}

const WindowLayout& HeavyWindowLayout() {
  static const WindowLayout layout = Build();
  return layout;
}

}  // namespace kt
