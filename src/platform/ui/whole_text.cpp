#include "platform/ui/whole_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace kt {

namespace {

// Narrower than this (QFont::ExtraCondensed) digits and kana no longer read as themselves: a text
// that would need more is clipped instead, so that the every-window check reports its box.
constexpr int kNarrowest = 62;  // per cent of the font's width

// What a label was last fitted at: the same again needs no measuring.
struct FitMemo {
  QString text;
  QFont font;
  QRect box;
  QRect contents;
  Qt::Alignment align;
  bool wrap = false;
  int indent = 0;
  int margin = 0;
  FitLimit limit;
  bool inCell = false;
  bool operator==(const FitMemo&) const = default;
};

// What the rule keeps for one label.
struct LabelFit {
  QPointer<QLabel> label;  // null once the label is gone
  bool fitted = false;
  FitMemo memo;
  QRect designed;    // the box as the window or the layout set it
  QFont unnarrowed;  // the font as the window or the layout set it
  FitLimit limit;
  bool keepWidth = false;
  bool inCell = false;
  QString figure;         // the figure the label shows as the dash, while it cannot be shown whole
  bool tracked = false;   // in the list of its parent's labels
  bool pending = false;   // to be checked when the window settles
  bool applying = false;  // the fit's own changes come back as events
};

FitMemo MemoOf(const QLabel* label, const LabelFit& f) {
  return {label->text(), label->font(), label->geometry(), label->contentsRect(), label->alignment(),
          label->wordWrap(), label->indent(), label->margin(), f.limit, f.inCell};
}

// What one font's characters take, so that a text that plainly fits is not shaped: most texts
// are checked against their box at every change, while only a few need the room they take.
class FontFacts {
 public:
  explicit FontFacts(const QFont& f) : font(f), metrics(f) {}

  struct Glyph {
    qreal advance = -1;  // not looked up yet
    qreal overhang = 0;  // past the advance, when last
  };
  const Glyph& Of(char16_t c) {
    Glyph& g = c < ascii_.size() ? ascii_[c] : other_[c];
    if (g.advance < 0) {
      g.advance = metrics.horizontalAdvance(QChar(c));
      g.overhang = std::max<qreal>(0, -metrics.rightBearing(QChar(c)));
    }
    return g;
  }

  // Pixels a line of text takes as drawn: its advance, and the last glyph's overhang. Where the
  // sum over its characters shows it within `upTo`, that is enough.
  int LineWidth(const QString& text, int upTo = -1) {
    if (text.isEmpty()) return 0;
    if (upTo >= 0) {
      qreal sum = 0;
      for (QChar c : text) {
        if (c.isSurrogate() || c.unicode() < 0x20) return LineWidth(text);
        sum += Of(c.unicode()).advance;
      }
      // A pixel to spare for kerning and rounding.
      if (std::ceil(sum + Of(text.back().unicode()).overhang) + 1 <= upTo) return upTo;
    }
    const qreal overhang = text.back().isSurrogate() ? 0 : Of(text.back().unicode()).overhang;
    return int(std::ceil(metrics.horizontalAdvance(text) + overhang - 1e-9));
  }

  int HalfX() { return qRound(Of(u'x').advance) / 2; }

  const QFont font;
  const QFontMetricsF metrics;

 private:
  std::array<Glyph, 128> ascii_{};
  QHash<char16_t, Glyph> other_;
};

FontFacts& FactsOf(const QFont& font) {
  static std::vector<std::unique_ptr<FontFacts>> cache;  // the latest first
  for (size_t i = 0; i < cache.size(); ++i) {
    if (cache[i]->font == font) {
      if (i > 0) std::rotate(cache.begin(), cache.begin() + ptrdiff_t(i), cache.begin() + ptrdiff_t(i) + 1);
      return *cache.front();
    }
  }
  if (cache.size() >= 64) cache.pop_back();
  cache.insert(cache.begin(), std::make_unique<FontFacts>(font));
  return *cache.front();
}

// Where a label lays its text out within `contents`: less the margin and, on the sides it aligns
// to, the indent (half an "x" less the margin for a framed label without one).
QRect TextRect(const QLabel* label, FontFacts& facts, const QRect& contents) {
  const int margin = label->margin();
  QRect r = contents.adjusted(margin, margin, -margin, -margin);
  int indent = label->indent();
  if (indent < 0 && label->frameWidth() > 0) indent = facts.HalfX() - margin;
  if (indent > 0) {
    const Qt::Alignment align = label->alignment();
    if (align & Qt::AlignLeft) r.setLeft(r.left() + indent);
    if (align & Qt::AlignRight) r.setRight(r.right() - indent);
    if (align & Qt::AlignTop) r.setTop(r.top() + indent);
    if (align & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
  }
  return r;
}

// The pixels beside the text in the label's box: frame, margins, indent.
int AroundText(const QLabel* label, FontFacts& facts) {
  return label->width() - TextRect(label, facts, label->contentsRect()).width();
}

// The width of the label's box that shows `text` on one line in `font`, or `upTo` where that
// plainly does.
int TextRoom(const QLabel* label, const QString& text, const QFont& font, int upTo = -1) {
  FontFacts& facts = FactsOf(font);
  const int around = AroundText(label, facts);
  return facts.LineWidth(text, upTo < 0 ? -1 : upTo - around) + around;
}

// A number, maybe with a unit after a space ("9360", "100.000%", "0.182 秒").
bool IsFigure(const QString& text) {
  const QStringView number = QStringView(text).trimmed().split(u' ').front();
  bool digit = false;
  for (QChar c : number) {
    if (c.isDigit()) digit = true;
    else if (!QStringView(u".,:%+-").contains(c)) return false;
  }
  return digit;
}

// The font narrowed just enough for `fits`, trying from `stretch` down to the floor; the floor when
// even that does not fit.
template <class Fits>
QFont Narrowed(QFont font, int stretch, const Fits& fits) {
  for (stretch = std::clamp(stretch, kNarrowest, 99);; --stretch) {
    font.setStretch(stretch);
    if (stretch == kNarrowest || fits(font)) return font;
  }
}

bool ParagraphFits(const QLabel* label, const QFont& font) {
  FontFacts& facts = FactsOf(font);
  const QRect room = TextRect(label, facts, label->contentsRect());
  const QFontMetrics metrics(font);
  // The last line's descent may touch the box's edge.
  if (metrics.height() - metrics.descent() <= room.height() && facts.LineWidth(label->text(), room.width()) <= room.width())
    return true;
  return metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text()).height() -
             metrics.descent() <=
         room.height();
}

// The part of the box within the limit; a limit that would leave nothing is not one.
QRect Within(QRect box, const FitLimit& limit) {
  const int left = std::max(box.left(), limit.left), right = std::min(box.right(), limit.right - 1);
  if (left <= right) box.setCoords(left, box.top(), right, box.bottom());
  return box;
}

// The box grown to `wanted` pixels on the sides its alignment leaves free, as far as `limit` allows.
QRect Grown(QRect box, Qt::Alignment align, int wanted, const FitLimit& limit) {
  const int grow = wanted - box.width();
  int left = 0, right = 0;  // pixels to each side
  if (align & Qt::AlignRight) left = grow;
  else if (align & Qt::AlignHCenter) left = grow / 2, right = grow - grow / 2;
  else right = grow;
  const int roomLeft = std::max(0, box.left() - std::max(limit.left, INT_MIN / 2));
  const int roomRight = std::max(0, std::min(limit.right, INT_MAX / 2) - (box.right() + 1));
  // A centred text held on one side takes the rest on the other.
  if (align & Qt::AlignHCenter) {
    if (left > roomLeft) right += left - roomLeft;
    if (right > roomRight) left += right - roomRight;
  }
  box.setLeft(box.left() - std::min(left, roomLeft));
  box.setRight(box.right() + std::min(right, roomRight));
  return box;
}

// The design `designed`, of which the fit made `was`, after the window or the layout made that `is`.
QRect Edited(QRect designed, const QRect& was, const QRect& is) {
  const auto edges = [](int& from, int& to, int wasFrom, int wasTo, int isFrom, int isTo) {
    if (isFrom - wasFrom == isTo - wasTo) {
      from += isFrom - wasFrom;
      to += isTo - wasTo;
      return;
    }
    if (isFrom != wasFrom) from = isFrom;
    if (isTo != wasTo) to = isTo;
  };
  int left = designed.left(), right = designed.right(), top = designed.top(), bottom = designed.bottom();
  edges(left, right, was.left(), was.right(), is.left(), is.right());
  edges(top, bottom, was.top(), was.bottom(), is.top(), is.bottom());
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

void Refit(QLabel* label, LabelFit& f) {
  if (f.applying || f.keepWidth) return;
  label->ensurePolished();  // a style sheet's border counts once the label is polished
  const FitMemo seen = MemoOf(label, f);
  if (f.fitted && seen == f.memo) return;
  // A box or font other than the fit's own was set by the window or the layout: the design. A box
  // moved moves the design; an edge set is the design's edge.
  if (!f.fitted) f.designed = seen.box;
  else if (seen.box != f.memo.box) f.designed = Edited(f.designed, f.memo.box, seen.box);
  if (!f.fitted || seen.font != f.memo.font) f.unnarrowed = seen.font;
  f.fitted = true;

  QRect box = f.designed;
  QFont font = f.unnarrowed;
  // The dash the fit put in place of a figure stands for that figure, which may fit by now.
  const bool dashed = !f.figure.isEmpty() && seen.text == f.memo.text;
  const QString text = dashed ? f.figure : seen.text;
  bool dash = false;
  if (text.isEmpty() || label->textFormat() == Qt::RichText || (!seen.wrap && text.contains(u'\n'))) {
    // Nothing to fit: the design stands.
  } else if (seen.wrap) {
    if (!ParagraphFits(label, font)) font = Narrowed(font, 98, [&](const QFont& narrow) { return ParagraphFits(label, narrow); });
  } else {
    box = Within(box, f.limit);
    // Estimated from single characters where it plainly fits, else measured.
    if (const int wanted = TextRoom(label, text, font, box.width()); wanted > box.width()) {
      const QRect within = box;
      box = Grown(box, seen.align, wanted, f.limit);
      if (box.width() < wanted) {
        const int extra = AroundText(label, FactsOf(font));
        const int guess = 100 * std::max(1, box.width() - extra) / std::max(1, wanted - extra);
        const auto fits = [&](const QFont& narrow) { return TextRoom(label, text, narrow, box.width()) <= box.width(); };
        font = Narrowed(font, guess, fits);
        // A figure cut would read as another number: too wide even at the floor, it shows the
        // dash, as a damaged figure does.
        if (font.stretch() == kNarrowest && IsFigure(text) && !fits(font)) {
          dash = true;
          box = within;
          font = f.unnarrowed;
        }
      }
    }
    // A figure in its cell takes the cell along, to the right.
    auto* cell = f.inCell ? qobject_cast<QLabel*>(label->parentWidget()) : nullptr;
    if (const int before = std::max(0, -box.left()); cell && (before > 0 || box.right() >= cell->width())) {
      cell->resize(std::max(cell->width(), box.right() + 1) + before, cell->height());
      box.translate(before, 0);
    }
  }
  f.memo = seen;
  f.figure = dash ? text : QString();
  f.applying = true;
  if (dash || dashed) {
    label->setText(dash ? QStringLiteral("-") : text);
    f.memo.text = label->text();
  }
  if (font != seen.font) {
    label->setFont(font);
    f.memo.font = label->font();  // the label's own copy, for the check by identity
  }
  if (box != seen.box) {
    label->setGeometry(box);
    f.memo.box = label->geometry();
    f.memo.contents = label->contentsRect();
  }
  f.applying = false;
}

// The labels of one window. A label is fitted when the window shows it and when its own text,
// font or box changes, once the window's code has set them: a text or font changed asks the
// label's parent for a new layout, where its labels whose text, font or box is not the one they
// were fitted at are fitted again; a label shown, moved or given a font while the window is
// hidden waits for the window to be shown.
class TextKeeper : public QObject {
 public:
  static TextKeeper& Of(QWidget* window) {
    TextKeeper* keeper = Keepers().value(window);
    return keeper ? *keeper : *new TextKeeper(window);
  }

  ~TextKeeper() override { Keepers().remove(window_); }

  LabelFit& EntryOf(QLabel* label) {
    LabelFit& f = fits_[label];
    if (f.label != label) {  // a label gone left its place to a new one
      f = LabelFit{};
      f.label = label;
    }
    if (!f.tracked) {
      byParent_[label->parent()].push_back(&f);
      f.tracked = true;
    }
    return f;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (watched == window_) {
          Settle();
          break;
        }
        [[fallthrough]];
      case QEvent::Resize:
      case QEvent::FontChange:
        if (auto* label = qobject_cast<QLabel*>(watched)) Wait(EntryOf(label));
        break;
      case QEvent::LayoutRequest:
        if (const auto it = byParent_.find(watched); it != byParent_.end())
          for (LabelFit* f : it->second)
            if (f->label && f->label->parent() == watched && Changed(*f)) Refit(f->label, *f);
        break;
      case QEvent::ChildAdded: {
        QObject* added = static_cast<QChildEvent*>(event)->child();
        if (!added->isWidgetType()) break;
        Watch(static_cast<QWidget*>(added));
        // A label moved here from another parent; a new one is not a label yet.
        if (auto* label = qobject_cast<QLabel*>(added); label && fits_.count(label)) {
          fits_[label].tracked = false;
          EntryOf(label);
        }
        break;
      }
      default: break;
    }
    return false;
  }

  void customEvent(QEvent*) override {
    settlePosted_ = false;
    Settle();
  }

 private:
  explicit TextKeeper(QWidget* window) : QObject(window), window_(window) {
    Keepers().insert(window, this);
    window->installEventFilter(this);
    for (QWidget* w : window->findChildren<QWidget*>()) Watch(w);
  }

  static QHash<const QWidget*, TextKeeper*>& Keepers() {
    static QHash<const QWidget*, TextKeeper*> keepers;
    return keepers;
  }

  // A widget of this window; another window within it keeps its own texts.
  void Watch(QWidget* w) {
    if (w->window() != window_) return;
    byParent_.erase(w);  // a list left by a widget gone from this address
    w->installEventFilter(this);
  }

  // The label is fitted once the window's code has done: when the window is shown, or, when it is
  // shown already, when the events of the change are through.
  void Wait(LabelFit& f) {
    if (f.applying || f.pending) return;
    f.pending = true;
    pending_.push_back(&f);
    if (window_->isVisible() && !settlePosted_) {
      settlePosted_ = true;
      QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
  }

  void Settle() {
    std::vector<LabelFit*> pending;
    pending.swap(pending_);
    for (LabelFit* f : pending) {
      f->pending = false;
      if (f->label) Refit(f->label, *f);
    }
  }

  // Whether the label's text, font or box is not the one it was fitted at (by identity: a setter
  // given an equal value keeps the one it has).
  static bool Changed(const LabelFit& f) {
    const QLabel* label = f.label;
    const QString text = label->text();
    return f.memo.text.constData() != text.constData() || f.memo.text.size() != text.size() ||
           !f.memo.font.isCopyOf(label->font()) || f.memo.box != label->geometry();
  }

  QWidget* window_;
  std::unordered_map<const QLabel*, LabelFit> fits_;                      // its nodes stay put
  std::unordered_map<const QObject*, std::vector<LabelFit*>> byParent_;  // the labels of each parent
  std::vector<LabelFit*> pending_;
  bool settlePosted_ = false;
};

LabelFit& EntryOf(QLabel* label) { return TextKeeper::Of(label->window()).EntryOf(label); }

}  // namespace

void Fit(QLabel* label) { Refit(label, EntryOf(label)); }

void Fit(QLabel* label, FitLimit limit) {
  LabelFit& f = EntryOf(label);
  f.limit = limit;
  Refit(label, f);
}

void SetInCell(QLabel* figure) { EntryOf(figure).inCell = true; }

void KeepDesignedWidth(QLabel* label) { EntryOf(label).keepWidth = true; }

void KeepTextsWhole(QWidget* window) {
  TextKeeper& keeper = TextKeeper::Of(window);
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->window() != window) continue;
    LabelFit& f = keeper.EntryOf(label);
    f.limit = {};
    Refit(label, f);
  }
}

int LabelTextRoom(const QLabel* label) {
  label->ensurePolished();
  return TextRoom(label, label->text(), label->font());
}

}  // namespace kt
