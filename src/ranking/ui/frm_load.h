#pragma once
#include <QWidget>
#include <array>
#include <cstdint>

class QFrame;
class QLabel;

namespace kt {

// The borderless "Now Loading ...." box with its row of 20 progress shapes, shown while the
// ranking view loads.
class frmLoad : public QWidget {
  Q_OBJECT
 public:
  explicit frmLoad(QWidget* parent = nullptr);

  // Colours a shape (0x00BBGGRR); the window background colour returns it to empty.
  void SetShape(int k, uint32_t color);
  void ClearShapes();

  QLabel* Label1 = nullptr;
  std::array<QFrame*, 20> Shape1{};

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kt
