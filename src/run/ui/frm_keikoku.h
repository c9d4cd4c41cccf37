#pragma once
#include <QDialog>
#include <QRect>

class QLabel;
class QPushButton;

namespace kt {

// The box that tells why a run was stopped. The caller resets the main window first, then writes
// the message and shows the box modally.
class frmKeikoku : public QDialog {
  Q_OBJECT
 public:
  // mainFrame: the main window's outer geometry in pixels; panelBottom: the bottom of its
  // flowing-characters panel in twips (the compact box ends there).
  frmKeikoku(QWidget* mainWindow, int displaySize, bool compact, int frameHeight, QRect mainFrame,
             int panelBottom);

  void SetMessage(const QString& text);

  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceCompact();
  bool compact_;
  int panelBottom_;
};

// Shows the box with its message and returns when OK closes it.
void ShowWarningBox(QWidget* mainWindow, int displaySize, bool compact, int frameHeight, int panelBottom,
                    const QString& message);

}  // namespace kt
