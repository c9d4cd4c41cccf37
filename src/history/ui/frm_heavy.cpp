/*
 * Compares one record with the mode's history in a fixed-size dialog. The constructor lays out the
 * grid and shows table_ as opened from the record alone. Load starts a HeavyScanJob on the history
 * folder: its ShapeFilled signals colour the progress boxes, and its Finished signal passes the
 * scanned lists to LoadHeavyResults before the table is shown again. The wait cursor and the
 * disabled buttons last from Load until OnScanned, and done cancels a job still running. After the
 * load, the number keys switch the record column through ShowRecordColumn.
 */
#include "history/ui/frm_heavy.h"

#include <algorithm>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/shared_state.h"
#include "history/heavy_scan_job.h"
#include "layouts/heavy_window_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/wall_clock.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/whole_text.h"
#include "records/record_files.h"
#include "run/run_colors.h"

namespace kt {
using run_colors::kButtonFace;
using system_colors::kWindowText;
namespace {

constexpr uint32_t kShadow = 0x80000015;  // the 3-D dark shadow: the reference rows
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kFilled = 0xC00000;

// A threshold tint replaces the cell's colour; Normal keeps the colour the caller passes.
uint32_t TintColor(HeavyTint tint, uint32_t normal) {
  switch (tint) {
    case HeavyTint::Red: return kRed;
    case HeavyTint::Blue: return kBlue;
    case HeavyTint::Normal: break;
  }
  return normal;
}

// The colour a cell of the row has when no threshold colours it.
uint32_t RowColor(int row) { return row >= 9 ? kShadow : kWindowText; }

// A value cell's figure takes its colour from the Text role; its border is drawn apart, in black.
void SetFigureColor(QLabel* label, uint32_t color) {
  // Returns early when the colour is already set, so the repeated ShowTable calls do not reset the
  // palette.
  const QColor c = ColorFromBgr(color);
  QPalette pal = label->palette();
  if (pal.color(QPalette::Text) == c) return;
  pal.setColor(QPalette::Text, c);
  label->setPalette(pal);
}

// Skips slots never created: lblPA and lblJunA exist only for laps 1 to 8, and lblJunC only for
// rows 0 to 8.
void Show(QLabel* label, const HeavyCell& cell, uint32_t normal) {
  if (!label) return;
  label->setText(cell.text);
  SetFigureColor(label, TintColor(cell.tint, normal));
}

}  // namespace

// The fixed size is whatever the applied layout gives. The table is opened from the record and
// shown before any history is read.
frmHeavy::frmHeavy(SharedState& state, HeavyRecord record, QStringList dayFiles, const WallClock& clock, QWidget* parent)
    : QDialog(parent), state_(state), clock_(clock), record_(std::move(record)), dayFiles_(std::move(dayFiles)) {
  setObjectName(QStringLiteral("frmHeavy"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(record_.caption + QStringLiteral(" 補足データ"));
  BuildControls();
  ApplyLayout(this, LayoutForSize(HeavyWindowLayout(), 4, {}), WindowFrame{});
  setFixedSize(size());
  table_ = OpenHeavyTable(record_);
  ShowTable();
}

// Destroys the job before the controls it signals into, then restores the cursor if Load set it
// and OnScanned never ran.
frmHeavy::~frmHeavy() {
  job_.reset();
  StopWaiting();
}

void frmHeavy::BuildControls() {
  setFont(SpecFont(kPGothicFont.toString(), 9));
  const QFont own = font();
  const QFont gothic = SpecFont(kGothicFont.toString(), 9);
  Picture1 = new QWidget(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setStyleSheet(QStringLiteral("QLabel[cell=\"true\"] { border: 1px solid black; }"));

  const char16_t* headers[] = {u"行", u"Time", u"Lv", u"Speed", u"％(a)", u"順(a)", u"％(b)", u"順(b)", u"Best Record", u"Speed", u"順"};
  for (int i = 0; i < 11; ++i)
    Label1[size_t(i)] = MakeLabel(Picture1, Indexed("Label1", i), i == 8 ? gothic : own, QString::fromUtf16(headers[i]));
  Label1[8]->setToolTip(QStringLiteral("Press Number"));

  const char16_t* rowNames[] = {u"全", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"参", u"参", u"", u""};
  // Rows 0 to 10 name the whole run, laps 1 to 8 and the two reference rows. Rows 11 and 12 start
  // empty and take the without-slowest texts in ShowTable.
  for (int i = 0; i < 13; ++i) {
    lblLap[size_t(i)] = MakeLabel(Picture1, Indexed("lblLap", i), own, QString::fromUtf16(rowNames[i]));
    lblLap[size_t(i)]->setAlignment(i >= 11 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    SetTextColor(lblLap[size_t(i)], i >= 9 ? kShadow : kWindowText);
  }

  // A value cell: bordered, in the window's background, right-aligned unless said otherwise.
  const auto cell = [&](const char* name, int index, bool fixed, Qt::Alignment align = Qt::AlignRight) {
    QLabel* l = MakeLabel(Picture1, Indexed(name, index), fixed ? gothic : own, QString(), true);
    l->setProperty("cell", true);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setIndent(1);  // the figures need the whole narrow cell
    // The figure draws in the Text role, which SetFigureColor sets, so the threshold colours show.
    l->setForegroundRole(QPalette::Text);
    SetColors(l, kWindowText, kButtonFace);
    SetFigureColor(l, RowColor(index));
    return l;
  };
  // Every column has rows 0 to 10, except that lblJunC stops at 8 and lblPA, lblJunA and
  // lblRekidai exist only for laps 1 to 8; the other slots stay null.
  for (int r = 0; r <= 10; ++r) {
    const auto R = size_t(r);
    lblTime[R] = cell("lblTime", r, false);
    lblLv[R] = cell("lblLv", r, true, Qt::AlignHCenter);
    lblSpeed[R] = cell("lblSpeed", r, false);
    lblTimeB[R] = cell("lblTimeB", r, false);
    lblLvB[R] = cell("lblLvB", r, true, Qt::AlignHCenter);
    lblSpeedB[R] = cell("lblSpeedB", r, false);
    const bool lapRow = r >= 1 && r <= 8;
    if (r <= 8) lblJunC[R] = cell("lblJunC", r, true);
    if (lapRow) {
      lblPA[R] = cell("lblPA", r, true);
      lblJunA[R] = cell("lblJunA", r, true);
      // The "+" mark stays hidden until ShowTable finds the row's rekidaiShown set.
      lblRekidai[R] = MakeLabel(Picture1, Indexed("lblRekidai", r), own, QStringLiteral("+"));
      lblRekidai[R]->setAlignment(Qt::AlignCenter);
      lblRekidai[R]->hide();
    }
    lblPB[R] = cell("lblPB", r, true);
    lblJunB[R] = cell("lblJunB", r, true);
  }
  // The best run of all is red in the whole-run row.
  for (QLabel* l : {lblTimeB[0], lblLvB[0], lblSpeedB[0], lblJunC[0]}) SetFigureColor(l, kRed);
  Line1 = MakeBar(Picture1, QStringLiteral("Line1"), 0x000000);

  Command1 = new QPushButton(QStringLiteral("データ取得"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  connect(Command1, &QPushButton::clicked, this, &frmHeavy::Load);
  // Twenty-one progress boxes, indexed like table_.shapes; FillShape colours them as the scan
  // reports.
  for (int i = 0; i <= 20; ++i) {
    Shape1[size_t(i)] = MakeBar(this, Indexed("Shape1", i), kButtonFace);
    Shape1[size_t(i)]->setFrameShape(QFrame::Box);
  }
  Label2 = MakeLabel(this, QStringLiteral("Label2"), own, QStringLiteral("打切り"));
  lblNo = MakeLabel(this, QStringLiteral("lblNo"), own, QString(), true);
  lblNo->setFrameShape(QFrame::Box);
  lblNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetColors(lblNo, kWindowText, kButtonFace);
  Label3 = MakeLabel(this, QStringLiteral("Label3"), own, QStringLiteral("回"));
  Command2 = new QPushButton(QStringLiteral("閉じる"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
  // No default button, but Enter presses the focused one.
  for (QPushButton* b : {Command1, Command2}) b->setAutoDefault(true);
}

void frmHeavy::ShowTable() {
  const HeavyTable& t = table_;
  for (int r = 0; r <= 10; ++r) {
    const auto R = size_t(r);
    lblTime[R]->setText(t.lblTime[R]);
    lblLv[R]->setText(t.lblLv[R]);
    lblSpeed[R]->setText(t.lblSpeed[R]);
    // The best-record columns are red in the whole-run row and take the row colour elsewhere;
    // lblPA and lblJunA fall back to the plain text colour.
    const uint32_t best = r == 0 ? kRed : RowColor(r);
    Show(lblTimeB[R], t.lblTimeB[R], best);
    Show(lblLvB[R], t.lblLvB[R], best);
    Show(lblSpeedB[R], t.lblSpeedB[R], best);
    if (r <= 8) {
      Show(lblJunC[R], t.lblJunC[R], best);
      // With junCLeft, the lap rows align left while the whole-run row stays right-aligned.
      lblJunC[R]->setAlignment((t.junCLeft && r >= 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    Show(lblPB[R], t.lblPB[R], RowColor(r));
    Show(lblJunB[R], t.lblJunB[R], RowColor(r));
    if (r >= 1 && r <= 8) {
      Show(lblPA[R], t.lblPA[R], kWindowText);
      Show(lblJunA[R], t.lblJunA[R], kWindowText);
      lblRekidai[R]->setText(t.lblRekidai[R].isEmpty() ? QStringLiteral("+") : t.lblRekidai[R]);
      lblRekidai[R]->setVisible(t.rekidaiShown[R]);
    }
  }
  lblLap[11]->setText(t.withoutSlowest);
  lblLap[12]->setText(t.withoutTwoSlowest);
  lblNo->setText(t.RunsText());
  Label1[8]->setText(t.header);
  for (size_t i = 0; i < t.shapes.size(); ++i) SetBackColor(Shape1[i], t.shapes[i] ? kFilled : kButtonFace);
  // The stand-in font runs wider than the designed one: a total over 100 s or a speed over 1000 a
  // minute grows its cell left into the gap before it, so that no leading digit is cut.
  const int beforeTime = lblLap[1]->geometry().right() + 2;
  const int beforeTimeB = std::max(lblJunB[1]->geometry().right(), lblLap[10]->geometry().right()) + 2;
  for (size_t r = 0; r <= 10; ++r) {
    Fit(lblTime[r], {.left = beforeTime});
    Fit(lblSpeed[r], {.left = lblLv[r]->geometry().right() + 2});
    Fit(lblTimeB[r], {.left = beforeTimeB});
    Fit(lblSpeedB[r], {.left = lblLvB[r]->geometry().right() + 2});
  }
}

// False before Load and false again once the job stops running, even though job_ is kept.
bool frmHeavy::Loading() const { return job_ && job_->Running(); }

void frmHeavy::Load() {
  // A second press, or a press after results are loaded, does nothing; job_ is never cleared, so
  // each dialog runs one scan at most.
  if (job_ || table_.Loaded()) return;
  Command1->setEnabled(false);
  Command2->setEnabled(false);
  // The cursor pushed here is popped exactly once through StopWaiting; waitCursor_ keeps done and
  // the destructor from popping it twice.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  waitCursor_ = true;
  job_ = std::make_unique<HeavyScanJob>(
      HeavyScanRequest{HistoryFolderPath(state_.ProgramFolder), state_.ModeIndex, dayFiles_, clock_.now().date()});
  // Both connections are made before Start, so no early signal is missed.
  connect(job_.get(), &HeavyScanJob::ShapeFilled, this, &frmHeavy::FillShape);
  connect(job_.get(), &HeavyScanJob::Finished, this, &frmHeavy::OnScanned);
  job_->Start();
}

// Marks the box in table_ as well, so a later ShowTable keeps it filled.
void frmHeavy::FillShape(int shape) {
  if (shape < 0 || shape >= kHeavyProgressShapes) return;
  table_.shapes[size_t(shape)] = true;
  SetBackColor(Shape1[size_t(shape)], kFilled);
}

void frmHeavy::OnScanned() {
  const std::optional<HeavyScanResult>& result = job_->Result();
  // With no result, lists_ keeps its prior contents and LoadHeavyResults gets cacheRead false.
  // Command1 stays disabled either way.
  if (result) lists_ = result->lists;
  LoadHeavyResults(table_, record_, lists_, result && result->cacheRead);
  ShowTable();
  StopWaiting();
  Command2->setEnabled(true);
  Command2->setFocus();
  if (result) ShowUnreadable(this, result->unreadable);
  emit Loaded();
}

void frmHeavy::StopWaiting() {
  if (!waitCursor_) return;
  waitCursor_ = false;
  QApplication::restoreOverrideCursor();
}

void frmHeavy::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // Before the load every number key is ignored.
    if (!table_.Loaded()) return;
    // Keys 0 to 9 pass the column index 0 to 9; key 3, for example, gives 3.
    ShowRecordColumn(table_, record_, lists_, key - Qt::Key_0);
    ShowTable();
    return;
  }
  // Esc closes, also while the history is read (the reading stops).
  if (key == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Every way of closing passes through here; Command2 is disabled during the load, but Esc and the
// title-bar close still reach it.
void frmHeavy::done(int result) {
  // Closed while the history is read: the scan stops at its next file and writes no cache.
  if (job_) job_->Cancel();
  StopWaiting();
  QDialog::done(result);
}

// Runs the dialog modally on the stack with a system clock, centred over the detail window's
// frame: a 600-wide frame at x 100 and a 400-wide dialog give x = 100 + 100 = 200.
void ShowFrmHeavy(QWidget& detail, SharedState& state, const HeavyRecord& record, QStringList dayFiles) {
  const SystemClock clock;
  frmHeavy window(state, record, std::move(dayFiles), clock, &detail);
  const QRect d = detail.frameGeometry();
  window.move(d.left() + (d.width() - window.width()) / 2, d.top() + (d.height() - window.height()) / 2);
  window.exec();
}

}  // namespace kt
