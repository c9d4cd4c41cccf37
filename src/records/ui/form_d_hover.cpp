// The record-detail window under the pointer: speeds at a keystroke, word and unit highlights.
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/number_format.h"
#include "platform/twips.h"
#include "platform/ui/widget_colors.h"
#include "records/ui/detail_colors.h"
#include "records/ui/detail_graph_box.h"
#include "records/ui/form_d.h"

namespace kt {

using namespace detail_colors;

namespace {

// Scans the N slots in order and returns the first slot holding the very pointer o, or -1 when
// none does, so an event's watched object can be turned into its slot in a label array.
template <size_t N>
int IndexOf(const std::array<QLabel*, N>& labels, const QObject* o) {
  for (size_t i = 0; i < N; ++i) {
    if (labels[i] == o) return int(i);
  }
  return -1;
}

// An info row: the value follows its caption and the level code the value, so that neither is cut
// off whatever the font's widths.
void FlowInfoRow(const QLabel* caption, QLabel* value, QLabel* level) {
  value->adjustSize();
  value->move(caption->x() + caption->width(), value->y());
  level->adjustSize();
  // Each label is sized to its text before it is placed, so the next position uses the current
  // width; the level code stands half an average character width past the value.
  level->move(value->x() + value->width() + level->fontMetrics().averageCharWidth() / 2, level->y());
  // The box holds the whole row, with the caption's margin on its right too.
  QWidget* box = level->parentWidget();
  const int right = level->x() + level->width() + caption->x();
  // The box only ever grows here; a row shorter than the box leaves its width as it is.
  if (right > box->width()) box->resize(right, box->height());
}

}  // namespace

// Each of the 400 cells gets the colour of the word it belongs to, with the fast list tested first
// so a word in both lists shows as fast; white point marks and hover colour are wiped by this.
void FormD::PaintWordHighlights() {
  for (int p = 0; p < 400; ++p) {
    const int w = shown_.KeyWordOrdinal[size_t(p)];
    const uint32_t back = analysis_.IsFastWord(w) ? kFastWordColor : analysis_.IsSlowWord(w) ? kSlowWordColor : kButtonFace;
    SetBackColor(Label1[size_t(p)], back);
  }
}

// k is a slot of FastWords or SlowWords. A kNone slot hover-colours no cell but still repaints the
// list. A cell outside the hovered list keeps the other list's colour, goes back to its own colour
// if it had the hover colour, and goes to button face otherwise, e.g. a cell left white by a
// point.
void FormD::HoverWord(bool fast, int k) {
  const auto& list = fast ? analysis_.FastWords : analysis_.SlowWords;
  const int word = list[size_t(k)];
  const uint32_t listColor = fast ? kFastWordColor : kSlowWordColor;
  for (int p = 0; p < 400; ++p) {
    const int w = shown_.KeyWordOrdinal[size_t(p)];
    QLabel* cell = Label1[size_t(p)];
    if (word != DetailAnalysis::kNone && w == word) {
      SetBackColor(cell, kHoverColor);
    } else if (fast ? analysis_.IsFastWord(w) : analysis_.IsSlowWord(w)) {
      SetBackColor(cell, listColor);
    } else {
      // The cell's present background is read back from its palette, as the label itself is the
      // only record of what was last painted.
      const QColor now = cell->palette().color(QPalette::Window);
      if (now != ColorFromBgr(kFastWordColor) && now != ColorFromBgr(kSlowWordColor) && now != ColorFromBgr(kHoverColor))
        SetBackColor(cell, kButtonFace);
      else if (now == ColorFromBgr(kHoverColor))
        SetBackColor(cell, analysis_.IsFastWord(w) ? kFastWordColor : analysis_.IsSlowWord(w) ? kSlowWordColor : kButtonFace);
    }
  }
}

// The word colours are repainted first, so an earlier unit or point mark is gone; a kNone slot
// then leaves only those colours.
void FormD::HoverUnit(int k) {
  PaintWordHighlights();
  const int unit = analysis_.SlowUnits[size_t(k)];
  if (unit == DetailAnalysis::kNone) return;
  for (int p = 0; p < 400; ++p) {
    if (analysis_.PosUnit[size_t(p)] == unit) SetBackColor(Label1[size_t(p)], kHoverColor);
  }
}

void FormD::HideInfo() {
  Picture3->hide();
  Line10->hide();
}

void FormD::ShowPointInfo(int i) {
  // Speeds exist only from the 20th keystroke, index 19, so lower indices and anything past 399
  // change nothing.
  if (i < 19 || i > 399) return;
  SetBackColor(Label1[size_t(i)], kWhite);
  const KeystrokeSpeeds speeds = SpeedsAt(analysis_, i);
  auto level = [](QLabel* label, const QString& code, const QString& font) {
    label->setText(code);
    label->setFont(SpecFont(font, label->font().pointSizeF()));
  };
  level(Label41, speeds.instantLevel, speeds.instantFont);
  Label36->setText(FormatNumber(speeds.instant, u"#0.0") + QStringLiteral(" st"));
  level(Label42, speeds.averageLevel, speeds.averageFont);
  Label38->setText(FormatNumber(speeds.average, u"#0.0") + QStringLiteral(" st"));
  SetColors(Line10, kButtonText, shown_.MissLoss[size_t(i)] > 0 ? kCursorMissColor : kCursorColor);
  Line10->show();
  // At the last keystroke the average row shows the record's grade and Label37's figure, in the
  // grade's font at Label42's size, not bold.
  if (i == 399) {
    Label42->setText(lblGrade->text());
    QFont f = lblGrade->font();
    f.setPointSizeF(Label42->font().pointSizeF());
    f.setBold(false);
    Label42->setFont(f);
    Label38->setText(Label37->text() + QStringLiteral(" st"));
  }
  // The rows are flowed after all texts are set, so each position comes from the final widths.
  FlowInfoRow(Label39, Label36, Label41);
  FlowInfoRow(Label40, Label38, Label42);
  const double s = sizeFactor_;
  // The line's x in twips is column × 15 + 270, scaled; e.g. column 100 at size factor 1 gives
  // 1770 twips.
  Line10->move(TwipsToPixels((KeyColumn(i) * 15 + 270) * s), Line10->y());
  // The box has two places: 480 twips once the column passes 211, 3870 twips below that.
  Picture3->move(TwipsToPixels((KeyColumn(i) > 211 ? 480 : 3870) * s), Picture3->y());
  Picture3->show();
  // Raised so the box stands over the graph and labels that share its area.
  Picture3->raise();
}

void FormD::HoverCell(int i) {
  PaintWordHighlights();
  // Cells 0–18 have no speeds, the same bound ShowPointInfo keeps, so over them the box is hidden.
  if (i > 18) {
    ShowPointInfo(i);
  } else {
    HideInfo();
  }
}

// The window's 20 cells are marked white and its last keystroke, start + 19, is shown. The instant
// row is then replaced by the window's own level and speed; the top window reads Label25[1] and
// Label22[0], the worst one reads Label25[0] and Label22[1]. E.g. start 100 marks cells 100–119
// and shows keystroke 119.
void FormD::HoverSpeedWindow(bool top) {
  const int start = top ? analysis_.TopWindowStart : analysis_.WorstWindowStart;
  for (int p = start; p < start + 20 && p < 400; ++p) SetBackColor(Label1[size_t(p)], kWhite);
  ShowPointInfo(start + 19);
  QLabel* level = top ? Label25[1] : Label25[0];
  Label41->setText(level->text());
  Label41->setFont(level->font());
  Label36->setText(Label22[top ? 0 : 1]->text() + QStringLiteral(" st"));
  FlowInfoRow(Label39, Label36, Label41);
}

void FormD::HoverGraph(QPoint inGraphBox) {
  PaintWordHighlights();
  const double s = sizeFactor_;
  const double y = PixelsToTwips(inGraphBox.y());
  const int column = ColumnAtX(PixelsToTwips(inGraphBox.x()), scale_);
  // The band of the curves, from the top border to the axis.
  const bool inBand = y >= 90 * s && y <= 1560 * s;
  if (!inBand || column < 0) {
    HideInfo();
    return;
  }
  const int i = KeystrokeOfColumn(column);
  if (i < 0) return;  // a lap's gap columns leave the box as it is
  ShowPointInfo(i);
}

void FormD::LeaveGridCheck(QPoint inWindow) {
  // The grid is taken as the rectangle from the first cell's top-left to the last cell's
  // bottom-right, so a pointer in the gaps between cells still counts as inside it.
  const QRect grid(Label1[0]->geometry().topLeft(), Label1[399]->geometry().bottomRight());
  if (grid.contains(inWindow)) return;
  HideInfo();
  PaintWordHighlights();
}

bool FormD::HandleMouseMove(QObject* watched, QPoint global) {
  // Frame5 is tested before the replay check, so the box hides even while a replay runs.
  if (watched == Frame5) {
    Picture3->hide();
    return false;
  }
  // During a replay no hover paints anything, so the replay's cell colours stay as they are.
  if (ReplayRunning()) return false;
  if (watched == Picture2 || watched == Picture3 || watched == Label37 || watched == Label14 || watched == Label43 ||
      watched == Label44) {
    // Every one of these objects maps the pointer into Picture2, so the column comes out the same
    // whichever label is under it.
    HoverGraph(Picture2->mapFromGlobal(global));
  } else if (const int i = IndexOf(Label1, watched); i >= 0) {
    HoverCell(i);
  } else if (watched == lblRekidaiT || watched == Label22[0] || watched == Label23[0] || watched == Label23[1]) {
    HoverSpeedWindow(true);
  } else if (watched == lblRekidaiW || watched == Label22[1] || watched == Label23[2] || watched == Label23[3]) {
    HoverSpeedWindow(false);
  } else if (const int k = IndexOf(GW, watched); k >= 0 && k < 8) {
    HoverWord(true, k);
  } else if (const int k2 = IndexOf(BW, watched); k2 >= 0 && k2 < 8) {
    HoverWord(false, k2);
  } else if (const int u = IndexOf(lblMojinarabi, watched); u >= 0) {
    HoverUnit(u);
  } else if (watched == Frame2[0] || watched == Frame2[1] || watched == Frame3) {
    PaintWordHighlights();
  } else if (watched == Frame4) {
    HideInfo();
    PaintWordHighlights();
  } else if (watched == this) {
    LeaveGridCheck(mapFromGlobal(global));
  }
  // False is returned in every case; eventFilter decides whether the move is consumed.
  return false;
}

}  // namespace kt
