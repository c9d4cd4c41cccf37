/*
 * Builds the design's named labels and solid bars in the given fonts and colours, and centres a
 * window's outer frame on the main window's frame.
 */
#include "platform/ui/design_controls.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>

#include "platform/fonts.h"
#include "platform/ui/widget_colors.h"

namespace kt {

QLabel* DressLabel(QLabel* label, const QString& name, const QFont& font, bool opaque) {
  label->setObjectName(name);
  // Labels show names and words from files: never as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAutoFillBackground(opaque);
  label->setFont(font);
  return label;
}

// Indexed("Label2", 3) gives "Label2_3".
QString Indexed(const char* name, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i); }

QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font, const QString& text, bool opaque) {
  return DressLabel(new QLabel(text, parent), name, font, opaque);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QStringView fontName, double points,
                  Qt::Alignment align, bool bold) {
  QLabel* label = MakeLabel(parent, name, SpecFont(fontName.toString(), points, bold), text);
  label->setAlignment(align);
  return label;
}

QFrame* MakeBar(QWidget* parent, const QString& name, uint32_t color) {
  auto* bar = new QFrame(parent);
  bar->setObjectName(name);
  bar->setAutoFillBackground(true);
  // The one colour number is passed for both colours, so the bar shows a single colour.
  SetColors(bar, color, color);
  return bar;
}

void CentreFrameOn(QWidget* window, const QRect& mainFrame, const QSize& mainClient) {
  // The main window's border (its frame size less its client size) is added to this window's size.
  // A 400x300 window, with an 816x639 frame around an 800x600 client, counts as 416x339, so it
  // moves 200 right of the main frame's left edge and 150 below its top.
  const QSize frame = window->size() + mainFrame.size() - mainClient;
  window->move(mainFrame.left() + (mainFrame.width() - frame.width()) / 2,
               mainFrame.top() + (mainFrame.height() - frame.height()) / 2);
}

}  // namespace kt
