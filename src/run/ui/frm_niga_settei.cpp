/*
 * Edits the weak-phrase threshold: how many seconds slower per keystroke than the first-place
 * record a phrase must be to count as weak. The constructor builds the labels and text box, lays
 * them out and loads the current value. Ok stores the value only when the text passes
 * WeakThresholdRule.
 */
#include "run/ui/frm_niga_settei.h"

#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>

#include "core/shared_state.h"
#include "layouts/option_dialog_layouts.h"
#include "platform/twips.h"
#include "run/option_field.h"

namespace kt {

frmNigaSettei::frmNigaSettei(frmMain& main, SharedState& state)
    : OptionDialog(main, state, QStringLiteral("苦手語句設定")) {
  Label1 = AddLabel(this, QStringLiteral("Label1"),
                    QStringLiteral("１位の記録の秒/打に対して、何秒遅い語句を苦手語句とするかを設定します。"));
  Label1->setWordWrap(true);
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Label2 = AddHint(Frame1, QStringLiteral("Label2"), WeakThresholdRule());
  Label2->setWordWrap(true);
  Label4 = AddLabel(Frame1, QStringLiteral("Label4"), QStringLiteral("デフォルトは 0.15秒です。"));
  Text1 = AddText(Frame1, QStringLiteral("Text1"));
  Label3 = AddLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("秒"), false);
  setTabOrder(Text1, Command1);
  setTabOrder(Command1, Command2);

  ApplySizeLayout(WeakDialogLayout());
  PlaceBelowMenuBar();
  // The box opens with the stored float as text, selected so typing replaces it.
  Text1->setText(ShortestSingleText(state_.WeakThreshold));
  Text1->selectAll();
  PreviewKeys();
  Text1->setFocus();
}

void frmNigaSettei::Ok() {
  const std::optional<double> threshold = CheckField(Text1, Label2, WeakThresholdRule());
  // A failing entry keeps the dialog open with nothing saved.
  if (!threshold) return;
  // The state keeps a float, so the checked double is narrowed here.
  state_.WeakThreshold = float(*threshold);
  accept();
}

}  // namespace kt
