// The record-detail window's graph, meter and real-time replay, and the place among the history.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/level.h"
#include "core/mode_table.h"
#include "core/shared_state.h"
#include "platform/fonts.h"
#include "platform/number_format.h"
#include "platform/twips.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"
#include "records/detail_history_place.h"
#include "records/record_files.h"
#include "records/ui/detail_colors.h"
#include "records/ui/detail_graph_box.h"
#include "records/ui/form_d.h"
#include "run/run_clock.h"

namespace kt {

using namespace detail_colors;

namespace {

// Sets the level code and switches the label to the named font at its present point size.
void SetLevelText(QLabel* label, const QString& code, const QString& fontName) {
  label->setText(code);
  QFont f = SpecFont(fontName, label->font().pointSizeF());
  label->setFont(f);
}

}  // namespace

void FormD::ShowPanel(bool shown) {
  // The panel covers the word and romaji lists whole: they are hidden under it, not drawn beneath.
  Frame5->setVisible(shown);
  for (QGroupBox* list : {Frame2[0], Frame2[1], Frame3}) list->setVisible(!shown);
}

void FormD::ShowGraph(bool graph) {
  // Graph and meter take turns: exactly one of them is visible.
  Picture2->setVisible(graph);
  Meter->setVisible(!graph);
}

// Restores the panel and percent labels from the stored modes, then clears the graph. It sets the
// meters to their empty state: the marker is hidden at the scale's start, the level labels show
// "-" and the speeds "0", the average bar spans Line6 to Line7[0], the instant bar spans the full
// 5475 twips, and the count shows "0". It redraws only the graph's frame, so callers add the
// curves after it.
void FormD::ResetGraphAndMeters() {
  const int32_t mode = state_.DetailGraphMode();
  ShowPanel(mode == 1 || mode == 2);
  if (mode == 1 || mode == 2) Frame5->setTitle(QStringLiteral("[F1] : 表示切替"));
  ShowGraph(mode == 1);
  for (QLabel* l : {Label14, Label43, Label44}) l->setVisible(state_.DetailShowPercents() == 1);
  Picture2->Clear();
  const double s = sizeFactor_;
  Label31->hide();
  Label31->move(Line6->x(), Label31->y());
  // farthest_ goes back to the scale's start, so the marker follows the bar again from the first
  // keystroke.
  farthest_ = Line6->x();
  for (int b = 0; b < 2; ++b) {
    Label24[size_t(b)]->setText(QStringLiteral("-"));
    Label34[size_t(b)]->setText(QStringLiteral("0"));
  }
  Picture1[0]->resize(std::max(0, Line7[0]->x() - Line6->x()), Picture1[0]->height());
  Picture1[1]->resize(TwipsToPixels(5475 * s), Picture1[1]->height());
  Label30->setText(QStringLiteral("0"));
  Label35->move(TwipsToPixels(7800 * s), Label35->y());
  Label33->clear();
  std::vector<GraphDot> dots;
  AppendFrameDots(analysis_, scale_, dots);
  Picture2->AddDots(dots);
}

// Adds the curves over whatever the graph already holds; nothing is cleared.
void FormD::DrawSpeedCurves() {
  std::vector<GraphDot> dots;
  AppendCurveDots(analysis_, scale_, dots);
  Picture2->AddDots(dots);
}

void FormD::DrawPaceLine() {
  // Case 0, no misses, has no line; case 1 draws from FirstHalfPoint and case 2 from
  // SecondHalfPoint, each in its own colour.
  if (whatIf_ == 0) return;
  std::vector<GraphDot> dots;
  AppendPaceLine(analysis_, scale_, whatIf_ == 1 ? analysis_.FirstHalfPoint : analysis_.SecondHalfPoint,
                 whatIf_ == 1 ? kFirstHalfPace : kSecondHalfPace, dots);
  Picture2->AddDots(dots);
}

void FormD::RestoreGrid() {
  // Puts back each cell's stored colours, undoing the replay's and the hover's painting.
  for (int p = 0; p < 400; ++p) SetColors(Label1[size_t(p)], savedFore_[size_t(p)], savedBack_[size_t(p)]);
}

// Starting a replay resets the meters and paints every cell in the mode colour on button face, to
// be revealed keystroke by keystroke. It zeroes the counters, takes the start time and hides the
// info box. Stopping one restores the grid, laps, time and full curves.
void FormD::ToggleReplay() {
  if (!ReplayRunning()) {
    Timer1->start();
    Timer2->start();
    ResetGraphAndMeters();
    for (QLabel* cell : Label1) SetColors(cell, modeColor_, kButtonFace);
    replayNext_ = 0;
    graphColumn_ = 0;
    replayStart_ = ticks_->Now();
    // This caption is what ReplayRunning reads, so from here on the other handlers treat the
    // replay as running.
    Command2->setText(QStringLiteral("ｷｬﾝｾﾙ"));
    for (QLabel* lap : lblLap) lap->clear();
    Line10->hide();
    Picture3->hide();
    return;
  }
  Timer2->stop();
  RestoreGrid();
  for (int k = 0; k < 8; ++k) lblLap[size_t(k)]->setText(FormatNumber(shown_.Lap[size_t(k)], u"##0.000"));
  Label37->setText(Label32->text());
  Command2->setText(QStringLiteral("Replay"));
  Timer1->stop();
  lblTime->setText(FormatNumber(shown_.Time, u"##0.000"));
  ResetGraphAndMeters();
  DrawSpeedCurves();
  DrawPaceLine();
}

void FormD::Timer1Tick() {
  // Elapsed milliseconds / 1000; e.g. 12345 ms shows 12.345.
  lblTime->setText(FormatNumber(double(ticks_->Now() - replayStart_) / 1000, u"#0.000"));
}

void FormD::RevealKeystroke(int i, int64_t elapsed) {
  const double s = sizeFactor_;
  if (i >= 19) {
    const KeystrokeSpeeds speeds = SpeedsAt(analysis_, i);
    const double full = 5475 * s;
    SetLevelText(Label24[0], speeds.averageLevel, speeds.averageFont);
    // Bar width = SpeedShare(speed) × 5475 twips × size factor, never below 0.
    Picture1[0]->resize(std::max(0, TwipsToPixels(analysis_.SpeedShare(speeds.average) * full)), Picture1[0]->height());
    Label34[0]->setText(FormatNumber(speeds.average, u"#0.0"));
    Label37->setText(Label34[0]->text());
    SetLevelText(Label24[1], speeds.instantLevel, speeds.instantFont);
    Picture1[1]->resize(std::max(0, TwipsToPixels(analysis_.SpeedShare(speeds.instant) * full)), Picture1[1]->height());
    Label34[1]->setText(FormatNumber(speeds.instant, u"#0.0"));
    Label33->clear();
    Label35->move(TwipsToPixels(7800 * s), Label35->y());
    if (i < 399) {
      std::vector<GraphDot> dots;
      // No dots are added at the last keystroke, 399.
      AppendKeystrokeDots(analysis_, scale_, i, dots, true);
      Picture2->AddDots(dots);
    }
    // The marker keeps the farthest point the average bar reached, with its level there.
    const int barEnd = Picture1[0]->x() + Picture1[0]->width();
    if (barEnd > farthest_) {
      farthest_ = barEnd;
      Label31->setText(Label24[0]->text());
      Label31->setFont(Label24[0]->font());
      // A level that would run over the scale's right end stands just past it.
      const int textWidth = Label31->fontMetrics().horizontalAdvance(Label31->text());
      const int pastEnd = Line5->x() + Line5->width() + 1;
      // E.g. when the text would reach Line5's left edge, the marker stands at the bar's end or
      // one pixel past Line5's right end, whichever lies farther right.
      Label31->move(barEnd + textWidth >= Line5->x() ? std::max(barEnd, pastEnd) : barEnd, Label31->y());
      Label31->show();
    }
  } else {
    // "Ready" blinks in the first half of each second until the first full window.
    const bool secondHalf = (elapsed % 1000) > 500;
    // E.g. at 1200 ms the remainder 200 shows "Ready", and at 1700 ms it is blank, while Label35
    // moves between 5925 and 7800 twips.
    Label33->setText(secondHalf ? QString() : QStringLiteral("Ready"));
    Label33->adjustSize();
    Label35->move(TwipsToPixels((secondHalf ? 7800 : 5925) * s), Label35->y());
  }
  // A cell whose stored text colour is red stays red; the others turn white.
  SetColors(Label1[size_t(i)], savedFore_[size_t(i)] == kRed ? kRed : kWhite, kButtonFace);
  if (i >= 49) {
    // Lap k appears once keystroke 49 + 50k is revealed; e.g. i = 149 gives (149 − 49) / 50 = 2,
    // and later keystrokes stay capped at lap 7.
    const int k = std::min(7, (i - 49) / 50);
    lblLap[size_t(k)]->setText(FormatNumber(shown_.Lap[size_t(k)], u"##0.000"));
  }
  graphColumn_ = NextColumn(graphColumn_);
}

void FormD::Timer2Tick() {
  // Every keystroke whose time has passed is revealed, the tick read again for each: a late timer
  // catches up at once.
  for (int i = replayNext_; i < 400; ++i) {
    const int64_t elapsed = ticks_->Now() - replayStart_;
    Label30->setText(QString::number(i));
    if (analysis_.CumMs[size_t(i)] >= elapsed) {
      replayNext_ = i;
      return;
    }
    RevealKeystroke(i, elapsed);
    replayNext_ = i + 1;
  }
  // Once all 400 are revealed, the clock is read again: the replay ends only after the last
  // keystroke's time has passed, or else at a later tick.
  if (analysis_.CumMs[399] >= ticks_->Now() - replayStart_) return;
  FinishReplay();
}

// Shows the record's final figures: count 400, the average and level of the whole run, the bar
// back at its full length and the recorded time. The caption goes back to "Replay", which ends the
// replay state, and the pace line is added over the dots drawn during the replay.
void FormD::FinishReplay() {
  Timer2->stop();
  Timer1->stop();
  Label30->setText(QStringLiteral("400"));
  Label34[0]->setText(Label32->text());
  Label37->setText(Label32->text());
  Label24[0]->setText(lblGrade->text());
  Picture1[0]->resize(std::max(0, Line7[0]->x() - Line6->x()), Picture1[0]->height());
  lblTime->setText(FormatNumber(shown_.Time, u"##0.000"));
  Command2->setText(QStringLiteral("Replay"));
  RestoreGrid();
  DrawPaceLine();
}

void FormD::RankInHistory() {
  // It runs only while the place still reads "- 位", so after a success or an overflow the key does
  // nothing more.
  if (ReplayRunning() || lblJun->text() != u"- 位") return;
  Command1->setEnabled(false);
  Command2->setEnabled(false);
  SetTextColor(lblJun, kRed);
  lblJun->setText(QStringLiteral("Wait.."));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Paints "Wait.." and the disabled buttons before the blocking count, without letting clicks or
  // keys through meanwhile.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  const PracticeMode* mode = FindMode(state_.ModeIndex);
  const HistoryPlace place = PlaceAmongHistory(HistoryFolderPath(state_.ProgramFolder),
                                               mode ? mode->ModeShortName : QString(), shown_.Time);
  const double s = sizeFactor_;
  // Moves the place and grade labels to give the wider text room; used for an overflow and for
  // places from 1001 on.
  auto roomForFourDigits = [&] {
    lblJun->move(TwipsToPixels(120 * s), TwipsToPixels(585 * s));
    lblGrade->move(TwipsToPixels(1470 * s), TwipsToPixels(300 * s));
  };
  if (!place.unreadable.isEmpty()) {
    // No place is counted without the runs that could not be read; the key works again once they can.
    lblJun->setText(QStringLiteral("- 位"));
  } else if (place.overflow) {
    roomForFourDigits();
    lblJun->setText(QStringLiteral("OverFlow"));
    lblJun->setToolTip(QStringLiteral("順位取得不可"));
  } else {
    lblJun->setText(QString::number(place.place) + QStringLiteral(" 位"));
    lblJun->setToolTip(QStringLiteral("打切り ") + QString::number(place.runs) + QStringLiteral(" 回"));
    if (place.place >= 1001) roomForFourDigits();
  }
  SetTextColor(lblJun, kNavy);
  Command1->setEnabled(true);
  Command2->setEnabled(true);
  QApplication::restoreOverrideCursor();
  Command1->setFocus();
  // The message comes after the cursor and buttons are restored, so the window is usable behind
  // it.
  if (!place.unreadable.isEmpty()) ShowMessage(this, place.unreadable);
}

}  // namespace kt
