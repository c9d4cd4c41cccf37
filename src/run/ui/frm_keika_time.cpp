/*
 * Builds the dialog that chooses whether the elapsed time, the lap times and the miss count are
 * shown, with one group and one show/hide radio pair for each. Each pair is pre-checked from the
 * state. Ok writes 1 for hidden and 0 for shown, then asks the main window to recolour its
 * figures.
 */
#include "run/ui/frm_keika_time.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "core/shared_state.h"
#include "layouts/option_dialog_layouts.h"
#include "run/ui/frm_main.h"

namespace kt {

frmKeikaTime::frmKeikaTime(frmMain& main, SharedState& state)
    : OptionDialog(main, state, QStringLiteral("経過タイム等表示設定")) {
  const QString titles[] = {QStringLiteral("経過タイム"), QStringLiteral("経過ラップタイム"), QStringLiteral("経過ミス回数")};
  // These pointers let one loop fill Option1 to Option3 in the same order as titles and hidden.
  std::array<QRadioButton*, 2>* pairs[] = {&Option1, &Option2, &Option3};
  const int hidden[] = {state_.HideElapsedTime(), state_.HideLapTimes(), state_.HideMissCount()};
  QWidget* previous = nullptr;
  for (int k = 0; k < 3; ++k) {
    auto* frame = new QGroupBox(titles[k], this);
    frame->setObjectName(QStringLiteral("Frame%1").arg(k + 1));
    for (int i = 0; i < 2; ++i) {
      auto* option = new QRadioButton(i == 0 ? QStringLiteral("表示する") : QStringLiteral("表示しない"), frame);
      // For example, k = 2 and i = 1 give the name Option3_1.
      option->setObjectName(QStringLiteral("Option%1_%2").arg(k + 1).arg(i));
      (*pairs[k])[size_t(i)] = option;
      // All six buttons are chained into the tab order in creation order.
      if (previous) setTabOrder(previous, option);
      previous = option;
    }
    (*pairs[k])[hidden[k] != 0 ? 1 : 0]->setChecked(true);
  }
  setTabOrder(previous, Command1);
  setTabOrder(Command1, Command2);

  ApplySizeLayout(ElapsedDialogLayout());
  PlaceBelowMenuBar();
  PreviewKeys();
  Option1[0]->setFocus();
}

void frmKeikaTime::Ok() {
  // Only index 1 is read: the two buttons of a group share one parent and are exclusive, so index
  // 0 checked leaves this at 0.
  state_.HideElapsedTime() = Option1[1]->isChecked() ? 1 : 0;
  state_.HideLapTimes() = Option2[1]->isChecked() ? 1 : 0;
  state_.HideMissCount() = Option3[1]->isChecked() ? 1 : 0;
  // The main window is recoloured from the new values before accept() closes the dialog.
  main_.ApplyElapsedDisplay();
  accept();
}

}  // namespace kt
