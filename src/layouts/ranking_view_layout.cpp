#include "layouts/ranking_view_layout.h"

namespace kt {
namespace {

struct Placed {
  const char* name;
  int index;
  TwipsRect rect;
  double font = 0;
};

// Designed geometry, each control relative to the frame or picture box that holds it.
const Placed kView[] = {
    {"Label2", 0, {270, 270, 4080, 300}},
    {"Label2", 1, {4440, 270, 4080, 300}},
    {"Label3", 0, {330, 330, 450, 195}},
    {"Label3", 2, {810, 330, 900, 195}},
    {"Label3", 4, {1800, 330, 900, 195}},
    {"Label3", 6, {3330, 330, 990, 195}},
    {"Label3", 1, {4500, 330, 450, 195}},
    {"Label3", 3, {5070, 330, 900, 195}},
    {"Label3", 5, {6000, 330, 900, 195}},
    {"Label3", 7, {7320, 330, 1140, 195}},
    {"Label1", 5, {6075, 2160, 1500, 195}},
    {"List1", -1, {270, 555, 4080, 3300}, 9},
    {"List2", -1, {4440, 555, 4080, 2940}, 9},
    {"Frame1", -1, {4440, 3510, 4095, 870}},
    {"Option1", 0, {120, 180, 1920, 285}},
    {"Option1", 1, {2070, 180, 1920, 285}},
    {"Option1", 2, {120, 510, 1920, 285}},
    {"Option1", 3, {2070, 510, 1920, 285}},
    {"Frame2", -1, {270, 3870, 4095, 510}},
    {"Option2", 0, {120, 165, 1920, 285}},
    {"Option2", 1, {2070, 165, 1920, 285}},
    {"Command1", -1, {8640, 3990, 930, 375}},
    {"Picture1", -1, {270, 4500, 9300, 915}},
    // Inside the histogram panel.
    {"Label5", 0, {420, 615, 900, 195}, 9},
    {"Label5", 1, {1425, 615, 900, 195}, 9},
    {"Label5", 2, {2415, 615, 900, 195}, 9},
    {"Label5", 3, {3405, 615, 600, 195}, 9},
    {"Label5", 7, {4560, 615, 900, 195}, 9},
    {"Label5", 6, {5550, 615, 900, 195}, 9},
    {"Label5", 5, {6555, 615, 900, 195}, 9},
    {"Label5", 4, {7545, 600, 600, 195}, 9},
    {"Label5", 8, {120, 615, 150, 195}, 9},
    {"Label5", 9, {4245, 615, 150, 195}, 9},
    {"Label6", 0, {8280, 120, 990, 195}},
    {"Label6", 1, {8310, 360, 960, 195}},
    {"Label6", 2, {8310, 570, 960, 195}},
    {"Label7", -1, {2760, 120, 90, 180}, 8.25},
    {"Label11", -1, {4080, 120, 90, 180}, 8.25},
    {"Picture2", -1, {3060, 45, 930, 270}},
    {"Label8", -1, {90, 30, 360, 195}, 9},
    {"Label9", -1, {360, 30, 450, 195}, 9},
};

// The position panel: per block the header, value and level-and-rank boxes (Label4), the
// caption, the value, the level and the rank.
struct PanelBlockGeometry {
  int header, value, level;  // Label4 indexes
  int top;                   // the header box's top
};
constexpr PanelBlockGeometry kBlocks[] = {
    {0, 1, 2, 270}, {5, 4, 3, 1005}, {8, 7, 6, 1725}, {11, 10, 9, 2445}, {14, 13, 12, 3165},
};

WindowLayout BuildView() {
  WindowLayout w;
  w.window = "frmWebrkg";
  w.sizes = {true, true, true, true, true};
  auto& s = w.steps;
  s.push_back(WindowSizeStep{WindowSizeStep::Rule::FromFrame, Same(9840.0), Same(5760.0)});
  for (const Placed& p : kView) {
    s.push_back(PlaceStep{{p.name, p.index}, -1, Same(p.rect), {Same(p.font)}});
  }
  for (int k = 0; k < 20; ++k) s.push_back(PlaceStep{{"Shape1", k}, -1, Same(TwipsRect{5400 + 120 * k, 2520, 105, 255})});
  for (int k = 0; k < 5; ++k) {
    const PanelBlockGeometry& b = kBlocks[k];
    s.push_back(PlaceStep{{"Label4", b.header}, -1, Same(TwipsRect{8610, b.top, 960, 270})});
    s.push_back(PlaceStep{{"Label4", b.value}, -1, Same(TwipsRect{8610, b.top + 240, 960, 270})});
    s.push_back(PlaceStep{{"Label4", b.level}, -1, Same(TwipsRect{8610, b.top + 480, 960, 270})});
    s.push_back(PlaceStep{{"Label1", k}, -1, Same(TwipsRect{8610, b.top + 45, 960, 195}), {Same(9.0)}});
    // Value and rank are right-aligned and transparent: their left edges reach further into the
    // box than designed, so that a time past 100 s and a five-digit rank are not cut on the left;
    // the level moves left to keep a gap before such a rank.
    s.push_back(PlaceStep{{"lblSuji", k}, -1,
                          Same(TwipsRect{8640, b.top + 240 + 45, k == 0 ? 870 : 855, 195}), {Same(9.0)}});
    s.push_back(PlaceStep{{"lblLvl", k}, -1, Same(TwipsRect{8640, b.top + 480 + 45, 180, 195}), {Same(9.0)}});
    s.push_back(PlaceStep{{"lblJunni", k}, -1, Same(TwipsRect{8865, b.top + 480 + 45, 630, 195}), {Same(9.0)}});
  }
  s.push_back(LineStep{{"Line1", 0}, Same(TwipsLine{120, 600, 3975, 600})});
  s.push_back(LineStep{{"Line1", 1}, Same(TwipsLine{4245, 600, 8100, 600})});
  s.push_back(LineStep{{"Line2", -1}, Same(TwipsLine{120, 480, 195, 480})});
  s.push_back(LineStep{{"Line3", -1}, Same(TwipsLine{120, 510, 195, 510})});
  s.push_back(LineStep{{"Line4", -1}, Same(TwipsLine{4245, 480, 4320, 480})});
  s.push_back(LineStep{{"Line5", -1}, Same(TwipsLine{4245, 510, 4320, 510})});
  return w;
}

WindowLayout BuildLoadingBox() {
  WindowLayout w;
  w.window = "frmLoad";
  w.sizes = {true, true, true, true, true};
  w.steps.push_back(WindowSizeStep{WindowSizeStep::Rule::FromFrame, Same(3105.0), Same(1275.0)});
  w.steps.push_back(PlaceStep{{"Label1", -1}, -1, Same(TwipsRect{1050, 360, 1500, 195}), {Same(9.0)}});
  w.steps.push_back(GridStep{"Shape1", 0, 19, 20, Same(GridGeometry{120, 360, 0, 720, 105, 255})});
  return w;
}

}  // namespace

const WindowLayout& RankingViewLayout() {
  static const WindowLayout layout = BuildView();
  return layout;
}

const WindowLayout& LoadingBoxLayout() {
  static const WindowLayout layout = BuildLoadingBox();
  return layout;
}

}  // namespace kt
