#pragma once
#include <QMainWindow>

namespace kt {

struct SharedState;

// The main window: the run display, its menus and the READY state.
class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(SharedState& state, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  SharedState& state_;
};

}  // namespace kt
