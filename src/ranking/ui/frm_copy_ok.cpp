/*
 * Builds the modal notice that the entry text is on the clipboard: a wrapped label and an OK
 * button that accepts. CopyNoticeLayout sizes it for the display size. The layout runs before the
 * move, so width() and height() already hold the final size when the notice is centred on the main
 * window's frame. With no main window it keeps its default place.
 */
#include "ranking/ui/frm_copy_ok.h"

#include <QLabel>
#include <QPushButton>

#include "layouts/entry_form_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/twips.h"

namespace kt {

frmCopyOK::frmCopyOK(QWidget* mainWindow, int displaySize)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmCopyOK"));
  setWindowTitle(QStringLiteral("記録をお待ちしています"));
  setModal(true);
  setFont(SpecFont(kPGothicFont.toString(), 9));

  Label1 = new QLabel(
      QStringLiteral("記録がクリップボードにコピーされました。メーラーを手動で立ち上げた後、メール本文に記録を貼り付けてください。"),
      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setFont(SpecFont(kGothicFont.toString(), 9.75));
  QPalette pal = Label1->palette();
  pal.setColor(QPalette::WindowText, ColorFromBgr(0x400000));
  Label1->setPalette(pal);
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  ApplyLayout(this, LayoutForSize(CopyNoticeLayout(), displaySize, LayoutContext{}), WindowFrame{});
  if (mainWindow) {
    const QRect main = mainWindow->frameGeometry();
    move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - height()) / 2);
  }
  // OK is the default button and has focus, so Enter or Space closes the notice at once.
  Command1->setDefault(true);
  Command1->setFocus();
}

}  // namespace kt
