/*
 * Turns a window's property assignments into Qt calls. ApplyLayout first folds the assignments
 * into one ControlLayout per object name, with later values overriding earlier ones, and then
 * looks each name up among the window's named descendants. An empty name sets the window's fixed
 * size, a widget gets geometry, font, enabled and visible, and a QAction gets only enabled and
 * visible. An indexed name that matches neither goes to a LayoutCells grid, and each grid hears
 * CellLayoutDone once after all its cells. ApplyLayout returns the names that match nothing, and
 * ApplyPlacement reuses the widget path for a single rect.
 */
#include "layouts/ui/layout_apply.h"

#include <QAction>
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "platform/twips.h"
#include "platform/ui/whole_text.h"

namespace kt {

namespace {

// Names are short and mostly told apart by length, ends and index; thousands of assignments are
// merged at start-up, so this is cheaper than hashing every character.
struct ControlIdHash {
  size_t operator()(const ControlId& id) const noexcept {
    size_t h = id.name.size();
    // A control without an index contributes index + 1 = 0, so its hash is the name part alone.
    // Ids whose hashes collide are still kept apart by the map's equality comparison.
    if (!id.name.empty()) h = h * 131 + size_t(id.name.front()) * 31 + size_t(id.name.back());
    return h ^ (size_t(id.index + 1) * 0x9e3779b97f4a7c15ull);
  }
};

void Merge(ControlLayout& c, Prop prop, double value) {
  // Geometry is rounded to whole twips, so 8434.875 becomes 8435. Font size keeps its fraction,
  // and Visible and Enabled treat any nonzero value as true.
  const int twips = int(std::lround(value));
  switch (prop) {
    case Prop::Left: c.left = twips; break;
    case Prop::Top: c.top = twips; break;
    case Prop::Width: c.width = twips; break;
    case Prop::Height: c.height = twips; break;
    case Prop::X1: c.x1 = twips; break;
    case Prop::Y1: c.y1 = twips; break;
    case Prop::X2: c.x2 = twips; break;
    case Prop::Y2: c.y2 = twips; break;
    case Prop::FontSize: c.fontSize = value; break;
    case Prop::Visible: c.visible = value != 0; break;
    case Prop::Enabled: c.enabled = value != 0; break;
  }
}

void ApplyToWidget(QWidget* w, const ControlLayout& c) {
  // The line's ends become a box spanning both points, with each side at least one pixel, so a
  // horizontal rule gets height 1. An unset end counts as 0.
  if (c.x1 || c.y1 || c.x2 || c.y2) {
    // A line is drawn as a bar one pixel thick.
    const int x1 = TwipsToPixels(c.x1.value_or(0)), x2 = TwipsToPixels(c.x2.value_or(0));
    const int y1 = TwipsToPixels(c.y1.value_or(0)), y2 = TwipsToPixels(c.y2.value_or(0));
    w->setGeometry(std::min(x1, x2), std::min(y1, y2), std::max(1, std::abs(x2 - x1)), std::max(1, std::abs(y2 - y1)));
  }
  if (c.left || c.top || c.width || c.height) {
    const QRect g = w->geometry();
    // Each unset rect field keeps the widget's current value, and setGeometry runs only when
    // something has changed.
    const QRect next(c.left ? TwipsToPixels(*c.left) : g.x(), c.top ? TwipsToPixels(*c.top) : g.y(),
                     c.width ? TwipsToPixels(*c.width) : g.width(), c.height ? TwipsToPixels(*c.height) : g.height());
    if (next != g) w->setGeometry(next);
  }
  if (c.fontSize && w->font().pointSizeF() != *c.fontSize) {
    QFont font = w->font();
    font.setPointSizeF(*c.fontSize);
    w->setFont(font);
  }
  if (c.enabled) w->setEnabled(*c.enabled);
  // This compares against visibility relative to the parent, so a child of a window that is not
  // yet shown is not toggled needlessly.
  if (c.visible && w->isVisibleTo(w->parentWidget()) != *c.visible) w->setVisible(*c.visible);
}

void ApplyToWindow(QWidget* window, const ControlLayout& c, WindowFrame frame) {
  if (!c.width && !c.height) return;
  QSize size = window->size();
  // Width values include the frame width, which is taken off before converting to pixels, while
  // height is used as given. setFixedSize also prevents the user from resizing the window.
  if (c.width) size.setWidth(TwipsToPixels(*c.width - frame.frameWidth));
  if (c.height) size.setHeight(TwipsToPixels(*c.height));
  window->setFixedSize(size);
}

}  // namespace

double OuterWidthTwips(const QWidget* window, WindowFrame frame) {
  // Adds back the frame width that ApplyToWindow subtracts, so a width read here matches the
  // assigned one up to pixel rounding.
  return PixelsToTwips(window->width()) + frame.frameWidth;
}

double OuterHeightTwips(const QWidget* window, WindowFrame) { return PixelsToTwips(window->height()); }

LayoutContext WindowLayoutContext(const QWidget* window, WindowFrame frame) {
  LayoutContext context;
  context.frameWidth = frame.frameWidth;
  context.frameHeight = frame.frameHeight;
  context.windowWidth = OuterWidthTwips(window, frame);
  context.windowHeight = OuterHeightTwips(window, frame);
  return context;
}

QStringList ApplyLayout(QWidget* window, const std::vector<Assignment>& assignments, WindowFrame frame) {
  // Merge each control's assignments in order: the result is the state that applying them one by
  // one would leave, set once per control.
  // Controls are merged by object name; the name is built once per distinct id, not per assignment.
  std::vector<std::pair<ControlId, ControlLayout>> controls;
  QHash<QString, size_t> slot;
  std::unordered_map<ControlId, size_t, ControlIdHash> slotOfId;
  for (const Assignment& a : assignments) {
    auto known = slotOfId.find(a.control);
    if (known == slotOfId.end()) {
      // Different ids with the same ObjectName share one slot, and the first id seen stays as that
      // slot's id.
      const QString name = QString::fromStdString(a.control.ObjectName());
      auto it = slot.find(name);
      if (it == slot.end()) {
        it = slot.insert(name, controls.size());
        controls.push_back({a.control, {}});
      }
      known = slotOfId.emplace(a.control, *it).first;
    }
    Merge(controls[known->second].second, a.prop, a.value);
  }

  QHash<QString, QObject*> byName;
  for (QObject* child : window->findChildren<QObject*>()) {
    const QString name = child->objectName();
    // Only the first child found with a given name is kept, and unnamed children cannot be
    // targeted.
    if (!name.isEmpty() && !byName.contains(name)) byName.insert(name, child);
  }

  QStringList unresolved;
  std::vector<LayoutCells*> painted;
  // A grid's cells name it hundreds of times: it is looked up once per grid name.
  std::vector<std::pair<std::string_view, LayoutCells*>> grids;
  const auto gridNamed = [&](std::string_view gridName) {
    for (const auto& [known, cells] : grids)
      if (known == gridName) return cells;
    // Grids are looked up by the bare name without the index. A failed lookup is cached as null
    // too, so a missing grid is searched for only once.
    auto* cells = dynamic_cast<LayoutCells*>(
        byName.value(QString::fromUtf8(gridName.data(), qsizetype(gridName.size()))));
    grids.emplace_back(gridName, cells);
    return cells;
  };
  for (const auto& [id, layout] : controls) {
    if (id.name.empty()) {
      ApplyToWindow(window, layout, frame);
      continue;
    }
    const QString name = QString::fromStdString(id.ObjectName());
    QObject* object = byName.value(name);
    if (auto* widget = qobject_cast<QWidget*>(object)) {
      ApplyToWidget(widget, layout);
      continue;
    }
    if (auto* action = qobject_cast<QAction*>(object)) {
      if (layout.enabled) action->setEnabled(*layout.enabled);
      if (layout.visible) action->setVisible(*layout.visible);
      continue;
    }
    // Only indexed ids can fall back to a grid cell, and anything else that stays unmatched is
    // reported.
    if (id.index >= 0) {
      if (LayoutCells* cells = gridNamed(id.name)) {
        cells->ApplyCellLayout(id.index, layout);
        if (std::find(painted.begin(), painted.end(), cells) == painted.end()) painted.push_back(cells);
        continue;
      }
    }
    unresolved << name;
  }
  for (LayoutCells* cells : painted) cells->CellLayoutDone();
  // This runs after every placement and after every grid's CellLayoutDone.
  KeepTextsWhole(window);
  return unresolved;
}

void ApplyPlacement(QWidget* widget, const TwipsRect& rect, int fontPoints) {
  ControlLayout c;
  if (rect.left != kKeep) c.left = rect.left;
  if (rect.top != kKeep) c.top = rect.top;
  if (rect.width != kKeep) c.width = rect.width;
  if (rect.height != kKeep) c.height = rect.height;
  // kKeep fields and non-positive font sizes are left unset, so ApplyToWidget keeps the widget's
  // current values for them.
  if (fontPoints > 0) c.fontSize = fontPoints;
  ApplyToWidget(widget, c);
}

}  // namespace kt
