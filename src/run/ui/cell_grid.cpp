#include "run/ui/cell_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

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
  Changed();
}

const QFont& PaintedCell::font() const { return grid_->Font(font_); }

void PaintedCell::setFont(const QFont& font) {
  const int id = grid_->FontId(font);
  if (font_ == id) return;
  font_ = id;
  shaped_ = nullptr;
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
  const QRect shown = rect & this->rect();
  if (shown.isEmpty()) return;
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
  std::vector<std::vector<int>> tiles(size_t(cols) * size_t(rows));
  std::vector<int> checkedFor(cells_.size(), -1);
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

const ShapedText& CellGrid::Shaped(PaintedCell& cell) {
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
    ShapedText shaped{QSizeF(line.naturalTextWidth(), line.height()), QRectF(), layout.glyphRuns()};
    for (const QGlyphRun& run : shaped.runs) {
      const QRawFont font = run.rawFont();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype g = 0; g < glyphs.size(); ++g)
        shaped.ink |= font.boundingRect(glyphs[g]).translated(positions[g]);
    }
    it = texts.emplace(cell.text_, std::move(shaped)).first;
  }
  cell.shaped_ = &it->second;  // map nodes stay where they are
  return it->second;
}

namespace {

// The glyphs of one font in one colour, drawn in one call instead of one per cell.
struct GlyphBatch {
  QRawFont font;
  QColor color;
  QList<quint32> glyphs;
  QList<QPointF> positions;
};

class GlyphBatches {
 public:
  void Add(const QList<QGlyphRun>& runs, QPointF at, const QColor& color) {
    for (const QGlyphRun& run : runs) {
      GlyphBatch& batch = For(run.rawFont(), color);
      batch.glyphs += run.glyphIndexes();
      for (const QPointF& p : run.positions()) batch.positions.push_back(p + at);
    }
  }
  void Draw(QPainter& painter) {
    for (GlyphBatch& batch : batches_) {
      if (batch.glyphs.isEmpty()) continue;
      QGlyphRun run;
      run.setRawFont(batch.font);
      run.setGlyphIndexes(batch.glyphs);
      run.setPositions(batch.positions);
      painter.setPen(batch.color);
      painter.drawGlyphRun(QPointF(0, 0), run);
      batch.glyphs.clear();
      batch.positions.clear();
    }
  }

 private:
  GlyphBatch& For(const QRawFont& font, const QColor& color) {
    for (GlyphBatch& batch : batches_)
      if (batch.color == color && batch.font == font) return batch;
    batches_.push_back({font, color, {}, {}});
    return batches_.back();
  }
  std::vector<GlyphBatch> batches_;
};

}  // namespace

QPointF CellGrid::TextOrigin(PaintedCell& cell) {
  const QSizeF size = Shaped(cell).size;
  double x = cell.rect_.x();
  if (cell.alignment_ & Qt::AlignHCenter) x += (cell.rect_.width() - size.width()) / 2;
  else if (cell.alignment_ & Qt::AlignRight) x = cell.rect_.right() + 1 - size.width();
  double y = cell.rect_.y();
  if (cell.alignment_ & Qt::AlignVCenter) y += (cell.rect_.height() - size.height()) / 2;
  return {x, y};
}

// Rounded out by a pixel for the edges that antialiasing touches.
QRect CellGrid::InkRect(PaintedCell& cell) {
  const QPointF at = TextOrigin(cell);
  return Shaped(cell).ink.translated(at).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void CellGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRegion& region = event->region();
  const bool oneRect = region.rectCount() == 1;
  const QRect bounds = region.boundingRect();
  GlyphBatches texts;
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
        if (!earlier.text_.isEmpty() && InkRect(earlier).intersects(cell.rect_)) {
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
    const ShapedText& text = Shaped(cell);
    const QPointF at = TextOrigin(cell);
    // A label clips its text to itself; only glyphs that reach past their cell need the clip.
    if (!cell.rect_.contains(InkRect(cell))) {
      drawAll();
      painter.save();
      painter.setClipRect(cell.rect_);
      painter.setPen(cell.textColor_);
      for (const QGlyphRun& run : text.runs) painter.drawGlyphRun(at, run);
      painter.restore();
    } else {
      texts.Add(text.runs, at, cell.textColor_);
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
