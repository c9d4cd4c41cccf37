/*
 * A frameless, always-on-top tool window with a caption and 20 small frames used as progress
 * cells. SetShape colours one cell, and ClearShapes returns every cell to the button face colour.
 * paintEvent draws a one-pixel border in the text colour, because the window has no frame of its
 * own. Showing it does not activate it.
 */
#include "ranking/ui/frm_load.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "layouts/ranking_view_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/ui/widget_colors.h"
#include "run/run_colors.h"

namespace kt {
using run_colors::kButtonFace;

frmLoad::frmLoad(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmLoad"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  Label1 = new QLabel(QStringLiteral("Now Loading ...."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  for (int k = 0; k < 20; ++k) {
    Shape1[size_t(k)] = new QFrame(this);
    Shape1[size_t(k)]->setObjectName(QStringLiteral("Shape1_%1").arg(k));
    Shape1[size_t(k)]->setAutoFillBackground(true);
  }
  ClearShapes();
  ApplyLayout(this, LayoutForSize(LoadingBoxLayout(), 4, {}), WindowFrame{});
}

void frmLoad::SetShape(int k, uint32_t color) {
  // Indexes outside 0 to 19 are ignored, so callers may pass any step number.
  if (k >= 0 && k < 20) SetBackColor(Shape1[size_t(k)], color);
}

void frmLoad::ClearShapes() {
  for (int k = 0; k < 20; ++k) SetShape(k, kButtonFace);
}

void frmLoad::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace kt
