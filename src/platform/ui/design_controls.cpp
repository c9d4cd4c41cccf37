#include "platform/ui/design_controls.h"

#include <algorithm>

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
  SetColors(bar, color, color);
  return bar;
}

void CentreFrameOn(QWidget* window, const QRect& mainFrame, const QSize& mainClient) {
  const QSize frame = window->size() + mainFrame.size() - mainClient;
  window->move(mainFrame.left() + (mainFrame.width() - frame.width()) / 2,
               mainFrame.top() + (mainFrame.height() - frame.height()) / 2);
}

int LabelTextRoom(const QLabel* label) {
  // A style sheet's border counts only once the label is polished.
  label->ensurePolished();
  // A framed label keeps half an "x" free on its aligned side when no indent is set.
  int indent = label->indent();
  if (indent < 0) indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  // The drawn extent, which can pass the advance by a pixel where a glyph overhangs.
  const QFontMetrics metrics = label->fontMetrics();
  const int text = std::max(metrics.horizontalAdvance(label->text()), metrics.boundingRect(QRect(), 0, label->text()).width());
  return text + label->width() - label->contentsRect().width() + indent + 2 * label->margin();
}

void GrowLeftToFit(QLabel* label, int leftLimit) {
  const QRect g = label->geometry();
  const int wanted = LabelTextRoom(label);
  if (wanted <= g.width()) return;
  const int left = std::max(leftLimit, g.right() + 1 - wanted);
  if (left < g.left()) label->setGeometry(left, g.top(), g.right() - left + 1, g.height());
}

}  // namespace kt
