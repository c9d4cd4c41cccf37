#pragma once
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "core/mode_table.h"
#include "records/ui/result_anchor.h"
#include "run/run_controller.h"
#include "run/run_services.h"
#include "layouts/ui/layout_apply.h"
#include "run/ui/frm_main_menus.h"
#include "run/ui/cell_grid.h"
#include "run/ui/glyph_label.h"
#include "run/ui/key_guid.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace kt {

struct SharedState;
class WallClock;
class frmMainTargets;

// What the main window is built with; tests put fakes in place of the clocks and the services.
struct MainWindowServices {
  const TickSource* ticks = nullptr;  // null: the process clocks
  const WallClock* clock = nullptr;   // null: the system clock
  RunRecordKeeping* records = nullptr;  // null: the record files of the program's folder
  RunTextBuilder builder;               // empty: drawn from the word lists
  // The window system platform the keys come from, for the process clocks; empty: Qt's.
  QString platform;
};

// The main window: the run display, the countdown and run clock, and the READY state.
class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(SharedState& state, MainWindowServices services = {}, QWidget* parent = nullptr);
  ~frmMain() override;

  // Dresses the window for the current mode, re-reads its records and returns to READY. Files of the
  // mode that could not be read are named at once, or, before the window is first shown, kept for
  // TakeStartMessage.
  void LoadModeAndReset();
  // The start-up load's message (the files it could not read), for the start-up's one message box.
  QString TakeStartMessage() { return std::exchange(startMessage_, QString()); }
  // The elapsed time, lap times and miss count shown or hidden as the options say.
  void ApplyElapsedDisplay();

  // The countdown menus' choice (0 = 3 s, 1 = 2 s, 2 = 1 s, other = at once).
  void ChooseCountdown(int countdownChoice);
  // mnuOnce / mnuConti: end the program after the next finished run, or keep practising.
  void SetEndAfterNext(bool endAfterNext);
  bool EndAfterNext() const { return endAfterNext_; }

  // The timers' events, callable directly so that tests need not wait for them.
  void Timer2Tick();  // countdown
  void Timer1Tick();  // run clock

  RunController& run() { return run_; }

  // Display size, compact mode and fonts (frm_main_layout.cpp).
  void LayoutForSize();   // the size layout of DisplaySize
  void LayoutCompact();   // the compact strip, after the size layout
  void ToggleCompact();   // F2 and the popup's mode switch, at READY
  void HideAllControls();
  void ShowAllControls();
  // mnuPoint(k) (normal mode) and mnuPointP(k) (the compact popup), k = 1..5.
  void ChooseDisplaySize(int displaySize, bool fromPopup);
  // mnuFontA(item), item 0..2: the font pair of the run display.
  void ChooseFont(int item);

  // The menus and their handler slots: other windows' owners fill theirs here.
  MainMenus& menus() { return *menus_; }

  // The popups: the main one at READY, the redo one during a compact-mode run (at global points).
  void ShowMainPopup(QPoint globalPos);
  void ShowRedoPopup(QPoint globalPos);
  // The key guide (frm_main_key_guide.cpp): mnuGuid opens and closes it; the run refreshes it.
  void ToggleKeyGuide();
  KeyGuid* keyGuide() const { return keyGuide_; }
  frmMainTargets& targets() { return *targets_; }
  // Start-up shows "全国ランキング(&Z)" and its separator only when the ranking file is there.
  void SetRankingMenuVisible(bool visible);
  // Runs after the shut-down's save when the window closes (the session's start-log line).
  std::function<void()> AfterShutDownSave;
  bool KeyPreview() const { return keyPreview_; }

  // Controls, under their own names.
  QPushButton* Start = nullptr;
  // The romaji, display and flowing cells and the indicator blocks, painted by one grid each
  // (cell_grid.h); the flowing cells' grid lies in the panel.
  std::array<PaintedCell*, RunDisplay::kMojiCount> lblMoji{};
  std::array<PaintedCell*, RunDisplay::kKanaCount> lblKana{};
  std::array<PaintedCell*, RunDisplay::kBigCount> lblBig{};
  std::array<PaintedCell*, 20> Indicator{};
  CellGrid* mojiGrid = nullptr;
  CellGrid* kanaGrid = nullptr;
  CellGrid* bigGrid = nullptr;
  CellGrid* indicatorGrid = nullptr;
  QFrame* Picture1 = nullptr;
  std::array<QLabel*, 6> Label1{};
  std::array<QLabel*, 8> LapTime{};
  std::array<QFrame*, 2> Line1{};
  std::array<QFrame*, 2> Shape1{};
  std::array<QFrame*, 2> Shape2{};
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  GlyphLabel* lblMissNo = nullptr;  // figures the run moves: only changed digits are repainted
  GlyphLabel* KeikaTime = nullptr;
  QLabel* lblBack = nullptr;         // compact mode: the romaji box
  std::array<QFrame*, 8> speSuii{};  // compact mode: the lap marks
  QTimer* Timer1 = nullptr;  // run clock
  QTimer* Timer2 = nullptr;  // countdown

  QMenu* mnuFile = nullptr;
  QMenu* mnuTrial = nullptr;
  QMenu* mnuMokuhyou = nullptr;
  QMenu* mnuShousai = nullptr;
  QMenu* mnuOption = nullptr;
  QMenu* mnuSekai = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuYarinaoshi = nullptr;
  std::array<QAction*, kModeCount> mnuMode{};
  std::array<QAction*, 4> mnuCount{};  // mnu3, mnu2, mnu1, mnu0
  QAction* mnuOnce = nullptr;
  QAction* mnuConti = nullptr;
  QMenu* mnuTimea = nullptr;   // the main popup
  QMenu* mnuEscape = nullptr;  // the redo popup

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void BuildCompactControls();
  WindowFrame Frame() const;
  void ApplyMainLayout(std::vector<Assignment> assignments);
  void SetNormalMenusVisible(bool visible);
  void ApplyRunFonts();
  void SyncSizeAndFontMenus();
  void ResetLayoutForReady();
  void SyncCompactStrip();
  void PlaceBoxCell(int p, int slot);
  void ShowNextKey();
  void LightMissedKey();
  void RestoreGuideColors();
  void GuideAfterKey(Verdict verdict);
  void ReadyClicked();
  void MovePointerOutOfText();
  bool FormKeyDown(int key);
  void HandleKey(QKeyEvent* event);
  bool JudgeKey(char16_t key, uint64_t stamp = 0);
  void Stop(RunStop stop);
  void FinishRun();
  // The windows the end of a run opens (frm_main_results.cpp).
  EndOfRunWindows ResultWindows();
  ResultAnchor ResultAnchorOf() const;
  void ShowRunFigures();
  void SetKeyPreview(bool on);
  void InputMethodOff();
  void SetTopMenusEnabled(bool enabled);
  void SyncMenusAtReset(int modeIndex);
  void SyncOptionChecks();
  void OpenReadMe();
  void OpenMenuWindow(const MenuRow& row, const MainMenus::WindowLoader& load);
  bool ReadyKeyDown(QKeyEvent* event);
  void FormMouseDown(Qt::MouseButton button);
  void SyncDisplay();
  void SyncLabels();
  void SyncPanel();  // the panel's visibility and place
  void SyncMoji(int p);
  void SyncKana(int c);
  void SyncBig();
  int PanelBottomTwips() const;
  void BuildTargets();
  void ShowTargets();
  void ChooseTarget(float lapTarget, float targetKind);
  void NewBestTargets(float total);
  QPointF TopLeftTwips() const;

  SharedState& state_;
  std::unique_ptr<TickSource> ownTicks_;
  std::unique_ptr<WallClock> ownClock_;
  std::unique_ptr<RunRecordKeeping> ownRecords_;
  Random random_;
  const TickSource& ticks_;
  const WallClock& clock_;
  RunRecordKeeping& records_;
  RunTextBuilder builder_;
  RunController run_;
  std::unique_ptr<MainMenus> menus_;
  QWidget* client_ = nullptr;
  frmMainTargets* targets_ = nullptr;  // a child of the window
  bool keyPreview_ = false;
  bool endAfterNext_ = false;
  bool busyPointer_ = false;
  QString startMessage_;
  QString label10Font_;  // the level's font name last applied
  QFont mojiFont_, mojiBoldFont_;
  QPointer<KeyGuid> keyGuide_;
  std::vector<int> boxShown_ = std::vector<int>(RunDisplay::kMojiCount, -1);  // compact: each cell's box slot shown
};

}  // namespace kt
