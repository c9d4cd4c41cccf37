// The record-detail window's keys, display modes, what-if cycling and closing.
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/shared_state.h"
#include "history/ui/frm_heavy.h"
#include "platform/number_format.h"
#include "platform/twips.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"
#include "records/history_lines.h"
#include "records/record_files.h"
#include "records/ui/detail_colors.h"
#include "records/ui/detail_graph_box.h"
#include "records/ui/form_d.h"

namespace kt {

using namespace detail_colors;

namespace {

// F6 needs a history of at least this many days.
constexpr int kHeavyMinimumDays = 30;

}  // namespace

// The replay state is kept only in Command2's caption: any caption but "Replay", such as the one
// ToggleReplay sets, counts as running.
bool FormD::ReplayRunning() const { return Command2->text() != u"Replay"; }

bool FormD::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == Command1 || watched == Command2)) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Typing cannot close the window: Space on a button is dropped.
    if (key->key() == Qt::Key_Space) return true;
    // The window's own keys are tried first, so R and the F-keys work while a button has the
    // focus; Esc is swallowed after this.
    const bool handled = FormKeyDown(key->key());
    if (handled || key->key() == Qt::Key_Escape) return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Return and Enter click the button that has the focus, which is the watched one.
      static_cast<QPushButton*>(watched)->click();
      return true;
    }
    return false;
  }
  if (event->type() == QEvent::MouseMove) {
    // Consumed: passed on, the move would reach the frame and the window behind and undo the answer.
    if (watched == Command1 || watched == Command2) return false;  // a pressed button follows the pointer
    HandleMouseMove(watched, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return true;
  }
  // A click on the per-key speed or its unit caption works like F3.
  if (event->type() == QEvent::MouseButtonPress && (watched == Label21 || watched == Label13 || watched == Label18)) {
    TogglePerKeyUnit();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FormD::mouseMoveEvent(QMouseEvent* event) {
  HandleMouseMove(this, event->globalPosition().toPoint());
}

void FormD::keyPressEvent(QKeyEvent* event) {
  // Esc and every other key not in the table do nothing.
  FormKeyDown(event->key());
}

// Every key, handled or not, gives the focus back to Command1, so Return then means that button.
bool FormD::FormKeyDown(int key) {
  bool handled = true;
  switch (key) {
    case Qt::Key_R: ToggleReplay(); break;
    case Qt::Key_F1: NextPanelMode(); break;
    case Qt::Key_F3: TogglePerKeyUnit(); break;
    case Qt::Key_F4: TogglePercents(); break;
    case Qt::Key_F5: RankInHistory(); break;
    case Qt::Key_F6: OpenHeavyComparison(); break;
    case Qt::Key_F7:
      // F7 is ignored during a replay, as it redraws the whole graph.
      if (!ReplayRunning()) NextWhatIf();
      break;
    default: handled = false;
  }
  Command1->setFocus();
  return handled;
}

// DetailGraphMode cycles 0 → 1 → 2 → 0. Mode 1 shows the panel with the graph, mode 2 the panel
// with the meter, and mode 0 hides the panel so the lists show. The value stays in shared state,
// and ResetGraphAndMeters restores it.
void FormD::NextPanelMode() {
  int32_t& mode = state_.DetailGraphMode();
  if (mode == 0) {
    Frame5->setTitle(QStringLiteral("[F1] : 表示切替"));
    ShowPanel(true);
    ShowGraph(true);
    mode = 1;
  } else if (mode == 1) {
    Frame5->setTitle(QStringLiteral("[F1] : 表示切替"));
    ShowGraph(false);
    mode = 2;
  } else {
    ShowPanel(false);
    mode = 0;
  }
}

// Unit 1 switches to keystrokes per second, 400 / time, and unit 0 to seconds per keystroke, time
// / 400; e.g. 80 s gives 5.00 and 0.200. Any other stored value changes nothing.
void FormD::TogglePerKeyUnit() {
  int32_t& unit = state_.DetailSpeedUnit();
  const float time = shown_.Time;
  if (unit == 1) {
    Label13->setText(FormatNumber(400 / time, u"##0.00"));
    Label18->setText(QStringLiteral("打/秒 [F3]"));
    unit = 0;
    Label18->adjustSize();
  } else if (unit == 0) {
    Label13->setText(FormatNumber(time / 400, u"##0.000"));
    Label18->setText(QStringLiteral("秒/打 [F3]"));
    unit = 1;
    Label18->adjustSize();
  }
}

void FormD::TogglePercents() {
  int32_t& shown = state_.DetailShowPercents();
  // Any value but 0 turns into 0.
  shown = shown == 0 ? 1 : 0;
  for (QLabel* l : {Label14, Label43, Label44}) l->setVisible(shown == 1);
}

void FormD::OpenHeavyComparison() {
  // It returns silently during a replay, without a time log, or when the top list's last slot has
  // no date.
  if (ReplayRunning() || !timeLog_) return;
  if ((*timeLog_)[TimeLog::kTopListSize - 1].Date.isEmpty()) return;
  QString unreadable;
  QStringList dayFiles = HistoryDayFiles(HistoryFolderPath(state_.ProgramFolder), &unreadable);
  if (!unreadable.isEmpty()) return ShowMessage(this, unreadable);
  if (dayFiles.size() < kHeavyMinimumDays) return;
  // A set hook takes the place of the built-in comparison window.
  if (hooks_.openHeavyComparison) return hooks_.openHeavyComparison(*this);
  HeavyRecord record;
  record.caption = windowTitle();
  record.total = lblTime->text();
  record.grade = lblGrade->text();
  for (size_t k = 0; k < 8; ++k) {
    record.laps[k] = lblLap[k]->text();
    record.lapGrades[k] = Label27[k]->text();
  }
  ShowFrmHeavy(*this, state_, record, std::move(dayFiles));
}

// state must be 0, 1 or 2, as it indexes rows directly; whatIf_ is stored first because
// DrawPaceLine reads it.
void FormD::ShowWhatIf(int state) {
  whatIf_ = state;
  struct Row {
    const char16_t* caption;
    uint32_t color;
  };
  static const Row rows[] = {{u"ミスなしの場合", kNavy}, {u"前半最速ペース維持", kFirstHalfPace}, {u"後半最速ペース維持", kSecondHalfPace}};
  const Row& row = rows[state];
  Label16->setText(QString::fromUtf16(row.caption));
  Label16->adjustSize();
  Label17->setText(state == 0 ? figures_.noMiss : state == 1 ? figures_.firstHalf : figures_.secondHalf);
  SetTextColor(Label16, row.color);
  SetTextColor(Label17, row.color);
}

// The graph is rebuilt from its frame, so the previous pace line is gone; ShowWhatIf runs before
// DrawPaceLine, which draws the new case's line.
void FormD::NextWhatIf() {
  ResetGraphAndMeters();
  DrawSpeedCurves();
  ShowWhatIf((whatIf_ + 1) % 3);
  DrawPaceLine();
}

// Both timers are stopped, so no replay tick runs on a closing window, and DetailKind is set back
// to 0.
void FormD::done(int result) {
  Timer2->stop();
  Timer1->stop();
  state_.DetailKind = 0;
  QDialog::done(result);
}

}  // namespace kt
