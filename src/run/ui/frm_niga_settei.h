#pragma once
#include "run/ui/option_dialog.h"

class QGroupBox;

namespace kt {

// 苦手語句設定: how much slower than the best pace a word must be to count as weak.
class frmNigaSettei : public OptionDialog {
  Q_OBJECT
 public:
  frmNigaSettei(frmMain& main, SharedState& state);

  QLabel* Label1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* Label2 = nullptr;  // the hint
  QLabel* Label4 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Label3 = nullptr;

 protected:
  void Ok() override;  // ApplyWeakThreshold
};

}  // namespace kt
