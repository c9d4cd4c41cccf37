#pragma once
#include <array>

#include "run/ui/option_dialog.h"

class QFrame;
class QGroupBox;

namespace kt {

// 目標インジケーター設定: how many seconds one block of the target indicator stands for.
class frmIndicator : public OptionDialog {
  Q_OBJECT
 public:
  frmIndicator(frmMain& main, SharedState& state);

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* Label3 = nullptr;  // the hint
  QLineEdit* Text1 = nullptr;  // ahead
  QLineEdit* Text2 = nullptr;  // behind
  std::array<QFrame*, 8> Shape1{};  // the sample blocks 3..10

 protected:
  void Ok() override;  // ApplyIndicatorSteps
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kt
