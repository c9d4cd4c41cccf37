/*
 * Builds the compact result box: one row holding the place text, the time, the level caption in a
 * framed box and the miss text, plus an OK button that only accepts. Fonts and sizes come from
 * CompactBoxSizesFor the display size. The row is laid left to right with a fixed gap and centred
 * vertically in a band over the compact main window. A no-place reason, when present, adds a line
 * below the band that makes the box taller. ShowCompactResult runs it modally on the stack.
 */
#include "records/ui/frm_dialog2.h"

#include <QLabel>
#include <QPushButton>

#include "core/shared_state.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/ui/drop_space.h"
#include "platform/ui/widget_colors.h"
#include "records/place_dialog_look.h"

namespace kt {

frmDialog2::frmDialog2(SharedState& state, const ResultAnchor& anchor, const QString& timeText, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmDialog2"));
  setModal(true);
  setWindowTitle(CompactBoxCaption(state.ModeIndex));
  const CompactBoxSizes sizes = CompactBoxSizesFor(state.DisplaySize());
  const QString font = kGothicFont.toString();

  // The place text is told whether a no-place reason exists.
  lbl1 = new QLabel(CompactPlaceText(state.JuniIndex, state.TieCount, state.TieFlag, !state.NoPlaceReason.isEmpty()), this);
  lbl1->setFont(SpecFont(font, sizes.labelFont, true));
  SetTextColor(lbl1, 0xC00000);
  lbl2 = new QLabel(timeText, this);
  lbl2->setFont(SpecFont(font, sizes.labelFont));
  lbl3 = new QLabel(anchor.levelCaption, this);
  lbl3->setFont(SpecFont(font, sizes.labelFont));
  lbl3->setFrameShape(QFrame::Box);
  lbl3->setAlignment(Qt::AlignCenter);
  lbl3->setAutoFillBackground(true);
  SetColors(lbl3, 0x80000008, 0x80000005);
  lbl4 = new QLabel(CompactMissText(anchor.missCaption), this);
  lbl4->setFont(SpecFont(font, sizes.labelFont));
  SetTextColor(lbl4, 0x0000FF);
  // Plain text keeps captions taken from state from being read as rich text.
  for (QLabel* l : {lbl1, lbl2, lbl3, lbl4}) l->setTextFormat(Qt::PlainText);
  if (!state.NoPlaceReason.isEmpty()) {
    lblReason = new QLabel(state.NoPlaceReason, this);
    lblReason->setObjectName(QStringLiteral("lblReason"));
    lblReason->setTextFormat(Qt::PlainText);
    lblReason->setFont(SpecFont(font, sizes.labelFont));
    SetTextColor(lblReason, 0xC00000);
    lblReason->adjustSize();
  }
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setFont(SpecFont(font, sizes.buttonFont));
  Command1->setDefault(true);
  DropSpaceOn(Command1);  // typing on after the run must not close the box
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  const char* names[] = {"lbl1", "lbl2", "lbl3", "lbl4", "Command1"};
  QWidget* widgets[] = {lbl1, lbl2, lbl3, lbl4, Command1};
  for (int i = 0; i < 5; ++i) widgets[i]->setObjectName(QLatin1String(names[i]));
  // lbl3 is left out because it takes a fixed twips size so that its frame keeps its shape.
  for (QLabel* l : {lbl1, lbl2, lbl4}) l->adjustSize();
  lbl3->resize(TwipsToPixels(sizes.lbl3Width), TwipsToPixels(sizes.lbl3Height));
  Command1->resize(TwipsToPixels(sizes.buttonWidth), TwipsToPixels(sizes.buttonHeight));

  // Over the compact window: its left, top and width, down to just above the panel's bottom edge.
  const int width = anchor.mainClient.isValid() ? anchor.mainClient.width() : TwipsToPixels(5175);
  // The band runs from the client top down to 285 twips above the panel's bottom. For example, a
  // top at 100 and a panel bottom at 380 give 280 px minus that margin in pixels.
  int height = anchor.mainClient.isValid() ? anchor.panelBottom - anchor.mainClient.top() - TwipsToPixels(285)
                                           : TwipsToPixels(795);
  // The band never gets shorter than the button plus 8 px, even if the span above comes out small
  // or negative.
  height = std::max(height, Command1->height() + 8);
  const int gap = TwipsToPixels(sizes.gap);
  if (lblReason) lblReason->move(gap, height);
  // The reason sits just below the band, which grows the box by the reason's height plus half a
  // gap.
  setFixedSize(width, lblReason ? height + lblReason->height() + gap / 2 : height);

  const int top = (height - lbl1->height()) / 2;
  lbl1->move(gap, top);
  // Each label starts one gap after the previous one's last pixel, which is why 1 is added to
  // right().
  lbl2->move(lbl1->geometry().right() + 1 + gap, top);
  lbl3->move(lbl2->geometry().right() + 1 + gap, top - 1);
  lbl4->move(lbl3->geometry().right() + 1 + gap, top);
  // OK is right-aligned with a one-gap margin and centred in the band on its own height.
  Command1->move(width - gap - Command1->width(), (height - Command1->height()) / 2);
  // Without a valid main frame, the window system places the box.
  if (anchor.mainFrame.isValid()) move(anchor.mainFrame.topLeft());
  Command1->setFocus();
}

void ShowCompactResult(QWidget* mainWindow, SharedState& state, const ResultAnchor& anchor,
                       const QString& timeText) {
  frmDialog2 box(state, anchor, timeText, mainWindow);
  box.exec();
}

}  // namespace kt
