#pragma once
#include <QDialog>
#include <QImage>
#include <array>

#include "records/place_dialog_look.h"
#include "records/ui/result_anchor.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kt {

struct SharedState;

// The place dialog after a finished run in normal mode: where the run landed among the top 100, the
// stars and their animations, and the name for places 1..15 (written back into EntryName).
class frmDialog : public QDialog {
  Q_OBJECT
 public:
  // differences: the captions of Label6(0) and Label6(1), set for places 16..100 and unplaced runs.
  frmDialog(SharedState& state, const ResultAnchor& anchor, const std::array<QString, 2>& differences,
            QWidget* parent = nullptr);

  // The timers' events, callable directly so that tests need not wait for them.
  void StarTick();   // Timer1 and Timer2
  void TrailTick();  // Timer3

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  std::array<QLabel*, 2> lblHoshi{};
  std::array<QLabel*, 2> Label5{};
  std::array<QLabel*, 2> Label6{};
  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;
  QFrame* Frame1 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
  QTimer* Timer3 = nullptr;
  double SizeFactor() const { return sizeFactor_; }
  int StarColorIndex() const { return starColorIndex_; }
  const QImage& Trails() const { return trails_; }
  // Label4's text as the user reads it.
  QString Hint() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildControls();
  void ApplySizeLayout();
  void ApplyLook(const PlaceDialogLook& look);
  // The name rule: false (and the message shown) when the name cannot be stored.
  bool NamePasses();
  void SetHint(const QString& text);
  void OkClicked();

  SharedState& state_;
  ResultAnchor anchor_;
  int displaySize_ = 4;
  double sizeFactor_ = 1;
  bool nameEntry_ = false;
  int starColorIndex_ = 0;
  TrailState trail_;
  QImage trails_;  // the dots already drawn; they stay until the dialog closes
};

// Shows the place dialog modally; returns when it is closed.
void ShowPlaceDialog(QWidget* mainWindow, SharedState& state, const ResultAnchor& anchor,
                     const std::array<QString, 2>& differences);

}  // namespace kt
