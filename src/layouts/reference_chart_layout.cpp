/*
 * Builds the reference chart's placements at the five display sizes as one WindowLayout: a client
 * size scaled by kFactor, the table box, the header names, ten value rows each with a caption and
 * six cells, three horizontal rules, and the OK button with its note. Most size-dependent numbers
 * come from hand-listed per-size tables rather than from the factor. Only the window size and the
 * header names other than index 16 are computed from it. Build runs on the first call to
 * ReferenceChartLayout, and every later call shares the result.
 */
#include "layouts/reference_chart_layout.h"

#include <cmath>

namespace kt {
namespace {

constexpr PerSize<double> kFactor{1.355, 1.285, 1.138, 1, 0.925};
constexpr FontSizes kFont{{12, 11, 10, 9, 8}};
constexpr PerSize<int> kHeaderTop{165, 150, 135, 120, 105};
constexpr PerSize<int> kRowNameLeft{165, 150, 135, 120, 105};

// The value rows: row 9 (LastTime) on its own, rows 0-2 and 3-7 each at one pitch, row 8 alone.
struct RowGrid {
  int pitch, lastTimeTop, firstTop, secondTop, placeTop, height;
};
constexpr PerSize<RowGrid> kRows{{{330, 645, 975, 2115, 3915, 240},
                                  {315, 615, 930, 2010, 3705, 225},
                                  {270, 555, 825, 1785, 3285, 210},
                                  {240, 480, 720, 1560, 2880, 180},
                                  {225, 450, 675, 1455, 2670, 165}}};

// Maps a cell index to its top in twips. At size 4, row 4 stands at 1560 + 240 x 1 = 1800 and row
// 2 at 720 + 240 x 2 = 1200, while rows 8 and 9 ignore the pitch.
int RowTop(const RowGrid& g, int row) {
  if (row == 9) return g.lastTimeTop;
  if (row == 8) return g.placeTop;
  return row < 3 ? g.firstTop + g.pitch * row : g.secondTop + g.pitch * (row - 3);
}

// The value columns, Left and Width per size; the adjust column keeps its width at size 5.
struct Column {
  std::string_view name;
  PerSize<std::pair<int, int>> leftWidth;
};
const Column kColumns[] = {
    {"Label91", {{{1470, 975}, {1395, 930}, {1230, 825}, {1080, 720}, {1005, 675}}}},
    {"Label92", {{{2775, 1095}, {2625, 1035}, {2325, 930}, {2040, 810}, {1890, 750}}}},
    {"Label93", {{{4275, 240}, {4050, 225}, {3600, 210}, {3150, 180}, {2925, 180}}}},
    {"Label95", {{{4890, 240}, {4635, 225}, {4110, 210}, {3600, 180}, {3345, 180}}}},
    {"Label94", {{{5460, 975}, {5175, 930}, {4590, 825}, {4020, 720}, {3735, 675}}}},
    {"Label96", {{{6690, 855}, {6315, 840}, {5625, 735}, {4935, 630}, {4560, 630}}}},
};

// The header names (Label90 index and designed Left); they fit their text.
constexpr std::pair<int, int> kHeader[] = {{16, 120}, {8, 1290}, {9, 2235}, {14, 3150}, {12, 3600}, {10, 4110}, {13, 4995}};

// Scales a designed twip value and snaps it to the nearest multiple of 15. For header left 1290 at
// size 1: 1290 x 1.355 = 1747.95, and /15 = 116.53, which rounds to 117 and gives 1755.
int OnGrid(int designed, double factor) { return int(std::lround(designed * factor / 15)) * 15; }

WindowLayout Build() {
  WindowLayout w;
  w.window = "frmReference";
  w.sizes = {true, true, true, true, true};
  w.factor = kFactor;
  // The client size is the designed 6225 x 4125 times the factor, left unrounded, so size 1 asks
  // for 6225 x 1.355 = 8434.875 twips of width.
  PerSize<double> width{}, height{};
  for (size_t s = 0; s < kSizeCount; ++s) {
    width[s] = 6225 * kFactor[s];
    height[s] = 4125 * kFactor[s];
  }
  w.steps.push_back(WindowSizeStep{WindowSizeStep::Rule::FromFrame, width, height});
  w.steps.push_back(PlaceStep{{"Picture2"},
                              -1,
                              {{{330, 330, 7770, 4335}, {315, 315, 7365, 4110}, {270, 270, 6555, 3645},
                                {240, 240, 5730, 3195}, {225, 225, 5325, 2970}}}});
  for (const auto& [index, left] : kHeader) {
    PlaceStep step{{"Label90", index}, -1, {}, kFont};
    // Header index 16 sits over the row-name column, so it shares kRowNameLeft instead of being
    // scaled. Every header keeps its own width and height (kKeep).
    for (size_t s = 0; s < kSizeCount; ++s)
      step.rect[s] = {index == 16 ? kRowNameLeft[s] : OnGrid(left, kFactor[s]), kHeaderTop[s], kKeep, kKeep};
    w.steps.push_back(step);
  }
  for (int row = 0; row < 10; ++row) {
    PlaceStep name{{"Label90", kReferenceRowCaption[size_t(row)]}, -1, {}, kFont};
    // Each row's caption is the Label90 that kReferenceRowCaption names, so row 4 uses Label90(7).
    // In the value columns the cell index is the row number itself.
    for (size_t s = 0; s < kSizeCount; ++s) name.rect[s] = {kRowNameLeft[s], RowTop(kRows[s], row), kKeep, kKeep};
    w.steps.push_back(name);
    for (const Column& c : kColumns) {
      PlaceStep cell{{c.name, row}, -1, {}, kFont};
      for (size_t s = 0; s < kSizeCount; ++s)
        cell.rect[s] = {c.leftWidth[s].first, RowTop(kRows[s], row), c.leftWidth[s].second, kRows[s].height};
      w.steps.push_back(cell);
    }
  }
  constexpr PerSize<std::pair<int, int>> kRuleX{{{120, 7575}, {120, 7170}, {105, 6375}, {90, 5580}, {90, 5190}}};
  const std::pair<std::string_view, PerSize<int>> rules[] = {{"Line2", {495, 465, 405, 360, 330}},
                                                             {"Line3", {1980, 1875, 1665, 1455, 1350}},
                                                             {"Line4", {3765, 3570, 3165, 2775, 2580}}};
  for (const auto& [name, y] : rules) {
    LineStep line{{name}, {}};
    // Each rule is horizontal: both ends share the size's y and span kRuleX, so at size 4 Line3
    // runs from (90, 1455) to (5580, 1455).
    for (size_t s = 0; s < kSizeCount; ++s) line.line[s] = {kRuleX[s].first, y[s], kRuleX[s].second, y[s]};
    w.steps.push_back(line);
  }
  w.steps.push_back(PlaceStep{{"Command1"},
                              -1,
                              {{{6675, 4800, 1155, 510}, {6330, 4545, 1095, 480}, {5625, 4050, 975, 435},
                                {4920, 3540, 855, 375}, {4575, 3285, 795, 345}}},
                              kFont});
  w.steps.push_back(PlaceStep{{"Label1"},
                              -1,
                              {{{525, 4890, kKeep, kKeep}, {495, 4635, kKeep, kKeep}, {450, 4110, kKeep, kKeep},
                                {390, 3600, kKeep, kKeep}, {360, 3345, kKeep, kKeep}}},
                              kFont});
  return w;
}

}  // namespace

const WindowLayout& ReferenceChartLayout() {
  static const WindowLayout layout = Build();
  return layout;
}

}  // namespace kt
