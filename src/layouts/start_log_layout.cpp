#include "layouts/start_log_layout.h"

namespace kt {
namespace {

// A half-width cell of the session list's 9-point fixed-pitch font, and where the rows' text begins.
constexpr int kCell = 90;
constexpr int kListText = 345;
// The first cell of each caption: "   No", "起動日", "起動時刻", "終了日", "終了時刻", "使用時間",
// "打切時間計・回数", "Esc時間計・回数".
constexpr int kCaptionCell[] = {0, 6, 17, 29, 40, 51, 63, 82};
constexpr double kClientHeight = 5760;

WindowLayout Build() {
  WindowLayout w;
  w.window = "frmKidou";
  w.sizes = {true, true, true, true, true};
  auto& s = w.steps;
  s.push_back(WindowSizeStep{WindowSizeStep::Rule::FromFrame, Same(9840.0), Same(kClientHeight)});
  s.push_back(PlaceStep{{"Label1"}, -1, Same(TwipsRect{300, 300, 9255, 315})});
  for (int c = 0; c < 8; ++c)
    s.push_back(PlaceStep{{"label2", c}, -1, Same(TwipsRect{kListText + kCell * kCaptionCell[c], 345, kKeep, kKeep}),
                          {Same(9.0)}});
  s.push_back(PlaceStep{{"List1"}, -1, Same(TwipsRect{300, 600, 9255, 3660}), {Same(9.0)}});
  s.push_back(PlaceStep{{"List2"}, -1, Same(TwipsRect{300, 4440, 1215, 1035}), {Same(9.0)}});
  // The totals: three columns of three rows, each a title cell and its value.
  const int rowTop[] = {4440, 4800, 5100};
  for (int k = 0; k < 9; ++k) {
    const int left = 1545 + (k / 3) * 2340;
    const int top = rowTop[k % 3];
    s.push_back(PlaceStep{{"Label3", k}, -1, Same(TwipsRect{left, top, 1215, 285}), {Same(9.0)}});
    s.push_back(PlaceStep{{"Label5", k}, -1, Same(TwipsRect{left + 1215, top, 1035, 285}), {Same(9.0)}});
  }
  s.push_back(PlaceStep{{"List4"}, -1, Same(TwipsRect{8640, 4440, 915, 420}), {Same(9.0)}});
  s.push_back(PlaceStep{{"Command1"}, -1, Same(TwipsRect{8655, 5040, 900, 375}), {Same(9.0)}});
  return w;
}

}  // namespace

const WindowLayout& StartLogLayout() {
  static const WindowLayout layout = Build();
  return layout;
}

}  // namespace kt
