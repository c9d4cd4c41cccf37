/*
 * Builds the WindowLayout tables of frmMiss, frmKeikaTime, frmIndicator, frmNigaSettei and
 * frmSetting, each once, on its first request. Most controls get one PlaceStep whose five
 * rectangles come from a designed rectangle run through Rule with the dialog's per-size factor.
 * Where one size must differ, a later step for the same control lists only that size, with empty
 * entries or kKeep fields elsewhere. The four small dialogs end with a WindowSizeStep built from
 * their designed client. frmSetting places its top frame row, option buttons, case group and notes
 * from per-size tables set by hand, and adds no window size step.
 */
#include "layouts/option_dialog_layouts.h"

#include <cmath>

namespace kt {

namespace {

// This shares kKeep's value, so Rule passes these width and height fields through unchanged at
// every size.
constexpr int kAuto = kKeep;  // a label sized to its text

// Designed value x factor, to the nearest multiple of 15 twips.
int Rule(int designed, double factor) {
  // kKeep is a marker, not a measure. Scaling it would give the auto-sized labels a scaled number
  // in place of their kAuto fields.
  if (designed == kKeep) return kKeep;
  // The value is rounded to the nearest count of 15-twip steps and multiplied back. For example,
  // 240 at 1.357 is 325.68, which is 21.7 steps, so it becomes 22 steps or 330. At factor 1, a
  // value already on the grid comes back unchanged (for example, 4095 is 273 steps).
  return int(std::lround(designed * factor / 15.0)) * 15;
}

// One control's designed rectangle, which AddByRule scales to all five sizes.
struct Designed {
  ControlId control;
  TwipsRect rect;
  bool font = true;  // takes the dialog's font size at sizes 1, 2, 3 and 5
};

// One step per control: the rule at every size (the designed value at size 4).
void AddByRule(WindowLayout& w, const std::vector<Designed>& controls, const FontSizes& font) {
  for (const Designed& d : controls) {
    PlaceStep step;
    step.control = d.control;
    // w.factor must be set first, as SmallDialog does before every call here. Each of the four
    // fields is rounded on its own, not derived from the others.
    for (int s = 0; s < kSizeCount; ++s) {
      const double f = w.factor[size_t(s)];
      step.rect[size_t(s)] = {Rule(d.rect.left, f), Rule(d.rect.top, f), Rule(d.rect.width, f), Rule(d.rect.height, f)};
    }
    // A control marked font false gets no font in its step at any size.
    if (d.font) step.font = font;
    w.steps.push_back(step);
  }
}

// The window: the designed client scaled by the factor.
void AddWindowSize(WindowLayout& w, DesignedClient client) {
  // All five entries hold the same unscaled designed client under FactorRule, whereas the
  // PlaceStep rectangles above are scaled here.
  WindowSizeStep size{WindowSizeStep::Rule::FactorRule};
  size.width.fill(client.width);
  size.height.fill(client.height);
  w.steps.push_back(size);
}

// One entry per size; the 0 sits at size 4, where the designed fonts stay.
const FontSizes kDialogFont{{12, 11, 10, 0, 8}};
// The designed size shared by every Command1 and Command2 in these dialogs, 975 x 375 twips.
constexpr int kButtonW = 975, kButtonH = 375;

WindowLayout SmallDialog(std::string_view name, PerSize<double> factor) {
  WindowLayout w;
  w.window = name;
  // All five display sizes are enabled.
  w.sizes = {true, true, true, true, true};
  w.factor = factor;
  return w;
}

WindowLayout BuildMiss() {
  WindowLayout w = SmallDialog("frmMiss", {1.357, 1.287, 1.141, 1, 0.933});
  // At size 5 the rule gives Check1 a width of 3480 (3735 x 0.933 = 3484.8, which is 232 steps).
  // The step pushed after this call lists 3690 for that size alone, with empty entries for sizes 1
  // to 4.
  AddByRule(w,
            {{{"Frame1"}, {240, 240, 4095, 1215}},
             {{"Label2"}, {360, 360, kAuto, kAuto}},
             {{"Label3"}, {360, 750, 2175, 180}},
             {{"Text1"}, {2760, 690, 735, 270}},
             {{"Label4"}, {3600, 750, kAuto, kAuto}},
             {{"Check1"}, {240, 1650, 3735, 255}},
             {{"Command1"}, {2040, 2040, kButtonW, kButtonH}},
             {{"Command2"}, {3240, 2040, kButtonW, kButtonH}}},
            kDialogFont);
  // The check box keeps its width at the smallest size.
  w.steps.push_back(PlaceStep{{"Check1"}, -1, {{{}, {}, {}, {}, {kKeep, kKeep, 3690, kKeep}}}});
  // This is pushed after every PlaceStep of the dialog.
  AddWindowSize(w, kMissDialogClient);
  return w;
}

WindowLayout BuildElapsed() {
  WindowLayout w = SmallDialog("frmKeikaTime", {1.355, 1.285, 1.138, 1, 0.925});
  std::vector<Designed> controls;
  const char* frames[] = {"Frame1", "Frame2", "Frame3"};
  const char* pairs[] = {"Option1", "Option2", "Option3"};
  // Frame k stands at top 240 + 840k, which gives 240, 1080 and 1920. Each Option array has
  // elements 0 and 1 at the same place, 240 and 1680 across at top 300, in all three frames.
  for (int k = 0; k < 3; ++k) {
    controls.push_back({{frames[k]}, {240, 240 + 840 * k, 3105, 660}});
    controls.push_back({{pairs[k], 0}, {240, 300, 1200, 180}});
    controls.push_back({{pairs[k], 1}, {1680, 300, 1200, 180}});
  }
  controls.push_back({{"Command1"}, {1080, 2790, kButtonW, kButtonH}});
  controls.push_back({{"Command2"}, {2280, 2790, kButtonW, kButtonH}});
  AddByRule(w, controls, kDialogFont);
  AddWindowSize(w, kElapsedDialogClient);
  return w;
}

WindowLayout BuildIndicator() {
  WindowLayout w = SmallDialog("frmIndicator", {1.351, 1.29, 1.14, 1, 0.929});
  // At size 1 the rule puts Label1 and Label2 at left 390 (285 x 1.351 = 385.0, which is 26 steps)
  // with width 5415. The later step lists 360 and 5520 for them.
  AddByRule(w,
            {{{"Label1"}, {285, 240, 4005, 540}},
             {{"Label2"}, {285, 840, 4005, 375}},
             {{"Frame1"}, {240, 1320, 4095, 2535}, false},  // no caption, no font of its own
             {{"Label3"}, {360, 360, 3495, 375}},
             {{"Label4"}, {360, 960, kAuto, kAuto}},
             {{"Text1"}, {2700, 915, 735, 270}},
             {{"Label6"}, {3600, 960, kAuto, kAuto}},
             {{"Label8", 0}, {1920, 1290, kAuto, kAuto}},
             {{"Label5"}, {360, 1740, kAuto, kAuto}},
             {{"Text2"}, {2700, 1695, 735, 270}},
             {{"Label7"}, {3600, 1740, kAuto, kAuto}},
             {{"Label8", 1}, {1920, 2070, kAuto, kAuto}},
             {{"Command1"}, {2040, 4080, kButtonW, kButtonH}},
             {{"Command2"}, {3240, 4080, kButtonW, kButtonH}}},
            kDialogFont);
  // The two texts at the top are wider than the rule, and start further left at sizes 1 and 2.
  for (const char* label : {"Label1", "Label2"})
    w.steps.push_back(PlaceStep{{label},
                                -1,
                                {{{360, kKeep, 5520, kKeep},
                                  {330, kKeep, 5280, kKeep},
                                  {kKeep, kKeep, 4650, kKeep},
                                  {},
                                  {kKeep, kKeep, 3780, kKeep}}}});
  // Only size 1 moves the buttons: top 5535 against the rule's 5505 (4080 x 1.351 = 5512.1, which
  // is 367 steps). Sizes 2 to 5 have empty entries.
  for (const char* button : {"Command1", "Command2"})
    w.steps.push_back(PlaceStep{{button}, -1, {{{kKeep, 5535, kKeep, kKeep}, {}, {}, {}, {}}}});
  // At size 1 the unit labels' Left is set to 4890, where the rule gives 4860 (3600 x 1.351 =
  // 4863.6).
  for (const char* unit : {"Label6", "Label7"})
    w.steps.push_back(PlaceStep{{unit}, -1, {{{4890, kKeep, kKeep, kKeep}, {}, {}, {}, {}}}});
  // The sample blocks: squares of side s at x + p * k in their row.
  struct Blocks {
    // Per-size values for the two block rows. x is the first square's left. pUpper and pLower are
    // the steps between squares in the upper and lower row. topUpper and topLower are the two
    // rows' tops, and side is the square's edge.
    int x, pUpper, pLower, topUpper, topLower, side;
  };
  const PerSize<Blocks> blocks{{{495, 210, 195, 1755, 2805, 180},
                                {465, 195, 195, 1665, 2655, 180},
                                {405, 165, 165, 1470, 2370, 150},
                                {360, 150, 150, 1290, 2070, 135},
                                {330, 150, 150, 1200, 1920, 120}}};
  // Row 0 covers Shape1 elements 3 to 6 and row 1 covers elements 7 to 10, with four columns in
  // each row.
  for (int row = 0; row < 2; ++row) {
    GridStep grid;
    grid.name = "Shape1";
    grid.first = 3 + 4 * row;
    grid.last = 6 + 4 * row;
    grid.columns = 4;
    for (int s = 0; s < kSizeCount; ++s) {
      const Blocks& b = blocks[size_t(s)];
      // The geometry goes column pitch, left, row pitch (0 for a single row), top, then side for
      // both width and height.
      grid.grid[size_t(s)] = {row == 0 ? b.pUpper : b.pLower, b.x, 0, row == 0 ? b.topUpper : b.topLower, b.side, b.side};
    }
    w.steps.push_back(grid);
  }
  AddWindowSize(w, kIndicatorDialogClient);
  return w;
}

WindowLayout BuildWeak() {
  WindowLayout w = SmallDialog("frmNigaSettei", {1.357, 1.287, 1.139, 1, 0.927});
  AddByRule(w,
            {{{"Label1"}, {285, 240, 4095, 375}},
             {{"Frame1"}, {240, 720, 4095, 1335}},
             {{"Label2"}, {360, 360, 3495, 375}},
             {{"Label4"}, {360, 855, 2295, 255}},
             {{"Text1"}, {2760, 810, 735, 270}},
             {{"Label3"}, {3600, 855, kAuto, kAuto}},
             {{"Command1"}, {2040, 2280, kButtonW, kButtonH}},
             {{"Command2"}, {3240, 2280, kButtonW, kButtonH}}},
            kDialogFont);
  AddWindowSize(w, kWeakDialogClient);
  return w;
}

// ---- frmSetting ----

struct SpellingFrame {
  // frame names the frame control. options names the option array inside it, which has members
  // elements. designed is the frame's size-4 rectangle.
  const char* frame;
  const char* options;
  int members;
  TwipsRect designed;
  PerSize<int> optionWidth;  // sizes 1, 2, 3, (4: designed), 5
};

// This takes the designed width fourth, so each call reads in size order 1 to 5.
PerSize<int> Widths(int s1, int s2, int s3, int designed, int s5) { return {s1, s2, s3, designed, s5}; }

// This is built once. Its order matters, because BuildRomaji treats the first six entries as the
// top row.
const std::vector<SpellingFrame>& SpellingFrames() {
  static const std::vector<SpellingFrame> frames = {
      {"Shi", "OptShi", 2, {255, 540, 1170, 1005}, Widths(1155, 1095, 720, 885, 795)},
      {"Ji", "OptJi", 2, {1530, 540, 1170, 1005}, Widths(1155, 1095, 720, 885, 795)},
      {"Chi", "OptChi", 2, {2805, 540, 1170, 1005}, Widths(1155, 1095, 720, 885, 795)},
      {"Tsu", "OptTsu", 2, {4080, 540, 1170, 1005}, Widths(1155, 1095, 720, 885, 795)},
      {"Fu", "OptFu", 2, {5355, 540, 1170, 1005}, Widths(1155, 1095, 720, 885, 795)},
      {"Nn", "OptN", 2, {6630, 540, 1170, 1005}, Widths(1155, 1095, 720, 885, 795)},
      {"Sha", "OptSha", 2, {255, 1740, 2940, 1005}, Widths(3435, 3255, 2895, 2535, 2355)},
      {"Frame2", "OptKa", 2, {3300, 1740, 1950, 1005}, Widths(2160, 2040, 1815, 1590, 1470)},
      {"Wi", "OptWi", 2, {5355, 1740, 1755, 1005}, Widths(1830, 1740, 1545, 1350, 1260)},
      {"Fwa", "OptFa", 2, {7210, 1740, 1755, 1005}, Widths(1830, 1740, 1545, 1350, 1260)},
      {"Ja", "OptJa", 3, {255, 2940, 2940, 1275}, Widths(3435, 3255, 2895, 2535, 2355)},
      {"Cha", "OptCha", 3, {3300, 2940, 2940, 1275}, Widths(3390, 3210, 2865, 2505, 2325)},
      {"Fi", "OptFi", 3, {6345, 2940, 1770, 1275}, Widths(1815, 1710, 1530, 1335, 1245)},
      {"Frame1", "OptWho", 3, {8220, 2940, 1320, 1275}, Widths(1155, 1095, 975, 885, 795)},
  };
  return frames;
}

WindowLayout BuildRomaji() {
  WindowLayout w;
  w.window = "frmSetting";
  w.sizes = {true, true, true, true, true};
  // The factor is used only for the frames after the top row and by AddByRule at the end. The
  // option, case and note places are listed per size.
  w.factor = {1.357, 1.286, 1.143, 1, 0.929};
  auto& s = w.steps;

  // Each of the four font tables has 0 at size 4.
  const FontSizes frameFont{{18, 16, 14, 0, 11}};
  const FontSizes optionFont{{16, 14, 12, 0, 10}};
  const FontSizes caseFont{{16, 14, 12, 0, 9}};
  const FontSizes noteFont{{12, 11, 10, 0, 8}};

  // The top row stands at its own pitch; the other frames follow the rule.
  const PerSize<std::array<int, 6>> topLefts{{{330, 2010, 3690, 5370, 7050, 8730},
                                              {330, 1950, 3570, 5190, 6810, 8430},
                                              {285, 1725, 3185, 4605, 6045, 7485},
                                              {255, 1530, 2805, 4080, 5355, 6630},
                                              {240, 1425, 2610, 3795, 4980, 6165}}};
  // The top, width and height shared by all six top frames at each size. The Left of 0 is replaced
  // from topLefts.
  const PerSize<TwipsRect> topRow{{{0, 690, 1545, 1365}, {0, 690, 1485, 1290}, {0, 615, 1320, 1155},
                                   {0, 540, 1170, 1005}, {0, 495, 1080, 930}}};
  const auto& frames = SpellingFrames();
  for (size_t f = 0; f < frames.size(); ++f) {
    const SpellingFrame& sf = frames[f];
    PlaceStep frame;
    frame.control = {sf.frame};
    for (int z = 0; z < kSizeCount; ++z) {
      // Entries 0 to 5 are Shi, Ji, Chi, Tsu, Fu and Nn. Reordering SpellingFrames would move a
      // different frame into this row.
      if (f < 6) {
        TwipsRect r = topRow[size_t(z)];
        r.left = topLefts[size_t(z)][f];
        frame.rect[size_t(z)] = r;
      } else {
        // For example, Sha at size 1 gets left 345 (255 x 1.357 = 346.0) and top 2355 (1740 x
        // 1.357 = 2361.2, which is 157 steps).
        const double k = w.factor[size_t(z)];
        frame.rect[size_t(z)] = {Rule(sf.designed.left, k), Rule(sf.designed.top, k), Rule(sf.designed.width, k),
                                 Rule(sf.designed.height, k)};
      }
    }
    frame.font = frameFont;
    s.push_back(frame);
  }
  // Option buttons: one formula per size for every array; the designed form stands them at 330,
  // 600 and 870 (the first of Sha 30 lower).
  struct OptionRow {
    // Per size: the left, the distance between consecutive buttons, the top of button 0, and the
    // height.
    int left, pitch, first, height;
  };
  const PerSize<OptionRow> rows{{{330, 360, 450, 300}, {315, 345, 420, 285}, {270, 315, 375, 255},
                                 {240, 270, 330, 255}, {225, 255, 300, 210}}};
  for (const SpellingFrame& sf : frames) {
    for (int i = 0; i < sf.members; ++i) {
      PlaceStep option;
      option.control = {sf.options, i};
      for (int z = 0; z < kSizeCount; ++z) {
        const OptionRow& r = rows[size_t(z)];
        // At size 1, button 2 gets 2 x 360 + 450 = 1170.
        int top = i * r.pitch + r.first;
        // Only OptSha's first button at size 4 leaves the formula, standing at 360 instead of 330.
        if (z == 3 && i == 0 && std::string_view(sf.options) == "OptSha") top = 360;
        // All arrays share the left and height at a given size; only the width comes from the
        // frame's optionWidth.
        option.rect[size_t(z)] = {r.left, top, sf.optionWidth[size_t(z)], r.height};
      }
      option.font = optionFont;
      s.push_back(option);
    }
  }
  // The case group.
  s.push_back(PlaceStep{{"Shape1"},
                        -1,
                        {{{10890, 855, 2010, 1185},
                          {10320, 855, 1935, 1125},
                          {9040, 755, 1800, 1005},
                          {8055, 660, 1470, 870},
                          {7440, 600, 1410, 810}}}});
  // Each row is Left, Width, the top of Option1(0) and the top of Option1(1).
  const PerSize<std::array<int, 4>> caseButtons{{{11175, 1410, 1155, 1515},
                                                 {10605, 1410, 1125, 1470},
                                                 {9400, 1110, 990, 1305},
                                                 {8280, 1065, 840, 1105},
                                                 {7650, 990, 780, 1020}}};
  for (int i = 0; i < 2; ++i) {
    PlaceStep option;
    option.control = {"Option1", i};
    for (int z = 0; z < kSizeCount; ++z) {
      const auto& c = caseButtons[size_t(z)];
      // The height is 275 at every size and is not scaled.
      option.rect[size_t(z)] = {c[0], i == 0 ? c[2] : c[3], c[1], 275};
    }
    option.font = caseFont;
    s.push_back(option);
  }
  // The notes below the frames.
  s.push_back(PlaceStep{{"Label1", 0},
                        -1,
                        {{{405, 6030, 12645, 630},
                          {390, 5715, 11910, 600},
                          {345, 5070, 10650, 525},
                          {240, 4440, 9315, 465},
                          {285, 4125, 8580, 435}}},
                        noteFont});
  // Label1 element 1 sits below element 0 at every size, 255 twips lower at size 1.
  s.push_back(PlaceStep{{"Label1", 1},
                        -1,
                        {{{2610, 6285, 5685, 300},
                          {2790, 5955, 5550, 285},
                          {2235, 5295, 4890, 255},
                          {1920, 4635, 4185, 225},
                          {2445, 4305, 4170, 210}}},
                        noteFont});
  s.push_back(PlaceStep{{"Label3", 1},
                        -1,
                        {{{405, 6765, 9180, 570},
                          {390, 6300, 8250, 660},
                          {345, 5610, 7170, 570},
                          {300, 4980, 6825, 420},
                          {285, 4530, 6120, 480}}},
                        noteFont});
  // The heading and the buttons follow the rule.
  std::vector<Designed> ruled = {{{"Label2"}, {360, 240, kAuto, kAuto}},
                                 {{"Command1"}, {7350, 5040, kButtonW, kButtonH}},
                                 {{"Command2"}, {8550, 5040, kButtonW, kButtonH}}};
  // These three take noteFont, which has the same values as kDialogFont.
  AddByRule(w, ruled, noteFont);
  return w;
}

}  // namespace

// Each accessor builds its layout on the first call and returns the same object afterwards. C++
// runs that first initialization once, even across threads.
const WindowLayout& MissDialogLayout() {
  static const WindowLayout layout = BuildMiss();
  return layout;
}
const WindowLayout& ElapsedDialogLayout() {
  static const WindowLayout layout = BuildElapsed();
  return layout;
}
const WindowLayout& IndicatorDialogLayout() {
  static const WindowLayout layout = BuildIndicator();
  return layout;
}
const WindowLayout& WeakDialogLayout() {
  static const WindowLayout layout = BuildWeak();
  return layout;
}
const WindowLayout& RomajiDialogLayout() {
  static const WindowLayout layout = BuildRomaji();
  return layout;
}

}  // namespace kt
