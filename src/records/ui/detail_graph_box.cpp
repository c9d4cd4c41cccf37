/*
 * Keeps dots in an off-screen image the size of the widget, so painting only copies that image
 * over a background fill. Clear and AddDots change the image and ask for a repaint, and a resize
 * keeps what was drawn at the top-left, so dots stay until Clear whatever covers the widget.
 */
#include "records/ui/detail_graph_box.h"

#include <QPainter>
#include <QResizeEvent>

#include "platform/twips.h"

namespace kt {

namespace {

QColor Background() { return ColorFromBgr(0x80000005); }

}  // namespace

DetailGraphBox::DetailGraphBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void DetailGraphBox::Clear() {
  // expandedTo keeps the image at least 1x1, so a zero-sized widget still has a usable image.
  image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image_.fill(Background());
  update();
}

void DetailGraphBox::AddDots(const std::vector<GraphDot>& dots) {
  // A zero-sized widget has a 1x1 image that never matches its size, so each call clears it again.
  if (image_.size() != size()) Clear();
  for (const GraphDot& d : dots) {
    const int x = int(d.x / kTwipsPerPixel);
    const int y = int(d.y / kTwipsPerPixel);
    // Dots outside the image are dropped; small negative twips truncate to 0 and land in the first
    // row or column.
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) image_.setPixelColor(x, y, ColorFromBgr(d.color));
  }
  update();
}

QColor DetailGraphBox::PixelAt(int xTwips, int yTwips) const {
  const QPoint p(int(xTwips / kTwipsPerPixel), int(yTwips / kTwipsPerPixel));
  return image_.valid(p) ? image_.pixelColor(p) : QColor();
}

void DetailGraphBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Background());
  painter.drawImage(0, 0, image_);
}

void DetailGraphBox::resizeEvent(QResizeEvent* event) {
  if (image_.size() != event->size()) {
    // Growing pads the old picture with background, and shrinking crops it from the right and
    // bottom.
    QImage next(event->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    next.fill(Background());
    QPainter(&next).drawImage(0, 0, image_);
    image_ = next;
  }
  QWidget::resizeEvent(event);
}

}  // namespace kt
