#pragma once
#include <QDialog>
#include <array>
#include <memory>
#include <optional>

#include "records/time_log.h"
#include "records/top15_view.h"
#include "records/ui/form_d.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace kt {

struct SharedState;

// The top-15 window of the current mode: the mode's fifteen best runs, one of the four ten-entry
// lists, the attainable time and the points. After a run (TopListFromMenu false) the run's row
// is red and animated, the entries it set are red, and OK leads on to the record-detail window
// when details follow each run. It reads the time log at every opening and writes nothing.
class FormT : public QDialog {
  Q_OBJECT
 public:
  explicit FormT(SharedState& state, QWidget* parent = nullptr, FormDHooks detailHooks = {});
  ~FormT() override;

  // The layout, the time log, the rows, the list and the points; starts the animation after a run.
  void Load();

  void ToggleTimeSpeed();   // F1 and Command2
  void CycleTenBestList();  // F2 and Command3
  void ToggleListLevels();  // F3 and Command4
  void AnimationTick();     // Timer1

  bool SpeedShown() const { return speedShown_; }
  const TenBestList& List() const { return *list_; }
  int AnimationStepNow() const { return animationStep_; }

  // Controls, under their own names (arrays as std::array; lblLap1..lblLap8 as lblLapN[0..7]).
  std::array<QLabel*, 15> lblJuni{};
  std::array<QLabel*, 15> lblName{};
  std::array<QLabel*, 15> lblTime{};
  std::array<QLabel*, 15> lblLebel{};
  std::array<std::array<QLabel*, 15>, 8> lblLapN{};
  std::array<QLabel*, 15> lblMiss{};
  std::array<QLabel*, 15> lblDate{};
  std::array<QLabel*, 14> Label6{};  // column headers
  std::array<QLabel*, 2> Label1{};   // the two bands
  std::array<QLabel*, 2> Label4{};   // their titles
  std::array<QLabel*, 2> Label5{};   // the mode name in each band
  std::array<QLabel*, 11> Label2{};  // the list's places and "Possible"
  std::array<QLabel*, 10> lblLap{};  // the list's boxes
  std::array<QLabel*, 10> lblLap10{};
  QLabel* Label3 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label15 = nullptr;
  QFrame* Frame1 = nullptr;
  QPushButton* Command1 = nullptr;  // OK
  QPushButton* Command2 = nullptr;  // F1
  QPushButton* Command3 = nullptr;  // F2
  QPushButton* Command4 = nullptr;  // F3
  QTimer* Timer1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void BuildControls();
  void ApplySizeLayout();
  void FillTop15Rows();
  void ShowLapLevels();
  void ShowList();
  void PaintRunRow(uint32_t color);
  std::array<QLabel*, kRowCellCount> RowCells(int row) const;
  void OkClicked();

  SharedState& state_;
  FormDHooks detailHooks_;
  int displaySize_ = 4;
  uint32_t modeColor_ = 0;
  bool afterRun_ = false;
  int runRow_ = -1;
  TimeLog log_;
  Top15Rows rows_;
  std::unique_ptr<TenBestList> list_;
  bool speedShown_ = false;
  int animationStep_ = 0;
};

// Loads the window for the menu (TopListFromMenu already set), not yet shown.
std::unique_ptr<QDialog> LoadFormT(QWidget* mainWindow, SharedState& state, FormDHooks detailHooks = {});

// After a run: loads the window, puts its corner on the main window's and shows it modally.
void ShowFormT(QWidget* mainWindow, SharedState& state, FormDHooks detailHooks = {});

}  // namespace kt
