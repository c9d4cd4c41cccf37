#include "layouts/detail_window_layout.h"

#include <cmath>
#include <cstring>

#include "platform/fonts.h"

namespace kt {

namespace {

// Designed geometry (size 4). Frames first, then what they hold; names of control arrays carry the
// index after an underscore.
const std::vector<PlacedControl>& DesignedControls() {
  static const std::vector<PlacedControl> controls = {
      // Window.
      {"Frame2_0", {330, 2340, 2370, 2550}},
      {"Frame2_1", {2760, 2340, 3300, 2550}},
      {"Frame3", {6120, 2340, 1290, 2550}},
      {"Frame5", {330, 2340, 7080, 2550}},
      {"Frame1_1", {7470, 2340, 2280, 1140}},
      {"Frame4", {330, 4935, 5760, 405}},
      {"Label4_2", {7530, 3525, 180, 225}},
      {"Label5", {7770, 3540, 1500, 195}},
      {"Label4_0", {7545, 3780, 150, 150}},
      {"Label6", {7770, 3765, 1500, 195}},
      {"Label4_1", {7545, 4005, 150, 150}},
      {"Label7", {7770, 3990, 1500, 195}},
      {"Label12", {7530, 4245, 900, 195}},
      {"Label15", {8430, 4245, 1200, 195}},
      {"Label16", {7530, 4485, 1500, 195}},
      {"Label2", {9150, 4485, 480, 195}},
      {"Label17", {7530, 4710, 2250, 195}},
      {"Command2", {7470, 5010, 1095, 360}},
      {"Command1", {8655, 5010, 1095, 360}},
      // Result box.
      {"lblTime", {105, 195, 1065, 270}},
      {"Label20", {1200, 240, 240, 195}},
      {"lblGrade", {1560, 195, 600, 270}},
      {"lblJun", {285, 585, 900, 240}},
      {"lblMiss", {1275, 600, 960, 195}},
      {"Label21", {120, 870, 420, 195}},
      {"Label13", {540, 870, 675, 195}},
      {"Label18", {1260, 870, 960, 195}},
      // Word and romaji frames: headings.
      {"Label8", {225, 255, 1200, 195}},
      {"Label3", {1530, 255, 720, 195}},
      {"Label9", {225, 255, 1200, 195}},
      {"Label10", {1560, 255, 720, 195}},
      {"Label11", {2430, 255, 690, 195}},
      {"Label19", {120, 255, 1080, 195}},
      // Worst and top speed.
      {"Label23_2", {120, 120, 900, 195}},
      {"Label22_1", {1050, 120, 570, 195}},
      {"Label23_3", {1650, 120, 420, 195}},
      {"lblRekidaiW", {2070, 120, 300, 195}},
      {"Label23_4", {2400, 120, 240, 195}},
      {"Label23_0", {2700, 120, 900, 195}},
      {"Label22_0", {3630, 120, 570, 195}},
      {"Label23_1", {4230, 120, 420, 195}},
      {"lblRekidaiT", {4650, 120, 300, 195}},
      // Panel: the graph box over the meter, the lap levels and the first-keystroke mark.
      {"Picture2", {215, 300, 6660, 1690}},
      {"Label26", {210, 2100, 270, 195}},
      {"lblRekidaiF", {480, 2100, 300, 195}},
      {"Picture1_0", {1305, 720, 5475, 210}},
      {"Picture1_1", {1305, 1290, 5475, 210}},
      {"Line6", {1290, 690, 15, 840}},
      {"Line5", {6780, 690, 15, 840}},
      {"Line7_1", {1290, 690, 15, 270}},
      {"Line7_0", {1290, 1260, 15, 270}},
      {"Label28_0", {1305, 480, 900, 195}},
      {"Label28_1", {1305, 1050, 900, 195}},
      {"Label28_2", {900, 1560, 900, 195}},
      {"Label28_3", {1290, 1560, 900, 195}},
      {"Label28_4", {5880, 1560, 900, 195}},
      {"Label29_0", {1140, 1770, 330, 195}},
      {"Label29_1", {6480, 1770, 330, 195}},
      {"Label29_2", {1290, 450, 330, 195}},
      {"Label32", {1290, 1770, 570, 195}},
      {"Label24_0", {255, 720, 450, 210}},
      {"Label34_0", {705, 720, 570, 210}},
      {"Label24_1", {255, 1290, 450, 210}},
      {"Label34_1", {705, 1290, 570, 210}},
      {"Label30", {6300, 300, 450, 195}},
      {"Label33", {5925, 270, 600, 195}},
      {"Label31", {1290, 960, 450, 195}},
      // Inside the graph box.
      {"Label25_1", {120, 60, 330, 195}},
      {"Label25_2", {120, 600, 330, 195}},
      {"Label25_0", {120, 1395, 330, 195}},
      {"Label14", {450, 1230, 570, 195}},
      {"Label43", {2010, 1230, 570, 195}},
      {"Label44", {2790, 1230, 570, 195}},
      {"Label37", {5895, 1230, 570, 195}},
      {"Label35", {5925, 270, 600, 195}},
      {"Picture3", {480, 240, 2550, 675}},
      {"Line10", {3480, 165, 15, 1340}},
      // Inside the info box.
      {"Label39", {60, 75, 1500, 195}},
      {"Label36", {1530, 75, 600, 195}},
      {"Label41", {2130, 75, 360, 195}},
      {"Label40", {60, 390, 1500, 195}},
      {"Label38", {1530, 390, 600, 195}},
      {"Label42", {2130, 390, 360, 195}},
  };
  return controls;
}

DetailWindowLayout Designed() {
  DetailWindowLayout l;
  l.grid = {165, 360, 240, 240, 180, 225, 50, 0};
  l.lap = {0, 8955, 240, 240, 585, 240, 1, 0};
  l.rekidai = {0, 8745, 240, 270, 180, 180, 1, 0};
  for (int k = 0; k < 8; ++k) l.line1[size_t(k)] = {8610, 465 + 240 * k, 330};
  l.lapLevel = {780, 735, 0, 2070, 330, 240, 8, 0};
  // The slow-romaji rows stand level with the word rows, so that all eight lie inside the panel.
  l.mojinarabi = {0, 240, 240, 555, 420, 195, 1, 0};
  l.bw = {0, 225, 240, 555, 1195, 195, 1, 0};
  l.badTime = {0, 1560, 240, 555, 720, 195, 1, 0};
  l.loss = {0, 2430, 240, 555, 690, 195, 1, 0};
  l.gw = {0, 225, 240, 555, 1185, 195, 1, 0};
  l.goodTime = {0, 1530, 240, 555, 720, 195, 1, 0};
  l.controls = DesignedControls();
  return l;
}

int Round15(double twips) { return int(std::lround(twips / 15)) * 15; }

TwipsRect Scaled(const TwipsRect& r, double f) {
  return {Round15(r.left * f), Round15(r.top * f), Round15(r.width * f), Round15(r.height * f)};
}

// The sizes' own figures where they depart from the plain rule.
struct SizeTable {
  int size;
  double factor, widthFactor, heightFactor, scale;
  int heightExtra;
  int nine, nineThreeQuarters, elevenQuarter;  // font sizes for the designed 9, 9.75, 11.25
  GridGeometry grid, lap, rekidai;
  TwipsLine line1;  // of row 0; y steps by the grid's row pitch
  GridGeometry lapLevel, mojinarabi;
  int wordOrigin, wordPitch, wordHeight;
  int bwLeft, bwWidth, badLeft, badWidth, lossLeft, lossWidth, gwLeft, gwWidth, goodLeft, goodWidth;
  TwipsRect frame5, picture2, picture3;
  int line10x, line10y1, line10y2;
};

const SizeTable kSizes[] = {
    {1, 1.357, 1.357, 1.357, 1.357, 0, 12, 14, 16,
     {225, 465, 330, 330, 240, 315, 50, 16}, {0, 12150, 330, 330, 795, 330, 1, 12},
     {0, 11865, 330, 360, 240, 240, 1, 12}, {11715, 645, 450},
     {1065, 990, 0, 2805, 450, 330, 8, 12}, {0, 300, 330, 1320, 615, 270, 1, 14},
     750, 330, 270, 300, 1620, 2115, 975, 3300, 930, 300, 1605, 2070, 975,
     {450, 3150, 9615, 3465}, {285, 405, 9045, 2295}, {645, 330, 3465, 915}, 4725, 225, 2040},
    {2, 1.286, 1.286, 1.286, 1.286, 0, 11, 12, 14,
     {210, 465, 315, 315, 225, 285, 50, 14}, {0, 11475, 315, 315, 795, 315, 1, 11},
     {0, 11205, 315, 345, 225, 225, 1, 11}, {10995, 600, 420},
     {1005, 945, 0, 2655, 420, 315, 8, 11}, {0, 300, 315, 1260, 555, 255, 1, 12},
     720, 315, 255, 285, 1530, 2010, 930, 3120, 885, 285, 1530, 1965, 930,
     {420, 2985, 9120, 3285}, {270, 390, 8565, 2175}, {615, 315, 3285, 870}, 4470, 210, 1935},
    {3, 1.143, 1.143, 1.143, 1.144, 60, 10, 11, 12,
     {188, 405, 270, 285, 210, 255, 50, 12}, {0, 10230, 270, 270, 675, 270, 1, 10},
     {0, 9990, 270, 315, 210, 210, 1, 10}, {9825, 525, 375},
     {885, 840, 0, 2370, 375, 270, 8, 10}, {0, 270, 270, 1110, 495, 225, 1, 11},
     630, 270, 225, 255, 1365, 1785, 825, 2775, 795, 255, 1350, 1755, 825,
     {375, 2640, 8085, 2910}, {240, 345, 7605, 1935}, {555, 270, 2910, 765}, 3975, 195, 1725},
    {5, 0.929, 0.931, 0.929, 0.929, 0, 8, 9, 10,
     {152, 330, 225, 240, 165, 210, 50, 10}, {0, 8265, 225, 225, 600, 225, 1, 8},
     {0, 8055, 225, 255, 180, 165, 1, 8}, {7935, 435, 300},
     {720, 690, 0, 1920, 300, 225, 8, 8}, {0, 225, 225, 900, 360, 180, 1, 9},
     510, 225, 180, 210, 1110, 1455, 675, 2250, 645, 210, 1095, 1425, 675,
     {300, 2190, 6585, 2355}, {195, 285, 6180, 1575}, {450, 225, 2370, 630}, 3240, 150, 1395},
};

bool StandsHigher(const char* name) {
  for (const char* n : {"Frame1_1", "Frame2_0", "Frame2_1", "Frame3", "Label4_2", "Label5", "Label4_0", "Label6",
                        "Label4_1", "Label7", "Label12", "Label15", "Label16", "Label2", "Label17"}) {
    if (std::strcmp(n, name) == 0) return true;
  }
  return false;
}

bool KeepsWidthAtSizeFive(const char* name) {
  for (const char* n : {"Label14", "Label32", "Label34_0", "Label34_1", "Label37", "Label43", "Label44"}) {
    if (std::strcmp(n, name) == 0) return true;
  }
  return false;
}

DetailWindowLayout ForSize(const SizeTable& t, const QString& romajiFont) {
  DetailWindowLayout l = Designed();
  l.clientWidth = int(std::lround(9840 * t.widthFactor));
  l.clientHeight = int(std::lround(5430 * t.heightFactor)) + t.heightExtra;
  l.sizeScale = t.scale;
  l.grid = t.grid;
  if (t.size == 3 && romajiFont == kUiGothicFont) l.grid.fontPoints = 11;
  l.lap = t.lap;
  l.rekidai = t.rekidai;
  for (int k = 0; k < 8; ++k) l.line1[size_t(k)] = {t.line1.x1, t.line1.y + t.grid.pitchY * k, t.line1.x2};
  l.lapLevel = t.lapLevel;
  l.mojinarabi = t.mojinarabi;
  l.mojinarabi.originY = t.wordOrigin;
  l.mojinarabi.pitchY = t.wordPitch;
  auto rows = [&](int left, int width) {
    return GridGeometry{0, left, t.wordPitch, t.wordOrigin, width, t.wordHeight, 1, t.nine};
  };
  l.bw = rows(t.bwLeft, t.bwWidth);
  l.badTime = rows(t.badLeft, t.badWidth);
  l.loss = rows(t.lossLeft, t.lossWidth);
  l.gw = rows(t.gwLeft, t.gwWidth);
  l.goodTime = rows(t.goodLeft, t.goodWidth);
  for (PlacedControl& c : l.controls) {
    const std::string_view name = c.name;
    if (name == "Frame5") c.rect = t.frame5;
    else if (name == "Picture2") c.rect = t.picture2;
    else if (name == "Picture3") c.rect = t.picture3;
    else if (name == "Line10") c.rect = {t.line10x, t.line10y1, 15, t.line10y2 - t.line10y1};
    else {
      const int designedWidth = c.rect.width;
      c.rect = Scaled(c.rect, t.factor);
      if (t.size == 5 && KeepsWidthAtSizeFive(c.name)) c.rect.width = designedWidth;
      if (t.size != 5 && StandsHigher(c.name)) c.rect.top -= 30;
    }
    c.fontPoints = t.nine;
  }
  return l;
}

}  // namespace

const PlacedControl* DetailWindowLayout::Find(const char* name) const {
  for (const PlacedControl& c : controls) {
    if (std::strcmp(c.name, name) == 0) return &c;
  }
  return nullptr;
}

DetailWindowLayout DetailWindowLayoutFor(int displaySize, const QString& romajiFont) {
  for (const SizeTable& t : kSizes) {
    if (t.size == displaySize) return ForSize(t, romajiFont);
  }
  return Designed();
}

double DetailSizeScale(int displaySize) {
  for (const SizeTable& t : kSizes) {
    if (t.size == displaySize) return t.scale;
  }
  return 1;
}

}  // namespace kt
