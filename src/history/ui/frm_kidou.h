#pragma once
#include <QDialog>
#include <array>
#include <memory>

#include "history/boot_history.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kt {

struct SharedState;
class WallClock;

// 月別起動履歴: the program's sessions of one month from the monthly start logs, in five orders,
// with the month's totals and averages. Opening it creates this month's empty start log when it is
// missing; it remembers the order in its settings cell and writes nothing else.
class frmKidou : public QDialog {
  Q_OBJECT
 public:
  frmKidou(SharedState& state, const WallClock& clock, QWidget* parent = nullptr);
  ~frmKidou() override;

  void Load();
  void ChooseMonth(int entry);  // List4
  void ChooseOrder(int entry);  // List2: 日付昇順, 日付降順, 使用時間順, 打切回数順, Esc 回数順

  const BootHistory& Month() const { return month_; }

  QLabel* Label1 = nullptr;
  std::array<QLabel*, 8> label2{};
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;
  std::array<QLabel*, 9> Label3{};  // title cells
  std::array<QLabel*, 9> Label5{};  // values
  QListWidget* List4 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  // Every key is seen by the window first: Space and Enter close it from any control; Esc does not.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildList();

  SharedState& state_;
  const WallClock& clock_;
  QString folder_;
  QStringList files_;  // newest first
  BootHistory month_;
  bool filling_ = false;
};

std::unique_ptr<QDialog> LoadFrmKidou(QWidget* mainWindow, SharedState& state, const WallClock& clock);

}  // namespace kt
