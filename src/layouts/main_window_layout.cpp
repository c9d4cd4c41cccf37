/*
 * Builds the frmMain layout tables for the five display sizes. The normal table disables three
 * menu entries at size 5, hides the run display, parks the romaji cells and sets the window size.
 * It then places the panel, the start label, the romaji and kana cells, the lines, shapes,
 * indicator and labels, and shows the run display again. The compact table reuses the same hiding
 * steps, followed by one computed step that builds a strip under the panel from kPicture1, kBig
 * and kIndicator. PanelTravelFor gives the panel's start top, its limit and its step for the
 * display size that ShownDisplaySize returns.
 */
#include "layouts/main_window_layout.h"

#include "core/shared_state.h"

namespace kt {

namespace {

// The flowing-characters panel and its fifteen characters: the same numbers in the size layouts and
// in the compact strip.
constexpr PerSize<TwipsRect> kPicture1{{{3090, 5415, 7080, 630},
                                        {2925, 5130, 6720, 600},
                                        {2610, 4560, 5970, 525},
                                        {2280, 3990, 5220, 465},
                                        {2115, 3705, 4845, 435}}};
// The fields are pitchX, originX, pitchY and originY, then width and height, so the 15 cells lie
// on one row; at size 4 cell k sits at Left 330 * k + 120, Top 45.
constexpr PerSize<GridGeometry> kBig{{{450, 165, 0, 75, 450, 465},
                                      {420, 150, 0, 60, 420, 450},
                                      {375, 135, 0, 60, 375, 360},
                                      {330, 120, 0, 45, 330, 345},
                                      {300, 105, 0, 45, 300, 315}}};
// lblBig 3 sits 15 twips above the other cells at every size (60 against 75 at size 1).
constexpr PerSize<int> kBigCurrentTop{60, 45, 45, 30, 30};
// The 20 blocks form one row; at size 4 the pitch is 150 and the width 135, which leaves 15 twips
// between blocks.
constexpr PerSize<GridGeometry> kIndicator{{{210, 405, 0, 3495, 180, 210},
                                            {195, 390, 0, 3315, 180, 195},
                                            {165, 345, 0, 2940, 150, 165},
                                            {150, 300, 0, 2580, 135, 150},
                                            {135, 285, 0, 2400, 120, 135}}};
const FontSizes kBigFont{{20, 18, 16, 16, 14}};

// The run clock lifts the panel from its READY top while the top is above the limit.
constexpr PerSize<int> kPanelLimit{4500, 4200, 3735, 3270, 3075};
// PanelTravelFor returns this step together with the limit above.
constexpr PerSize<int> kPanelStep{120, 120, 105, 90, 90};

constexpr int kPark = -3000;  // above the client area

// A braced TwipsRect cannot deduce the header's template Same, so calls such as Same({kKeep,
// kPark, kKeep, kKeep}) resolve to this overload.
PerSize<TwipsRect> Same(TwipsRect r) { return {r, r, r, r, r}; }

std::vector<LayoutStep> PanelSteps() {
  std::vector<LayoutStep> steps;
  steps.push_back(PlaceStep{{"Picture1"}, -1, kPicture1});
  // Fifteen columns for fifteen cells keep every cell on row 0.
  steps.push_back(GridStep{"lblBig", 0, 14, 15, kBig, kBigFont});
  PerSize<TwipsRect> current;
  for (size_t s = 0; s < kSizeCount; ++s) current[s].top = kBigCurrentTop[s];
  // Only Top is given; the other kKeep fields leave lblBig 3 where the grid step just put it.
  steps.push_back(PlaceStep{{"lblBig", 3}, -1, current});
  return steps;
}

// HideAllControls: the run display hidden, the romaji cells parked above the client area.
std::vector<LayoutStep> HideAllSteps() {
  std::vector<LayoutStep> steps;
  steps.push_back(SwitchStep{Prop::Visible, false, MainRunDisplayControls()});
  // Only Top changes, for lblMoji 0..399, so each cell keeps its left and size while parked.
  steps.push_back(PlaceStep{{"lblMoji", 0}, 399, Same({kKeep, kPark, kKeep, kKeep})});
  return steps;
}

WindowLayout BuildMain() {
  WindowLayout w;
  w.window = "frmMain";
  w.sizes = {true, true, true, true, true};
  w.factor = {1.357, 1.286, 1.143, 1, 0.929};
  auto& s = w.steps;

  // Size 5 has no room for the windows without layouts.
  s.push_back(SwitchStep{Prop::Enabled, false, {{"mnuZenrireki"}, {"mnuKidou"}, {"mnuZenkoku"}}, {false, false, false, false, true}});
  for (LayoutStep& step : HideAllSteps()) s.push_back(std::move(step));
  // Each value is the designed 9840 by 5430 times the size's factor (9840 * 1.357 = 13352.88),
  // with 60 extra twips of height at size 3; in compact mode this step is skipped.
  s.push_back(WindowSizeStep{WindowSizeStep::Rule::FromFrame,
                             {13352.88, 12654.24, 11247.12, 9840, 9161.04},
                             {7368.51, 6982.98, 6206.49 + 60, 5430, 5044.47},
                             InMode::Normal});
  for (LayoutStep& step : PanelSteps()) s.push_back(std::move(step));
  s.push_back(PlaceStep{{"Start"},
                        -1,
                        {{{2145, 405, 2295, 555}, {2070, 390, 2175, 525}, {1800, 345, 1935, 465}, {1650, 300, 1695, 405},
                          {1470, 285, 1575, 375}}},
                        {{18, 16, 14, 12, 11}},
                        InMode::Normal});

  s.push_back(PlaceStep{{"lblMoji", 401},
                        -1,
                        {{{5640, 6720, 180, 240}, {5640, 6720, 180, 240}, {5640, 6720, 180, 240}, {5640, 5880, 180, 240},
                          {5640, 5880, 180, 240}}}});
  s.push_back(PlaceStep{{"lblMoji", 400},
                        -1,
                        {{{11565, 3930, 1425, 2640}, {10950, 3720, 1365, 2520}, {9735, 3300, 1200, 2280},
                          {8520, 2895, 1050, 1920}, {7920, 2685, 975, 1800}}}});
  // The 400 romaji cells form 8 rows of 50; at size 4 cell 57 sits at Left 165 * 7 + 270 = 1425,
  // Top 2895 + 240 = 3135. The second font row applies when the romaji font is MS UI Gothic.
  s.push_back(GridStep{"lblMoji",
                       0,
                       399,
                       50,
                       {{{225, 360, 330, 3930, 240, 330},
                         {215, 345, 315, 3720, 225, 315},
                         {190, 315, 285, 3300, 195, 285},
                         {165, 270, 240, 2895, 180, 240},
                         {155, 255, 225, 2685, 165, 225}}},
                       {{16, 16, 14, 12, 11}, {16, 14, 12, 11, 10}}});

  // lblKana 264..280 all share one rect.
  s.push_back(PlaceStep{{"lblKana", 264},
                        280,
                        {{{5160, 7980, 210, 225}, {5160, 7560, 210, 225}, {5160, 6720, 210, 225}, {5160, 5880, 210, 225},
                          {5160, 5880, 210, 225}}}});
  // The 264 kana cells form 6 rows of 44.
  s.push_back(GridStep{"lblKana",
                       0,
                       263,
                       44,
                       {{{285, 405, 330, 1275, 300, 300},
                         {270, 390, 315, 1215, 285, 285},
                         {240, 345, 270, 1080, 240, 255},
                         {210, 300, 240, 945, 225, 225},
                         {195, 285, 225, 885, 195, 210}}},
                       {{16, 14, 12, 11, 10}}});

  // pitchX 0 and one column stack Label1 0..5 down the rows, with the same origin and row pitch as
  // the kana grid.
  s.push_back(GridStep{"Label1",
                       0,
                       5,
                       1,
                       {{{0, 405, 330, 1275, 12585, 300},
                         {0, 390, 315, 1215, 11925, 285},
                         {0, 345, 270, 1080, 10590, 240},
                         {0, 300, 240, 945, 9270, 225},
                         {0, 285, 225, 885, 8610, 210}}}});
  s.push_back(LineStep{{"Line1", 0},
                       {{{375, 1230, 12975, 1230}, {360, 1155, 12300, 1155}, {330, 1035, 10920, 1035},
                         {285, 900, 9550, 900}, {270, 840, 8880, 840}}}});
  s.push_back(LineStep{{"Line1", 1},
                       {{{375, 3255, 12975, 3255}, {360, 3105, 12300, 3105}, {330, 2700, 10920, 2700},
                         {285, 2400, 9550, 2400}, {270, 2235, 8880, 2235}}}});
  s.push_back(PlaceStep{{"Shape1", 0},
                        -1,
                        {{{360, 1275, 60, 1950}, {345, 1215, 60, 1860}, {315, 1080, 45, 1650}, {270, 945, 45, 1440},
                          {255, 885, 45, 1335}}}});
  s.push_back(PlaceStep{{"Shape1", 1},
                        -1,
                        {{{12945, 1275, 60, 1950}, {12270, 1215, 60, 1845}, {10905, 1080, 45, 1650}, {9540, 945, 45, 1440},
                          {8865, 885, 45, 1335}}}});
  s.push_back(PlaceStep{{"Shape2", 0},
                        -1,
                        {{{360, 1245, 12645, 60}, {345, 1170, 11985, 60}, {315, 1050, 10635, 45}, {270, 915, 9315, 45},
                          {255, 855, 8655, 45}}}});
  s.push_back(PlaceStep{{"Shape2", 1},
                        -1,
                        {{{360, 3210, 12645, 60}, {345, 3060, 11985, 60}, {315, 2670, 10635, 45}, {270, 2370, 9315, 45},
                          {255, 2205, 8655, 45}}}});
  s.push_back(GridStep{"Indicator", 0, 19, 20, kIndicator});

  // Every label applies in both modes; only centred labels read the width back.
  auto label = [&](std::string_view name, PerSize<TwipsRect> rect, FontSizes font = {}, bool centred = false) {
    s.push_back(PlaceStep{{name}, -1, rect, font, InMode::Any, centred});
  };
  label("Label2",
        {{{10215, 495, 780, 330}, {9690, 480, 735, 315}, {8610, 435, 645, 270}, {7530, 375, 570, 240}, {6990, 345, 525, 225}}},
        {{18, 16, 14, 12, 11}});
  label("Label3",
        {{{570, 420, 990, 495}, {540, 405, 945, 465}, {480, 360, 840, 405}, {420, 315, 735, 360}, {390, 300, 690, 330}}},
        {{22, 20, 18, 16, 14}});
  label("Label4",
        {{{10635, 7005, 2640, 270}, {9900, 6630, 2550, 255}, {8655, 5955, 2250, 225}, {7500, 5160, 1965, 195},
          {7140, 4800, 1830, 180}}},
        {{12, 12, 11, 10, 9}});
  label("Label5", {{{0, 0, 13470, 45}, {0, 0, 12765, 45}, {0, 0, 11355, 45}, {0, 0, 10125, 45}, {0, 0, 9225, 45}}});
  label("Label6",
        {{{0, 6840, 13470, 45}, {0, 6480, 12765, 45}, {0, 5820, 11355, 45}, {0, 5040, 10005, 45}, {0, 4680, 9225, 45}}});
  // Label7 is centred from the Width set by the window-size step: at size 4, (9840 - 2850) / 2 =
  // 3495. When that step is skipped, the context's current width is used instead.
  label("Label7",
        {{{0, 495, 4200, 345}, {0, 495, 3810, 315}, {0, 450, 3540, 270}, {0, 390, 2850, 240}, {0, 360, 2850, 225}}},
        {{18, 16, 14, 12, 11}}, true);
  label("Label8",
        {{{6675, 3465, 2790, 345}, {6330, 3285, 2640, 330}, {5625, 2910, 2355, 285}, {4920, 2550, 2055, 255},
          {4575, 2370, 1905, 240}}},
        {{14, 12, 11, 10, 9}});
  label("Label9",
        {{{5370, 3465, 4260, 345}, {5100, 3285, 4035, 330}, {4530, 2910, 3585, 285}, {3960, 2550, 3135, 255},
          {3675, 2370, 2910, 240}}},
        {{14, 12, 11, 10, 9}});
  label("Label10",
        {{{11190, 3435, 570, 330}, {10605, 3255, 540, 315}, {9435, 2895, 480, 270}, {8250, 2535, 420, 240},
          {7665, 2355, 390, 225}}},
        {{16, 14, 12, 10, 10}});
  label("Label12",
        {{{10455, 3465, 750, 330}, {9915, 3285, 720, 315}, {8820, 2910, 630, 270}, {7710, 2550, 555, 240},
          {7170, 2370, 510, 225}}},
        {{14, 12, 11, 10, 10}});
  label("Label13",
        {{{11880, 3465, 615, 330}, {11265, 3285, 585, 315}, {10020, 2910, 510, 270}, {8760, 2550, 450, 240},
          {8100, 2370, 510, 225}}},
        {{14, 12, 11, 10, 10}});
  label("lblMissNo",
        {{{12375, 3435, 525, 330}, {11730, 3255, 495, 315}, {10425, 2895, 450, 270}, {9120, 2530, 390, 240},
          {8475, 2355, 360, 225}}},
        {{16, 14, 12, 11, 10}});
  label("KeikaTime",
        {{{11235, 420, 1560, 495}, {10650, 405, 1485, 465}, {9465, 360, 1320, 405}, {8280, 315, 1155, 360},
          {7695, 300, 1080, 330}}},
        {{22, 20, 18, 16, 14}});

  s.push_back(GridStep{"LapTime",
                       0,
                       7,
                       1,
                       {{{0, 12015, 330, 3930, 990, 330},
                         {0, 11385, 315, 3720, 945, 315},
                         {0, 10110, 285, 3315, 840, 285},
                         {0, 8850, 240, 2895, 735, 240},
                         {0, 8205, 225, 2685, 690, 225}}},
                       {{12, 11, 10, 9, 8}}});
  // Placed last, this re-shows everything the opening hide step hid, after every control has its
  // size geometry.
  s.push_back(SwitchStep{Prop::Visible, true, MainRunDisplayControls()});
  return w;
}

// The compact strip's own numbers per size: the boxes under the panel and their fonts.
struct CompactRow {
  int boxWidth;
  int boxHeight;
  // This offset places lblBack's left edge ahead of lblBig 3.
  int boxOffset;  // the romaji box starts this far left of the current character
  double timeFont;
  double readyFont;
};
constexpr PerSize<CompactRow> kCompact{{{1020, 390, 240, 16, 10},
                                        {1005, 375, 225, 16, 10},
                                        {900, 345, 195, 14, 9},
                                        {825, 300, 180, 12, 8},
                                        {750, 285, 165, 11, 8}}};

// The strip uses one value for both its left and top margin.
constexpr int kMargin = kCompactPanelTop;  // the strip's left and top margin

// The strip writes every value directly rather than through steps. It repeats the lblBig grid
// formula from kBig so that the panel matches the size layouts.
void LayOutCompactStrip(int size, const LayoutContext& context, LayoutOutput& out) {
  const size_t s = size_t(size - 1);
  const CompactRow& row = kCompact[s];
  const TwipsRect& panel = kPicture1[s];
  const ControlId keika{"KeikaTime"}, back{"lblBack"}, start{"Start"};

  out.Set({"Picture1"}, Prop::Left, kMargin);
  out.Set({"Picture1"}, Prop::Top, kMargin);
  out.Set({"Picture1"}, Prop::Visible, 1);
  out.Set(keika, Prop::Left, kMargin);
  out.Set(keika, Prop::Visible, 1);

  out.Set({"Picture1"}, Prop::Width, panel.width);
  out.Set({"Picture1"}, Prop::Height, panel.height);
  const GridGeometry& big = kBig[s];
  for (int i = 0; i < 15; ++i) {
    const ControlId id{"lblBig", i};
    out.Set(id, Prop::Left, big.pitchX * i + big.originX);
    out.Set(id, Prop::Top, big.originY);
    out.Set(id, Prop::Width, big.width);
    out.Set(id, Prop::Height, big.height);
    out.Set(id, Prop::FontSize, kBigFont.points[s]);
  }
  out.Set({"lblBig", 3}, Prop::Top, kBigCurrentTop[s]);
  // At size 4 the boxes start 465 + 120 = 585 twips below the margin.
  const int boxTop = kMargin + panel.height + 120;
  out.Set(keika, Prop::Top, boxTop);
  out.Set(keika, Prop::FontSize, row.timeFont);
  out.Set(start, Prop::FontSize, row.readyFont);
  // At size 4 lblBack's Left is the margin + 330 * 3 + 120 - 180, that is the margin + 930.
  out.Set(back, Prop::Left, kMargin + big.pitchX * 3 + big.originX - row.boxOffset);
  out.Set(back, Prop::Width, row.boxWidth);
  out.Set(back, Prop::Height, row.boxHeight);

  out.Set(keika, Prop::Width, row.boxWidth);
  out.Set(keika, Prop::Height, row.boxHeight);
  out.Set(back, Prop::Top, boxTop);

  // The indicator keeps the blocks' size that the size layout gave them.
  const double w = kIndicator[s].width;
  const double h = kIndicator[s].height;
  // The 20 blocks end at the panel's right edge; at size 4 the row starts at the margin + 5220 -
  // 150 * 20, that is the margin + 2220.
  double left = kMargin + panel.width - (w + 15) * 20;
  for (int i = 0; i < 20; ++i) {
    const ControlId id{"Indicator", i};
    // The blocks' bottoms line up with the boxes' bottoms.
    out.Set(id, Prop::Top, boxTop + row.boxHeight - h);
    out.Set(id, Prop::Left, left);
    out.Set(id, Prop::Visible, 1);
    left += w + 15;
  }
  const double markWidth = 2 * w + 15;
  // This reads back Indicator 4's Left, written by the loop above, so it must come after that
  // loop. Each mark spans two blocks and their gap: 2 * 135 + 15 = 285 at size 4.
  double markLeft = out.Get({"Indicator", 4}, Prop::Left, 0);
  for (int k = 0; k < 8; ++k) {
    const ControlId id{"speSuii", k};
    out.Set(id, Prop::Top, boxTop);
    out.Set(id, Prop::Width, markWidth);
    out.Set(id, Prop::Height, 90);
    out.Set(id, Prop::Left, markLeft);
    out.Set(id, Prop::Visible, 1);
    markLeft += markWidth + 15;
  }
  out.Set(back, Prop::Visible, 1);
  // The window is 270 twips wider than the panel.
  out.Set({}, Prop::Width, panel.width + 270);
  out.Set(start, Prop::Width, row.boxWidth);
  out.Set(start, Prop::Top, boxTop);
  out.Set(start, Prop::Height, row.boxHeight);
  out.Set(start, Prop::Left, kMargin);
  // FrameHeight was measured with the menu bar, which the strip has not: 270 twips stand for it.
  out.Set({}, Prop::Height, context.frameHeight - 270 + boxTop + row.boxHeight + 60);
}

WindowLayout BuildCompact() {
  WindowLayout w;
  w.window = "frmMain";
  w.sizes = {true, true, true, true, true};
  // Calling MainWindowLayout builds the normal table first if it is not built yet, and both tables
  // share its factors.
  w.factor = MainWindowLayout().factor;
  for (LayoutStep& step : HideAllSteps()) w.steps.push_back(std::move(step));
  w.steps.push_back(ComputeStep{LayOutCompactStrip});
  return w;
}

}  // namespace

// The normal table uses this one list both to hide the run display and to show it again.
const std::vector<ControlRange>& MainRunDisplayControls() {
  static const std::vector<ControlRange> controls{
      {"lblMoji", 0, 399}, {"lblKana", 0, 280}, {"Label1", 0, 5},   {"Line1", 0, 1},    {"Shape1", 0, 1},
      {"Shape2", 0, 1},    {"Indicator", 0, 19}, {"Label2"},        {"Label3"},         {"Label4"},
      {"Label5"},          {"Label6"},           {"Label7"},        {"Label8"},         {"Label10"},
      {"Label12"},         {"Label13"},          {"lblMissNo"},     {"KeikaTime"}};
  return controls;
}

const WindowLayout& MainWindowLayout() {
  static const WindowLayout layout = BuildMain();
  return layout;
}

const WindowLayout& MainCompactLayout() {
  static const WindowLayout layout = BuildCompact();
  return layout;
}

PanelTravel PanelTravelFor(int displaySize) {
  const size_t s = size_t(ShownDisplaySize(displaySize) - 1);
  // The panel's designed top is where its travel starts.
  return {kPicture1[s].top, kPanelLimit[s], kPanelStep[s]};
}

}  // namespace kt
