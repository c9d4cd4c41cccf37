#pragma once
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A window's layout is data: for each display size 1..5 the numbers of its controls, in the order the
// window sets them. One pure function turns (window, size, context) into the ordered list of
// assignments that a window applies; src/layouts/ui/ holds the one step that applies them to widgets.
namespace kt {

inline constexpr int kSizeCount = 5;

// One value per display size; index DisplaySize - 1.
template <class T>
using PerSize = std::array<T, kSizeCount>;

// One value for every display size.
template <class T>
PerSize<T> Same(const T& value) {
  PerSize<T> all;
  all.fill(value);
  return all;
}

// A field a layout leaves as it is.
inline constexpr int kKeep = INT_MIN;

// A control by its name and, for a member of a control array, its index (-1: not an array). The
// empty name is the window itself. Widgets carry the object name "name" or "name_index".
struct ControlId {
  std::string_view name;
  int index = -1;

  std::string ObjectName() const;
  bool operator==(const ControlId&) const = default;
};

enum class Prop : unsigned char {
  Left, Top, Width, Height,  // twips; of the window itself: its outer size
  FontSize,                  // points
  Visible, Enabled,          // 0 or 1
  X1, Y1, X2, Y2,            // twips, lines
};

struct Assignment {
  ControlId control;
  Prop prop;
  double value;
  bool operator==(const Assignment&) const = default;
};

// What a layout may read besides the size.
struct LayoutContext {
  bool compact = false;         // CompactMode is not 0
  bool romajiUiGothic = false;  // RomajiFont is "MS UI Gothic"
  int frameWidth = 0;           // FrameWidth, twips
  int frameHeight = 0;          // FrameHeight, twips
  double windowWidth = 0;       // the window's current outer size, twips
  double windowHeight = 0;
};

// The mode a step applies in.
enum class InMode : unsigned char { Any, Normal, Compact };

struct TwipsRect {
  int left = kKeep;
  int top = kKeep;
  int width = kKeep;
  int height = kKeep;
};

// Font sizes per display size, 0 for none; uiGothic, where not 0, replaces the size when the romaji
// font is "MS UI Gothic".
struct FontSizes {
  PerSize<double> points{};
  PerSize<double> uiGothic{};
};

// A control, or the members first..last of an array all at one place.
struct PlaceStep {
  ControlId control;
  int last = -1;
  PerSize<TwipsRect> rect;
  FontSizes font{};
  InMode mode = InMode::Any;
  bool centred = false;  // Left = (the window's outer Width - Width) / 2, from the Width set before
};

// A control array in rows and columns: Left = pitchX * (i mod columns) + originX,
// Top = pitchY * (i div columns) + originY, counted from the first member.
struct GridGeometry {
  int pitchX = 0;
  int originX = 0;
  int pitchY = 0;
  int originY = 0;
  int width = 0;
  int height = 0;

  TwipsRect Cell(int i, int columns) const {
    return {pitchX * (i % columns) + originX, pitchY * (i / columns) + originY, width, height};
  }
};

struct GridStep {
  std::string_view name;
  int first = 0;
  int last = 0;
  int columns = 1;
  PerSize<GridGeometry> grid;
  FontSizes font{};
  InMode mode = InMode::Any;
};

// A line from (x1, y1) to (x2, y2).
struct TwipsLine {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

struct LineStep {
  ControlId control;
  PerSize<TwipsLine> line;
};

// The window's own outer size. FromFrame: Width = FrameWidth + width, Height = FrameHeight + height.
// Fixed: Width = width, Height = FrameHeight + height. FactorRule: Width = current Width - width +
// width * factor, the same for the height, so the border keeps its size and the designed client part
// scales.
struct WindowSizeStep {
  enum class Rule : unsigned char { FromFrame, Fixed, FactorRule };
  Rule rule = Rule::FromFrame;
  PerSize<double> width{};
  PerSize<double> height{};
  InMode mode = InMode::Any;
};

// Shows, hides, enables or disables a group of controls (Visible or Enabled).
struct ControlRange {
  std::string_view name;
  int first = -1;
  int last = -1;
};
struct SwitchStep {
  Prop prop = Prop::Visible;
  bool on = true;
  std::vector<ControlRange> controls;
  PerSize<bool> sizes{true, true, true, true, true};
};

class LayoutOutput;

// The few numbers a layout computes from what it has set before (a compact strip that follows the
// panel's width): the only steps that are code, kept beside their tables.
struct ComputeStep {
  std::function<void(int size, const LayoutContext&, LayoutOutput&)> compute;
};

using LayoutStep = std::variant<PlaceStep, GridStep, LineStep, WindowSizeStep, SwitchStep, ComputeStep>;

struct WindowLayout {
  std::string_view window;      // the window's name, for messages and tests
  PerSize<bool> sizes{};        // the sizes that have a layout; the others leave the window alone
  PerSize<double> factor{1, 1, 1, 1, 1};  // the window's scale factor per size (SizeScale)
  std::vector<LayoutStep> steps;
};

// The ordered assignments, with the last value given to a property readable for computed steps.
class LayoutOutput {
 public:
  void Set(ControlId control, Prop prop, double value);
  // The last value this layout gave the property, or `fallback`.
  double Get(ControlId control, Prop prop, double fallback) const;
  const std::vector<Assignment>& list() const { return list_; }
  std::vector<Assignment> Take() { return std::move(list_); }
  void Reserve(size_t n) { list_.reserve(n); }

 private:
  std::vector<Assignment> list_;
};

// The window's layout for a display size: nothing for a size it has no layout for (and for a size
// outside 1..5).
std::vector<Assignment> LayoutForSize(const WindowLayout& window, int displaySize, const LayoutContext& context);

// The window's factor at a size, 1 outside 1..5.
double LayoutFactor(const WindowLayout& window, int displaySize);

}  // namespace kt
