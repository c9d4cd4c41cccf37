#pragma once
#include <array>

#include "run/ui/option_dialog.h"

class QGroupBox;
class QRadioButton;

namespace kt {

// 経過タイム等表示設定: whether the running time, the lap times and the miss count are shown.
class frmKeikaTime : public OptionDialog {
  Q_OBJECT
 public:
  frmKeikaTime(frmMain& main, SharedState& state);

  // Each pair: index 0 "表示する", 1 "表示しない".
  std::array<QRadioButton*, 2> Option1{}, Option2{}, Option3{};

 protected:
  void Ok() override;  // ApplyElapsedDisplay
};

}  // namespace kt
