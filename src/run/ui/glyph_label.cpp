#include "run/ui/glyph_label.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace kt {

namespace {

constexpr std::u16string_view kFigureChars = u" 0123456789.-";

int Slot(char16_t c) {
  const size_t at = kFigureChars.find(c);
  return at == std::u16string_view::npos ? -1 : int(at);
}

// Text layout keeps its positions in 1/64 pixels; these are exact in a double.
std::optional<int64_t> Fixed(qreal v) {
  const qreal scaled = v * 64;
  const qreal whole = std::round(scaled);
  if (std::fabs(scaled - whole) > 1e-6) return std::nullopt;
  return int64_t(whole);
}

// A point as layout turns it into 1/64 pixels: truncated toward zero.
int64_t ToFixed(qreal v) { return int64_t(v * 64); }

}  // namespace

// The glyphs of the figure characters in one font, with the line they stand on.
struct FigureGlyphs {
  bool usable = false;
  QRawFont font;
  std::array<quint32, kFigureChars.size()> glyph{};
  std::array<int64_t, kFigureChars.size()> advance{};  // 1/64 pixels
  int64_t ascent = 0;                                 // 1/64 pixels
  qreal height = 0;                                   // ascent and descent
};

namespace {

std::unique_ptr<FigureGlyphs> Measure(const QFont& font) {
  auto g = std::make_unique<FigureGlyphs>();
  if (font.underline() || font.overline() || font.strikeOut() || font.letterSpacing() != 0 ||
      font.wordSpacing() != 0)
    return g;
  // Every pair of figure characters side by side: a font whose digits kern, join or shift shows it
  // here as a glyph or an advance that differs between two places.
  QString sample;
  for (char16_t a : kFigureChars)
    for (char16_t b : kFigureChars) sample.append(QChar(a)).append(QChar(b));
  QTextLayout layout(sample, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1) return g;
  const QList<quint32> ids = runs[0].glyphIndexes();
  const QList<QPointF> positions = runs[0].positions();
  const std::optional<int64_t> ascent = Fixed(line.ascent());
  const std::optional<int64_t> descent = Fixed(line.descent());
  if (ids.size() != sample.size() || positions.size() != sample.size() || !ascent || !descent) return g;
  std::array<bool, kFigureChars.size()> seen{}, measured{};
  for (qsizetype i = 0; i < sample.size(); ++i) {
    const size_t slot = size_t(Slot(sample[i].unicode()));
    const std::optional<int64_t> x = Fixed(positions[i].x());
    // Advances that agree between all neighbours, from a first glyph at 0, leave no room for
    // glyphs shifted off their place.
    if (!x || Fixed(positions[i].y()) != *ascent || (i == 0 && *x != 0)) return g;
    if (seen[slot] && g->glyph[slot] != ids[i]) return g;
    seen[slot] = true;
    g->glyph[slot] = ids[i];
    if (i + 1 == sample.size()) continue;
    const std::optional<int64_t> next = Fixed(positions[i + 1].x());
    if (!next) return g;
    if (measured[slot] && g->advance[slot] != *next - *x) return g;
    measured[slot] = true;
    g->advance[slot] = *next - *x;
  }
  for (bool m : measured)
    if (!m) return g;
  g->font = runs[0].rawFont();
  g->ascent = *ascent;
  g->height = qreal(*ascent + *descent) / 64;
  g->usable = true;
  return g;
}

// Measured once per font for the whole program; it goes with the application.
class FigureFonts : public QObject {
 public:
  using QObject::QObject;
  std::vector<std::pair<QFont, std::unique_ptr<FigureGlyphs>>> fonts;
};

const FigureGlyphs* GlyphsFor(const QFont& font) {
  static QPointer<FigureFonts> cache;
  if (!cache) cache = new FigureFonts(qApp);
  for (const auto& [known, glyphs] : cache->fonts)
    if (known == font) return glyphs.get();
  cache->fonts.emplace_back(font, Measure(font));
  return cache->fonts.back().second.get();
}

}  // namespace

bool GlyphLabel::PlacesFigures(const QFont& font) { return GlyphsFor(font)->usable; }

void GlyphLabel::paintEvent(QPaintEvent* event) {
  if (!PaintPlaced(event->region())) QLabel::paintEvent(event);
}

// The digits of a figure side by side, without laying them out.
bool GlyphLabel::PlaceFigure(const QString& text, Line& line, QGlyphRun& run) {
  if (!glyphs_ || glyphsFont_ != font()) {
    glyphsFont_ = font();
    glyphs_ = GlyphsFor(glyphsFont_);
  }
  if (!glyphs_->usable) return false;
  QList<quint32> ids;
  QList<QPointF> positions;
  ids.reserve(text.size());
  positions.reserve(text.size());
  int64_t x = 0;
  const qreal baseline = qreal(glyphs_->ascent) / 64;
  for (QChar c : text) {
    const int slot = Slot(c.unicode());
    if (slot < 0) return false;
    ids.push_back(glyphs_->glyph[size_t(slot)]);
    positions.push_back(QPointF(qreal(x) / 64, baseline));
    x += glyphs_->advance[size_t(slot)];
  }
  run.setRawFont(glyphs_->font);
  run.setGlyphIndexes(ids);
  run.setPositions(positions);
  line = Line{qreal(x) / 64, glyphs_->height, glyphs_->ascent};
  return true;
}

// The text laid out once as a label's paint lays out one line, kept until the text or font changes.
bool GlyphLabel::Shaped(const QString& text) {
  if (shapedText_ == text && shapedFont_ == font()) return shapedPlain_;
  shapedText_ = text;
  shapedFont_ = font();
  shapedRuns_.clear();
  shapedPlain_ = false;
  for (QChar c : text)
    if (c == u'\n' || c == u'\r' || c == u'\t' || c.unicode() == 0x9c || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator)
      return false;
  if (text.isRightToLeft()) return false;
  QTextLayout layout(text, shapedFont_);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  const std::optional<int64_t> ascent = Fixed(line.ascent());
  if (layout.lineCount() != 1 || !ascent || line.naturalTextWidth() != line.horizontalAdvance()) return false;
  shapedLine_ = Line{line.naturalTextWidth(), line.ascent() + line.descent(), *ascent};
  shapedRuns_ = layout.glyphRuns();
  shapedPlain_ = true;
  return true;
}

// The label's text rectangle: inside the frame and margin, indented beside a frame.
QRect GlyphLabel::TextRect() const {
  QRect cr = contentsRect();
  const int margin = this->margin();
  cr.adjust(margin, margin, -margin, -margin);
  const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
  int indent = this->indent();
  if (indent < 0 && frameWidth()) indent = fontMetrics().horizontalAdvance(u'x') / 2 - margin;
  if (indent > 0) {
    if (align & Qt::AlignLeft) cr.setLeft(cr.left() + indent);
    if (align & Qt::AlignRight) cr.setRight(cr.right() - indent);
    if (align & Qt::AlignTop) cr.setTop(cr.top() + indent);
    if (align & Qt::AlignBottom) cr.setBottom(cr.bottom() - indent);
  }
  return cr;
}

// Where a line's top left stands in the text rectangle, aligned as a label aligns it and rounded as
// layout rounds.
QPointF GlyphLabel::Origin(const Line& line, const QRectF& r) const {
  const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
  qreal xoff = 0, yoff = 0;
  if (align & Qt::AlignBottom) yoff = r.height() - line.height;
  else if (align & Qt::AlignVCenter) yoff = (r.height() - line.height) / 2;
  if (align & Qt::AlignRight) xoff = r.width() - line.width;
  else if (align & Qt::AlignHCenter) xoff = (r.width() - line.width) / 2;
  return QPointF(qreal(ToFixed(r.x() + xoff)) / 64, qreal(ToFixed(r.y() + yoff)) / 64);
}

// The pixels two figures of one width differ in: the ink of every glyph that is not the same
// glyph, widened by a pixel for what antialiasing spills. Empty when that cannot be said cheaply.
QRect GlyphLabel::ChangedRect(const QString& shown, const QString& text) {
  if (shown != paintedText_ || shown.size() != text.size() || !glyphs_ || !glyphs_->usable ||
      glyphsFont_ != font())
    return {};
  int64_t x = 0, shownWidth = 0, textWidth = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int was = Slot(shown[i].unicode()), is = Slot(text[i].unicode());
    if (was < 0 || is < 0) return {};
    shownWidth += glyphs_->advance[size_t(was)];
    textWidth += glyphs_->advance[size_t(is)];
  }
  // Same width, same place: the unchanged glyphs stand where they stood.
  if (shownWidth != textWidth) return {};
  const QRawFont& raw = glyphs_->font;
  const qreal baseline = qreal(glyphs_->ascent) / 64;
  QRectF ink;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const size_t was = size_t(Slot(shown[i].unicode())), is = size_t(Slot(text[i].unicode()));
    if (was != is) {
      const QPointF at = paintedAt_ + QPointF(qreal(x) / 64, baseline);
      ink |= raw.boundingRect(glyphs_->glyph[was]).translated(at);
      ink |= raw.boundingRect(glyphs_->glyph[is]).translated(at);
    }
    x += glyphs_->advance[was];
  }
  if (ink.isEmpty()) return {};
  return ink.toAlignedRect().adjusted(-1, -1, 1, 1) & contentsRect();
}

void GlyphLabel::SetFigureText(const QString& text) {
  const QString shown = this->text();
  if (text == shown) return;
  // A label's first text is laid out, not placed: it repaints whole, as does anything not a figure.
  const QRect changed = text == firstText_ || !updatesEnabled() || !isVisible() ? QRect() : ChangedRect(shown, text);
  if (changed.isEmpty()) {
    setText(text);
    return;
  }
  // QLabel repaints its whole contents on a new text: it is held off for the one change.
  setAttribute(Qt::WA_UpdatesDisabled, true);
  setText(text);
  setAttribute(Qt::WA_UpdatesDisabled, false);
  update(changed);
}

// What a label's paint does with one line of plain text, with the glyphs placed instead of laid out.
bool GlyphLabel::PaintPlaced(const QRegion& region) {
  const QString& text = this->text();
  paintedText_.clear();
  if (!painted_) {
    painted_ = true;
    firstText_ = text;
  }
  if (text.isEmpty() || text.back().isSpace()) return false;
  const QFont& font = this->font();
  if (wordWrap() || !isEnabled() || textFormat() == Qt::RichText ||
      (textFormat() == Qt::AutoText && Qt::mightBeRichText(text)) || (buddy() && text.contains(u'&')) ||
      (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) ||
      !styleSheet().isEmpty() || !qApp->styleSheet().isEmpty() || font.underline() || font.overline() ||
      font.strikeOut())
    return false;
  Line line;
  QGlyphRun figure;
  const bool placed = text != firstText_ && PlaceFigure(text, line, figure);
  if (!placed) {
    if (!Shaped(text)) return false;
    line = shapedLine_;
  }

  const QRectF r(TextRect());
  const QPointF at = Origin(line, r);

  // Where this figure stands, for the next one to repaint only what differs.
  paintedText_ = placed ? text : QString();
  paintedAt_ = at;

  QPainter painter(this);
  // A new text repaints only inside the frame.
  if (!contentsRect().contains(region.boundingRect())) drawFrame(&painter);
  if (!r.contains(QRectF(at, QSizeF(line.width, line.height))))
    painter.setClipRect(r, Qt::IntersectClip);
  painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
  if (placed) {
    // A repaint of a few digits draws those: the others' ink lies outside what is repainted.
    const QRect bounds = region.boundingRect();
    if (bounds.width() < line.width) {
      const QRawFont& raw = figure.rawFont();
      QList<quint32> ids = figure.glyphIndexes();
      QList<QPointF> positions = figure.positions();
      qsizetype kept = 0;
      for (qsizetype i = 0; i < ids.size(); ++i) {
        if (!raw.boundingRect(ids[i]).translated(at + positions[i]).toAlignedRect().adjusted(-1, -1, 1, 1).intersects(bounds))
          continue;
        ids[kept] = ids[i];
        positions[kept++] = positions[i];
      }
      ids.resize(kept);
      positions.resize(kept);
      figure.setGlyphIndexes(ids);
      figure.setPositions(positions);
    }
    painter.drawGlyphRun(at, figure);
  } else {
    for (const QGlyphRun& run : shapedRuns_) painter.drawGlyphRun(at, run);
  }
  return true;
}

}  // namespace kt
