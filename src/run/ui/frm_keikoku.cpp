#include "run/ui/frm_keikoku.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "layouts/warning_box_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "run/run_colors.h"

namespace kt {

frmKeikoku::frmKeikoku(QWidget* mainWindow, int displaySize, bool compact, int frameHeight, QRect mainFrame,
                       int panelBottom)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      compact_(compact),
      panelBottom_(panelBottom) {
  setObjectName(QStringLiteral("frmKeikoku"));
  setWindowTitle(QStringLiteral("カナトビ"));
  setModal(true);

  Label1 = new QLabel(QStringLiteral("ミスが多過ぎます。初めからやり直してください。"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  QPalette pal = Label1->palette();
  pal.setColor(QPalette::WindowText, ColorFromBgr(run_colors::kDarkRed));
  Label1->setPalette(pal);
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  Label1->setFont(SpecFont(kPGothicFont.toString(), 9));
  Command1->setFont(SpecFont(kPGothicFont.toString(), 9));
  const WindowFrame frame{0, frameHeight};
  LayoutContext context = WindowLayoutContext(this, frame);
  context.compact = compact;
  ApplyLayout(this, LayoutForSize(WarningBoxLayout(), displaySize, context), frame);
  if (compact) {
    // A strip over the compact main window, down to the bottom of its panel.
    const int height = frameHeight - 300 + panelBottom;
    setFixedSize(mainFrame.width(), TwipsToPixels(height));
    move(mainFrame.topLeft());
  } else {
    move(mainFrame.left() + (mainFrame.width() - width()) / 2, mainFrame.top() + (mainFrame.height() - height()) / 2);
  }
  Command1->setFocus();
}

void frmKeikoku::PlaceCompact() {
  // Centred on the height down to the panel's bottom, as the compact window stands.
  const int inner = height();
  Command1->move(Command1->x(), (inner - Command1->height()) / 2);
  Label1->move(Label1->x(), (inner - Label1->height()) / 2);
}

void frmKeikoku::SetMessage(const QString& text) {
  Label1->setText(text);
  Label1->adjustSize();  // the label sizes itself to its text; the box keeps its size
  if (compact_) PlaceCompact();
}

void frmKeikoku::keyPressEvent(QKeyEvent* event) {
  // No key handling of its own: Esc does not close the box, only OK does. Ctrl+C copies the
  // message, as in every other message.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(Label1->text());
    return;
  }
  QDialog::keyPressEvent(event);
}

void ShowWarningBox(QWidget* mainWindow, int displaySize, bool compact, int frameHeight, int panelBottom,
                    const QString& message) {
  frmKeikoku box(mainWindow, displaySize, compact, frameHeight, mainWindow->frameGeometry(), panelBottom);
  box.SetMessage(message);
  box.exec();
}

}  // namespace kt
