#include "layouts/ui/layout_apply.h"

#include <QWidget>

#include "platform/twips.h"

namespace kt {

void ApplyPlacement(QWidget* widget, const TwipsRect& rect, int fontPoints) {
  widget->setGeometry(TwipsToPixels(rect.left), TwipsToPixels(rect.top), TwipsToPixels(rect.width),
                      TwipsToPixels(rect.height));
  if (fontPoints > 0) {
    QFont font = widget->font();
    font.setPointSize(fontPoints);
    widget->setFont(font);
  }
}

}  // namespace kt
