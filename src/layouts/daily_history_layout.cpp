#include "layouts/daily_history_layout.h"

namespace kt {
namespace {

struct Placed {
  const char* name;
  int index;
  TwipsRect rect;
  double font = 0;
};

// A half-width cell of the run list's 9-point fixed-pitch font, and where the rows' text begins.
constexpr int kCell = 90;
constexpr int kListText = 345;

// The captions "   No", "Mode", "Time", "Lvl", "Lap1".."Lap8", "Mis", "Ju" stand over the row's
// columns.
static_assert(RunRowColumnStart(2) == 14 && RunRowColumnStart(13) == 84);

// clang-format off
const Placed kPlaced[] = {
    {"Label1", -1,    {300, 300, 9255, 315}},
    {"List1", -1,     {300, 600, 9255, 2760}, 9},
    {"Label12", 0,    {300, 3375, 930, 255}, 9},
    {"Label13", -1,   {1230, 3375, 8325, 255}},
    {"Label5", -1,    {300, 3900, 1500, 225}, 9},
    {"List5", -1,     {300, 4185, 1635, 1230}, 9.75},
    {"Command2", -1,  {1680, 3780, 240, 240}, 9},
    {"List2", -1,     {2010, 3765, 1110, 1035}, 9},
    {"List4", -1,     {2010, 4830, 1110, 600}, 9},
    {"Label7", 0,     {3195, 3765, 6360, 315}},
    {"Label6", -1,    {3255, 3810, 3300, 225}, 9.75},
    {"Label8", 0,     {6645, 3795, 1260, 255}, 9.75},
    {"Label8", 1,     {8025, 3795, 1260, 255}, 9.75},
    {"Label3", -1,    {4755, 5220, 1950, 225}, 9},
    {"Command1", -1,  {8610, 5160, 945, 375}, 9},
};
// clang-format on

// The detail grid: pairs of a black title cell and a white value cell, four pairs a row. The value
// cells hold "212.000" and "100.000%" of the stand-in font clear of the titles on both sides, so
// the grid reaches over the place of OK, which stands below it.
constexpr int kGridLeft = 3195;
constexpr int kGridTop = 4200;
constexpr int kTitleWidth = 585;
constexpr int kValueWidth = 900;
constexpr int kRowPitch = 330;
constexpr int kCellHeight = 285;

// The designed outer height, as the other windows without a per-size layout take it.
constexpr double kClientHeight = 5760;

WindowLayout Build() {
  WindowLayout w;
  w.window = "frmAllRireki";
  w.sizes = {true, true, true, true, true};
  auto& s = w.steps;
  s.push_back(WindowSizeStep{WindowSizeStep::Rule::FromFrame, Same(9840.0), Same(kClientHeight)});
  for (const Placed& p : kPlaced) s.push_back(PlaceStep{{p.name, p.index}, -1, Same(p.rect), {Same(p.font)}});
  for (int c = 0; c < 14; ++c) {
    s.push_back(PlaceStep{{"Label2", c}, -1,
                          Same(TwipsRect{kListText + kCell * RunRowColumnStart(c), 345, kKeep, kKeep}),
                          {Same(9.0)}});
  }
  // The averages under Time (0), the laps (1..8), Lvl (9) and Mis (10).
  const int averageColumn[] = {2, 4, 5, 6, 7, 8, 9, 10, 11, 3, 12};
  for (int k = 0; k < 11; ++k) {
    const int c = averageColumn[k];
    const int width = kCell * kRunRowColumnCells[size_t(c)];
    s.push_back(PlaceStep{{"Label14", k}, -1, Same(TwipsRect{kListText + kCell * RunRowColumnStart(c) - 60, 3390, width + 60, 225}),
                          {Same(9.0)}});
  }
  // Time, Level, Miss, Stable; Lap1..Lap4; Lap5..Lap8; Rank, each a title and its value.
  for (int pair = 0; pair < 13; ++pair) {
    const int row = pair < 4 ? 0 : pair < 12 ? 1 + (pair - 4) / 4 : 3;
    const int column = pair < 4 ? pair : pair < 12 ? (pair - 4) % 4 : 0;
    const int left = kGridLeft + column * (kTitleWidth + kValueWidth + 15);
    const int top = kGridTop + row * kRowPitch;
    s.push_back(PlaceStep{{"Label4", 2 * pair}, -1, Same(TwipsRect{left, top, kTitleWidth, kCellHeight}), {Same(9.0)}});
    s.push_back(PlaceStep{{"Label4", 2 * pair + 1}, -1,
                          Same(TwipsRect{left + kTitleWidth, top, kValueWidth, kCellHeight}), {Same(9.75)}});
  }
  return w;
}

}  // namespace

const WindowLayout& DailyHistoryLayout() {
  static const WindowLayout layout = Build();
  return layout;
}

}  // namespace kt
