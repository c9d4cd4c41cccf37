#include "run/ui/cell_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/twips.h"

namespace kt {

// ---- cells ----

// A hidden cell's look needs no repaint: showing it repaints it.
void PaintedCell::Changed() {
  if (visible_) grid_->CellChanged(rect_, rect_, false);
}

void PaintedCell::setText(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  shaped_ = nullptr;
  placed_ = false;
  Changed();
}

const QFont& PaintedCell::font() const { return grid_->Font(font_); }

void PaintedCell::setFont(const QFont& font) {
  const int id = grid_->FontId(font);
  if (font_ == id) return;
  font_ = id;
  shaped_ = nullptr;
  placed_ = false;
  Changed();
}

QPalette PaintedCell::palette() const {
  QPalette pal;
  pal.setColor(QPalette::WindowText, textColor_);
  pal.setColor(QPalette::Window, backColor_);
  return pal;
}

void PaintedCell::setPalette(const QPalette& palette) {
  setColors(palette.color(QPalette::WindowText), palette.color(QPalette::Window));
}

// Colours only: a whole palette per cell cost more than the rest of GO's fill together.
void PaintedCell::setColors(const QColor& text, const QColor& back) {
  if (textColor_ == text && backColor_ == back) return;
  textColor_ = text;
  backColor_ = back;
  Changed();
}

void PaintedCell::setAlignment(Qt::Alignment alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  placed_ = false;
  Changed();
}

void PaintedCell::setAutoFillBackground(bool opaque) {
  if (opaque_ == opaque) return;
  opaque_ = opaque;
  Changed();
}

bool PaintedCell::isVisible() const { return visible_ && grid_->isVisible(); }

void PaintedCell::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  grid_->CellChanged(rect_, rect_, true);
}

void PaintedCell::setGeometry(const QRect& rect) {
  if (rect_ == rect) return;
  const QRect before = rect_;
  rect_ = rect;
  placed_ = false;
  if (visible_) grid_->CellChanged(before, rect_, true);
}

void SetColors(PaintedCell* cell, uint32_t text, uint32_t back) { cell->setColors(ColorFromBgr(text), ColorFromBgr(back)); }

void SetTextColor(PaintedCell* cell, uint32_t text) { cell->setColors(ColorFromBgr(text), cell->backColor()); }

QPoint PaintedCell::mapToGlobal(QPoint pos) const { return grid_->mapToGlobal(rect_.topLeft() - grid_->pos() + pos); }

QString PaintedCell::objectName() const { return grid_->objectName() + QStringLiteral("_%1").arg(index_); }

// ---- accessibility: each cell a static text ----

namespace {

class CellAccessible final : public QAccessibleInterface {
 public:
  CellAccessible(CellGrid* grid, int index) : grid_(grid), index_(index) {}
  bool isValid() const override { return grid_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_->window()->windowHandle(); }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name || t == QAccessible::Value ? grid_->cell(index_)->text() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const PaintedCell* cell = grid_->cell(index_);
    return QRect(cell->mapToGlobal(QPoint()), cell->geometry().size());
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !grid_->cell(index_)->isVisible();
    return s;
  }

 private:
  QPointer<CellGrid> grid_;
  int index_;
};

class GridAccessible final : public QAccessibleWidget {
 public:
  explicit GridAccessible(CellGrid* grid) : QAccessibleWidget(grid, QAccessible::Grouping) {}
  ~GridAccessible() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return Grid()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= Grid()->count()) return nullptr;
    auto it = ids_.find(index);
    if (it == ids_.end()) {
      auto* cell = new CellAccessible(Grid(), index);
      it = ids_.insert(index, QAccessible::registerAccessibleInterface(cell));
    }
    return QAccessible::accessibleInterface(*it);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (auto it = ids_.begin(); it != ids_.end(); ++it)
      if (QAccessible::accessibleInterface(*it) == child) return it.key();
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int i = Grid()->CellAt(Grid()->mapFromGlobal(QPoint(x, y)));
    return i < 0 ? nullptr : child(i);
  }

 private:
  CellGrid* Grid() const { return static_cast<CellGrid*>(widget()); }
  mutable QHash<int, QAccessible::Id> ids_;
};

QAccessibleInterface* GridFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("kt::CellGrid") && object && object->isWidgetType())
    return new GridAccessible(static_cast<CellGrid*>(object));
  return nullptr;
}

}  // namespace

// ---- the grid ----

CellGrid::CellGrid(QWidget* parent, const QString& name, int count) : QWidget(parent) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(GridFactory);
    return true;
  }();
  (void)factoryInstalled;
  setObjectName(name);
  setAttribute(Qt::WA_NoSystemBackground);
  fonts_.emplace_back();
  shaped_.emplace_back();
  cells_.reserve(size_t(count));
  for (int i = 0; i < count; ++i) cells_.push_back(std::make_unique<PaintedCell>(this, i));
  setGeometry(parent->rect());
  parent->installEventFilter(this);
  UpdateMask();
}

CellGrid::~CellGrid() = default;

bool CellGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}

int CellGrid::FontId(const QFont& font) {
  if (fonts_[size_t(lastFont_)] == font) return lastFont_;
  for (size_t i = 0; i < fonts_.size(); ++i)
    if (fonts_[i] == font) return lastFont_ = int(i);
  fonts_.push_back(font);
  shaped_.emplace_back();
  return lastFont_ = int(fonts_.size() - 1);
}

void CellGrid::CellChanged(const QRect& before, const QRect& after, bool shapeChanged) {
  if (shapeChanged) maskStale_ = true;
  if (batching_) return;  // the layout's end sets the mask and repaints the whole grid
  MarkDirty(before);
  if (after != before) MarkDirty(after);
}


void CellGrid::MarkDirty(const QRect& rect) {
  if (rect == lastDirty_) return;
  lastDirty_ = rect;
  const QRect shown = rect & this->rect();
  if (shown.isEmpty()) return;
  if (dirty_.size() > kSeparateRects && dirtyBounds_.contains(shown)) return;
  if (dirty_.size() <= kSeparateRects) dirty_.push_back(shown);
  dirtyBounds_ |= shown;
  ScheduleFlush();
}

void CellGrid::ScheduleFlush() {
  if (flushPending_) return;
  flushPending_ = true;
  QMetaObject::invokeMethod(this, &CellGrid::Flush, Qt::QueuedConnection);
}

void CellGrid::Flush() {
  flushPending_ = false;
  if (maskStale_) UpdateMask();
  if (dirty_.size() > kSeparateRects) {
    update(dirtyBounds_);
  } else {
    for (const QRect& rect : dirty_) update(rect);
  }
  dirty_.clear();
  dirtyBounds_ = QRect();
  lastDirty_ = QRect();
}

void CellGrid::UpdateMask() {
  maskStale_ = false;
  // Shown cells are bucketed in tiles so that a cell is checked against its neighbours only, not
  // against every cell before it: GO shows and hides hundreds at once.
  QRect bounds;
  for (const auto& owned : cells_)
    if (owned->visible_ && !owned->rect_.isEmpty()) bounds |= owned->rect_;
  const int cols = bounds.isEmpty() ? 0 : (bounds.width() + kTile - 1) / kTile;
  const int rows = bounds.isEmpty() ? 0 : (bounds.height() + kTile - 1) / kTile;
  // Kept between calls for their room: GO would otherwise allocate every tile again.
  std::vector<std::vector<int>>& tiles = tiles_;
  for (std::vector<int>& tile : tiles) tile.clear();
  if (tiles.size() < size_t(cols) * size_t(rows)) tiles.resize(size_t(cols) * size_t(rows));
  std::vector<int>& checkedFor = checkedFor_;
  checkedFor.assign(cells_.size(), -1);
  QRegion shown;
  // Neighbouring cells of one row join into one rectangle before they reach the region.
  QRect run;
  for (const auto& owned : cells_) {
    PaintedCell& cell = *owned;
    cell.below_.clear();
    if (!cell.visible_ || cell.rect_.isEmpty()) continue;
    const QRect r = cell.rect_.translated(-bounds.topLeft());
    const int c0 = r.left() / kTile, c1 = r.right() / kTile, r0 = r.top() / kTile, r1 = r.bottom() / kTile;
    for (int ty = r0; ty <= r1; ++ty) {
      for (int tx = c0; tx <= c1; ++tx) {
        std::vector<int>& tile = tiles[size_t(ty) * size_t(cols) + size_t(tx)];
        for (int i : tile) {
          if (checkedFor[size_t(i)] == cell.index_) continue;
          checkedFor[size_t(i)] = cell.index_;
          if (cells_[size_t(i)]->rect_.intersects(cell.rect_)) cell.below_.push_back(i);
        }
        tile.push_back(cell.index_);
      }
    }
    if (cell.below_.size() > 1) std::sort(cell.below_.begin(), cell.below_.end());
    if (!run.isEmpty() && run.top() == cell.rect_.top() && run.height() == cell.rect_.height() &&
        cell.rect_.left() <= run.right() + 1 && cell.rect_.right() + 1 >= run.left()) {
      run |= cell.rect_;
    } else {
      if (!run.isEmpty()) shown += run;
      run = cell.rect_;
    }
  }
  if (!run.isEmpty()) shown += run;
  // An empty mask would mean no mask at all: keep one pixel outside the grid instead.
  if (shown.isEmpty()) shown = QRegion(-1, -1, 1, 1);
  if (shown != mask()) setMask(shown);
}

void CellGrid::ApplyCellLayout(int index, const ControlLayout& c) {
  if (index < 0 || index >= count()) return;
  batching_ = true;  // one repaint for the whole layout
  PaintedCell& cell = *cells_[size_t(index)];
  if (c.left || c.top || c.width || c.height) {
    const QRect g = cell.geometry();
    cell.setGeometry(QRect(c.left ? TwipsToPixels(*c.left) : g.x(), c.top ? TwipsToPixels(*c.top) : g.y(),
                           c.width ? TwipsToPixels(*c.width) : g.width(), c.height ? TwipsToPixels(*c.height) : g.height()));
  }
  if (c.fontSize && cell.font().pointSizeF() != *c.fontSize) {
    QFont font = cell.font();
    font.setPointSizeF(*c.fontSize);
    cell.setFont(font);
  }
  if (c.visible) cell.setVisible(*c.visible);
}

void CellGrid::CellLayoutDone() {
  batching_ = false;
  UpdateMask();
  update();
}

int CellGrid::CellAt(QPoint pos) const {
  for (int i = count() - 1; i >= 0; --i) {
    const PaintedCell& cell = *cells_[size_t(i)];
    if (cell.visible_ && cell.rect_.contains(pos)) return i;
  }
  return -1;
}

ShapedText& CellGrid::Shaped(PaintedCell& cell) {
  if (cell.shaped_) return *cell.shaped_;
  auto& texts = shaped_[size_t(cell.font_)];
  auto it = texts.find(cell.text_);
  if (it == texts.end()) {
    // One line as a label lays it out, leading included.
    QTextLayout layout(cell.text_, fonts_[size_t(cell.font_)]);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(1e6);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    ShapedText shaped{QSizeF(line.naturalTextWidth(), line.height()), QRectF(), {}, {}};
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QRawFont font = run.rawFont();
      ShapedText::Run placed{RawFontId(font), !run.overline() && !run.underline() && !run.strikeOut(),
                             run.glyphIndexes(), run.positions()};
      for (qsizetype g = 0; g < placed.glyphs.size(); ++g)
        shaped.ink |= font.boundingRect(placed.glyphs[g]).translated(placed.positions[g]);
      shaped.runs.push_back(std::move(placed));
    }
    it = texts.emplace(cell.text_, std::move(shaped)).first;
  }
  cell.shaped_ = &it->second;  // map nodes stay where they are
  return it->second;
}

int CellGrid::RawFontId(const QRawFont& font) {
  for (size_t i = 0; i < rawFonts_.size(); ++i)
    if (rawFonts_[i] == font) return int(i);
  rawFonts_.push_back(font);
  spritesMatch_.push_back(-1);
  return int(rawFonts_.size() - 1);
}

namespace {

// Glyphs of one font in one colour, each at its place, in one call.
void DrawGlyphs(QPainter& painter, const QRawFont& font, const QColor& color, const QList<quint32>& glyphs,
                const QList<QPointF>& positions) {
  QGlyphRun run;
  run.setRawFont(font);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.setPen(color);
  painter.drawGlyphRun(QPointF(0, 0), run);
}

// A glyph drawn once at `pos` (from a whole pixel) into premultiplied pixels of its own, trimmed
// to what it marks. Text layout positions are in 64ths of a pixel, so a sprite blitted a whole
// number of pixels away lands on the very pixels the glyph would.
GlyphSprite RenderSprite(const QRawFont& font, quint32 glyph, QPointF pos, const QColor& color,
                         QPainter::RenderHints hints) {
  const QRectF box = font.boundingRect(glyph).translated(pos);
  // The outline's box is a guess at the ink: room is left around it, and an image the glyph
  // reaches the edge of is drawn again with more.
  for (int margin = 4; margin <= 64; margin *= 4) {
    const QPoint origin(qFloor(box.left()) - margin, qFloor(box.top()) - margin);
    const QSize size(qCeil(box.right()) - origin.x() + margin, qCeil(box.bottom()) - origin.y() + margin);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    {
      QPainter painter(&image);
      painter.setRenderHints(hints);
      DrawGlyphs(painter, font, color, {glyph}, {pos - QPointF(origin)});
    }
    int left = size.width(), right = -1, top = size.height(), bottom = -1;
    for (int y = 0; y < size.height(); ++y) {
      const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
      for (int x = 0; x < size.width(); ++x) {
        if (!line[x]) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = y;
      }
    }
    if (right < 0) return {};
    if (left > 0 && top > 0 && right < size.width() - 1 && bottom < size.height() - 1) {
      const QRect ink(QPoint(left, top), QPoint(right, bottom));
      return {image.copy(ink), origin + ink.topLeft(), true};
    }
  }
  return {QImage(), QPoint(), false};
}

// One draw of the paint: a sprite blitted (within `clip` when it is set) or a glyph drawn.
struct GlyphDraw {
  const GlyphSprite* sprite;
  QPoint at;  // the sprite's whole-pixel origin
  quint32 glyph;
  QPointF position;
};

// What one font in one colour draws, in the order the cells come: glyphs of one font and colour
// go in one call, sprites one blit each.
struct GlyphBatch {
  int font;
  const QRawFont* rawFont;
  QColor color;
  QRgb rgba;
  std::vector<GlyphDraw> draws;
};

void DrawBatch(QPainter& painter, const GlyphBatch& batch, const QRect& clip = QRect()) {
  QList<quint32> glyphs;
  QList<QPointF> positions;
  for (const GlyphDraw& draw : batch.draws) {
    if (!draw.sprite) {
      glyphs.push_back(draw.glyph);
      positions.push_back(draw.position);
      continue;
    }
    if (!glyphs.isEmpty()) {
      DrawGlyphs(painter, *batch.rawFont, batch.color, glyphs, positions);
      glyphs.clear();
      positions.clear();
    }
    const QImage& image = draw.sprite->image;
    if (image.isNull()) continue;
    const QRect target(draw.at + draw.sprite->offset, image.size());
    if (clip.isNull() || clip.contains(target)) {
      painter.drawImage(target.topLeft(), image);
    } else {
      const QRect shown = target & clip;
      if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), image, shown.translated(-target.topLeft()));
    }
  }
  if (!glyphs.isEmpty()) DrawGlyphs(painter, *batch.rawFont, batch.color, glyphs, positions);
}

// A transform that only moves by whole pixels: what is drawn through it lands on whole pixels.
bool IsWholePixelMove(const QTransform& t) {
  return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

}  // namespace

// Sprites need each blit to land on whole device pixels, as it does unless the window is scaled.
class CellGrid::GlyphBatches {
 public:
  GlyphBatches(CellGrid& grid, const QPainter& painter) : grid_(grid), hints_(painter.renderHints()) {
    sprites_ = grid.spritesOn_ && IsWholePixelMove(painter.deviceTransform()) && painter.opacity() == 1.0;
  }

  // A text's glyphs from `at`, into the batches of their font and colour.
  void Add(ShapedText& text, QPointF at, const QColor& color) {
    const QRgb rgba = color.rgba();
    Collect(text, at, color, [&](int font) -> GlyphBatch& { return For(font, color, rgba); });
  }

  // A text's glyphs drawn at once, each font's within `clip`.
  void DrawClipped(QPainter& painter, ShapedText& text, QPointF at, const QColor& color, const QRect& clip) {
    size_t used = 0;
    Collect(text, at, color, [&](int font) -> GlyphBatch& {
      if (used == clippedRuns_.size()) clippedRuns_.emplace_back();
      GlyphBatch& run = clippedRuns_[used++];
      run.font = font;
      run.rawFont = &grid_.rawFonts_[size_t(font)];
      run.color = color;
      run.draws.clear();
      return run;
    });
    bool clipped = false;
    for (size_t r = 0; r < used; ++r) {
      const GlyphBatch& run = clippedRuns_[r];
      // Blits keep within the clip by themselves; glyphs need the painter's.
      const bool glyphs = std::any_of(run.draws.begin(), run.draws.end(), [](const GlyphDraw& d) { return !d.sprite; });
      if (glyphs && !clipped) {
        painter.save();
        painter.setClipRect(clip);
        clipped = true;
      }
      DrawBatch(painter, run, clip);
    }
    if (clipped) painter.restore();
  }

  void Draw(QPainter& painter) {
    for (GlyphBatch& batch : batches_) {
      if (batch.draws.empty()) continue;
      DrawBatch(painter, batch);
      batch.draws.clear();
    }
  }

 private:
  template <typename BatchFor>
  void Collect(ShapedText& text, QPointF at, const QColor& color, BatchFor&& batchFor) {
    const QPointF whole(std::floor(at.x()), std::floor(at.y()));
    const QPoint wholePixel = whole.toPoint();
    const ShapedText::Sprites* sprites = nullptr;
    size_t g = 0;
    for (const ShapedText::Run& run : text.runs) {
      const bool blit = sprites_ && run.plain && grid_.SpritesMatchGlyphs(run.font, run.glyphs, color, hints_);
      if (blit && !sprites) sprites = &grid_.SpritesFor(text, color, at - whole, hints_);
      GlyphBatch& batch = batchFor(run.font);
      for (qsizetype i = 0; i < run.glyphs.size(); ++i, ++g) {
        const GlyphSprite* sprite = blit && sprites->glyphs[g].valid ? &sprites->glyphs[g] : nullptr;
        batch.draws.push_back({sprite, wholePixel, run.glyphs[i], run.positions[i] + at});
      }
    }
  }

  GlyphBatch& For(int font, const QColor& color, QRgb rgba) {
    for (GlyphBatch& batch : batches_)
      if (batch.font == font && batch.rgba == rgba && batch.color == color) return batch;
    batches_.push_back({font, &grid_.rawFonts_[size_t(font)], color, rgba, {}});
    return batches_.back();
  }

  CellGrid& grid_;
  QPainter::RenderHints hints_;
  bool sprites_ = false;
  std::vector<GlyphBatch> batches_;
  std::vector<GlyphBatch> clippedRuns_;  // kept between texts for their room
};

void CellGrid::SetGlyphSprites(bool on) {
  if (spritesOn_ == on) return;
  spritesOn_ = on;
  update();
}

const ShapedText::Sprites& CellGrid::SpritesFor(ShapedText& text, const QColor& color, QPointF fraction,
                                                QPainter::RenderHints hints) {
  const QRgb rgba = color.rgba();
  for (const ShapedText::Sprites& sprites : text.sprites)
    if (sprites.color == rgba && sprites.fraction == fraction) return sprites;
  ShapedText::Sprites sprites{rgba, fraction, {}};
  for (const ShapedText::Run& run : text.runs) {
    const QRawFont& font = rawFonts_[size_t(run.font)];
    for (qsizetype i = 0; i < run.glyphs.size(); ++i) {
      sprites.glyphs.push_back(RenderSprite(font, run.glyphs[i], run.positions[i] + fraction, color, hints));
      spriteBytes_ += size_t(sprites.glyphs.back().image.sizeInBytes()) + sizeof(GlyphSprite);
    }
  }
  text.sprites.push_back(std::move(sprites));
  return text.sprites.back();
}

bool CellGrid::SpritesMatchGlyphs(int fontId, const QList<quint32>& glyphs, const QColor& color,
                                  QPainter::RenderHints hints) {
  if (spritesMatch_[size_t(fontId)] >= 0) return spritesMatch_[size_t(fontId)] != 0;
  const QRawFont& font = rawFonts_[size_t(fontId)];
  // A glyph that marks, drawn and blitted over two backgrounds in both the window formats at an
  // offset within a pixel: the same pixels, or the font keeps drawing glyphs.
  const QPointF pos(21.0 / 64, font.ascent() + 0.5);
  GlyphSprite sprite;
  quint32 glyph = 0;
  for (quint32 g : glyphs) {
    sprite = RenderSprite(font, g, pos, color, hints);
    glyph = g;
    if (!sprite.image.isNull() || !sprite.valid) break;
  }
  if (!sprite.valid) {
    spritesMatch_[size_t(fontId)] = 0;
    return false;
  }
  if (sprite.image.isNull()) return true;  // blank glyphs blit nothing, as they draw nothing; ask again later
  const QSize size = sprite.image.size() + QSize(8, 8);
  bool match = true;
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    QImage drawn(size, format);
    drawn.fill(QColor(0x35, 0x9a, 0xd7));
    {
      QPainter half(&drawn);
      half.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::white);
    }
    QImage blitted = drawn.copy();
    const QPoint whole = QPoint(4, 4) - sprite.offset;
    {
      QPainter painter(&drawn);
      painter.setRenderHints(hints);
      DrawGlyphs(painter, font, color, {glyph}, {pos + QPointF(whole)});
    }
    {
      QPainter painter(&blitted);
      painter.drawImage(whole + sprite.offset, sprite.image);
    }
    match = match && drawn == blitted;
  }
  spritesMatch_[size_t(fontId)] = match ? 1 : 0;
  return match;
}

void CellGrid::Place(PaintedCell& cell) {
  if (cell.placed_) return;
  const ShapedText& text = Shaped(cell);
  double x = cell.rect_.x();
  if (cell.alignment_ & Qt::AlignHCenter) x += (cell.rect_.width() - text.size.width()) / 2;
  else if (cell.alignment_ & Qt::AlignRight) x = cell.rect_.right() + 1 - text.size.width();
  double y = cell.rect_.y();
  if (cell.alignment_ & Qt::AlignVCenter) y += (cell.rect_.height() - text.size.height()) / 2;
  cell.at_ = QPointF(x, y);
  // Rounded out by a pixel for the edges that antialiasing touches.
  cell.ink_ = text.ink.translated(cell.at_).toAlignedRect().adjusted(-1, -1, 1, 1);
  cell.placed_ = true;
}

void CellGrid::paintEvent(QPaintEvent* event) {
  // Before this paint's draws point into them.
  if (spriteBytes_ > kSpriteBudget) {
    for (auto& texts : shaped_)
      for (auto& [key, shaped] : texts) shaped.sprites.clear();
    spriteBytes_ = 0;
  }
  QPainter painter(this);
  const QRegion& region = event->region();
  const bool oneRect = region.rectCount() == 1;
  const QRect bounds = region.boundingRect();
  GlyphBatches texts(*this, painter);
  // Neighbouring backgrounds of one colour on one row are filled together.
  QRect fill;
  QColor fillColor;
  const auto drawFill = [&] {
    if (!fill.isEmpty()) painter.fillRect(fill, fillColor);
    fill = QRect();
  };
  const auto drawAll = [&] {
    drawFill();
    texts.Draw(painter);
  };
  for (const auto& owned : cells_) {
    PaintedCell& cell = *owned;
    if (!cell.visible_ || !cell.rect_.intersects(bounds)) continue;
    if (!oneRect && !region.intersects(cell.rect_)) continue;
    if (cell.opaque_) {
      // What this background covers is drawn before it.
      for (int i : cell.below_) {
        PaintedCell& earlier = *cells_[size_t(i)];
        if (earlier.text_.isEmpty()) continue;
        Place(earlier);
        if (earlier.ink_.intersects(cell.rect_)) {
          drawAll();
          break;
        }
      }
      const QRect& r = cell.rect_;
      if (!fill.isEmpty() && fillColor == cell.backColor_ && r.top() == fill.top() && r.height() == fill.height() &&
          r.left() <= fill.right() + 1 && r.left() >= fill.left()) {
        fill |= r;
      } else {
        drawFill();
        fill = r;
        fillColor = cell.backColor_;
      }
    }
    if (cell.text_.isEmpty()) continue;
    Place(cell);
    ShapedText& text = *cell.shaped_;
    // A label clips its text to itself; only glyphs that reach past their cell need the clip.
    if (!cell.rect_.contains(cell.ink_)) {
      drawAll();
      texts.DrawClipped(painter, text, cell.at_, cell.textColor_, cell.rect_);
    } else {
      texts.Add(text, cell.at_, cell.textColor_);
    }
  }
  drawFill();
  texts.Draw(painter);
}

void CellGrid::mousePressEvent(QMouseEvent* event) {
  // A press on a cell stays with the cell, as it did with a label; elsewhere it reaches the window.
  if (CellAt(event->position().toPoint()) >= 0) event->accept();
  else event->ignore();
}

bool CellGrid::event(QEvent* event) {
  // Pointer events that miss every cell pass through to whatever lies below.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
      event->type() == QEvent::MouseButtonDblClick) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (CellAt(mouse->position().toPoint()) < 0) {
      event->ignore();
      return false;
    }
  }
  return QWidget::event(event);
}

}  // namespace kt
