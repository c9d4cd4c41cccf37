#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace kt {

// The copy notice: the entry text is on the clipboard, to be pasted into a mail started by hand.
class frmCopyOK : public QDialog {
  Q_OBJECT

 public:
  // Sized for the display size and centred on the main window's frame.
  frmCopyOK(QWidget* mainWindow, int displaySize);

  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;
};

}  // namespace kt
