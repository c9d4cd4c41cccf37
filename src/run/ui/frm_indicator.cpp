/*
 * Builds the dialog that sets how many seconds one block of the target indicator stands for, with
 * one value for running ahead of the target and one for falling behind, plus a row of eight sample
 * blocks. The constructor creates the controls and applies the layout, then fills both fields from
 * the shared state and leaves the first field focused with its text selected. The event filter
 * adjusts a field's selection each time it gains focus. Ok validates the two fields in order and
 * writes each accepted value back to the state before the dialog is accepted.
 */
#include "run/ui/frm_indicator.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "core/shared_state.h"
#include "layouts/option_dialog_layouts.h"
#include "platform/number_format.h"
#include "platform/twips.h"
#include "run/option_field.h"
#include "run/run_colors.h"

namespace kt {

frmIndicator::frmIndicator(frmMain& main, SharedState& state)
    : OptionDialog(main, state, QStringLiteral("目標インジケーター設定")) {
  Label1 = AddLabel(this, QStringLiteral("Label1"),
                    QStringLiteral("目標インジケーターによって、目標スピードと現在のスピードとの差をリアルタイムで確認することができます。"));
  Label2 = AddLabel(this, QStringLiteral("Label2"),
                    QStringLiteral("インジケーターの１ブロックが、目標との差何秒に相当するかを設定します。"));
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  // Label3 holds the hint built from IndicatorStepRule, and Ok hands the same label and rule to
  // CheckField for both fields.
  Label3 = AddHint(Frame1, QStringLiteral("Label3"), IndicatorStepRule());
  for (QLabel* l : {Label1, Label2, Label3}) l->setWordWrap(true);
  AddLabel(Frame1, QStringLiteral("Label4"), QStringLiteral("目標を上回っている場合"));
  Text1 = AddText(Frame1, QStringLiteral("Text1"));
  AddLabel(Frame1, QStringLiteral("Label6"), QStringLiteral("秒"), false);
  AddLabel(Frame1, QStringLiteral("Label8_0"), QStringLiteral("（デフォルトは 0.5秒）"));
  AddLabel(Frame1, QStringLiteral("Label5"), QStringLiteral("目標を下回っている場合"));
  Text2 = AddText(Frame1, QStringLiteral("Text2"));
  AddLabel(Frame1, QStringLiteral("Label7"), QStringLiteral("秒"), false);
  AddLabel(Frame1, QStringLiteral("Label8_1"), QStringLiteral("（デフォルトは 1.0秒）"));
  // A picture of the indicator: four blue blocks ahead, two yellow and two red behind.
  const uint32_t colors[] = {run_colors::kBlue, run_colors::kBlue, run_colors::kBlue, run_colors::kBlue,
                             0x00FFFF, 0x00FFFF, run_colors::kRed, run_colors::kRed};
  for (int k = 0; k < 8; ++k) {
    auto* block = new QFrame(Frame1);
    // The names run from Shape1_3 to Shape1_10: k = 0 gives 3 and k = 7 gives 10.
    block->setObjectName(QStringLiteral("Shape1_%1").arg(k + 3));
    block->setAutoFillBackground(true);
    block->setFrameShape(QFrame::Box);
    QPalette pal = block->palette();
    // The colour constants are converted by ColorFromBgr; the grey WindowText colour draws each
    // block's Box frame.
    pal.setColor(QPalette::Window, ColorFromBgr(colors[k]));
    pal.setColor(QPalette::WindowText, ColorFromBgr(run_colors::kGrey));
    block->setPalette(pal);
    Shape1[size_t(k)] = block;
  }
  // Tab moves from Text1 to Text2 and then on to the two dialog buttons.
  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Command1);
  setTabOrder(Command1, Command2);

  ApplySizeLayout(IndicatorDialogLayout());
  PlaceBelowMenuBar();
  Text1->setText(FormatSingle(state_.IndicatorStepAhead, u"0.0"));
  Text2->setText(FormatSingle(state_.IndicatorStepBehind, u"0.0"));
  PreviewKeys();
  // Focus and selection are set last, after the layout and the text, so the first field opens with
  // all of its text selected.
  Text1->setFocus();
  Text1->selectAll();
}

bool frmIndicator::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (event->type() == QEvent::FocusIn && (field == Text1 || field == Text2)) {
    // The selection runs from where it starts to the end of the text, once the field has the focus.
    QTimer::singleShot(0, field, [field] {
      const int from = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
      field->setSelection(from, int(field->text().size()) - from);
    });
  }
  // The event is always passed on, so focus handling continues as usual.
  return OptionDialog::eventFilter(watched, event);
}

void frmIndicator::Ok() {
  // A refused value makes Ok return before accept().
  const std::optional<double> ahead = CheckField(Text1, Label3, IndicatorStepRule());
  if (!ahead) return;
  // Kept even when the second field is then refused and the dialog cancelled.
  state_.IndicatorStepAhead = float(*ahead);
  const std::optional<double> behind = CheckField(Text2, Label3, IndicatorStepRule());
  if (!behind) return;
  // The double is narrowed to the float stored in the state.
  state_.IndicatorStepBehind = float(*behind);
  accept();
}

}  // namespace kt
