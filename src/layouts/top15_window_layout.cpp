/*
 * Builds the top-15 window's placements at the five display sizes and exposes the row pitch,
 * origin and level offset that the window's row drawing needs. The title and lower-block controls
 * are scaled from their designed rects by kControlFactor and snapped to the 15-twip grid. The
 * column band, row cells and lower list read hand-listed per-size tables instead. Build adds the
 * designed controls first, then the headers, the column boxes, the fifteen-row cell grids and the
 * ten-entry list, all into the one WindowLayout that Top15WindowLayout returns. The cell grids and
 * RankRowPitch/RankRowOrigin read the same kPitch and kOrigin tables, so drawn rows and placed
 * cells line up.
 */
#include "layouts/top15_window_layout.h"

#include <cmath>

#include "core/shared_state.h"

namespace kt {
namespace {

// Index of a display size in the per-size tables; the designed size for one outside 1..5.
size_t At(int displaySize) { return size_t(ShownDisplaySize(displaySize) - 1); }

constexpr int kTop15Rows = 15;
constexpr std::string_view kLapCellNames[] = {"lblLap1", "lblLap2", "lblLap3", "lblLap4",
                                              "lblLap5", "lblLap6", "lblLap7", "lblLap8"};

constexpr PerSize<int> kPitch{300, 285, 255, 225, 210};
constexpr PerSize<int> kOrigin{45, 45, 30, 0, 15};
constexpr PerSize<int> kLevelOffset{30, 15, 15, 0, 0};

// Ratio of each size to the designed size 4. Scaled applies it to the designed controls and to the
// headers that are not lap headers.
constexpr PerSize<double> kControlFactor{1.357, 1.286, 1.143, 1, 0.929};

// Font points by designed size; size 4 keeps the designed one.
enum FontClass { kNone = -1, k9, k975, k1125, kLarge };
// Rows are indexed by FontClass starting with k9, and columns by size. Font returns an empty
// FontSizes for kNone instead of indexing this table with -1.
const FontSizes kFontPoints[] = {
    {{12, 11, 10, 0, 8}}, {{14, 12, 11, 0, 9}}, {{16, 14, 12, 0, 10}}, {{18, 16, 14, 0, 11}},
};

// The controls that follow the rule: designed value x factor on the 15-twip grid. The lower
// block stands higher than the rule at size 1.
struct Designed {
  ControlId control;
  TwipsRect rect;  // width and height kKeep: the label fits itself to its caption
  FontClass font;
  // This is subtracted after scaling. For Label1(1) at size 1, 4530 x 1.357 = 6147.21 snaps to
  // 6150, and raising it by 30 gives 6120. Sizes left out of the initializer default to 0.
  PerSize<int> raise{};  // twips above the rule, by size
};

// clang-format off
const Designed kDesigned[] = {
    // The title block.
    {{"Label3"},     {270, 60, 9300, 75},    k9},
    {{"Label1", 0},  {270, 165, 9300, 435},  kLarge},
    {{"Label4", 0},  {450, 225, 2805, 330},  kLarge},
    {{"Label5", 0},  {3420, 285, 3000, 255}, k1125},
    {{"Label13"},    {8580, 285, kKeep, kKeep}, k9},
    {{"Command2"},   {9030, 240, 390, 300},  kNone},
    // The lower block.
    {{"Label1", 1},  {270, 4530, 8100, 330}, kLarge, {30}},
    // At size 3 the rule ends the title on its band's lower line, and the stand-in font's
    // descenders sat on it: 30 twips higher keeps a pixel between them.
    {{"Label4", 1},  {420, 4575, 2160, 270}, kLarge, {30, 0, 30}},
    {{"Label5", 1},  {2640, 4605, kKeep, kKeep}, k975, {30}},
    {{"Label14"},    {5220, 4605, kKeep, kKeep}, k9, {30}},
    {{"Command3"},   {5640, 4575, 390, 255}, kNone, {30}},
    {{"Label15"},    {6420, 4605, kKeep, kKeep}, k9, {30}},
    {{"Command4"},   {6840, 4575, 390, 255}, kNone, {30}},
    {{"Label7"},     {270, 5505, 9300, 60},  k9, {30}},
    {{"Frame1"},     {8475, 4470, 1095, 480}, k9, {30}},
    {{"Label12"},    {60, 120, 975, 300},    kLarge},
    {{"Command1"},   {8475, 5040, 1095, 375}, k9, {45}},
};
// clang-format on

// The headers other than the laps', by the rule: "Rk", "Name etc.", "Time", "Lv", then "Ms", "Date".
constexpr int kHeaderLeft[] = {375, 1170, 2700, 3495};
constexpr int kMissHeaderLeft = 8220;
constexpr int kDateHeaderLeft = 8820;
constexpr PerSize<int> kHeaderTop{930, 885, 795, 690, 645};
constexpr PerSize<int> kLapHeaderLeft{5520, 5235, 4665, 4065, 3795};

// The column band.
struct Span {
  int left, width;
};
// These are the per-size column boxes of the ranking table, and all of them share one top and
// height. The eighth lap box ends exactly where the miss box starts: at size 4, 3810 + 7 x 540 +
// 555 = 8145, and at size 1, 5175 + 7 x 735 + 750 = 11070.
struct BandSize {
  Span rank, name, time, level;
  int lapLeft, lapWidth, lapPitch;  // lap k at lapLeft + k x lapPitch; the boxes overlap
  Span miss, date;
  int top, height;
};
// clang-format off
constexpr PerSize<BandSize> kBand{{
    {{360, 570}, {930, 2385}, {3315, 1305}, {4620, 555}, 5175, 750, 735, {11070, 555}, {11625, 1350}, 1200, 4695},
    {{345, 540}, {885, 2265}, {3150, 1230}, {4380, 525}, 4905, 720, 690, {10455, 525}, {10980, 1320}, 1140, 4455},
    {{315, 480}, {795, 2010}, {2805, 1095}, {3900, 465}, 4365, 630, 615, {9300, 480},  {9780, 1170},  1005, 3960},
    {{270, 420}, {690, 1755}, {2445, 960},  {3405, 405}, 3810, 555, 540, {8145, 405},  {8550, 1020},  885,  3465},
    {{255, 390}, {645, 1635}, {2280, 885},  {3165, 375}, 3540, 510, 495, {7515, 405},  {7920, 975},   825,  3225},
}};
// clang-format on

// The row cells: Left, Width, Height, and the origin of row 0 where it is not RankRowOrigin.
struct CellSize {
  int left, width, height;
};
struct CellColumn {
  std::string_view name;
  int count;  // arrays: lblLap1..lblLap8 share one entry
  PerSize<CellSize> size;
  // This is the top of row 0 inside the column box. The lblName and lblLebel entries start lower
  // than kOrigin at some of sizes 1 to 3.
  PerSize<int> origin;
};
// clang-format off
const CellColumn kCells[] = {
    {"lblJuni",  1, {{{105, 345, 300}, {90, 330, 285}, {90, 285, 255}, {75, 255, 225}, {75, 240, 210}}}, kOrigin},
    {"lblName",  1, {{{105, 2520, 300}, {105, 2385, 285}, {90, 2130, 255}, {75, 1860, 225}, {75, 1725, 210}}}, {60, 45, 45, 0, 15}},
    {"lblTime",  1, {{{105, 1035, 270}, {90, 990, 255}, {90, 870, 225}, {75, 765, 195}, {75, 705, 180}}}, kOrigin},
    {"lblLebel", 1, {{{45, 420, 270}, {45, 405, 255}, {30, 360, 225}, {30, 315, 195}, {30, 300, 180}}}, {75, 60, 45, 0, 15}},
    {"lblLap",   8, {{{105, 555, 300}, {90, 525, 285}, {90, 465, 255}, {75, 405, 225}, {75, 375, 210}}}, kOrigin},
    {"lblMiss",  1, {{{105, 330, 300}, {90, 315, 285}, {90, 270, 255}, {75, 240, 225}, {75, 225, 210}}}, kOrigin},
    {"lblDate",  1, {{{120, 1215, 270}, {120, 1155, 255}, {165, 1035, 225}, {90, 900, 195}, {90, 840, 180}}}, kOrigin},
};
// clang-format on

// The lower list row and "Possible".
struct ListSize {
  int pitch, boxLeft, boxTop, boxHeight;
  int valueLeft, valueTop, valueWidth, valueHeight;
  // Rank captions 1..8 stand at k x pitch + rankLeft, while captions 0 and 9 take rank0Left and
  // rank9Left.
  int rankLeft, rank0Left, rank9Left, rankTop, rankWidth, rankHeight;
  Span possibleCaption, possibleBox, possibleValue, levelBox, levelValue;
  int levelValueTop;
};
// clang-format off
constexpr PerSize<ListSize> kList{{
    {930, 360, 6885, 450, 420, 6990, 840, 270, 780, 810, 9105, 6615, 165, 240,
     {10095, 870}, {9690, 1155}, {9795, 990}, {10845, 510}, {10935, 345}, 6990},
    {885, 345, 6555, 420, 435, 6645, 735, 255, 765, 795, 8685, 6300, 150, 225,
     {9570, 825}, {9210, 1065}, {9285, 945}, {10275, 480}, {10365, 330}, 6660},
    {795, 315, 5835, 375, 390, 5910, 675, 225, 690, 720, 7785, 5610, 135, 210,
     {8505, 735}, {8265, 915}, {8280, 855}, {9165, 405}, {9240, 285}, 5910},
    {690, 270, 5100, 330, 345, 5175, 585, 195, 600, 615, 6780, 4890, 120, 180,
     {7440, 645}, {7200, 795}, {7215, 735}, {7995, 375}, {8055, 255}, 5175},
    {645, 255, 4740, 300, 315, 4815, 525, 180, 570, 600, 6330, 4560, 105, 165,
     {6915, 600}, {6720, 705}, {6705, 690}, {7425, 345}, {7485, 240}, 4815},
}};
// clang-format on

int Scaled(int designed, double factor) {
  // kKeep has to pass through untouched, because scaling it would turn the keep marker into an
  // ordinary size. Other values snap like the miss header: 8220 at size 1 is 11154.54, /15 =
  // 743.6, which rounds to 744 and gives 11160.
  if (designed == kKeep) return kKeep;
  return int(std::lround(designed * factor / 15.0)) * 15;
}

// Builds a PerSize table by calling f with each size index 0..kSizeCount-1. The element type is
// whatever f returns for index 0.
template <class F>
auto EachSize(F f) {
  PerSize<decltype(f(0))> out{};
  for (size_t s = 0; s < kSizeCount; ++s) out[s] = f(s);
  return out;
}

FontSizes Font(FontClass c) { return c == kNone ? FontSizes{} : kFontPoints[c]; }

void AddBand(WindowLayout& w) {
  // Adds one PlaceStep whose rect, at each size, takes left and width from the chosen span and the
  // band's shared top and height. EachSize runs span before box returns, so the reference captures
  // are used only during the call.
  auto box = [&](ControlId id, auto span) {
    w.steps.push_back(PlaceStep{id, -1, EachSize([&](size_t s) {
                                  const BandSize& b = kBand[s];
                                  const Span sp = span(b);
                                  return TwipsRect{sp.left, b.top, sp.width, b.height};
                                })});
  };
  box({"Picture2"}, [](const BandSize& b) { return b.rank; });
  box({"Display1"}, [](const BandSize& b) { return b.name; });
  box({"Display2"}, [](const BandSize& b) { return b.time; });
  box({"GradeTable"}, [](const BandSize& b) { return b.level; });
  for (int k = 0; k < 8; ++k)
    box({"Lap", k}, [k](const BandSize& b) { return Span{b.lapLeft + k * b.lapPitch, b.lapWidth}; });
  box({"Miss"}, [](const BandSize& b) { return b.miss; });
  box({"Picture3"}, [](const BandSize& b) { return b.date; });
}

void AddCells(WindowLayout& w) {
  for (const CellColumn& column : kCells) {
    for (int c = 1; c <= column.count; ++c) {
      // The lap column expands into eight grids named lblLap1..lblLap8, one per lap. Every other
      // column is a single grid under its own name.
      const std::string_view name = column.count == 1 ? column.name : std::string_view(kLapCellNames[c - 1]);
      // Each grid covers row indexes 0..14, stepping down by kPitch from the column's origin. At
      // size 4, row 14 sits at 14 x 225 = 3150 and ends at 3375, inside the 3465-twip column box.
      w.steps.push_back(GridStep{name, 0, kTop15Rows - 1, 1, EachSize([&](size_t s) {
                                   const CellSize& cell = column.size[s];
                                   return GridGeometry{0, cell.left, kPitch[s], column.origin[s], cell.width, cell.height};
                                 }),
                                 Font(k1125)});
    }
  }
}

void AddHeaders(WindowLayout& w) {
  // Label6 indexes 4..11 are the lap headers. Their zero entries here are never read, because the
  // lap branch below places those headers.
  const int lefts[] = {kHeaderLeft[0], kHeaderLeft[1], kHeaderLeft[2], kHeaderLeft[3], 0, 0, 0, 0, 0, 0, 0, 0,
                       kMissHeaderLeft, kDateHeaderLeft};
  for (int n = 0; n < 14; ++n) {
    w.steps.push_back(PlaceStep{{"Label6", n}, -1, EachSize([&](size_t s) {
                                  const bool lap = n >= 4 && n <= 11;
                                  // Lap headers follow the lap boxes' pitch from kLapHeaderLeft
                                  // instead of being scaled. At size 4, header 6 is at 2 x 540 +
                                  // 4065 = 5145.
                                  const int left = lap ? (n - 4) * kBand[s].lapPitch + kLapHeaderLeft[s]
                                                       : Scaled(lefts[n], kControlFactor[s]);
                                  return TwipsRect{left, kHeaderTop[s], kKeep, kKeep};
                                }),
                                Font(k9)});
  }
}

void AddList(WindowLayout& w) {
  // The lower list's boxes and values both step right by the list pitch across indexes 0..9. The
  // box grid makes each box exactly one pitch wide, so neighbouring boxes touch.
  w.steps.push_back(GridStep{"lblLap", 0, 9, 10, EachSize([](size_t s) {
                               const ListSize& l = kList[s];
                               return GridGeometry{l.pitch, l.boxLeft, 0, l.boxTop, l.pitch, l.boxHeight};
                             }),
                             Font(k975)});
  w.steps.push_back(GridStep{"lblLap10", 0, 9, 10, EachSize([](size_t s) {
                               const ListSize& l = kList[s];
                               return GridGeometry{l.pitch, l.valueLeft, 0, l.valueTop, l.valueWidth, l.valueHeight};
                             }),
                             Font(k975)});
  for (int k = 0; k <= 10; ++k) {
    w.steps.push_back(PlaceStep{{"Label2", k}, -1, EachSize([k](size_t s) {
                                  const ListSize& l = kList[s];
                                  // Index 10 is the Possible caption: it uses the rank row's top
                                  // and height but has its own left and width.
                                  if (k == 10)
                                    return TwipsRect{l.possibleCaption.left, l.rankTop, l.possibleCaption.width, l.rankHeight};
                                  // The two end captions have their own lefts and the rest follow
                                  // the pitch. For example, caption 3 at size 4 is at 3 x 690 +
                                  // 600 = 2670.
                                  const int left = k == 0 ? l.rank0Left : k == 9 ? l.rank9Left : k * l.pitch + l.rankLeft;
                                  return TwipsRect{left, l.rankTop, l.rankWidth, l.rankHeight};
                                }),
                                Font(k9)});
  }
  auto place = [&](ControlId id, FontClass font, auto rect) {
    w.steps.push_back(PlaceStep{id, -1, EachSize([&](size_t s) { return rect(kList[s]); }), Font(font)});
  };
  place({"Label8"}, k975, [](const ListSize& l) {
    return TwipsRect{l.possibleBox.left, l.boxTop, l.possibleBox.width, l.boxHeight};
  });
  place({"Label10"}, k975, [](const ListSize& l) {
    return TwipsRect{l.possibleValue.left, l.valueTop, l.possibleValue.width, l.valueHeight};
  });
  place({"Label9"}, k9, [](const ListSize& l) {
    return TwipsRect{l.levelBox.left, l.boxTop, l.levelBox.width, l.boxHeight};
  });
  place({"Label11"}, k975, [](const ListSize& l) {
    return TwipsRect{l.levelValue.left, l.levelValueTop, l.levelValue.width, l.valueHeight};
  });
}

WindowLayout Build() {
  WindowLayout w;
  w.window = "FormT";
  w.sizes = {true, true, true, true, true};
  w.factor = kControlFactor;
  // The window size is listed directly rather than taken from kControlFactor. At size 3 the height
  // is 60 twips more than 5430 x 1.143.
  w.steps.push_back(WindowSizeStep{WindowSizeStep::Rule::FromFrame,
                                   {9840 * 1.357, 9840 * 1.286, 9840 * 1.143, 9840, 9840 * 0.931},
                                   {5430 * 1.357, 5430 * 1.286, 5430 * 1.143 + 60, 5430, 5430 * 0.929}});
  for (const Designed& c : kDesigned) {
    // Each designed rect is scaled at each size and then raised. kKeep widths and heights stay
    // kKeep through Scaled.
    w.steps.push_back(PlaceStep{c.control, -1, EachSize([&](size_t s) {
                                  const double f = kControlFactor[s];
                                  const TwipsRect& r = c.rect;
                                  return TwipsRect{Scaled(r.left, f), Scaled(r.top, f) - c.raise[s], Scaled(r.width, f),
                                                   Scaled(r.height, f)};
                                }),
                                Font(c.font)});
  }
  AddHeaders(w);
  AddBand(w);
  AddCells(w);
  AddList(w);
  return w;
}

}  // namespace

const WindowLayout& Top15WindowLayout() {
  static const WindowLayout layout = Build();
  return layout;
}

// These read the same tables as the cell grids, so a size outside 1..5 answers with size 4's
// values: 225, 0 and 0.
int RankRowPitch(int displaySize) { return kPitch[At(displaySize)]; }
int RankRowOrigin(int displaySize) { return kOrigin[At(displaySize)]; }
int LevelFontOffset(int displaySize) { return kLevelOffset[At(displaySize)]; }

}  // namespace kt
