#pragma once
#include <QDialog>
#include <array>
#include <memory>

#include "history/overall_results.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kt {

struct SharedState;

// 総合成績: the four modes side by side (best time, level, points, date), the total points, the
// overall level on its level bar and the class, in three views cycled with F2 (normal, misses
// within 1 %, no miss). Every computation reads the time logs or the detail logs again.
class frmSougou : public QDialog {
  Q_OBJECT
 public:
  // mainFrame: the main window's frame, to centre on (or, in compact mode, to take the corner of);
  // empty to leave the window where it is.
  frmSougou(SharedState& state, QRect mainFrame, QWidget* parent = nullptr);
  ~frmSougou() override;

  int YY() const { return int(view_); }
  const OverallFigures& Figures() const { return figures_; }
  float SizeFactor() const { return sizeFactor_; }
  void NextView();  // F2
  void Compute();

  QGroupBox* Frame2 = nullptr;               // 各モードの成績
  QGroupBox* Frame1 = nullptr;               // Frame1(0), 総合成績
  std::array<QLabel*, 12> Label2{};          // 0..3 headers, 4..7 boxes, 8..11 mode names
  std::array<QLabel*, 4> lblTopTime{};
  std::array<QLabel*, 4> Label3{};           // 秒
  std::array<QLabel*, 7> lblTopLevel{};      // 0..3 the modes, 5 and 6 the bar's ends
  std::array<QLabel*, 5> Label4{};           // 0..3 ポイント, 4 【ポイント】
  std::array<QLabel*, 4> lblPoint{};
  std::array<QLabel*, 4> lblDate{};
  QLabel* Label14 = nullptr;                 // Label14(1), the F2 hint
  QLabel* Label5 = nullptr;
  QLabel* Label1 = nullptr;                  // Label1(0), the total
  QLabel* Label13 = nullptr;                 // the latest date
  QLabel* Label12 = nullptr;
  QLabel* Label10 = nullptr;                 // the note
  QFrame* Line1 = nullptr;                   // Line1(0), the bar
  QFrame* Line2 = nullptr;                   // Line2(0), the left tick
  QFrame* Line3 = nullptr;                   // Line3(0), the right tick
  std::array<QLabel*, 2> Label9{};           // level boxes
  std::array<QLabel*, 2> lblSougoLebel{};
  QLabel* Label6 = nullptr;                  // Label6(0), the marker
  QLabel* Label7 = nullptr;                  // Label7(0)
  std::array<QLabel*, 2> Label8{};
  std::array<QLabel*, 4> Label11{};          // classes
  QPushButton* Command1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void ApplySizeLayout();
  void Show(const OverallFigures& f);
  void SetBarShown(bool shown);
  bool HandleKey(QKeyEvent* event);

  SharedState& state_;
  OverallView view_ = OverallView::Normal;
  float sizeFactor_ = 1;
  OverallFigures figures_;
  std::array<QRect, 2> levelTextPlace_{};  // where the layout put the overall level texts
  std::array<QRect, 4> datePlace_{};
};

// Loads the window for the menu or F6, not yet shown: it has placed itself.
std::unique_ptr<QDialog> LoadFrmSougou(QWidget* mainWindow, SharedState& state);

}  // namespace kt
