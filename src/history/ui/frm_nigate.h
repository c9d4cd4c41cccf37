#pragma once
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "history/weak_drill.h"
#include "history/weak_row_choice.h"

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace kt {

struct SharedState;
struct WeakList;
struct WeakListSource;

// What the drill reaches outside itself; tests put fakes in.
struct FrmNigateHooks {
  std::function<int64_t()> now;  // millisecond tick; null: the process clock
  std::function<void()> beep;    // null: the desktop's beep
};

// 苦手語句練習: the mode's weak words, the ten slowest kana, and the drill of one chosen word typed
// ten times while its box falls toward the time limit line. A word finished in time is overcome and
// leaves the list and the per-word statistics file.
class frmNigate : public QDialog {
  Q_OBJECT

 public:
  // Loads the window: the main window's size, the layout of the display size, the target from the
  // mode's best time (none without a run), the weak list and the slow kana. Modal; the opener
  // places it over the main window.
  frmNigate(SharedState& state, QWidget* mainWindow, std::optional<float> bestTime, FrmNigateHooks hooks = {});
  ~frmNigate() override;

  // A row of List2 became chosen (click, F1, F2, Esc, Retry): that word's drill, ready to start.
  void PrepareDrill();
  // Start (the button, or Space while it has the focus).
  void StartDrill();
  // The 50 ms clock.
  void DrillClockTick();
  // One typed character (8 Backspace, 32 Space); judged only while the clock runs.
  void DrillKeyPress(char16_t key);
  // Esc, F1, F2 and the other keys the window sees first; true when the key was the window's.
  bool FormKeyDown(int key);

  const WeakDrill& drill() const { return drill_; }
  float TargetSpeed() const { return targetSpeed_; }
  double DrillScale() const { return drillScale_; }
  int SelectedRow() const { return choice_.SelectedRow(); }
  int WeakCount() const { return weakCount_; }
  bool ClockRunning() const;
  // The box's Top inside the drill frame, in twips, as last placed.
  double BoxTopTwips() const { return boxTop_; }

  // Controls, under their design names.
  QGroupBox* Frame2 = nullptr;
  QLabel* Label2 = nullptr;
  QListWidget* List2 = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* fraRen = nullptr;
  QFrame* Picture1 = nullptr;
  std::array<QLabel*, 10> lblKana{};
  QLabel* Label17 = nullptr;
  QFrame* Line1 = nullptr;
  QFrame* Picture2 = nullptr;
  std::array<QLabel*, 16> lblAlfa{};
  std::array<QLabel*, 8> Label3{};  // the framed boxes 0, 1, 2, 3, 6, 7 of the figures
  QLabel* Label8 = nullptr;
  QLabel* lblNow = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* lblMoku = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* lblMiss = nullptr;
  std::array<QLabel*, 3> Label10{};
  QLabel* Label14 = nullptr;
  std::array<QLabel*, 2> Label12{};  // 0 the weak-word count, 1 the samples
  QLabel* Label11 = nullptr;
  QLabel* Label13 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QLabel* Label16 = nullptr;
  QGroupBox* Frame3 = nullptr;
  std::array<QLabel*, 10> lblMojinarabi{};
  QPushButton* Command1 = nullptr;  // スタート
  QLabel* Label5 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* lblLimit = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* Command3 = nullptr;  // リトライ
  QPushButton* Command2 = nullptr;  // ｷｬﾝｾﾙ
  QTimer* Timer1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ApplySizeLayout();
  void ShowWeakList();
  void ShowIdleLook();
  // Returns the message for a slow-kana file that is there but cannot be read.
  QString ShowSlowKana();
  int ChosenRow() const;
  void Select(WeakRowChoice::KeyStep step);
  void ShowCells();
  void ShowLetters();
  void ColourFirstCells(bool missed);
  // The text colour of kana cell 0..9 or romaji cell 10..25.
  void CellColour(int cell, uint32_t colour);
  void PlaceBox(double topTwips);
  void ShowTimeOverVerdict();
  void Overcome();
  bool KeyEvent(QKeyEvent* event);
  int64_t Now() const;
  void SetFigure(QLabel* figure, const QString& text);
  WeakListSource ListSource() const;

  SharedState& state_;
  FrmNigateHooks hooks_;
  std::unique_ptr<WeakList> list_;  // the weak list and the statistics it was built from
  WeakDrill drill_;
  std::optional<float> bestTime_;
  float targetSpeed_ = 0;  // 0 without a best run
  double drillScale_ = 1;
  WeakRowChoice choice_;
  bool filling_ = false;  // the list is being filled or emptied: no row is chosen by it
  int weakCount_ = 0;
  double boxTop_ = 0;
  uint32_t modeColor_ = 0;
  std::array<uint32_t, 26> cellColours_{};  // as last set on the kana and romaji cells
};

// The drill over the mode's best run. A time log that is there but cannot be read is named and the
// drill does not open: every weak word and every target stands on the best run.
std::unique_ptr<frmNigate> LoadFrmNigate(QWidget* mainWindow, SharedState& state, FrmNigateHooks hooks = {});

}  // namespace kt
