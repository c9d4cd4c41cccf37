#pragma once
#include <QDialog>
#include <array>
#include <memory>

#include "history/reference_chart.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kt {

struct SharedState;

// The reference chart of the current mode (F12 at READY): the last run, the best runs, the
// attainable time, the best lap, the first, top and worst speeds and the best-converting run of
// the top 100, each with its convert score. It reads the mode's records at every opening and
// writes nothing.
class frmReference : public QDialog {
  Q_OBJECT
 public:
  frmReference(SharedState& state, QWidget* mainWindow);

  // Reads the mode's time log and detail log, sizes the window for the display size, centres it on
  // the main window and fills the table. False, after a message naming them, when a file is there
  // but cannot be read: the window is then not to be shown.
  bool Load();

  const ReferenceChart& Chart() const { return chart_; }

  // Controls, under their design names.
  QFrame* Picture2 = nullptr;
  std::array<QLabel*, 17> Label90{};  // header and row names
  std::array<QLabel*, 10> Label91{};  // time
  std::array<QLabel*, 10> Label92{};  // speed
  std::array<QLabel*, 10> Label93{};  // level
  std::array<QLabel*, 10> Label94{};  // convert
  std::array<QLabel*, 10> Label95{};  // misses
  std::array<QLabel*, 10> Label96{};  // adjust
  QFrame* Line2 = nullptr;
  QFrame* Line3 = nullptr;
  QFrame* Line4 = nullptr;
  QPushButton* Command1 = nullptr;  // OK
  QLabel* Label1 = nullptr;         // the adjust formula

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void ApplySizeLayout();
  void Fill();
  // The row's cells in column order: time, speed, level, misses, convert, adjust.
  std::array<QLabel*, kRefColumnCount> RowCells(int row) const;

  SharedState& state_;
  QWidget* main_;
  ReferenceChart chart_;
};

// The chart ready to show; none when its files cannot be read (they have been named).
std::unique_ptr<QDialog> LoadFrmReference(QWidget* mainWindow, SharedState& state);

}  // namespace kt
