#pragma once
#include <QImage>
#include <QWidget>
#include <vector>

#include "records/detail_graph.h"

namespace kt {

// The graph box of the record-detail window: dots set at twip positions stay until it is cleared,
// whatever covers the box meanwhile.
class DetailGraphBox : public QWidget {
  Q_OBJECT
 public:
  explicit DetailGraphBox(QWidget* parent = nullptr);

  void Clear();
  void AddDots(const std::vector<GraphDot>& dots);
  // The colour of the pixel at a twip position, for tests.
  QColor PixelAt(int xTwips, int yTwips) const;
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage image_;
};

}  // namespace kt
