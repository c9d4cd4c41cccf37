#pragma once
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "records/detail_analysis.h"
#include "records/detail_graph.h"
#include "records/ui/detail_graph_box.h"
#include "records/detail_log.h"
#include "records/time_log.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace kt {

struct SharedState;
class TickSource;

// Stand-ins for the windows the record-detail window opens, for tests.
struct FormDHooks {
  // F6: in place of the heavy-user comparison (frmHeavy, shown modally and centred on the window).
  std::function<void(QDialog& detail)> openHeavyComparison;
};

// The record-detail window: one run keystroke by keystroke with its analysis. Everything is worked
// out while it loads; keys and the mouse only change what is shown.
class FormD : public QDialog {
  Q_OBJECT
 public:
  explicit FormD(SharedState& state, QWidget* parent = nullptr, FormDHooks hooks = {},
                 const TickSource* ticks = nullptr);
  ~FormD() override;

  // Reads the record that DetailKind (or the viewer's file) names and fills the window. False when
  // the file cannot be read or the record cannot be shown: nothing has been shown then.
  bool Load();

  bool ViewerMode() const;
  int Slot() const { return slot_; }
  const DetailRecord& ShownRecord() const { return shown_; }
  const DetailAnalysis& Analysis() const { return analysis_; }
  bool ReplayRunning() const;

  // The actions of the keys.
  void NextPanelMode();     // F1
  void TogglePerKeyUnit();  // F3 and a click on the figure
  void TogglePercents();    // F4
  void RankInHistory();     // F5
  void OpenHeavyComparison();  // F6
  void NextWhatIf();        // F7
  void ToggleReplay();      // R and Command2
  // The replay's timers, callable directly so that tests drive them with a fake tick.
  void Timer1Tick();        // the clock
  void Timer2Tick();        // the step
  // What the pointer over a grid cell or the graph shows.
  void HoverCell(int i);
  void HoverGraph(QPoint inGraphBox);
  void HoverWord(bool fast, int k);  // row k of the fast or the slow words

  // Controls, under their own names (arrays as std::array).
  std::array<QLabel*, 400> Label1{};
  QLabel* lblTime = nullptr;
  QLabel* Label20 = nullptr;
  QLabel* lblMiss = nullptr;
  QLabel* lblJun = nullptr;
  QLabel* lblGrade = nullptr;
  std::array<QLabel*, 8> lblLap{};
  std::array<QLabel*, 8> lblRekidai{};
  std::array<QFrame*, 8> Line1{};
  QLabel* Label21 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label18 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* Label16 = nullptr;
  QLabel* Label17 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  std::array<QLabel*, 3> Label4{};
  QGroupBox* Frame1 = nullptr;  // Frame1(1), the result box
  std::array<QGroupBox*, 2> Frame2{};
  QGroupBox* Frame3 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QGroupBox* Frame5 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label19 = nullptr;
  std::array<QLabel*, 10> GW{};
  std::array<QLabel*, 10> lblGoodTime{};
  std::array<QLabel*, 10> BW{};
  std::array<QLabel*, 10> lblBadTime{};
  std::array<QLabel*, 10> lblLoss{};
  std::array<QLabel*, 8> lblMojinarabi{};
  std::array<QLabel*, 2> Label22{};
  std::array<QLabel*, 5> Label23{};
  QLabel* lblRekidaiW = nullptr;
  QLabel* lblRekidaiT = nullptr;
  QLabel* lblRekidaiF = nullptr;
  QLabel* Label26 = nullptr;
  std::array<QLabel*, 8> Label27{};
  QWidget* Meter = nullptr;  // holds the speed meter's controls, the size of the panel
  DetailGraphBox* Picture2 = nullptr;  // the graph box
  std::array<QFrame*, 2> Picture1{};  // meter bars
  QFrame* Line5 = nullptr;
  QFrame* Line6 = nullptr;
  std::array<QFrame*, 2> Line7{};
  std::array<QLabel*, 5> Label28{};
  std::array<QLabel*, 3> Label29{};
  QLabel* Label32 = nullptr;
  std::array<QLabel*, 2> Label24{};
  std::array<QLabel*, 2> Label34{};
  QLabel* Label30 = nullptr;
  QLabel* Label31 = nullptr;
  QLabel* Label33 = nullptr;
  std::array<QLabel*, 3> Label25{};
  QLabel* Label14 = nullptr;
  QLabel* Label43 = nullptr;
  QLabel* Label44 = nullptr;
  QLabel* Label37 = nullptr;
  QLabel* Label35 = nullptr;
  QFrame* Picture3 = nullptr;  // the info box
  QFrame* Line10 = nullptr;    // the graph's cursor line
  QLabel* Label39 = nullptr;
  QLabel* Label36 = nullptr;
  QLabel* Label41 = nullptr;
  QLabel* Label40 = nullptr;
  QLabel* Label38 = nullptr;
  QLabel* Label42 = nullptr;
  QPushButton* Command1 = nullptr;  // OK
  QPushButton* Command2 = nullptr;  // Replay
  QTimer* Timer1 = nullptr;  // replay clock
  QTimer* Timer2 = nullptr;  // replay step

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void done(int result) override;

 private:
  void BuildControls();
  void ApplyLayout();
  bool ReadRecord();
  void FillGrid();
  void FillTotals();
  void PlaceAverageMarker();
  void FillWordLists();
  void FillPercentages();
  void FillMarksAndWhatIf();
  void ResetGraphAndMeters();
  void ShowPanel(bool shown);
  void ShowGraph(bool graph);  // the graph box, or the meter under it
  void DrawSpeedCurves();
  void DrawPaceLine();
  void RestoreGrid();
  void RevealKeystroke(int i, int64_t elapsed);
  void FinishReplay();
  void PaintWordHighlights();
  void HoverUnit(int k);
  void HoverSpeedWindow(bool top);
  void ShowPointInfo(int i);
  void HideInfo();
  void LeaveGridCheck(QPoint inWindow);
  bool HandleMouseMove(QObject* watched, QPoint global);
  void ShowWhatIf(int state);
  void FitCaptions();
  void SetLevel(QLabel* label, float equivalentSeconds);
  bool FormKeyDown(int key);
  int TwipsX(const QWidget* w) const;

  SharedState& state_;
  FormDHooks hooks_;
  std::unique_ptr<TickSource> ownTicks_;
  const TickSource* ticks_;
  GraphScale scale_;
  int64_t replayStart_ = 0;
  int replayNext_ = 0;
  int graphColumn_ = 0;
  int farthest_ = 0;  // the farthest the average bar reached in the replay, pixels
  DetailLog log_;
  std::optional<TimeLog> timeLog_;  // none in the viewer, or when it could not be read
  QString unreadable_;              // names the time log then, and any damaged file kept
  DetailRecord shown_;
  DetailAnalysis analysis_;
  WhatIfFigures figures_;
  int slot_ = 0;
  double sizeFactor_ = 1;
  uint32_t modeColor_ = 0;
  int whatIf_ = 0;  // 0 no miss, 1 first half, 2 second half
  std::array<uint32_t, 400> savedFore_{};
  std::array<uint32_t, 400> savedBack_{};
};

}  // namespace kt
