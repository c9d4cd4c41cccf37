#include "run/ui/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "core/mode_table.h"
#include "core/shared_state.h"
#include "layouts/main_window_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/tick.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/widget_colors.h"
#include "platform/twips.h"
#include "platform/ui/message_box.h"
#include "platform/wall_clock.h"
#include "run/run_text_builder.h"
#include "run/ui/frm_keikoku.h"
#include "run/ui/frm_main_targets.h"

namespace kt {

using namespace run_colors;

namespace {

const QString kCaptionFont = kPGothicFont.toString();

// The window's labels keep their glyphs: the run repaints them on every tick and key.
GlyphLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = QString(), bool opaque = false) {
  auto* label = new GlyphLabel(text, parent);
  DressLabel(label, name, SpecFont(kCaptionFont, 9), opaque);
  return label;
}

}  // namespace

frmMain::frmMain(SharedState& state, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      ownTicks_(services.ticks ? nullptr
                               : std::make_unique<SystemTicks>(StampsOnThisMachine(
                                     services.platform.isEmpty() ? QGuiApplication::platformName() : services.platform,
                                     QString::fromLocal8Bit(qgetenv("DISPLAY"))))),
      ownClock_(services.clock ? nullptr : std::make_unique<SystemClock>()),
      ownRecords_(),
      random_(MakeProcessRandom()),
      ticks_(services.ticks ? *services.ticks : *ownTicks_),
      clock_(services.clock ? *services.clock : *ownClock_),
      records_(services.records ? *services.records : *(ownRecords_ = std::make_unique<ModeRecordKeeping>(clock_))),
      builder_(services.builder ? std::move(services.builder) : WordListBuilder(random_)),
      run_(state, ticks_, clock_) {
  setObjectName(QStringLiteral("frmMain"));
  BuildMenus();
  BuildControls();
  BuildTargets();

  Timer1 = new QTimer(this);
  Timer2 = new QTimer(this);
  for (QTimer* t : {Timer1, Timer2}) {
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(int(kRunClockMs));
  }
  connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1Tick);
  connect(Timer2, &QTimer::timeout, this, &frmMain::Timer2Tick);
  run_.DisplayUpdated = [this] { SyncDisplay(); };
  // A desktop hand-off that fails while the user types would take the keys.
  HoldHandOffMessagesWhile(this, [this] { return run_.phase() != RunPhase::Ready; });

  // What the menu bar adds to the designed client height, so that other windows can size to it;
  // measured before any layout changes the window.
  state_.FrameHeight = int(PixelsToTwips(menuBar()->sizeHint().height())) + 15;
  state_.FrameWidth = 0;
  state_.DisplaySize() = ShownDisplaySize(state_.DisplaySize());
  LayoutForSize();
  SyncSizeAndFontMenus();
  ChooseCountdown(state_.CountdownChoice);
  LoadModeAndReset();
}

frmMain::~frmMain() {
  if (keyGuide_) {
    keyGuide_->Unloaded = nullptr;  // the menu it would recaption goes with this window
    delete keyGuide_;
  }
  if (keyPreview_) qApp->removeEventFilter(this);
}

void frmMain::BuildControls() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->setAutoFillBackground(true);
  SetColors(client_, kButtonText, kButtonFace);
  setCentralWidget(client_);

  // Creation order is the z-order: the row bars lie behind the display cells, the panel and the
  // cover above the romaji grid.
  for (int i = 0; i < 6; ++i) {
    Label1[size_t(i)] = MakeLabel(client_, QStringLiteral("Label1_%1").arg(i), QString(), true);
    SetColors(Label1[size_t(i)], kWindowBack, kWindowBack);
  }
  for (int i = 0; i < 2; ++i) {
    Line1[size_t(i)] = MakeBar(client_, QStringLiteral("Line1_%1").arg(i), kGrey);
    Shape1[size_t(i)] = MakeBar(client_, QStringLiteral("Shape1_%1").arg(i), kDarkGrey);
    Shape2[size_t(i)] = MakeBar(client_, QStringLiteral("Shape2_%1").arg(i), kDarkGrey);
  }
  // Hundreds of cells, painted by one widget per grid rather than a label each.
  const QFont cellFont = SpecFont(kCaptionFont, 9);
  kanaGrid = new CellGrid(client_, QStringLiteral("lblKana"), RunDisplay::kKanaCount);
  for (int c = 0; c < RunDisplay::kKanaCount; ++c) {
    lblKana[size_t(c)] = kanaGrid->cell(c);
    lblKana[size_t(c)]->setFont(cellFont);
    lblKana[size_t(c)]->setAlignment(Qt::AlignCenter);
  }
  mojiGrid = new CellGrid(client_, QStringLiteral("lblMoji"), RunDisplay::kMojiCount);
  for (int p = 0; p < RunDisplay::kMojiCount; ++p) {
    lblMoji[size_t(p)] = mojiGrid->cell(p);
    lblMoji[size_t(p)]->setFont(cellFont);
    lblMoji[size_t(p)]->setAutoFillBackground(true);
    lblMoji[size_t(p)]->setAlignment(Qt::AlignCenter);
  }
  indicatorGrid = new CellGrid(client_, QStringLiteral("Indicator"), int(Indicator.size()));
  for (int i = 0; i < int(Indicator.size()); ++i) {
    Indicator[size_t(i)] = indicatorGrid->cell(i);
    Indicator[size_t(i)]->setAutoFillBackground(true);
  }
  for (int k = 0; k < 8; ++k) {
    LapTime[size_t(k)] = MakeLabel(client_, QStringLiteral("LapTime_%1").arg(k), QString(), true);
  }


  Label2 = MakeLabel(client_, QStringLiteral("Label2"), QStringLiteral("Time"));
  Label3 = MakeLabel(client_, QStringLiteral("Label3"));
  Label4 = MakeLabel(client_, QStringLiteral("Label4"), ProgramTitle() + QStringLiteral("  Ver 0.1"));
  Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label5 = MakeLabel(client_, QStringLiteral("Label5"), QString(), true);
  Label6 = MakeLabel(client_, QStringLiteral("Label6"), QString(), true);
  SetColors(Label5, kGrey, kGrey);
  SetColors(Label6, kGrey, kGrey);
  Label7 = MakeLabel(client_, QStringLiteral("Label7"));
  Label7->setAlignment(Qt::AlignCenter);
  Label8 = MakeLabel(client_, QStringLiteral("Label8"));
  // The run's judgement shares the target label's place: opaque, so that it covers it.
  Label9 = MakeLabel(client_, QStringLiteral("Label9"), QString(), true);
  Label10 = MakeLabel(client_, QStringLiteral("Label10"));
  Label12 = MakeLabel(client_, QStringLiteral("Label12"), QStringLiteral("Level"));
  Label13 = MakeLabel(client_, QStringLiteral("Label13"), QStringLiteral("Miss"));
  // Their captions begin at the top of their boxes, as designed: centred in them, the taller
  // stand-in line ran the last row of ink under the place dialog that stands below the indicator.
  for (QLabel* caption : {Label12, Label13}) caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMissNo = MakeLabel(client_, QStringLiteral("lblMissNo"));
  lblMissNo->setAlignment(Qt::AlignCenter);
  KeikaTime = MakeLabel(client_, QStringLiteral("KeikaTime"), QString(), true);
  KeikaTime->setFrameShape(QFrame::Box);
  Label3->setFont(SpecFont(kCaptionFont, 16, true));
  KeikaTime->setFont(SpecFont(kCaptionFont, 16, true));
  Label7->setFont(SpecFont(kCaptionFont, 12, true));
  Label2->setFont(SpecFont(kCaptionFont, 12));

  Picture1 = new QFrame(client_);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFrameShape(QFrame::Panel);
  Picture1->setFrameShadow(QFrame::Sunken);
  Picture1->setAutoFillBackground(true);
  SetColors(Picture1, kBlack, kWindowBack);
  bigGrid = new CellGrid(Picture1, QStringLiteral("lblBig"), RunDisplay::kBigCount);
  for (int j = 0; j < RunDisplay::kBigCount; ++j) {
    lblBig[size_t(j)] = bigGrid->cell(j);
    lblBig[size_t(j)]->setFont(cellFont);
    lblBig[size_t(j)]->setAlignment(Qt::AlignCenter);
  }

  Start = new QPushButton(QStringLiteral("READY"), client_);
  Start->setObjectName(QStringLiteral("Start"));
  Start->setFont(SpecFont(kCaptionFont, 12, true));
  Start->installEventFilter(this);
  connect(Start, &QPushButton::clicked, this, &frmMain::ReadyClicked);
  BuildCompactControls();
}

void frmMain::ApplyElapsedDisplay() {
  // Hidden figures keep their place but are drawn in the button face on the button face.
  if (state_.HideElapsedTime() == 0) SetColors(KeikaTime, kButtonText, kWindowBack);
  else SetColors(KeikaTime, kButtonFace, kButtonFace);
  for (QLabel* lap : LapTime) {
    if (state_.HideLapTimes() == 0) SetColors(lap, kButtonText, kWindowBack);
    else SetColors(lap, kButtonFace, kButtonFace);
  }
  SetTextColor(lblMissNo, state_.HideMissCount() == 0 ? kButtonText : kButtonFace);
}

void frmMain::LoadModeAndReset() {
  const PracticeMode* mode = FindMode(state_.ModeIndex);
  if (!mode) mode = &ModeTable()[0];  // a hand-edited mode out of range shows the first mode
  const int modeIndex = mode->ModeIndex;
  Label7->setText(QStringLiteral("【 ") + mode->ModeCaptionName + QStringLiteral(" 】"));
  setWindowTitle(QStringLiteral("カナトビ　〔 ") + mode->ModeCaptionName + QStringLiteral(" 〕"));
  state_.ModeColor = QString::number(mode->ModeColor);
  const uint32_t modeColor = mode->ModeColor;

  ApplyElapsedDisplay();
  for (QLabel* bar : Label1) bar->lower();

  const QString unread = records_.LoadMode(state_);
  ShowTargets();
  SyncMenusAtReset(modeIndex);

  Timer1->stop();
  Timer2->stop();
  targets_->Reset();
  Start->setEnabled(true);
  SetTopMenusEnabled(true);
  run_.Reset();
  ResetLayoutForReady();
  if (state_.KeyGuideShown) RestoreGuideColors();
  for (PaintedCell* block : Indicator) SetColors(block, kButtonFace, kButtonFace);
  SetTextColor(Label7, modeColor);
  lblMissNo->setFont(SpecFont(kCaptionFont, lblMissNo->font().pointSizeF()));
  if (busyPointer_) {
    QApplication::restoreOverrideCursor();
    busyPointer_ = false;
  }
  SyncDisplay();
  Start->setFocus();
  if (unread.isEmpty()) return;
  if (isVisible()) ShowMessage(this, unread);
  else startMessage_ = unread;
}

void frmMain::InputMethodOff() {
  setAttribute(Qt::WA_InputMethodEnabled, false);
  if (QWidget* focus = QApplication::focusWidget()) focus->setAttribute(Qt::WA_InputMethodEnabled, false);
  QGuiApplication::inputMethod()->reset();
}

void frmMain::Timer2Tick() {
  InputMethodOff();
  if (run_.CountdownTick()) {
    Timer2->stop();
    Timer1->start();
    if (run_.display.compact) Start->hide();
    targets_->Go(run_.LapTarget);
    SetKeyPreview(true);
    SyncDisplay();
    if (!state_.GuideMissOnly) ShowNextKey();
  } else {
    SyncDisplay();  // the figure, and in compact mode lblBig(0) too
  }
}

void frmMain::Timer1Tick() {
  const std::optional<RunStop> stop = run_.ClockTick();
  // A tick moves only the elapsed time and the panel: the other labels wait for keys.
  KeikaTime->SetFigureText(run_.labels.keikaTime);
  SyncPanel();
  if (stop) Stop(*stop);
}

void frmMain::SetKeyPreview(bool on) {
  if (on == keyPreview_) return;
  keyPreview_ = on;
  if (on) qApp->installEventFilter(this);
  else qApp->removeEventFilter(this);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  // While key preview is on every event of the program passes here: only keys concern it.
  const QEvent::Type type = event->type();
  // The press that starts a run tells where the window system's stamps lie on the run's ticks.
  if (watched == Start && (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
                           type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease))
    run_.InputSeen(static_cast<const QInputEvent*>(event)->timestamp());
  if (type != QEvent::KeyPress && type != QEvent::InputMethod && type != QEvent::ShortcutOverride)
    return QMainWindow::eventFilter(watched, event);
  if (type == QEvent::ShortcutOverride) {
    // No shortcut is a plain character, so during a run such a key skips the menus' shortcut
    // lookup and comes straight to the run; keys with Ctrl, Alt or Meta still reach the menus.
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    if (keyPreview_ && run_.phase() == RunPhase::Running && !keyEvent->text().isEmpty() &&
        !(keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
      event->accept();
      return true;
    }
    return QMainWindow::eventFilter(watched, event);
  }
  if (watched == Start && type == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Only at READY: key preview stays on after an abort, and Enter must still start a run.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && run_.phase() == RunPhase::Ready && Start->isEnabled()) {
      Start->click();
      return true;
    }
    if (ReadyKeyDown(static_cast<QKeyEvent*>(event))) return true;
  }
  if (keyPreview_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
    if (event->type() == QEvent::KeyPress) {
      auto* keyEvent = static_cast<QKeyEvent*>(event);
      // While the run clock runs every key is the run's. Outside a run the window still sees Esc
      // and Alt first, and every other key goes on to its control.
      if (run_.phase() == RunPhase::Running) {
        HandleKey(keyEvent);
        return true;
      }
      if (FormKeyDown(keyEvent->key())) return true;
      return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::InputMethod) {
      // What an input method still commits during a run was typed: each character is judged, in order.
      if (run_.phase() == RunPhase::Running) {
        const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
        for (QChar c : committed)
          if (!JudgeKey(c.unicode())) break;
      }
      InputMethodOff();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmMain::keyPressEvent(QKeyEvent* event) { HandleKey(event); }

bool frmMain::FormKeyDown(int key) {
  // A compact-mode run has no menu bar: its one command is the redo popup.
  if (state_.CompactMode() == 1 && !Start->isEnabled() && (key == Qt::Key_Menu || key == Qt::Key_F11)) {
    ShowRedoPopup(Picture1->mapToGlobal(QPoint(0, 0)));
    return true;
  }
  if (key == Qt::Key_Alt) return true;  // swallowed
  if (key == Qt::Key_Escape) {
    Stop(RunStop::Escape);
    return true;
  }
  return false;
}

void frmMain::HandleKey(QKeyEvent* event) {
  if (FormKeyDown(event->key())) return;
  char16_t key = 0;
  if (event->key() == Qt::Key_Backspace) key = 8;
  else if (!event->text().isEmpty()) key = event->text().at(0).unicode();
  JudgeKey(key, event->timestamp());
}

// One character through the matcher and onto the display, so that the next one's tick is read
// after it is drawn. False once the run takes no more keys.
bool frmMain::JudgeKey(char16_t key, uint64_t stamp) {
  // Delete carries a character on X11 but is no character keystroke: judging it would count a miss.
  if (key == 0 || key == 0x7F) return true;
  const RunController::KeyOutcome outcome = run_.Key(key, stamp);
  GuideAfterKey(outcome.verdict);
  if (run_.phase() == RunPhase::Finishing) {
    Timer1->stop();
    targets_->Stop();
  }
  SyncDisplay();
  const bool miss = outcome.verdict == Verdict::Miss || outcome.verdict == Verdict::BlockedMiss;
  if (miss && !state_.SoundOff) QApplication::beep();
  if (outcome.stop) Stop(*outcome.stop);
  else if (outcome.finished) FinishRun();
  return run_.phase() == RunPhase::Running;
}

void frmMain::Stop(RunStop stop) {
  const StopPlan plan = PlanStop(stop, run_.RunClockRunning(), state_.MissLimit());
  if (plan.stopRunClockFirst) Timer1->stop();
  if (plan.keyPreviewOff) SetKeyPreview(false);
  SaveResult line;
  if (plan.interruptedLine)
    line = records_.AppendAbortLine(state_, run_.CurrentRun, run_.clock.StartTick(), ticks_.Now());
  if (plan.guardMessage) ShowMessage(this, GuardMessageText());
  LoadModeAndReset();
  if (!line.ok) ShowMessage(this, line.message);
  if (!plan.warning.isEmpty())
    ShowWarningBox(this, state_.DisplaySize(), state_.CompactMode() == 1, state_.FrameHeight, PanelBottomTwips(),
                   plan.warning);
}

void frmMain::FinishRun() {
  Timer1->stop();
  const SaveResult saved =
      records_.FinishRun(state_, run_.text, run_.CurrentRun, TopLeftTwips(), [this] { LoadModeAndReset(); },
                         ResultWindows());
  if (!saved.message.isEmpty()) ShowMessage(this, saved.message);
  if (endAfterNext_) {
    ShowMessage(this, QStringLiteral("終了します。"));
    close();
    return;
  }
  if (state_.JuniIndex == 0) NewBestTargets(run_.CurrentRun.Time);
  SetKeyPreview(false);
}

QPointF frmMain::TopLeftTwips() const {
  return {PixelsToTwips(frameGeometry().left()), PixelsToTwips(frameGeometry().top())};
}

int frmMain::PanelBottomTwips() const {
  return int(PixelsToTwips(Picture1->geometry().bottom() + 1));
}

void frmMain::closeEvent(QCloseEvent* event) {
  SaveResult saved;
  if (run_.RunClockRunning())
    saved = records_.AppendAbortLine(state_, run_.CurrentRun, run_.clock.StartTick(), ticks_.Now());
  // The mode's records and the settings reach the disk after every session.
  AddFailure(saved, records_.SaveAll(state_, TopLeftTwips()));
  if (!saved.ok) ShowMessage(this, saved.message);
  if (AfterShutDownSave) AfterShutDownSave();
  event->accept();
}

void frmMain::SyncMoji(int p) {
  const CellLook& look = run_.display.moji[size_t(p)];
  PaintedCell* label = lblMoji[size_t(p)];
  label->setText(look.text);
  SetColors(label, look.color, look.back);
  if (label->font().bold() != look.bold) label->setFont(look.bold ? mojiBoldFont_ : mojiFont_);
  if (label->isVisibleTo(client_) != look.visible) label->setVisible(look.visible);
  if (run_.display.compact) PlaceBoxCell(p, look.boxSlot);
}

void frmMain::SyncKana(int c) {
  const CellLook& look = run_.display.kana[size_t(c)];
  PaintedCell* label = lblKana[size_t(c)];
  label->setText(look.text);
  SetTextColor(label, look.color);
  label->setAlignment(look.leftAligned ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
}

void frmMain::SyncBig() {
  for (int j = 0; j < RunDisplay::kBigCount; ++j) {
    const CellLook& look = run_.display.big[size_t(j)];
    lblBig[size_t(j)]->setText(look.text);
    SetTextColor(lblBig[size_t(j)], look.color);
  }
}

void frmMain::SyncDisplay() {
  RunDisplay::Dirty dirty = run_.display.TakeDirty();
  if (dirty.all) {
    for (int p = 0; p < RunDisplay::kMojiCount; ++p) SyncMoji(p);
    for (int c = 0; c < RunDisplay::kKanaCount; ++c) SyncKana(c);
    SyncBig();
  } else {
    for (int p : dirty.moji) SyncMoji(p);
    for (int c : dirty.kana) SyncKana(c);
    if (dirty.big) SyncBig();
  }
  SyncLabels();
}

void frmMain::SyncLabels() {
  const RunLabels& l = run_.labels;
  Label3->setText(l.label3);
  SetTextColor(Label3, l.label3Color);
  KeikaTime->SetFigureText(l.keikaTime);
  for (int k = 0; k < 8; ++k) {
    LapTime[size_t(k)]->setText(l.lapTime[size_t(k)]);
    LapTime[size_t(k)]->setVisible(l.lapTimesVisible);
  }
  Label10->setText(l.label10);
  if (!l.label10Font.isEmpty() && l.label10Font != label10Font_) {
    label10Font_ = l.label10Font;
    Label10->setFont(SpecFont(l.label10Font, Label10->font().pointSizeF()));
  }
  lblMissNo->SetFigureText(l.missNo);
  if (l.label9Visible && Label9->isHidden()) Label9->raise();
  Label9->setVisible(l.label9Visible);
  if (l.label9Visible) {
    Label9->setText(l.target.text);
    SetTextColor(Label9, l.target.textColor);
    SetColors(Indicator[0], l.target.indicatorColor, l.target.indicatorColor);
  }
  SyncPanel();
  SyncCompactStrip();
}

void frmMain::SyncPanel() {
  const RunLabels& l = run_.labels;
  Picture1->setVisible(run_.display.panelVisible);
  const int top = TwipsToPixels(l.panelTop);
  if (Picture1->y() != top) Picture1->move(Picture1->x(), top);
  // Raising repaints the panel: only when something has come above it.
  if (Picture1->isVisible() && client_->children().constLast() != Picture1) Picture1->raise();
}

}  // namespace kt
