#pragma once
#include <QDialog>

#include "records/ui/result_anchor.h"

class QLabel;
class QPushButton;

namespace kt {

struct SharedState;

// The one-line result box of compact mode: place, time, level and misses over the main window; a
// run without a place has the reason on a second line.
class frmDialog2 : public QDialog {
  Q_OBJECT
 public:
  // timeText: the caption of lbl2, "Time: 50.000s".
  frmDialog2(SharedState& state, const ResultAnchor& anchor, const QString& timeText, QWidget* parent = nullptr);

  QLabel* lbl1 = nullptr;
  QLabel* lbl2 = nullptr;
  QLabel* lbl3 = nullptr;
  QLabel* lbl4 = nullptr;
  QLabel* lblReason = nullptr;  // only without a place
  QPushButton* Command1 = nullptr;
};

// Shows the compact result box modally; returns when it is closed.
void ShowCompactResult(QWidget* mainWindow, SharedState& state, const ResultAnchor& anchor,
                       const QString& timeText);

}  // namespace kt
