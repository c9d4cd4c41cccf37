/*
 * Sets a widget's WindowText and Window palette roles from colour numbers converted by
 * ColorFromBgr. setPalette is called only when a converted colour differs from the one the palette
 * holds.
 */
#include "platform/ui/widget_colors.h"

#include <QWidget>

#include "platform/twips.h"

namespace kt {

namespace {

void SetRole(QWidget* w, QPalette::ColorRole role, uint32_t color) {
  const QColor c = ColorFromBgr(color);
  QPalette pal = w->palette();
  if (pal.color(role) == c) return;
  pal.setColor(role, c);
  w->setPalette(pal);
}

}  // namespace

void SetColors(QWidget* w, uint32_t text, uint32_t back) {
  const QColor textColor = ColorFromBgr(text);
  const QColor backColor = ColorFromBgr(back);
  QPalette pal = w->palette();
  // The early return needs both roles to match already; if only one differs, both are written in a
  // single setPalette, so the widget sees one change instead of two.
  if (pal.color(QPalette::WindowText) == textColor && pal.color(QPalette::Window) == backColor) return;
  pal.setColor(QPalette::WindowText, textColor);
  pal.setColor(QPalette::Window, backColor);
  w->setPalette(pal);
}

void SetTextColor(QWidget* w, uint32_t text) { SetRole(w, QPalette::WindowText, text); }

void SetBackColor(QWidget* w, uint32_t back) { SetRole(w, QPalette::Window, back); }

}  // namespace kt
