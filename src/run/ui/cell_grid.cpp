#include "run/ui/cell_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/twips.h"

namespace kt {

// ---- cells ----

void PaintedCell::Changed(const QRect& before) { grid_->CellChanged(before, rect_, false); }

void PaintedCell::setText(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  Changed(rect_);
}

void PaintedCell::setFont(const QFont& font) {
  if (font_ == font) return;
  font_ = font;
  Changed(rect_);
}

void PaintedCell::setPalette(const QPalette& palette) {
  if (palette_.color(QPalette::WindowText) == palette.color(QPalette::WindowText) &&
      palette_.color(QPalette::Window) == palette.color(QPalette::Window))
    return;
  palette_ = palette;
  Changed(rect_);
}

void PaintedCell::setAlignment(Qt::Alignment alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  Changed(rect_);
}

void PaintedCell::setAutoFillBackground(bool opaque) {
  if (opaque_ == opaque) return;
  opaque_ = opaque;
  Changed(rect_);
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
  grid_->CellChanged(before, rect_, true);
}

void SetColors(PaintedCell* cell, uint32_t text, uint32_t back) {
  QPalette pal = cell->palette();
  pal.setColor(QPalette::WindowText, ColorFromBgr(text));
  pal.setColor(QPalette::Window, ColorFromBgr(back));
  cell->setPalette(pal);
}

void SetTextColor(PaintedCell* cell, uint32_t text) {
  QPalette pal = cell->palette();
  pal.setColor(QPalette::WindowText, ColorFromBgr(text));
  cell->setPalette(pal);
}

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
    return QRect(grid_->mapToGlobal(cell->geometry().topLeft() - grid_->pos()), cell->geometry().size());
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

void CellGrid::CellChanged(const QRect& before, const QRect& after, bool shapeChanged) {
  if (shapeChanged) MaskChanged();
  if (batching_) return;
  update(before);
  if (after != before) update(after);
}

void CellGrid::MaskChanged() {
  if (maskPending_) return;
  maskPending_ = true;
  QMetaObject::invokeMethod(this, &CellGrid::UpdateMask, Qt::QueuedConnection);
}

void CellGrid::UpdateMask() {
  maskPending_ = false;
  QRegion shown;
  for (const auto& cell : cells_)
    if (cell->visible_ && !cell->rect_.isEmpty()) shown += cell->rect_;
  // An empty mask would mean no mask at all: keep one pixel outside the grid instead.
  if (shown.isEmpty()) shown = QRegion(-1, -1, 1, 1);
  setMask(shown);
}

void CellGrid::ApplyCellLayout(int index, const ControlLayout& c) {
  if (index < 0 || index >= count()) return;
  if (!batching_) {
    batching_ = true;  // one repaint for the whole layout
  }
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

const QStaticText& CellGrid::Shaped(const PaintedCell& cell) {
  const QString key = cell.font_.key() + QChar(0) + cell.text_;
  auto it = shaped_.find(key);
  if (it == shaped_.end()) {
    QStaticText text(cell.text_);
    text.setTextFormat(Qt::PlainText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    text.prepare(QTransform(), cell.font_);
    it = shaped_.insert(key, text);
  }
  return *it;
}

void CellGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  for (const auto& owned : cells_) {
    const PaintedCell& cell = *owned;
    if (!cell.visible_ || !cell.rect_.intersects(dirty)) continue;
    if (cell.opaque_) painter.fillRect(cell.rect_, cell.palette_.color(QPalette::Window));
    if (cell.text_.isEmpty()) continue;
    const QStaticText& text = Shaped(cell);
    const QSizeF size = text.size();
    double x = cell.rect_.x();
    if (cell.alignment_ & Qt::AlignHCenter) x += (cell.rect_.width() - size.width()) / 2;
    else if (cell.alignment_ & Qt::AlignRight) x = cell.rect_.right() + 1 - size.width();
    double y = cell.rect_.y();
    if (cell.alignment_ & Qt::AlignVCenter) y += (cell.rect_.height() - size.height()) / 2;
    painter.setFont(cell.font_);
    painter.setPen(cell.palette_.color(QPalette::WindowText));
    painter.save();
    painter.setClipRect(cell.rect_);
    painter.drawStaticText(QPointF(x, y), text);
    painter.restore();
  }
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
