/*
 * Edits the miss limit and whether a miss must be cleared with BackSpace. The constructor builds
 * the frame, hint, text box and check box, lays them out and loads both values from the shared
 * state. Ok writes them back only when the text passes the field check, and then closes the
 * dialog.
 */
#include "run/ui/frm_miss.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/shared_state.h"
#include "layouts/option_dialog_layouts.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "run/option_field.h"
#include "run/run_colors.h"

namespace kt {

frmMiss::frmMiss(frmMain& main, SharedState& state) : OptionDialog(main, state, QStringLiteral("ミス制限設定")) {
  Frame1 = new QGroupBox(QStringLiteral("ミスできる回数の上限を設定します。"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFont(SpecFont(kGothicFont.toString(), 9));
  Label2 = AddHint(Frame1, QStringLiteral("Label2"), MissLimitRule());
  Label3 = AddLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("デフォルトは 99回です。"));
  Text1 = AddText(Frame1, QStringLiteral("Text1"));
  Label4 = AddLabel(Frame1, QStringLiteral("Label4"), QStringLiteral("回"), false);
  Check1 = new QCheckBox(QStringLiteral("ミスした時 [BackSpace] を使用します。"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->setFont(SpecFont(kGothicFont.toString(), 9));
  setTabOrder(Text1, Command1);
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, Check1);

  ApplySizeLayout(MissDialogLayout());
  PlaceBelowMenuBar();
  Text1->setText(QString::number(state_.MissLimit()));
  // The field opens with the current limit selected, so typing replaces it instead of adding to
  // it.
  Text1->selectAll();
  Check1->setChecked(state_.MissNeedsBackspace);
  PreviewKeys();
  Text1->setFocus();
}

void frmMiss::Ok() {
  const std::optional<double> misses = CheckField(Text1, Label2, MissLimitRule());
  // An entry that fails the check leaves the dialog open and the state untouched, because nothing
  // is written until the count is known good.
  if (!misses) return;
  // The checked value is a double and is rounded before it becomes the limit.
  state_.MissLimit() = RoundHalfEven(*misses);
  state_.MissNeedsBackspace = Check1->isChecked();
  accept();
}

}  // namespace kt
