#include "platform/ui/design_controls.h"

#include <QFrame>
#include <QLabel>

#include "platform/ui/widget_colors.h"

namespace kt {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font, const QString& text, bool opaque) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAutoFillBackground(opaque);
  label->setFont(font);
  return label;
}

QFrame* MakeBar(QWidget* parent, const QString& name, uint32_t color) {
  auto* bar = new QFrame(parent);
  bar->setObjectName(name);
  bar->setAutoFillBackground(true);
  SetColors(bar, color, color);
  return bar;
}

}  // namespace kt
