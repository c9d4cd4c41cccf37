/*
 * Tests the main window layout, the compact strip that is layered over it, the warning box, the
 * key guide and the engine's generic rules for sizes, factors and panel travel. FinalOf folds an
 * assignment list into the last value per object name and property. Value returns an optional, so
 * a test can tell a property the layout never touched from one it set. The compact tests append
 * MainCompactLayout's list after MainWindowLayout's, so the strip's values win wherever both set
 * the same property. Geometry tests rebuild boxes from Left, Top, Width and Height and check where
 * controls overlap or stay inside the window.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "layouts/main_window_layout.h"
#include "layouts/warning_box_layout.h"

namespace kt {
namespace {

// The state a layout leaves: the last value of each property.
using Final = std::map<std::pair<std::string, Prop>, double>;

// Keys are (object name, property). Because later entries overwrite earlier ones, the map holds
// the state left after the whole list has run.
Final FinalOf(const std::vector<Assignment>& list) {
  Final out;
  for (const Assignment& a : list) out[{a.control.ObjectName(), a.prop}] = a.value;
  return out;
}

// Returns nullopt instead of a sentinel, so EXPECT_FALSE on the result asserts that the layout
// leaves a property untouched.
std::optional<double> Value(const Final& f, const std::string& name, Prop prop) {
  auto it = f.find({name, prop});
  if (it == f.end()) return std::nullopt;
  return it->second;
}

// Only frameHeight is set, so with the default 0 the window height equals the table height
// exactly.
LayoutContext Normal(int frameHeight = 0) {
  LayoutContext c;
  c.frameHeight = frameHeight;
  return c;
}

struct Expect {
  int size;
  const char* control;
  Prop prop;
  double value;
};

// Numbers as the size tables give them, a few per kind of step.
TEST(MainWindowLayout, PlacesControlsAsTheTablesGiveThem) {
  // Indices encode grid places: a row holds 50 romaji cells. lblMoji_51 is row 1, column 1, so at
  // size 2 its left is one 215 pitch past the first column's 345. lblMoji_100 is row 2, column 0,
  // so at size 3 its top is 3300 + 2 × 285.
  const Expect cases[] = {
      // the edge cases: the last romaji and display cells at size 1
      {1, "lblMoji_399", Prop::Left, 11385}, {1, "lblMoji_399", Prop::Top, 6240},
      {1, "lblKana_263", Prop::Left, 12660}, {1, "lblKana_263", Prop::Top, 2925},
      {1, "lblMoji_399", Prop::FontSize, 16}, {5, "lblMoji_0", Prop::FontSize, 11},
      {5, "LapTime_7", Prop::FontSize, 8},    {5, "LapTime_7", Prop::Top, 225 * 7 + 2685},
      {2, "lblMoji_51", Prop::Left, 215 + 345}, {3, "lblMoji_100", Prop::Top, 285 * 2 + 3300},
      {4, "Label1_5", Prop::Top, 240 * 5 + 945}, {4, "Label1_0", Prop::Width, 9270},
      {3, "Indicator_19", Prop::Left, 165 * 19 + 345}, {3, "Indicator_19", Prop::Top, 2940},
      {2, "lblBig_14", Prop::Left, 420 * 14 + 150}, {2, "lblBig_3", Prop::Top, 45}, {2, "lblBig_2", Prop::Top, 60},
      {1, "lblBig_0", Prop::FontSize, 20},
      {1, "Picture1", Prop::Top, 5415}, {5, "Picture1", Prop::Width, 4845},
      {2, "Start", Prop::Left, 2070}, {2, "Start", Prop::FontSize, 16},
      {1, "lblMoji_400", Prop::Left, 11565}, {4, "lblMoji_401", Prop::Top, 5880},
      {1, "lblKana_280", Prop::Top, 7980}, {3, "lblKana_264", Prop::Left, 5160},
      {5, "Line1_1", Prop::X2, 8880}, {5, "Line1_1", Prop::Y1, 2235}, {5, "Line1_1", Prop::Y2, 2235},
      {2, "Shape1_1", Prop::Height, 1845}, {4, "Shape2_1", Prop::Top, 2370},
      {1, "Label6", Prop::Top, 6840}, {2, "Label6", Prop::Top, 6480}, {3, "Label6", Prop::Top, 5820},
      {4, "Label6", Prop::Top, 5040}, {5, "Label6", Prop::Top, 4680},
      {4, "Label10", Prop::FontSize, 10}, {4, "lblMissNo", Prop::FontSize, 11}, {4, "lblMissNo", Prop::Top, 2530},
      {5, "Label13", Prop::Width, 510}, {5, "Label13", Prop::FontSize, 10}, {1, "Label4", Prop::Left, 10635},
      {1, "KeikaTime", Prop::FontSize, 22}, {3, "Label8", Prop::FontSize, 11}, {2, "Label4", Prop::FontSize, 12},
      // Label7 centred on the window's width: (13352.88 - 4200) / 2 with FrameWidth 0
      {1, "Label7", Prop::Left, int((13352.88 - 4200) / 2)}, {4, "Label7", Prop::Left, (9840 - 2850) / 2},
      // every run-display control shown again at the end, the romaji cells back from their parking
      {3, "lblMoji_0", Prop::Visible, 1}, {3, "KeikaTime", Prop::Visible, 1}, {3, "lblKana_280", Prop::Visible, 1},
  };
  for (const Expect& e : cases) {
    // The layout is rebuilt for every case, so each expectation sees a fresh list for its own
    // size.
    const Final f = FinalOf(LayoutForSize(MainWindowLayout(), e.size, Normal()));
    const auto v = Value(f, e.control, e.prop);
    ASSERT_TRUE(v) << e.control << " at size " << e.size;
    // The property is printed as its integer value so a failure names which Prop differed.
    EXPECT_EQ(*v, e.value) << e.control << " at size " << e.size << " prop " << int(e.prop);
  }
}

TEST(MainWindowLayout, WindowSizeFollowsTheFrameAndLeavesCompactWindowsAlone) {
  // These are the same per-size client sizes that the detail window test expects.
  const double widths[] = {13352.88, 12654.24, 11247.12, 9840, 9161.04};
  const double heights[] = {7368.51, 6982.98, 6206.49 + 60, 5430, 5044.47};
  for (int size = 1; size <= 5; ++size) {
    // A frame of 330 high and 30 wide must be added on top of the table size. At size 4 the window
    // becomes 30 + 9840 wide and 330 + 5430 high.
    LayoutContext c = Normal(330);
    c.frameWidth = 30;
    const Final f = FinalOf(LayoutForSize(MainWindowLayout(), size, c));
    EXPECT_DOUBLE_EQ(*Value(f, "", Prop::Width), 30 + widths[size - 1]);
    EXPECT_DOUBLE_EQ(*Value(f, "", Prop::Height), 330 + heights[size - 1]);
    // With compact set and a current window width of 5490, the layout must not set the window
    // width or Start's left and font, leaving them to the compact strip.
    c.compact = true;
    c.windowWidth = 5490;
    const Final compact = FinalOf(LayoutForSize(MainWindowLayout(), size, c));
    EXPECT_FALSE(Value(compact, "", Prop::Width));
    EXPECT_FALSE(Value(compact, "Start", Prop::Left));
    EXPECT_FALSE(Value(compact, "Start", Prop::FontSize));
    // Label7 centres on the compact window's current width.
    EXPECT_EQ(*Value(compact, "Label7", Prop::Left), int((5490 - *Value(compact, "Label7", Prop::Width)) / 2));
  }
}

TEST(MainWindowLayout, RomajiCellsTakeOneSizeLessInUiGothicFromSizeTwo) {
  // Indexed by size - 1. UI Gothic leaves size 1 at 16 and lowers the rest, for example 16 to 14
  // at size 2 and 11 to 10 at size 5.
  const double normal[] = {16, 16, 14, 12, 11};
  const double uiGothic[] = {16, 14, 12, 11, 10};
  for (int size = 1; size <= 5; ++size) {
    LayoutContext c;
    EXPECT_EQ(*Value(FinalOf(LayoutForSize(MainWindowLayout(), size, c)), "lblMoji_7", Prop::FontSize), normal[size - 1]);
    c.romajiUiGothic = true;
    EXPECT_EQ(*Value(FinalOf(LayoutForSize(MainWindowLayout(), size, c)), "lblMoji_7", Prop::FontSize), uiGothic[size - 1]);
    // The display cells keep theirs.
    EXPECT_EQ(*Value(FinalOf(LayoutForSize(MainWindowLayout(), size, c)), "lblKana_7", Prop::FontSize), uiGothic[size - 1]);
  }
}

TEST(MainWindowLayout, HidesFirstShowsLastAndGreysThreeItemsOnlyAtSizeFive) {
  for (int size = 1; size <= 5; ++size) {
    const std::vector<Assignment> list = LayoutForSize(MainWindowLayout(), size, Normal());
    // The first touch of every romaji cell hides it and parks it above the window.
    std::map<std::string, std::vector<Assignment>> byCell;
    for (const Assignment& a : list)
      if (a.control.name == "lblMoji" && a.control.index < 400) byCell[a.control.ObjectName()].push_back(a);
    // All 400 cells, 0 to 399, must be touched at every size.
    ASSERT_EQ(byCell.size(), 400u);
    for (const auto& [name, touches] : byCell) {
      EXPECT_EQ(touches.front().prop, Prop::Visible) << name;
      EXPECT_EQ(touches.front().value, 0) << name;
      // The second touch parks the cell at Top -3000, which also requires every cell to have at
      // least two touches.
      EXPECT_EQ(touches[1].prop, Prop::Top);
      EXPECT_EQ(touches[1].value, -3000);
      EXPECT_EQ(touches.back().prop, Prop::Visible);
      EXPECT_EQ(touches.back().value, 1);
    }
    const Final f = FinalOf(list);
    for (const char* item : {"mnuZenrireki", "mnuKidou", "mnuZenkoku"})
      EXPECT_EQ(Value(f, item, Prop::Enabled), size == 5 ? std::optional<double>(0) : std::nullopt) << item;
    // Label9, the lap times, the panel, READY and the two extra romaji cells keep their visibility.
    for (const char* c : {"Label9", "LapTime_0", "Picture1", "lblBig_3", "Start", "lblMoji_400", "lblMoji_401"})
      EXPECT_FALSE(Value(f, c, Prop::Visible)) << c;
  }
}

// right and bottom are exclusive edges, computed as left + width and top + height.
struct Box {
  double left, top, right, bottom;
};

// Requires Left, Top, Width and Height all set for the control, because each optional is
// dereferenced.
Box BoxOf(const Final& f, const std::string& name) {
  const double l = *Value(f, name, Prop::Left), t = *Value(f, name, Prop::Top);
  return {l, t, l + *Value(f, name, Prop::Width), t + *Value(f, name, Prop::Height)};
}

// Strict comparisons mean boxes that only share an edge do not count as overlapping.
bool Overlaps(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The flowing panel covers only romaji cells that are hidden while it stands there: its rows at
// READY, and the first half's rows once the run clock has lifted it to its limit.
TEST(MainWindowLayout, PanelLiesOnlyOverTheRomajiCellsItHides) {
  for (int size = 1; size <= 5; ++size) {
    const Final f = FinalOf(LayoutForSize(MainWindowLayout(), size, Normal()));
    // PanelTravelFor gives the panel's top at READY, how far it may rise (limit) and how much it
    // rises per step.
    const PanelTravel travel = PanelTravelFor(size);
    Box panel = BoxOf(f, "Picture1");
    EXPECT_EQ(panel.top, travel.topAtReady);
    int top = travel.topAtReady;
    while (top > travel.limit) top -= travel.step;
    for (int p = 0; p < 400; ++p) {
      const Box cell = BoxOf(f, ControlId{"lblMoji", p}.ObjectName());
      // The 400 cells form 8 rows of 50: cell 237 is row 4, column 37.
      const int row = p / 50, column = p % 50;
      // Columns 11 to 44 inclusive are the only ones the panel may cover.
      const bool inColumns = column >= 11 && column <= 44;
      if (Overlaps(panel, cell)) {
        // At READY the panel may cover only rows 4 to 6.
        EXPECT_TRUE(inColumns && row >= 4 && row <= 6) << "size " << size << " cell " << p;
      }
      // lifted keeps the panel's height and moves it so its top sits at the final top computed
      // above.
      Box lifted = panel;
      lifted.bottom += top - lifted.top;
      lifted.top = top;
      if (Overlaps(lifted, cell)) {
        // Once lifted, the panel may cover only rows 1 to 3.
        EXPECT_TRUE(inColumns && row >= 1 && row <= 3) << "size " << size << " cell " << p;
      }
    }
  }
}

// Every control stands inside the client area, but the parts that are meant to lie outside it: the
// spare cells below, the never-shown cell, and the two bands that run past the right edge.
TEST(MainWindowLayout, ControlsStayInsideTheClientArea) {
  for (int size = 1; size <= 5; ++size) {
    const Final f = FinalOf(LayoutForSize(MainWindowLayout(), size, Normal()));
    // The client height gets 15 twips of slack at the bottom.
    const double width = *Value(f, "", Prop::Width), height = *Value(f, "", Prop::Height) + 15;
    std::set<std::string> seen;
    for (const auto& [key, value] : f) {
      const std::string& name = key.first;
      // Each control is visited once, through its Left entry. The window's empty name is skipped,
      // and so is any name already seen.
      if (name.empty() || key.second != Prop::Left || !seen.insert(name).second) continue;
      // This matches names of exactly 11 characters starting with lblKana_2, that is three-digit
      // indices from 200, and skips those at 264 or above. For lblKana_280, substr(8) is "280".
      if (name.rfind("lblKana_2", 0) == 0 && name.size() == 11 && std::stoi(name.substr(8)) >= 264) continue;
      // These controls are allowed to lie outside the client area, and so is every lblBig cell.
      if (name == "lblMoji_401" || name == "Label5" || name == "Label6" || name.rfind("lblBig", 0) == 0) continue;
      const Box b = BoxOf(f, name);
      EXPECT_GE(b.left, 0) << name << " size " << size;
      EXPECT_GE(b.top, 0) << name << " size " << size;
      EXPECT_LE(b.right, width) << name << " size " << size;
      EXPECT_LE(b.bottom, height) << name << " size " << size;
    }
    // The flowing characters stay inside their panel.
    const Box panel = BoxOf(f, "Picture1");
    // The 15 flowing characters, lblBig_0 to lblBig_14, are placed in the panel's own coordinates,
    // so they are compared against its width and height, not its right edge.
    for (int j = 0; j < 15; ++j) {
      const Box b = BoxOf(f, ControlId{"lblBig", j}.ObjectName());
      EXPECT_LE(b.right, panel.right - panel.left) << j;
      EXPECT_LE(b.bottom, panel.bottom - panel.top + 15) << j;
    }
  }
}

TEST(MainCompactLayout, MatchesTheWorkedExampleAtSizeFour) {
  LayoutContext c;
  c.compact = true;
  // With frameHeight 600, the window height becomes 600 plus the strip's 765.
  c.frameHeight = 600;
  std::vector<Assignment> list = LayoutForSize(MainWindowLayout(), 4, c);
  const std::vector<Assignment> strip = LayoutForSize(MainCompactLayout(), 4, c);
  // The strip's list goes last, so its values override MainWindowLayout's for the same property.
  list.insert(list.end(), strip.begin(), strip.end());
  const Final f = FinalOf(list);
  const Expect cases[] = {
      {4, "Picture1", Prop::Left, 90},     {4, "Picture1", Prop::Top, 90},      {4, "Picture1", Prop::Width, 5220},
      {4, "KeikaTime", Prop::Left, 90},    {4, "KeikaTime", Prop::Top, 675},    {4, "KeikaTime", Prop::Width, 825},
      {4, "KeikaTime", Prop::Height, 300}, {4, "Start", Prop::Left, 90},        {4, "Start", Prop::Top, 675},
      {4, "lblBack", Prop::Left, 1020},    {4, "lblBack", Prop::Top, 675},      {4, "lblBack", Prop::Width, 825},
      {4, "Indicator_0", Prop::Left, 2310}, {4, "Indicator_19", Prop::Left, 5160}, {4, "Indicator_0", Prop::Top, 825},
      {4, "speSuii_0", Prop::Left, 2910},  {4, "speSuii_7", Prop::Left, 5010},  {4, "speSuii_0", Prop::Width, 285},
      {4, "speSuii_0", Prop::Height, 90},  {4, "speSuii_0", Prop::Top, 675},    {4, "", Prop::Width, 5490},
      {4, "", Prop::Height, 600 + 765},    {4, "KeikaTime", Prop::FontSize, 12}, {4, "Start", Prop::FontSize, 8},
      {4, "lblMoji_0", Prop::Top, -3000},  {4, "lblMoji_0", Prop::Visible, 0},  {4, "Label2", Prop::Visible, 0},
      {4, "Indicator_5", Prop::Visible, 1}, {4, "lblBack", Prop::Visible, 1},
  };
  for (const Expect& e : cases) {
    const auto v = Value(f, e.control, e.prop);
    ASSERT_TRUE(v) << e.control;
    EXPECT_EQ(*v, e.value) << e.control << " prop " << int(e.prop);
  }
}

// Size 4 is left out here because the worked example above covers it.
TEST(MainCompactLayout, BoxesFollowEachSizesTable) {
  struct Row {
    int size, boxLeft, boxWidth, boxHeight, timeTop, panelWidth;
    double timeFont, readyFont;
  };
  // At size 1 the box's left is 90 + 450 × 3 + 165 - 240 = 1365, and the time's top is 90 + 630 +
  // 120 = 840.
  const Row rows[] = {
      {1, 90 + 450 * 3 + 165 - 240, 1020, 390, 90 + 630 + 120, 7080, 16, 10},
      {2, 90 + 420 * 3 + 150 - 225, 1005, 375, 90 + 600 + 120, 6720, 16, 10},
      {3, 90 + 375 * 3 + 135 - 195, 900, 345, 90 + 525 + 120, 5970, 14, 9},
      {5, 90 + 300 * 3 + 105 - 165, 750, 285, 90 + 435 + 120, 4845, 11, 8},
  };
  for (const Row& r : rows) {
    LayoutContext c;
    c.compact = true;
    std::vector<Assignment> list = LayoutForSize(MainWindowLayout(), r.size, c);
    const std::vector<Assignment> strip = LayoutForSize(MainCompactLayout(), r.size, c);
    list.insert(list.end(), strip.begin(), strip.end());
    const Final f = FinalOf(list);
    EXPECT_EQ(*Value(f, "lblBack", Prop::Left), r.boxLeft) << r.size;
    EXPECT_EQ(*Value(f, "lblBack", Prop::Width), r.boxWidth) << r.size;
    EXPECT_EQ(*Value(f, "Start", Prop::Height), r.boxHeight) << r.size;
    EXPECT_EQ(*Value(f, "KeikaTime", Prop::Top), r.timeTop) << r.size;
    EXPECT_EQ(*Value(f, "KeikaTime", Prop::FontSize), r.timeFont) << r.size;
    EXPECT_EQ(*Value(f, "Start", Prop::FontSize), r.readyFont) << r.size;
    // The window is the panel width plus 270, which at size 4 gives 5220 + 270 = 5490.
    EXPECT_EQ(*Value(f, "", Prop::Width), r.panelWidth + 270) << r.size;
    // The twenty blocks end at the panel's right edge.
    EXPECT_EQ(*Value(f, "Indicator_19", Prop::Left) + *Value(f, "Indicator_19", Prop::Width) - 90, r.panelWidth - 15)
        << r.size;
  }
}

TEST(WarningBoxLayout, NormalAndCompactFormsPerSize) {
  struct Row {
    int size;
    bool compact;
    const char* control;
    Prop prop;
    double value;
  };
  const Row rows[] = {
      {1, false, "Label1", Prop::FontSize, 14}, {1, false, "Command1", Prop::FontSize, 12},
      {1, false, "", Prop::Width, 6390},        {1, false, "", Prop::Height, 300 + 1485},
      {1, true, "Label1", Prop::FontSize, 12},  {1, true, "Command1", Prop::FontSize, 11},
      {1, true, "Command1", Prop::Left, 5985},  {3, false, "Label1", Prop::Left, 270},
      {3, false, "Label1", Prop::Top, 270},     {4, false, "Command1", Prop::Left, (4395 - 1095) / 2},
      {4, false, "Command1", Prop::Top, 660},   {5, true, "Command1", Prop::Width, 750},
      {5, false, "Label1", Prop::FontSize, 9},  {5, true, "Command1", Prop::FontSize, 8},
  };
  for (const Row& r : rows) {
    LayoutContext c;
    c.compact = r.compact;
    // A frame height of 300 is added to the box height, as in 300 + 1485 at size 1.
    c.frameHeight = 300;
    const Final f = FinalOf(LayoutForSize(WarningBoxLayout(), r.size, c));
    const auto v = Value(f, r.control, r.prop);
    ASSERT_TRUE(v) << r.control << " size " << r.size;
    EXPECT_EQ(*v, r.value) << r.control << " size " << r.size << " compact " << r.compact;
  }
  LayoutContext compact;
  compact.compact = true;
  // This run has no frame height and compact set, and the layout must then leave the box width and
  // Command1's top unset.
  const Final f = FinalOf(LayoutForSize(WarningBoxLayout(), 2, compact));
  // In compact mode the box's size comes from the main window only.
  EXPECT_FALSE(Value(f, "", Prop::Width));
  EXPECT_FALSE(Value(f, "Command1", Prop::Top));
}

// Builds a layout by hand: sizes flags which sizes have a layout, and factor holds one value per
// size.
TEST(LayoutEngine, SizesWithoutALayoutAndTheFactorRule) {
  WindowLayout w;
  w.sizes = {true, false, true, false, true};
  w.factor = {1.351, 1.294, 1.143, 1, 0.94};
  // FactorRule keeps the window's non-client part and scales only the design client size. At size
  // 5: 4700 - 4635 + 4635 × 0.94 = 4421.9.
  w.steps.push_back(WindowSizeStep{WindowSizeStep::Rule::FactorRule, {4635, 4635, 4635, 4635, 4635},
                                   {1665, 1665, 1665, 1665, 1665}});
  LayoutContext c;
  c.windowWidth = 4700;
  c.windowHeight = 2000;
  // Size 2 is flagged false, and sizes 0 and 6 fall outside the five, so all three produce empty
  // lists.
  EXPECT_TRUE(LayoutForSize(w, 2, c).empty());
  EXPECT_TRUE(LayoutForSize(w, 0, c).empty());
  EXPECT_TRUE(LayoutForSize(w, 6, c).empty());
  const Final f = FinalOf(LayoutForSize(w, 5, c));
  EXPECT_DOUBLE_EQ(*Value(f, "", Prop::Width), 4700 - 4635 + 4635 * 0.94);
  EXPECT_DOUBLE_EQ(*Value(f, "", Prop::Height), 2000 - 1665 + 1665 * 0.94);
  EXPECT_DOUBLE_EQ(LayoutFactor(w, 1), 1.351);
  // An out-of-range size gets factor 1.
  EXPECT_DOUBLE_EQ(LayoutFactor(w, 9), 1);
}

TEST(LayoutEngine, PanelTravelPerSize) {
  EXPECT_EQ(PanelTravelFor(1).topAtReady, 5415);
  EXPECT_EQ(PanelTravelFor(3).limit, 3735);
  EXPECT_EQ(PanelTravelFor(3).step, 105);
  EXPECT_EQ(PanelTravelFor(5).topAtReady, 3705);
  // Even size 0 returns a travel with real values, so callers get no empty result for it.
  EXPECT_EQ(PanelTravelFor(0).topAtReady, 3990);
}

}  // namespace
}  // namespace kt

#include "layouts/key_guide_layout.h"

namespace kt {
namespace {

// The key guide window follows FactorRule against a design width of 4635, so at a current width of
// 4620 the window becomes 4620 - 15 + 4635 × factor.
TEST(KeyGuideLayout, ButtonsPerSizeAndTheWindowByItsFactor) {
  struct Row {
    int size;
    const char* key;
    Prop prop;
    double value;
  };
  const Row rows[] = {
      {1, "Key_12", Prop::Left, 5190},  {1, "Key_51", Prop::Left, 5595}, {1, "Key_51", Prop::Width, 495},
      {1, "Key_0", Prop::FontSize, 12}, {5, "Key_50", Prop::Top, 1245},  {5, "Key_30", Prop::Width, 240},
      {5, "Key_30", Prop::FontSize, 8}, {2, "Key_13", Prop::Left, 465},  {2, "Key_13", Prop::Top, 150 + 390},
      {3, "Key_48", Prop::Left, 135},   {3, "Key_49", Prop::Top, 135 + 345 * 3}, {3, "Key_46", Prop::Left, 690 + 345 * 9},
  };
  for (const Row& r : rows) {
    LayoutContext c;
    c.windowWidth = 4620;
    c.windowHeight = 1680;
    const Final f = FinalOf(LayoutForSize(KeyGuideLayout(), r.size, c));
    ASSERT_TRUE(Value(f, r.key, r.prop)) << r.key;
    EXPECT_EQ(*Value(f, r.key, r.prop), r.value) << r.key << " size " << r.size;
    EXPECT_DOUBLE_EQ(*Value(f, "", Prop::Width), 4620 - 4635 + 4635 * LayoutFactor(KeyGuideLayout(), r.size));
  }
  // Size 4 produces no assignments; the designed positions come from KeyGuideDesignedLayout
  // instead.
  EXPECT_TRUE(LayoutForSize(KeyGuideLayout(), 4, {}).empty());
  // KeyGuideDesignedLayout sets positions but neither fonts nor the window size.
  const Final designed = FinalOf(KeyGuideDesignedLayout());
  EXPECT_EQ(*Value(designed, "Key_51", Prop::Left), 4140);
  EXPECT_EQ(*Value(designed, "Key_50", Prop::Top), 1320);
  EXPECT_EQ(*Value(designed, "Key_37", Prop::Left), 600);
  EXPECT_FALSE(Value(designed, "Key_0", Prop::FontSize));
  EXPECT_FALSE(Value(designed, "", Prop::Width));
}

}  // namespace
}  // namespace kt
