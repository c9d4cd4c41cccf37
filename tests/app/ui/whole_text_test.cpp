// Every window at every display size, opened on records with the widest figures its fields can
// hold: each visible label's and button's text fits its box in the font it is drawn with, inside
// every box around it, crosses no line of the design, and no two visible texts overlap or run into
// each other unless the upper one is opaque and covers the other whole; no text lies partly under an
// opaque box drawn over it, nor a bare bar or box partly under a panel. Where a text is drawn is
// worked out here as Qt lays it out, apart from the program's own reckoning of a label's room. The
// windows are the table of program_windows.cpp.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>

#include "app/ui/program_windows.h"

namespace kt {
namespace {

using testing_fixture::Desk;
using testing_fixture::DeskFiles;
using testing_fixture::WindowCase;

// Texts set in two labels on purpose, as pairs of "window/control": the second continues the
// first on its line, so the boxes of their lines overlap. Their inks still must not meet.
const std::set<std::pair<QString, QString>> kRunOn = {
    // One sentence.
    {u"kt::FormSoufu/Label5"_qs, u"kt::FormSoufu/Label4"_qs},
    // The blue note after the end of the red paragraph's last line.
    {u"kt::frmSetting/Label1_0"_qs, u"kt::frmSetting/Label1_1"_qs},
};

constexpr int kInkSlack = 2;  // pixels
constexpr int kWordGap = 1;   // pixels

struct DrawnText {
  QWidget* widget = nullptr;
  QString where;
  QRect text;     // where its text is drawn, window coordinates
  QRect visible;  // the part of its box that is not clipped by a box around it
  bool opaque = false;
  // How it is drawn: the font, the rectangle it is laid out in (window coordinates), the flags.
  QFont font;
  QRect room;
  int flags = 0;
};

QRect VisibleBox(QWidget* w, QWidget* window) {
  QRect box(w->mapTo(window, QPoint(0, 0)), w->size());
  for (QWidget* p = w->parentWidget(); p && p != window->parentWidget(); p = p->parentWidget())
    box &= QRect(p == window ? QPoint(0, 0) : p->mapTo(window, QPoint(0, 0)), p->size());
  return box;
}

// Where a text is drawn in `room`: across its lines' full advance, and from the top of its ink
// to its bottom (the designed boxes are often lower than a line of the stand-in fonts, whose
// glyphs stay inside them).
QRect InkLines(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text) {
  const QRect lines = metrics.boundingRect(room, flags, text);
  const QRect ink = metrics.tightBoundingRect(QString(text).remove(u'&').replace(u'\n', u' '));
  const int above = std::max(0, metrics.ascent() + ink.top());
  const int below = std::max(0, metrics.descent() - ink.bottom() - 1);
  return lines.adjusted(0, above, 0, -below);
}

std::optional<DrawnText> Drawn(QWidget* w, QWidget* window) {
  if (!w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0) return std::nullopt;
  DrawnText d;
  d.widget = w;
  d.where = QString::fromLatin1(window->metaObject()->className()) + u'/' + w->objectName();
  d.visible = VisibleBox(w, window);
  if (d.visible.isEmpty()) return std::nullopt;  // moved out of the box that holds it, it is not drawn
  const QPoint origin = w->mapTo(window, QPoint(0, 0));
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return std::nullopt;
    // A label lays its text out in its contents less its margin and, on the sides it aligns to,
    // its indent; without one, a framed label indents by half an "x" less the margin.
    label->ensurePolished();
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0) indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    const Qt::Alignment align = label->alignment();
    if (indent > 0) {
      if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
      if (align & Qt::AlignRight) room.setRight(room.right() - indent);
      if (align & Qt::AlignTop) room.setTop(room.top() + indent);
      if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    int flags = int(align) | Qt::TextShowMnemonic;
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    // Where the text is drawn when it runs past its room: a label centres and aligns in its room
    // whatever the text's size.
    d.text = InkLines(label->fontMetrics(), room, flags, label->text()).translated(origin);
    d.opaque = label->autoFillBackground();
    d.font = label->font();
    d.room = room.translated(origin);
    d.flags = flags;
    return d;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->text().isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const int flags = (contents == QStyle::SE_PushButtonContents ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter) |
                      Qt::TextShowMnemonic;
    d.text = InkLines(button->fontMetrics(), room, flags, button->text()).translated(origin);
    d.opaque = true;  // a button paints its face
    d.font = button->font();
    d.room = room.translated(origin);
    d.flags = flags;
    return d;
  }
  return std::nullopt;
}

// Whether `a` is painted over `b`.
bool PaintedOver(QWidget* a, QWidget* b) {
  QList<QWidget*> chainA, chainB;
  for (QWidget* w = a; w; w = w->parentWidget()) chainA.prepend(w);
  for (QWidget* w = b; w; w = w->parentWidget()) chainB.prepend(w);
  qsizetype i = 0;
  while (i < chainA.size() && i < chainB.size() && chainA[i] == chainB[i]) ++i;
  if (i == chainA.size()) return false;  // a holds b
  if (i == chainB.size()) return true;   // b holds a
  const QObjectList& siblings = chainA[i - 1]->children();
  return siblings.indexOf(chainA[i]) > siblings.indexOf(chainB[i]);
}

// Whether the part `part` of `w` is covered by `over` or an opaque box around it painted over `w`.
bool Hidden(QWidget* w, const QRect& part, QWidget* over, QWidget* window) {
  for (QWidget* a = over; a && a != window; a = a->parentWidget())
    if (a->autoFillBackground() && PaintedOver(a, w) && VisibleBox(a, window).contains(part)) return true;
  return false;
}

// The opaque box drawn over `w` that hides a part, but not the whole, of `shown`: what lies under a
// box, such as the meter under the graph box, must show whole or not at all. With `panelsOnly`,
// only a box that holds controls of its own counts.
QWidget* PartlyHiddenUnder(QWidget* w, const QRect& shown, const QList<QWidget*>& widgets, QWidget* window,
                           bool panelsOnly = false) {
  QRegion hidden;
  QWidget* first = nullptr;
  for (QWidget* over : widgets) {
    if (over == w || !over->autoFillBackground() || !over->isVisibleTo(window) || w->isAncestorOf(over) ||
        over->isAncestorOf(w) || !PaintedOver(over, w) || (panelsOnly && over->findChildren<QWidget*>().isEmpty()))
      continue;
    const QRect box = VisibleBox(over, window);
    const QRect part = box & shown;
    if (part.isEmpty() || box.width() <= 2 || box.height() <= 2) continue;  // a line drawn across is no box
    hidden += part;
    if (!first) first = over;
  }
  return first && !QRegion(shown).subtracted(hidden).isEmpty() ? first : nullptr;
}

bool RunOn(const DrawnText& a, const DrawnText& b) {
  return kRunOn.count({a.where, b.where}) > 0 || kRunOn.count({b.where, a.where}) > 0;
}

// Whether any pixel of `area` holds ink of both texts, each drawn as its widget draws it.
bool InkMeets(const DrawnText& a, const DrawnText& b, const QRect& area) {
  const auto ink = [&](const DrawnText& t) {
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    painter.setClipRect(t.visible);
    painter.setFont(t.font);
    painter.drawText(t.room, t.flags, t.widget->property("text").toString());
    return image;
  };
  const QImage inkA = ink(a), inkB = ink(b);
  for (int y = 0; y < area.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(inkA.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(inkB.constScanLine(y));
    for (int x = 0; x < area.width(); ++x)
      if (qAlpha(rowA[x]) > 0 && qAlpha(rowB[x]) > 0) return true;
  }
  return false;
}

// A line a text must not cross: a thin bar of the design, or the border of a framed box.
struct FrameLine {
  QWidget* widget;
  QRect rect;  // window coordinates
};

std::vector<FrameLine> FrameLines(QWidget* window) {
  std::vector<FrameLine> lines;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    auto* frame = qobject_cast<QFrame*>(w);
    if (!frame || !w->isVisibleTo(window)) continue;
    const QRect box = VisibleBox(w, window);
    if (box.isEmpty()) continue;
    const auto* label = qobject_cast<QLabel*>(w);
    const bool bare = !label || label->text().isEmpty();
    if (bare && w->autoFillBackground() && w->children().isEmpty() && (box.width() <= 2 || box.height() <= 2)) {
      lines.push_back({w, box});
      continue;
    }
    const int edge = frame->frameShape() == QFrame::NoFrame ? 0 : frame->frameWidth();
    if (edge <= 0) continue;
    const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QRect& strip : {QRect(whole.left(), whole.top(), edge, whole.height()),
                               QRect(whole.right() + 1 - edge, whole.top(), edge, whole.height()),
                               QRect(whole.left(), whole.top(), whole.width(), edge),
                               QRect(whole.left(), whole.bottom() + 1 - edge, whole.width(), edge)})
      if (!(strip & box).isEmpty()) lines.push_back({w, strip & box});
  }
  return lines;
}

QStringList TextFaults(QWidget* window) {
  std::vector<DrawnText> texts;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (QWidget* w : widgets)
    if (auto d = Drawn(w, window)) texts.push_back(*d);
  const std::vector<FrameLine> lines = FrameLines(window);
  QStringList faults;
  for (const DrawnText& t : texts) {
    // Across, a text stays whole; down, its ink may touch the box's edge by a pixel or two, where
    // the designed boxes are a little lower than a line of the stand-in fonts.
    const QRect across(t.visible.left(), t.text.top(), t.visible.width(), t.text.height());
    const QRect down = t.visible.adjusted(0, -kInkSlack, 0, kInkSlack);
    if (!across.contains(t.text) || !down.contains(t.text))
      faults << QStringLiteral("%1 \"%2\" cut: text %3,%4 %5x%6 in box %7,%8 %9x%10")
                    .arg(t.where, t.widget->property("text").toString())
                    .arg(t.text.x()).arg(t.text.y()).arg(t.text.width()).arg(t.text.height())
                    .arg(t.visible.x()).arg(t.visible.y()).arg(t.visible.width()).arg(t.visible.height());
    if (QWidget* over = PartlyHiddenUnder(t.widget, t.text & t.visible, widgets, window))
      faults << QStringLiteral("%1 \"%2\" is partly hidden under %3")
                    .arg(t.where, t.widget->property("text").toString(), over->objectName());
    for (const FrameLine& line : lines) {
      const QRect crossed = t.text & t.visible & line.rect;
      if (line.widget == t.widget || crossed.isEmpty() || Hidden(line.widget, crossed, t.widget, window)) continue;
      faults << QStringLiteral("%1 \"%2\" is drawn over a line of %3")
                    .arg(t.where, t.widget->property("text").toString(), line.widget->objectName());
    }
  }
  // A bare bar or box, such as a meter's bar, under a panel; bare boxes lie over one another by design.
  for (QWidget* w : widgets) {
    const auto* label = qobject_cast<QLabel*>(w);
    if (!w->autoFillBackground() || !w->isVisibleTo(window) || !w->children().isEmpty() ||
        (label && !label->text().isEmpty()))
      continue;
    if (QWidget* over = PartlyHiddenUnder(w, VisibleBox(w, window), widgets, window, true))
      faults << QStringLiteral("%1/%2 is partly hidden under %3")
                    .arg(QString::fromLatin1(window->metaObject()->className()), w->objectName(), over->objectName());
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const DrawnText& a = texts[i];
      const DrawnText& b = texts[j];
      if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget)) continue;
      const QRect shownA = a.text & a.visible, shownB = b.text & b.visible;
      // On one line, two texts closer than a gap read as one word.
      if (!shownA.adjusted(-kWordGap, 0, kWordGap, 0).intersects(shownB)) continue;
      if (RunOn(a, b)) {
        if (InkMeets(a, b, shownA | shownB))
          faults << QStringLiteral("%1 \"%2\" is drawn into %3 \"%4\"")
                        .arg(a.where, a.widget->property("text").toString(), b.where, b.widget->property("text").toString());
        continue;
      }
      const DrawnText& upper = PaintedOver(a.widget, b.widget) ? a : b;
      const DrawnText& lower = &upper == &a ? b : a;
      if (upper.opaque && upper.visible.contains(lower.text & lower.visible)) continue;
      faults << QStringLiteral("%1 \"%2\" overlaps %3 \"%4\"")
                    .arg(a.where, a.widget->property("text").toString(), b.where, b.widget->property("text").toString());
    }
  }
  return faults;
}

struct SizedWindow {
  WindowCase window;
  int size;
};
void PrintTo(const SizedWindow& c, std::ostream* os) { *os << c.window.name << " size " << c.size; }

std::vector<SizedWindow> EveryWindowAtEverySize() {
  std::vector<SizedWindow> all;
  for (const WindowCase& c : testing_fixture::ProgramWindows())
    for (int size = 1; size <= 5; ++size) all.push_back({c, size});
  return all;
}

class WholeText : public testing::TestWithParam<SizedWindow> {};

TEST_P(WholeText, EveryTextFitsItsBoxAndNoneDrawsOverAnother) {
  const SizedWindow& c = GetParam();
  Desk desk(DeskFiles::Wide, c.size);
  QPointer<QWidget> window = c.window.open(desk);
  ASSERT_TRUE(window);
  QApplication::processEvents();
  for (const QString& fault : TextFaults(window)) ADD_FAILURE() << fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WholeText, testing::ValuesIn(EveryWindowAtEverySize()),
                         [](const testing::TestParamInfo<SizedWindow>& info) {
                           return std::string(info.param.window.name) + "_" + std::to_string(info.param.size);
                         });

}  // namespace
}  // namespace kt
