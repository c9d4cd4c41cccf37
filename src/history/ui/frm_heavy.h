#pragma once
#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>

#include "history/heavy_lists.h"
#include "history/heavy_results.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kt {

struct SharedState;
class HeavyScanJob;
class WallClock;

// The heavy-user comparison: the record of the record-detail window against every finished run of
// the mode in the daily history, read when the user presses "データ取得". Closing it while the
// history is read stops the reading; nothing of it is kept.
class frmHeavy : public QDialog {
  Q_OBJECT
 public:
  // The clock gives the day the scan takes as today; dayFiles are the history's day files, as the
  // opener listed them to see that there are enough.
  frmHeavy(SharedState& state, HeavyRecord record, QStringList dayFiles, const WallClock& clock, QWidget* parent = nullptr);
  ~frmHeavy() override;

  // "データ取得": reads the history on a worker thread; the results follow when it is done.
  void Load();
  bool Loading() const;
  const HeavyTable& Table() const { return table_; }

  // Controls, under their designed names; the grid's stand in Picture1.
  QWidget* Picture1 = nullptr;
  std::array<QLabel*, 11> Label1{};  // the headers; 8 the best-record block's
  std::array<QLabel*, 13> lblLap{};
  std::array<QLabel*, 11> lblTime{}, lblLv{}, lblSpeed{};
  std::array<QLabel*, 9> lblRekidai{};  // 1..8
  std::array<QLabel*, 9> lblPA{}, lblJunA{};  // 1..8
  std::array<QLabel*, 11> lblPB{}, lblJunB{};  // 0..10
  std::array<QLabel*, 11> lblTimeB{}, lblLvB{}, lblSpeedB{};
  std::array<QLabel*, 9> lblJunC{};
  QFrame* Line1 = nullptr;
  QPushButton* Command1 = nullptr;  // データ取得
  QPushButton* Command2 = nullptr;  // 閉じる
  std::array<QFrame*, 21> Shape1{};
  QLabel* Label2 = nullptr;  // 打切り
  QLabel* lblNo = nullptr;
  QLabel* Label3 = nullptr;  // 回

 signals:
  // The results are shown (for tests and anyone waiting on the load).
  void Loaded();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void BuildControls();
  void ShowTable();
  void FillShape(int shape);
  void OnScanned();
  void StopWaiting();

  SharedState& state_;
  const WallClock& clock_;
  HeavyRecord record_;
  HeavyTable table_;
  HeavyLists lists_;
  QStringList dayFiles_;
  std::unique_ptr<HeavyScanJob> job_;
  bool waitCursor_ = false;
};

// What the comparison reads of the record-detail window: its caption and the texts of lblTime,
// lblGrade, lblLap 0..7 and Label27 0..7.
void ShowFrmHeavy(QWidget& detail, SharedState& state, const HeavyRecord& record, QStringList dayFiles);

}  // namespace kt
