#include "layouts/detail_window_layout.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace kt {

namespace {

// Designed geometry (size 4), each control relative to the frame or picture that holds it. Frames
// first, then what they hold.
struct Designed {
  const char* name;
  int index;
  TwipsRect rect;
};

const std::vector<Designed>& DesignedControls() {
  static const std::vector<Designed> controls = {
      // Window.
      {"Frame2", 0, {330, 2340, 2370, 2550}},
      {"Frame2", 1, {2760, 2340, 3300, 2550}},
      {"Frame3", -1, {6120, 2340, 1290, 2550}},
      {"Frame5", -1, {330, 2340, 7080, 2550}},
      {"Frame1", 1, {7470, 2340, 2280, 1140}},
      {"Frame4", -1, {330, 4935, 5760, 405}},
      {"Label4", 2, {7530, 3525, 180, 225}},
      {"Label5", -1, {7770, 3540, 1500, 195}},
      {"Label4", 0, {7545, 3780, 150, 150}},
      {"Label6", -1, {7770, 3765, 1500, 195}},
      {"Label4", 1, {7545, 4005, 150, 150}},
      {"Label7", -1, {7770, 3990, 1500, 195}},
      {"Label12", -1, {7530, 4245, 900, 195}},
      {"Label15", -1, {8430, 4245, 1200, 195}},
      {"Label16", -1, {7530, 4485, 1500, 195}},
      // "[F7]" stands clear of the longest what-if caption (前半最速ペース維持), which the stand-in
      // font runs to the designed Left 9150.
      {"Label2", -1, {9270, 4485, 480, 195}},
      {"Label17", -1, {7530, 4710, 2250, 195}},
      {"Command2", -1, {7470, 5010, 1095, 360}},
      {"Command1", -1, {8655, 5010, 1095, 360}},
      // Result box.
      {"lblTime", -1, {105, 195, 1065, 270}},
      {"Label20", -1, {1200, 240, 240, 195}},
      {"lblGrade", -1, {1560, 195, 600, 270}},
      {"lblJun", -1, {285, 585, 900, 240}},
      {"lblMiss", -1, {1275, 600, 960, 195}},
      {"Label21", -1, {120, 870, 420, 195}},
      {"Label13", -1, {540, 870, 675, 195}},
      {"Label18", -1, {1260, 870, 960, 195}},
      // Word and romaji frames: headings.
      {"Label8", -1, {225, 255, 1200, 195}},
      {"Label3", -1, {1530, 255, 720, 195}},
      {"Label9", -1, {225, 255, 1200, 195}},
      {"Label10", -1, {1560, 255, 720, 195}},
      {"Label11", -1, {2430, 255, 690, 195}},
      {"Label19", -1, {120, 255, 1080, 195}},
      // Worst and top speed.
      {"Label23", 2, {120, 120, 900, 195}},
      {"Label22", 1, {1050, 120, 570, 195}},
      {"Label23", 3, {1650, 120, 420, 195}},
      {"lblRekidaiW", -1, {2070, 120, 300, 195}},
      {"Label23", 4, {2400, 120, 240, 195}},
      {"Label23", 0, {2700, 120, 900, 195}},
      {"Label22", 0, {3630, 120, 570, 195}},
      {"Label23", 1, {4230, 120, 420, 195}},
      {"lblRekidaiT", -1, {4650, 120, 300, 195}},
      // Panel: the graph box over the meter, the lap levels and the first-keystroke mark.
      {"Picture2", -1, {215, 300, 6660, 1690}},
      // Not of the design: the sheet that holds the meter's controls, as large as the panel.
      {"Meter", -1, {0, 0, 7080, 2550}},
      {"Label26", -1, {210, 2100, 270, 195}},
      {"lblRekidaiF", -1, {480, 2100, 300, 195}},
      {"Picture1", 0, {1305, 720, 5475, 210}},
      {"Picture1", 1, {1305, 1290, 5475, 210}},
      {"Line6", -1, {1290, 690, 15, 840}},
      {"Line5", -1, {6780, 690, 15, 840}},
      {"Line7", 1, {1290, 690, 15, 270}},
      {"Line7", 0, {1290, 1260, 15, 270}},
      {"Label28", 0, {1305, 480, 900, 195}},
      {"Label28", 1, {1305, 1050, 900, 195}},
      {"Label28", 2, {900, 1560, 900, 195}},
      {"Label28", 3, {1290, 1560, 900, 195}},
      {"Label28", 4, {5880, 1560, 900, 195}},
      {"Label29", 0, {1140, 1770, 330, 195}},
      {"Label29", 1, {6480, 1770, 330, 195}},
      {"Label29", 2, {1290, 450, 330, 195}},
      {"Label32", -1, {1290, 1770, 570, 195}},
      {"Label24", 0, {255, 720, 450, 210}},
      {"Label34", 0, {705, 720, 570, 210}},
      {"Label24", 1, {255, 1290, 450, 210}},
      {"Label34", 1, {705, 1290, 570, 210}},
      {"Label30", -1, {6300, 300, 450, 195}},
      {"Label33", -1, {5925, 270, 600, 195}},
      {"Label31", -1, {1290, 960, 450, 195}},
      // Inside the graph box.
      {"Label25", 1, {120, 60, 330, 195}},
      {"Label25", 2, {120, 600, 330, 195}},
      {"Label25", 0, {120, 1395, 330, 195}},
      {"Label14", -1, {450, 1230, 570, 195}},
      {"Label43", -1, {2010, 1230, 570, 195}},
      {"Label44", -1, {2790, 1230, 570, 195}},
      {"Label37", -1, {5895, 1230, 570, 195}},
      {"Label35", -1, {5925, 270, 600, 195}},
      {"Picture3", -1, {480, 240, 2550, 675}},
      {"Line10", -1, {3480, 165, 15, 1340}},
      // Inside the info box.
      {"Label39", -1, {60, 75, 1500, 195}},
      {"Label36", -1, {1530, 75, 600, 195}},
      {"Label41", -1, {2130, 75, 360, 195}},
      {"Label40", -1, {60, 390, 1500, 195}},
      {"Label38", -1, {1530, 390, 600, 195}},
      {"Label42", -1, {2130, 390, 360, 195}},
  };
  return controls;
}

// The sizes' own figures where they depart from the plain rule (designed value x factor, on the
// 15-twip grid).
struct SizeTable {
  double factor;
  int nine, nineThreeQuarters, elevenQuarter;  // font sizes for the designed 9, 9.75, 11.25
  GridGeometry grid, lap, rekidai;
  TwipsLine line1;  // of row 0; y steps by the grid's row pitch
  GridGeometry lapLevel, mojinarabi;  // mojinarabi's top and pitch follow the word rows
  int wordOrigin, wordPitch, wordHeight;
  int bwLeft, bwWidth, badLeft, badWidth, lossLeft, lossWidth, gwLeft, gwWidth, goodLeft, goodWidth;
  TwipsRect frame5, picture2, picture3;
  int line10x, line10y1, line10y2;
};

// Sizes 1..5; size 4 is the design.
const PerSize<SizeTable> kSizes = {{
    {1.357, 12, 14, 16,
     {225, 465, 330, 330, 240, 315}, {0, 12150, 330, 330, 795, 330}, {0, 11865, 330, 360, 240, 240}, {11715, 645, 450, 645},
     {1065, 990, 0, 2805, 450, 330}, {0, 300, 0, 0, 615, 270},
     750, 330, 270, 300, 1620, 2115, 975, 3300, 930, 300, 1605, 2070, 975,
     {450, 3150, 9615, 3465}, {285, 405, 9045, 2295}, {645, 330, 3465, 915}, 4725, 225, 2040},
    {1.286, 11, 12, 14,
     {210, 465, 315, 315, 225, 285}, {0, 11475, 315, 315, 795, 315}, {0, 11205, 315, 345, 225, 225}, {10995, 600, 420, 600},
     {1005, 945, 0, 2655, 420, 315}, {0, 300, 0, 0, 555, 255},
     720, 315, 255, 285, 1530, 2010, 930, 3120, 885, 285, 1530, 1965, 930,
     {420, 2985, 9120, 3285}, {270, 390, 8565, 2175}, {615, 315, 3285, 870}, 4470, 210, 1935},
    // The grid cells are 240 high, not the design's 255, which ends them on the lap's line: the
    // stand-in fonts' underscore of a gap, centred in the cell, sat on it.
    {1.143, 10, 11, 12,
     {188, 405, 270, 285, 210, 240}, {0, 10230, 270, 270, 675, 270}, {0, 9990, 270, 315, 210, 210}, {9825, 525, 375, 525},
     {885, 840, 0, 2370, 375, 270}, {0, 270, 0, 0, 495, 225},
     630, 270, 225, 255, 1365, 1785, 825, 2775, 795, 255, 1350, 1755, 825,
     {375, 2640, 8085, 2910}, {240, 345, 7605, 1935}, {555, 270, 2910, 765}, 3975, 195, 1725},
    {1, 9, 0, 0,  // 9.75 and 11.25 at the design
     {165, 360, 240, 240, 180, 225}, {0, 8955, 240, 240, 585, 240}, {0, 8745, 240, 270, 180, 180}, {8610, 465, 330, 465},
     {780, 735, 0, 2070, 330, 240}, {0, 240, 0, 0, 420, 195},
     555, 240, 195, 225, 1195, 1560, 720, 2430, 690, 225, 1185, 1530, 720,
     {330, 2340, 7080, 2550}, {215, 300, 6660, 1690}, {480, 240, 2550, 675}, 3480, 165, 1505},
    {0.929, 8, 9, 10,
     {152, 330, 225, 240, 165, 210}, {0, 8265, 225, 225, 600, 225}, {0, 8055, 225, 255, 180, 165}, {7935, 435, 300, 435},
     {720, 690, 0, 1920, 300, 225}, {0, 225, 0, 0, 360, 180},
     510, 225, 180, 210, 1110, 1455, 675, 2250, 645, 210, 1095, 1425, 675,
     {300, 2190, 6585, 2355}, {195, 285, 6180, 1575}, {450, 225, 2370, 630}, 3240, 150, 1395},
}};


int Round15(double twips) { return int(std::lround(twips / 15)) * 15; }

bool Named(const Designed& c, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    if (std::strcmp(n, c.name) == 0) return true;
  }
  return false;
}

// The controls of the panel row, the legends and the what-if labels stand 30 twips higher than the
// rule at sizes 1..3; at size 5 the value boxes keep their designed width.
TwipsRect RectAt(const Designed& c, int size) {
  const SizeTable& t = kSizes[size_t(size - 1)];
  if (size == 4) return c.rect;
  if (Named(c, {"Frame5"})) return t.frame5;
  if (Named(c, {"Meter"})) return {0, 0, t.frame5.width, t.frame5.height};
  if (Named(c, {"Picture2"})) return t.picture2;
  if (Named(c, {"Picture3"})) return t.picture3;
  if (Named(c, {"Line10"})) return {t.line10x, t.line10y1, 15, t.line10y2 - t.line10y1};
  const TwipsRect& r = c.rect;
  TwipsRect out{Round15(r.left * t.factor), Round15(r.top * t.factor), Round15(r.width * t.factor), Round15(r.height * t.factor)};
  if (size == 5 && Named(c, {"Label14", "Label32", "Label37", "Label43", "Label44"})) out.width = r.width;
  // The meter's values, kept as wide, would end past the scale's left line: they end a pixel
  // before it, as at the designed size.
  if (size == 5 && Named(c, {"Label34"})) out.width = 525;
  if (size < 4 && Named(c, {"Frame1", "Frame2", "Frame3", "Label4", "Label5", "Label6", "Label7", "Label12", "Label15",
                             "Label16", "Label2", "Label17"})) {
    out.top -= 30;
  }
  return out;
}

template <class F>
auto EachSize(F f) {
  PerSize<decltype(f(kSizes[0], 1))> out{};
  for (int size = 1; size <= kSizeCount; ++size) out[size_t(size - 1)] = f(kSizes[size_t(size - 1)], size);
  return out;
}

WindowLayout Build() {
  WindowLayout w;
  w.window = "FormD";
  w.sizes = {true, true, true, true, true};
  w.factor = {1.357, 1.286, 1.144, 1, 0.929};
  auto& s = w.steps;
  s.push_back(WindowSizeStep{WindowSizeStep::Rule::FromFrame,
                             {9840 * 1.357, 9840 * 1.286, 9840 * 1.143, 9840, 9840 * 0.931},
                             {5430 * 1.357, 5430 * 1.286, 5430 * 1.143 + 60, 5430, 5430 * 0.929}});

  const FontSizes nine{EachSize([](const SizeTable& t, int) { return double(t.nine); })};
  for (const Designed& c : DesignedControls()) {
    PerSize<TwipsRect> rects;
    for (int size = 1; size <= kSizeCount; ++size) rects[size_t(size - 1)] = RectAt(c, size);
    s.push_back(PlaceStep{{c.name, c.index}, -1, rects, nine});
  }

  FontSizes grid{EachSize([](const SizeTable& t, int) { return t.elevenQuarter ? double(t.elevenQuarter) : 11.25; })};
  grid.uiGothic[2] = 11;
  s.push_back(GridStep{"Label1", 0, 399, 50, EachSize([](const SizeTable& t, int) { return t.grid; }), grid});
  s.push_back(GridStep{"lblLap", 0, 7, 1, EachSize([](const SizeTable& t, int) { return t.lap; }), nine});
  s.push_back(GridStep{"lblRekidai", 0, 7, 1, EachSize([](const SizeTable& t, int) { return t.rekidai; }), nine});
  for (int k = 0; k < 8; ++k) {
    s.push_back(LineStep{{"Line1", k}, EachSize([k](const SizeTable& t, int) {
                           const int y = t.line1.y1 + t.grid.pitchY * k;
                           return TwipsLine{t.line1.x1, y, t.line1.x2, y};
                         })});
  }
  s.push_back(GridStep{"Label27", 0, 7, 8, EachSize([](const SizeTable& t, int) { return t.lapLevel; }), nine});
  // The slow-romaji rows stand level with the word rows, so that all eight lie inside the panel.
  s.push_back(GridStep{"lblMojinarabi", 0, 7, 1, EachSize([](const SizeTable& t, int) {
                         GridGeometry g = t.mojinarabi;
                         g.originY = t.wordOrigin;
                         g.pitchY = t.wordPitch;
                         return g;
                       }),
                       {EachSize([](const SizeTable& t, int) { return t.nineThreeQuarters ? double(t.nineThreeQuarters) : 9.75; })}});
  auto rows = [&](std::string_view name, int SizeTable::*left, int SizeTable::*width) {
    s.push_back(GridStep{name, 0, 9, 1, EachSize([&](const SizeTable& t, int) {
                           return GridGeometry{0, t.*left, t.wordPitch, t.wordOrigin, t.*width, t.wordHeight};
                         }),
                         nine});
  };
  rows("BW", &SizeTable::bwLeft, &SizeTable::bwWidth);
  rows("lblBadTime", &SizeTable::badLeft, &SizeTable::badWidth);
  rows("lblLoss", &SizeTable::lossLeft, &SizeTable::lossWidth);
  rows("GW", &SizeTable::gwLeft, &SizeTable::gwWidth);
  rows("lblGoodTime", &SizeTable::goodLeft, &SizeTable::goodWidth);
  return w;
}

}  // namespace

const WindowLayout& DetailWindowLayout() {
  static const WindowLayout layout = Build();
  return layout;
}

}  // namespace kt
