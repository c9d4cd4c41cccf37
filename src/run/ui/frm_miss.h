#pragma once
#include "run/ui/option_dialog.h"

class QCheckBox;
class QGroupBox;

namespace kt {

// ミス制限設定: the miss limit and whether a miss must be cleared with BackSpace.
class frmMiss : public OptionDialog {
  Q_OBJECT
 public:
  frmMiss(frmMain& main, SharedState& state);

  QGroupBox* Frame1 = nullptr;
  QLabel* Label2 = nullptr;  // the hint: the range, or why OK refused
  QLabel* Label3 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Label4 = nullptr;
  QCheckBox* Check1 = nullptr;

 protected:
  void Ok() override;  // ApplyMissLimit
};

}  // namespace kt
