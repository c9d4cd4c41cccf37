#pragma once
#include <QDialog>
#include <array>
#include <memory>

#include "history/practice_calendar.h"
#include "records/past_log.h"

class QLabel;
class QPushButton;

namespace kt {

struct SharedState;

// 練習実績: the practice calendar over the per-day summary, fifteen days a page, newest first, with
// each mode's best time, level and runs of the day, the days of new bests in blue (the mode's
// current best in red) and the totals over every day. It reads the summary at every opening and
// writes nothing.
class frmRireki : public QDialog {
  Q_OBJECT
 public:
  explicit frmRireki(SharedState& state, QWidget* parent = nullptr);
  ~frmRireki() override;

  // The layout for the display size, the summary, the first page and the totals.
  void Load();

  // The page moves of cmdKuri(0..3) and F1..F4.
  void PageMove(int button);

  const PracticeCalendar& Calendar() const { return *calendar_; }

  static constexpr int kRows = PracticeCalendar::kRows;
  static constexpr int kModes = PracticeCalendar::kModes;

  // Controls, under their design names; the per-mode row cells by mode (KHJY, KTKN, KNJ, KTWZ).
  std::array<QLabel*, 5> Label3{};   // header boxes: the dates, then the modes
  std::array<QLabel*, 5> Label9{};   // header texts: the modes, then "日付" (4)
  std::array<QLabel*, 8> Label4{};   // "Time" (0..3), "Lv" (4..7)
  std::array<QLabel*, 4> Label16{};  // "No"
  QLabel* Label5 = nullptr;
  std::array<QLabel*, 4> Label6{};
  QLabel* Label7 = nullptr;
  std::array<QLabel*, 4> Label8{};
  std::array<QLabel*, kRows> lblDate{};
  std::array<std::array<QLabel*, kRows>, kModes> lblTime{};   // lblTime15, lblTimeA, lblTimeG, lblTimeQ
  std::array<std::array<QLabel*, kRows>, kModes> lblLebel{};  // lblLebel15, lblLebelA, llblLebelG, lblLebelQ
  std::array<std::array<QLabel*, kRows>, kModes> lblHoshi{};  // lnlHoshi15, lblHoshiA, lblHoshiG, lblHishiQ
  std::array<QLabel*, 5> Label10{};  // "日数", "通算回数" x 4
  QLabel* Label12 = nullptr;         // days
  std::array<QLabel*, kModes> ModeTotals{};  // Label11, Label13, Label14, Label15
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;          // all runs
  std::array<QLabel*, 2> lblBunshi{};
  QLabel* Label17 = nullptr;
  std::array<QPushButton*, 4> cmdKuri{};
  QPushButton* Command1 = nullptr;   // OK

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void ApplySizeLayout();
  void FillPage();
  void SetButtonStates();

  SharedState& state_;
  int displaySize_ = 4;
  PastLog log_;
  std::unique_ptr<PracticeCalendar> calendar_;
};

// Loads the window (not yet shown); the opener puts it at the main window's corner.
std::unique_ptr<QDialog> LoadFrmRireki(QWidget* mainWindow, SharedState& state);

}  // namespace kt
