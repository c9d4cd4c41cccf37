/*
 * Builds the layout of frmRireki once and answers per-size questions about its day-row calendar.
 * The layout starts with a window size step and then adds rule-scaled steps for the fixed
 * controls. Four passes over the mode columns then place headers and boxes from the kColumns grid.
 * Last comes one GridStep of fifteen rows for each day-row array: lblDate, and the time, level and
 * count cells of each mode. The calendar accessors at the end read the same row tables that the
 * grid steps use.
 */
#include "layouts/practice_results_layout.h"

#include <cmath>

#include "core/shared_state.h"

namespace kt {
namespace {

// ShownDisplaySize turns a display size into a table index here; the five-entry tables need it to
// give 1 to 5.
size_t At(int displaySize) { return size_t(ShownDisplaySize(displaySize) - 1); }

// The number of day rows per array, which are indexes 0 to 14 in each GridStep.
constexpr int kRows = 15;
constexpr int kModes = 4;
constexpr PerSize<double> kFactor{1.357, 1.286, 1.143, 1, 0.93};

// Font points by designed size; size 4 keeps the designed one.
enum FontClass { kNone = -1, k9, k975, k1125 };
const FontSizes kFontPoints[] = {{{12, 11, 10, 9, 8}}, {{14, 12, 11, 9.75, 9}}, {{16, 14, 12, 11.25, 10}}};
FontSizes Font(FontClass c) { return c == kNone ? FontSizes{} : kFontPoints[c]; }

// The day-row grid.
constexpr PerSize<int> kRowPitch{330, 300, 270, 240, 225};
constexpr PerSize<int> kRowTop{1275, 1260, 1125, 960, 900};
constexpr PerSize<int> kCountTop{1275, 1260, 1125, 960, 885};
constexpr PerSize<int> kCellHeight{345, 330, 285, 225, 240};
constexpr PerSize<int> kCountHeight{345, 315, 285, 255, 240};
// Read only by CalendarLevelNudge; sizes 4 and 5 get 0.
constexpr PerSize<int> kLevelNudge{30, 15, 15, 0, 0};

// The mode columns: Left = origin + pitch x column.
struct ColumnGrid {
  // pitch is the column step. The other fields are the column-0 Lefts of the header box, the time,
  // level and count headings, and the total label; the at lambda picks one by member pointer.
  int pitch, box, time, level, count, total;
};
constexpr PerSize<ColumnGrid> kColumns{{
    {2685, 2115, 2625, 3585, 4230, 2445},
    {2550, 2010, 2490, 3390, 4005, 2310},
    {2265, 1785, 2205, 3015, 3570, 2055},
    {1980, 1560, 1935, 2640, 3120, 1800},
    {1845, 1455, 1800, 2460, 2895, 1665},
}};

// Read only by PageGlyphHeight.
constexpr PerSize<int> kGlyphHeight{14, 12, 12, 10, 8};

int Scaled(int designed, double factor) {
  if (designed == kKeep) return kKeep;
  return int(std::lround(designed * factor / 15.0)) * 15;
}

template <class F>
auto EachSize(F f) {
  // f is applied to each size index 0 to 4 and the results are collected. The element type is
  // whatever f returns for index 0.
  PerSize<decltype(f(0))> out{};
  for (size_t s = 0; s < kSizeCount; ++s) out[s] = f(s);
  return out;
}

// The controls that follow the rule (designed value x factor on the 15-twip grid). A width and
// height of kKeep: the label fits itself to its caption.
struct Designed {
  ControlId control;
  TwipsRect rect;
  FontClass font;
};
// clang-format off
const Designed kDesigned[] = {
    {{"Label3", 0},    {360, 300, 1200, 600},  kNone},
    {{"Label9", 4},    {720, 480, kKeep, kKeep}, k9},
    {{"Label5"},       {360, 900, 1200, 3735}, kNone},
    {{"Label7"},       {360, 4620, 1200, 420}, kNone},
    {{"Label10", 0},   {480, 4710, kKeep, kKeep}, k9},
    {{"Label12"},      {930, 4695, 495, 255},  k975},
    {{"Label11"},      {2640, 4695, 735, 255}, k975},
    {{"Label13"},      {4620, 4695, 735, 255}, k975},
    {{"Label14"},      {6600, 4695, 735, 255}, k975},
    {{"Label15"},      {8580, 4695, 735, 255}, k975},
    {{"Label1"},       {420, 5235, kKeep, kKeep}, k9},
    {{"Label2"},       {1560, 5175, 855, 300}, k1125},
    {{"lblBunshi", 0}, {2685, 5250, 480, 225}, k9},
    {{"Label17"},      {3195, 5250, kKeep, kKeep}, k9},
    {{"lblBunshi", 1}, {3360, 5250, 480, 225}, k9},
    {{"cmdKuri", 0},   {5520, 5190, 375, 300}, kNone},
    {{"cmdKuri", 1},   {6000, 5190, 375, 300}, kNone},
    {{"cmdKuri", 2},   {6660, 5190, 375, 300}, kNone},
    {{"cmdKuri", 3},   {7140, 5190, 375, 300}, kNone},
    {{"Command1"},     {8400, 5145, 975, 375}, k9},
};
// clang-format on

// The row cells of each mode column: designed Left of column 0 and Width; the run counts of the
// designed form stand 1980 apart but for the third column, 10 twips further right.
struct RowCell {
  std::string_view name[kModes];
  int left, width;
  FontClass font;
  bool count;
};
// clang-format off
const RowCell kRowCells[] = {
    {{"lblTime15", "lblTimeA", "lblTimeG", "lblTimeQ"},       1710, 765, k1125, false},
    {{"lblLebel15", "lblLebelA", "llblLebelG", "lblLebelQ"},  2610, 360, k1125, false},
    {{"lnlHoshi15", "lblHoshiA", "lblHoshiG", "lblHishiQ"},   3000, 420, k975,  true},
};
// clang-format on
constexpr int kDesignedCountLeft[kModes] = {3000, 4980, 6970, 8950};

WindowLayout Build() {
  WindowLayout w;
  w.window = "frmRireki";
  w.sizes = {true, true, true, true, true};
  w.factor = kFactor;
  // These sizes are not put on the 15-twip grid. They also depart from kFactor twice: size 3's
  // height adds 60, and size 5's width uses 0.931.
  w.steps.push_back(WindowSizeStep{WindowSizeStep::Rule::FromFrame,
                                   {9840 * 1.357, 9840 * 1.286, 9840 * 1.143, 9840, 9840 * 0.931},
                                   {5430 * 1.357, 5430 * 1.286, 5430 * 1.143 + 60, 5430, 5430 * 0.929}});
  for (const Designed& c : kDesigned) {
    w.steps.push_back(PlaceStep{c.control, -1, EachSize([&](size_t s) {
                                  const double f = kFactor[s];
                                  const TwipsRect& r = c.rect;
                                  return TwipsRect{Scaled(r.left, f), Scaled(r.top, f), Scaled(r.width, f),
                                                   Scaled(r.height, f)};
                                }),
                                Font(c.font)});
  }
  // The mode columns, one pass over the columns.
  for (int c = 0; c < kModes; ++c) {
    // origin is a pointer to one ColumnGrid member, choosing which Left column 0 starts from. Left
    // is never scaled; only top and height are.
    auto at = [&](ControlId id, int ColumnGrid::*origin, int top, int height, bool fullWidth, FontClass font) {
      w.steps.push_back(PlaceStep{id, -1, EachSize([&](size_t s) {
                                    const ColumnGrid& g = kColumns[s];
                                    const double f = kFactor[s];
                                    // For example, Label9 column 2 at size 1 gets Left 2115 + 2685
                                    // x 2 = 7485 and width 2685. Its top is 345 x 1.357 = 468.2,
                                    // which is 31 steps, so 465.
                                    return TwipsRect{g.*origin + g.pitch * c, Scaled(top, f),
                                                     fullWidth ? g.pitch : kKeep, fullWidth ? Scaled(height, f) : kKeep};
                                  }),
                                  Font(font)});
    };
    // Label3 and Label10 start at index 1 because their element 0 is in kDesigned. Label4 takes
    // the time headings at 0 to 3 and the level headings at 4 to 7.
    at({"Label3", c + 1}, &ColumnGrid::box, 300, 600, true, kNone);
    // The mode names stand centred across their header.
    at({"Label9", c}, &ColumnGrid::box, 345, 255, true, k9);
    at({"Label6", c}, &ColumnGrid::box, 900, 3735, true, kNone);
    at({"Label8", c}, &ColumnGrid::box, 4620, 420, true, kNone);
    // fullWidth false leaves both width and height at kKeep, so these headings fit themselves to
    // their caption.
    at({"Label4", c}, &ColumnGrid::time, 660, kKeep, false, k9);
    at({"Label4", c + 4}, &ColumnGrid::level, 660, kKeep, false, k9);
    at({"Label16", c}, &ColumnGrid::count, 660, kKeep, false, k9);
    at({"Label10", c + 1}, &ColumnGrid::total, 4710, kKeep, false, k9);
  }
  // The day rows on their own grid.
  w.steps.push_back(GridStep{"lblDate", 0, kRows - 1, 1, EachSize([](size_t s) {
                               // Only size 1 leaves the rule, with Left 750 and width 1125.
                               // Scaling 570 and 810 would give 780 and 1095.
                               const bool size1 = s == 0;
                               // Row k stands at kRowTop + k x kRowPitch; for example, row 14 at
                               // size 4 is 960 + 14 x 240 = 4320.
                               return GridGeometry{0, size1 ? 750 : Scaled(570, kFactor[s]), kRowPitch[s], kRowTop[s],
                                                   size1 ? 1125 : Scaled(810, kFactor[s]), kCellHeight[s]};
                             }),
                             Font(k1125)});
  for (const RowCell& cell : kRowCells) {
    for (int c = 0; c < kModes; ++c) {
      // Unlike the headers above, these Lefts are a designed value scaled by the factor. For
      // example, lblTimeG at size 1 is (1710 + 3960) x 1.357 = 7694.2, which is 513 steps, so
      // 7695.
      const int left = cell.count ? kDesignedCountLeft[c] : cell.left + 1980 * c;
      w.steps.push_back(GridStep{cell.name[c], 0, kRows - 1, 1, EachSize([&](size_t s) {
                                   const double f = kFactor[s];
                                   return GridGeometry{0, Scaled(left, f), kRowPitch[s],
                                                       cell.count ? kCountTop[s] : kRowTop[s], Scaled(cell.width, f),
                                                       cell.count ? kCountHeight[s] : kCellHeight[s]};
                                 }),
                                 Font(cell.font)});
    }
  }
  return w;
}

}  // namespace

const WindowLayout& PracticeResultsLayout() {
  static const WindowLayout layout = Build();
  return layout;
}

// Each accessor reads the per-size table behind the day-row grid, so calendar code and the
// GridStep steps agree on the rows.
int CalendarRowTop(int displaySize) { return kRowTop[At(displaySize)]; }
int CalendarRowPitch(int displaySize) { return kRowPitch[At(displaySize)]; }
int CalendarLevelNudge(int displaySize) { return kLevelNudge[At(displaySize)]; }
// Unlike the other four accessors, this tests the raw argument instead of going through
// ShownDisplaySize.
bool CalendarReplacesLevels(int displaySize) { return displaySize >= 1 && displaySize <= 3; }
int PageGlyphHeight(int displaySize) { return kGlyphHeight[At(displaySize)]; }

}  // namespace kt
