#pragma once
#include <QStringList>
#include <optional>
#include <vector>

#include "layouts/layout_table.h"

class QWidget;

namespace kt {

// What one layout gives one control, its assignments merged in order (the last one wins).
struct ControlLayout {
  std::optional<int> left, top, width, height;  // twips
  std::optional<int> x1, y1, x2, y2;            // twips, lines
  std::optional<double> fontSize;               // points
  std::optional<bool> visible, enabled;
};

// A widget that paints a control array's members itself; the layout addresses a member as it would
// a widget named "name_index", through the widget named "name".
class LayoutCells {
 public:
  virtual ~LayoutCells() = default;
  virtual void ApplyCellLayout(int index, const ControlLayout& layout) = 0;
  // Every cell of this layout is set: one repaint.
  virtual void CellLayoutDone() {}
};

// The frame measures of the main window. Qt's window sizes leave out the title bar and the border
// that the outer sizes of the layouts hold: FrameWidth is 0 and FrameHeight is the menu bar's
// height + 15, so an outer Height is the Qt height and an outer Width less FrameWidth the Qt width.
struct WindowFrame {
  int frameWidth = 0;
  int frameHeight = 0;
};

// The window's current outer size in twips, the inverse of what ApplyLayout sets.
double OuterWidthTwips(const QWidget* window, WindowFrame frame);
double OuterHeightTwips(const QWidget* window, WindowFrame frame);

// A context for the window as it stands now, with the frame's measures.
LayoutContext WindowLayoutContext(const QWidget* window, WindowFrame frame);

// Applies a layout's assignments to the window's controls, found by object name; returns the
// names that no control answered to.
QStringList ApplyLayout(QWidget* window, const std::vector<Assignment>& assignments, WindowFrame frame);

// One placement in twips, with an optional font size; for windows not yet moved to a table.
void ApplyPlacement(QWidget* widget, const TwipsRect& rect, int fontPoints = 0);

}  // namespace kt
