#pragma once
#include <QDialog>
#include <array>
#include <memory>

#include "history/day_history.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kt {

struct SharedState;
class WallClock;

// 日別練習履歴: the runs of one practice day from the daily history files, in five mode filters and
// three orders, with the averages of the listed runs and the detail of the selected run. Opening
// it creates today's empty record file when it is missing; it remembers the filter and the order
// in their settings cells and writes nothing else.
class frmAllRireki : public QDialog {
  Q_OBJECT
 public:
  frmAllRireki(SharedState& state, const WallClock& clock, QWidget* parent = nullptr);
  ~frmAllRireki() override;

  void Load();

  void ChooseDay(int entry);     // List5
  void ChooseFilter(int filter); // List2
  void ChooseOrder(int order);   // List4: 0 時刻昇順, 1 時刻降順, 2 タイム順
  void ShowRun(int row);         // List1
  void ShowHelp();               // Command2

  const DayHistory& Day() const { return day_; }
  int Filter() const { return filter_; }
  int Order() const { return order_; }

  QLabel* Label1 = nullptr;
  std::array<QLabel*, 14> Label2{};
  QListWidget* List1 = nullptr;
  std::array<QLabel*, 1> Label12{};
  QLabel* Label13 = nullptr;
  std::array<QLabel*, 11> Label14{};
  QLabel* Label5 = nullptr;
  QListWidget* List5 = nullptr;
  QPushButton* Command2 = nullptr;
  QListWidget* List2 = nullptr;
  QListWidget* List4 = nullptr;
  std::array<QLabel*, 1> Label7{};
  QLabel* Label6 = nullptr;
  std::array<QLabel*, 2> Label8{};
  std::array<QLabel*, 26> Label4{};  // title cells (even) and value cells (odd)
  std::array<QLabel*, 9> Label10{};  // total, laps 1..8
  std::array<QLabel*, 4> Label11{};  // level, place, misses, stability
  QLabel* Label3 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  // Every key is seen by the window first: Space, Enter and Esc close it from any control.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void BuildList();
  void ShowDetail(const DayHistory::Detail& d);
  void PaintTitles(uint32_t color);

  SharedState& state_;
  const WallClock& clock_;
  QString folder_;
  QStringList files_;  // ascending
  DayHistory day_;
  DayHistory::List list_;
  int filter_ = 0;
  int order_ = 0;
  bool filling_ = false;
};

std::unique_ptr<QDialog> LoadFrmAllRireki(QWidget* mainWindow, SharedState& state, const WallClock& clock);

}  // namespace kt
