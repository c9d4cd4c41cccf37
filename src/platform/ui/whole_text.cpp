#include "platform/ui/whole_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <algorithm>

#include "platform/ui/design_controls.h"

namespace kt {

namespace {

constexpr char kKeptWhole[] = "ktKeptWhole";
// One property per label, looked up once per fitting (it runs at every text change): true for a
// label kept at its designed width, else the key of the text, font and box it was last fitted at.
constexpr char kFitMemo[] = "ktFitMemo";

// Grows a label to `wanted` pixels on the side its alignment leaves free.
void Grow(QLabel* label, int wanted) {
  const QRect g = label->geometry();
  const Qt::Alignment align = label->alignment();
  int left = g.left();
  if (align & Qt::AlignRight) left = g.right() + 1 - wanted;
  else if (align & Qt::AlignHCenter) left = g.left() - (wanted - g.width()) / 2;
  label->setGeometry(left, g.top(), wanted, g.height());
  // A figure standing in a cell (a label without text of its own) widens its cell to the right,
  // away from the caption before it.
  auto* cell = qobject_cast<QLabel*>(label->parentWidget());
  if (!cell || !cell->text().isEmpty()) return;
  const int before = std::max(0, -left), after = std::max(0, left + wanted - cell->width());
  if (before == 0 && after == 0) return;
  cell->resize(cell->width() + before + after, cell->height());
  label->move(left + before, g.top());
}

// A wrapped paragraph that runs a line longer in the stand-in fonts than its box holds is
// narrowed until its lines fit (the last line's descent may touch the box's edge).
void FitParagraph(QLabel* label) {
  int indent = label->indent();
  if (indent < 0) indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  const QRect room = label->contentsRect().adjusted(label->margin() + indent, label->margin(), -label->margin(), -label->margin());
  QFont font = label->font();
  font.setStretch(QFont::Unstretched);
  const auto fits = [&] {
    const QFontMetrics metrics(font);
    return metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text()).height() - metrics.descent() <=
           room.height();
  };
  for (int stretch = QFont::Unstretched; stretch > QFont::ExtraCondensed && !fits(); stretch -= 2) font.setStretch(stretch - 2);
  if (font != label->font()) label->setFont(font);
}

void FitChildren(QObject* container) {
  for (QObject* child : container->children())
    if (auto* label = qobject_cast<QLabel*>(child)) FitToText(label);
}

// A label's text or font changing asks its parent for a new layout; a part of the window shown
// may hold texts set while it was hidden.
class TextKeeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::LayoutRequest:
      case QEvent::Show: FitChildren(watched); break;
      case QEvent::ChildAdded: {
        auto* added = static_cast<QChildEvent*>(event)->child();
        if (added->isWidgetType()) added->installEventFilter(this);
        break;
      }
      default: break;
    }
    return false;
  }
};

}  // namespace

void FitToText(QLabel* label) {
  if (label->text().isEmpty() || label->textFormat() == Qt::RichText || (!label->wordWrap() && label->text().contains(u'\n')))
    return;
  const QVariant memo = label->property(kFitMemo);
  if (memo.typeId() == QMetaType::Bool) return;
  // Measuring shapes the text: a label already fitted at this text, font, width and frame is left
  // alone.
  const auto fittedKey = [](const QLabel* l) {
    return qulonglong(qHash(l->text(), qHash(l->font(), size_t(l->width()) * 131 + size_t(l->height()) * 7919 + size_t(l->frameWidth() * 17 + l->indent() + 2 * l->margin()))));
  };
  if (memo.isValid() && memo.toULongLong() == fittedKey(label)) return;
  if (label->wordWrap()) {
    FitParagraph(label);
  } else {
    const int wanted = LabelTextRoom(label);
    if (wanted > label->width()) Grow(label, wanted);
  }
  label->setProperty(kFitMemo, fittedKey(label));
}

void KeepTextsWhole(QWidget* window) {
  if (!window->property(kKeptWhole).toBool()) {
    window->setProperty(kKeptWhole, true);
    auto* keeper = new TextKeeper(window);
    window->installEventFilter(keeper);
    for (QWidget* w : window->findChildren<QWidget*>()) w->installEventFilter(keeper);
  }
  for (QLabel* label : window->findChildren<QLabel*>()) FitToText(label);
}

void NarrowToFit(QLabel* label, int width) {
  const auto textWidth = [&](const QFont& font) {
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(label->text()), metrics.boundingRect(QRect(), 0, label->text()).width());
  };
  QFont font = label->font();
  const int room = width - (LabelTextRoom(label) - textWidth(font));
  font.setStretch(QFont::Unstretched);
  for (int stretch = QFont::Unstretched; stretch > QFont::UltraCondensed && textWidth(font) > room; stretch -= 2)
    font.setStretch(stretch - 2);
  if (font != label->font()) label->setFont(font);
}

void KeepDesignedWidth(QLabel* label) { label->setProperty(kFitMemo, true); }

}  // namespace kt
