/*
 * Runs a WindowLayout for one display size. LayoutForSize visits the steps in table order with a
 * StepRunner that appends to one LayoutOutput. Centred places and compute steps read earlier
 * values back through LayoutOutput::Get, so the order of steps in a table matters. A property set
 * twice appears twice in the returned list.
 */
#include "layouts/layout_table.h"

namespace kt {

std::string ControlId::ObjectName() const {
  std::string out(name);
  if (index >= 0) out += '_' + std::to_string(index);
  return out;
}

void LayoutOutput::Set(ControlId control, Prop prop, double value) { list_.push_back({control, prop, value}); }

double LayoutOutput::Get(ControlId control, Prop prop, double fallback) const {
  // The scan runs from the end, so the latest value for this control and property is returned;
  // each Get is linear in the list length.
  for (auto it = list_.rbegin(); it != list_.rend(); ++it)
    if (it->prop == prop && it->control == control) return it->value;
  return fallback;
}

namespace {

bool Applies(InMode mode, const LayoutContext& context) {
  // Any always applies, Normal only when not compact, and Compact only when compact.
  return mode == InMode::Any || (mode == InMode::Compact) == context.compact;
}

double FontFor(const FontSizes& font, int s, const LayoutContext& context) {
  // A zero uiGothic entry means no replacement, so the points size is used.
  if (context.romajiUiGothic && font.uiGothic[size_t(s)] != 0) return font.uiGothic[size_t(s)];
  return font.points[size_t(s)];
}

void SetRect(LayoutOutput& out, ControlId id, const TwipsRect& r) {
  // kKeep fields produce no assignment at all, so those properties are left as they are.
  if (r.left != kKeep) out.Set(id, Prop::Left, r.left);
  if (r.top != kKeep) out.Set(id, Prop::Top, r.top);
  if (r.width != kKeep) out.Set(id, Prop::Width, r.width);
  if (r.height != kKeep) out.Set(id, Prop::Height, r.height);
}

void SetFont(LayoutOutput& out, ControlId id, double points) {
  if (points > 0) out.Set(id, Prop::FontSize, points);
}

struct StepRunner {
  int s;          // size - 1
  double factor;  // the window's factor at this size
  const LayoutContext& context;
  LayoutOutput& out;

  void operator()(const PlaceStep& step) const {
    if (!Applies(step.mode, context)) return;
    const int first = step.control.index;
    // With last < 0 only control.index is placed; for a non-array control that is a single pass
    // with index -1.
    const int last = step.last < 0 ? first : step.last;
    for (int i = first; i <= last; ++i) {
      const ControlId id{step.control.name, i};
      TwipsRect r = step.rect[size_t(s)];
      if (step.centred) {
        // Uses the window Width set earlier in this layout, else the context's current width: a
        // width of 9840 and a rect width of 2850 give Left 3495.
        const double width = out.Get({}, Prop::Width, context.windowWidth);
        r.left = int((width - r.width) / 2);
      }
      SetRect(out, id, r);
      SetFont(out, id, FontFor(step.font, s, context));
    }
  }

  void operator()(const GridStep& step) const {
    if (!Applies(step.mode, context)) return;
    const GridGeometry& g = step.grid[size_t(s)];
    const double points = FontFor(step.font, s, context);
    for (int i = step.first; i <= step.last; ++i) {
      const ControlId id{step.name, i};
      // Cells count from 0 at step.first: member 57 of a 50-column grid starting at 0 is in row 1,
      // column 7.
      SetRect(out, id, g.Cell(i - step.first, step.columns));
      SetFont(out, id, points);
    }
  }

  void operator()(const LineStep& step) const {
    const TwipsLine& l = step.line[size_t(s)];
    out.Set(step.control, Prop::X1, l.x1);
    out.Set(step.control, Prop::Y1, l.y1);
    out.Set(step.control, Prop::X2, l.x2);
    out.Set(step.control, Prop::Y2, l.y2);
  }

  void operator()(const WindowSizeStep& step) const {
    if (!Applies(step.mode, context)) return;
    const double w = step.width[size_t(s)];
    const double h = step.height[size_t(s)];
    // For FromFrame both sides add the frame; for Fixed only the height does, and the width is
    // taken as given.
    if (step.rule == WindowSizeStep::Rule::FromFrame) {
      out.Set({}, Prop::Width, context.frameWidth + w);
      out.Set({}, Prop::Height, context.frameHeight + h);
    } else if (step.rule == WindowSizeStep::Rule::Fixed) {
      out.Set({}, Prop::Width, w);
      out.Set({}, Prop::Height, context.frameHeight + h);
    } else {
      // The border keeps its size: a current width of 9840 with 4635 scaled by 1.351 gives 9840 -
      // 4635 + 6261.885 = 11466.885.
      out.Set({}, Prop::Width, context.windowWidth - w + w * factor);
      out.Set({}, Prop::Height, context.windowHeight - h + h * factor);
    }
  }

  void operator()(const SwitchStep& step) const {
    // sizes is indexed from 0, like s.
    if (!step.sizes[size_t(s)]) return;
    for (const ControlRange& range : step.controls)
      for (int i = range.first; i <= range.last; ++i) out.Set({range.name, i}, step.prop, step.on ? 1 : 0);
  }

  // The compute function gets back the 1-based display size.
  void operator()(const ComputeStep& step) const { step.compute(s + 1, context, out); }
};

}  // namespace

std::vector<Assignment> LayoutForSize(const WindowLayout& window, int displaySize, const LayoutContext& context) {
  // A size outside 1..5, or one flagged false, yields an empty list, so the window keeps its
  // geometry.
  if (displaySize < 1 || displaySize > kSizeCount || !window.sizes[size_t(displaySize - 1)]) return {};
  LayoutOutput out;
  out.Reserve(4096);
  // The runner holds references to context and out, and both outlive the visit loop.
  const StepRunner runner{displaySize - 1, LayoutFactor(window, displaySize), context, out};
  for (const LayoutStep& step : window.steps) std::visit(runner, step);
  return out.Take();
}

double LayoutFactor(const WindowLayout& window, int displaySize) {
  if (displaySize < 1 || displaySize > kSizeCount) return 1;
  return window.factor[size_t(displaySize - 1)];
}

}  // namespace kt
