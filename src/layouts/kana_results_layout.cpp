#include "layouts/kana_results_layout.h"

#include <cmath>

namespace kt {
namespace {

constexpr PerSize<double> kFactor{1.357, 1.286, 1.143, 1, 0.929};
constexpr PerSize<int> kRowPitch{330, 315, 270, 240, 225};
// First rows of the bar blocks and of their values and captions, upper and lower.
constexpr PerSize<int> kBarUpper{555, 525, 465, 405, 375};
constexpr PerSize<int> kBarLower{2550, 2415, 2145, 1875, 1740};
constexpr PerSize<int> kTextUpper{525, 495, 450, 390, 360};
constexpr PerSize<int> kTextLower{2520, 2385, 2130, 1860, 1725};
const FontSizes kFont{{12, 11, 10, 9, 8}};

// Designed value x factor on the 15-twip grid; the designed size keeps its own numbers.
int Scaled(int designed, double factor) {
  if (designed == kKeep || factor == 1) return designed;
  return int(std::lround(designed * factor / 15.0)) * 15;
}

// A control on the rule; rect's kKeep fields are left to the control (labels that fit their text).
PlaceStep OnRule(ControlId id, TwipsRect designed, bool font) {
  PlaceStep step{id, -1, {}};
  for (size_t s = 0; s < kSizeCount; ++s) {
    const double f = kFactor[s];
    step.rect[s] = {Scaled(designed.left, f), Scaled(designed.top, f), Scaled(designed.width, f),
                    Scaled(designed.height, f)};
  }
  if (font) step.font = kFont;
  return step;
}

enum class Block { Bar, Text };

// A member of a block of five rows: Left, Width and Height by the rule, Top on the size's row grid.
PlaceStep OnGrid(ControlId id, int left, int width, int height, Block kind, bool lower, int row, bool font) {
  PlaceStep step = OnRule(id, {left, 0, width, height}, font);
  const PerSize<int>& first = kind == Block::Bar ? (lower ? kBarLower : kBarUpper) : (lower ? kTextLower : kTextUpper);
  for (size_t s = 0; s < kSizeCount; ++s) step.rect[s].top = first[s] + row * kRowPitch[s];
  return step;
}

// Caption, value and bar of one entry.
void AddEntry(WindowLayout& w, ControlId caption, int captionLeft, int captionWidth, ControlId value, int valueLeft,
              int valueWidth, ControlId bar, int barLeft, int barWidth, bool lower, int row) {
  w.steps.push_back(OnGrid(caption, captionLeft, captionWidth, 180, Block::Text, lower, row, true));
  w.steps.push_back(OnGrid(value, valueLeft, valueWidth, valueWidth == kKeep ? kKeep : 180, Block::Text, lower, row, true));
  w.steps.push_back(OnGrid(bar, barLeft, barWidth, 135, Block::Bar, lower, row, false));
}

WindowLayout Build() {
  WindowLayout w;
  w.window = "frmRomeBetu";
  w.sizes = {true, true, true, true, true};
  w.factor = kFactor;

  // Frames first: their children are placed inside them.
  w.steps.push_back(OnRule({"Frame1"}, {270, 225, 2505, 1785}, true));
  w.steps.push_back(OnRule({"Frame2"}, {2910, 225, 6660, 1785}, true));
  PlaceStep frame3 = OnRule({"Frame3"}, {270, 2160, 8310, 3270}, true);
  frame3.rect[0].top = 2895;  // the lower part stands higher than the rule at sizes 1 and 2
  frame3.rect[1].top = 2760;
  w.steps.push_back(frame3);

  // Vowel columns: caption, value (fits its text) and bar.
  for (int i = 0; i < 5; ++i)
    AddEntry(w, {"Label2", i}, 255, 240, {"lblTimeBoin", i}, 555, kKeep, {"GraphBoin", i}, 1140, 1110, false, i);
  // Kana rows in three columns of five.
  constexpr int kRowCaption[] = {255, 2400, 4530};
  constexpr int kRowValue[] = {575, 2715, 4835};
  constexpr int kRowBar[] = {1165, 3300, 5415};
  for (int j = 0; j < 15; ++j) {
    const int c = j / 5;
    AddEntry(w, {"Label2", j + 10}, kRowCaption[c], 240, {"lblTimeBoin", j + 5}, kRowValue[c], kKeep,
             {"GraphBoin", j + 5}, kRowBar[c], 990, false, j % 5);
  }
  // Kana: four columns of ten, an upper and a lower block of five each.
  constexpr int kKanaCaption[] = {255, 2265, 4275, 6270};
  for (int i = 0; i < 40; ++i) {
    const int c = i / 10;
    const int r = i % 10;
    // The values stand 45 twips right of the design, clear of a three-letter caption such as ｼﾞｬ
    // in the stand-in font.
    AddEntry(w, {"lblRomaji", i}, kKanaCaption[c], 300, {"lblRTime", i}, 600 + 2010 * c, 450, {"speGraph", i},
             1140 + 2010 * c, 885, r >= 5, r % 5);
  }

  // The button column with its page marks and separators.
  w.steps.push_back(OnRule({"Label1", 0}, {8805, 2310, 195, 180}, true));
  w.steps.push_back(OnRule({"Label1", 1}, {9075, 2310, 195, 180}, true));
  w.steps.push_back(OnRule({"Label1", 2}, {9330, 2310, kKeep, kKeep}, true));
  for (const auto& [index, y] : {std::pair{1, 2640}, std::pair{0, 3720}}) {
    LineStep line{{"Line1", index}, {}};
    for (size_t s = 0; s < kSizeCount; ++s) {
      const double f = kFactor[s];
      line.line[s] = {Scaled(8760, f), Scaled(y, f), Scaled(9555, f), Scaled(y, f)};
    }
    w.steps.push_back(line);
  }
  const std::pair<const char*, int> buttons[] = {
      {"Page1", 2760}, {"Page2", 3240}, {"Command3", 3840}, {"Command2", 4320}, {"Command1", 5040}};
  for (const auto& [name, top] : buttons) {
    PlaceStep button = OnRule({name}, {8760, top, 810, 375}, true);
    if (std::string_view(name) == "Command1") {
      button.rect[0].top = 6810;
      button.rect[1].top = 6465;
    }
    w.steps.push_back(button);
  }
  return w;
}

}  // namespace

const WindowLayout& KanaResultsLayout() {
  static const WindowLayout layout = Build();
  return layout;
}

}  // namespace kt
