#include "history/ui/frm_reference.h"

#include <QFontMetrics>
#include <algorithm>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/shared_state.h"
#include "layouts/reference_chart_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/drop_space.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/whole_text.h"

namespace kt {
namespace {

using namespace system_colors;

constexpr uint32_t kGrey = 0x808080;

// The header names by Label90 index; the row names come from the chart.
constexpr std::pair<int, const char*> kHeaders[] = {{16, "Item"}, {8, "Time"},     {9, "Speed"}, {14, "Lv"},
                                                    {12, "Ms"},   {10, "Convert"}, {13, "Adjust"}};

}  // namespace

frmReference::frmReference(SharedState& state, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      state_(state),
      main_(mainWindow) {
  setObjectName(QStringLiteral("frmReference"));
  setWindowTitle(QStringLiteral("Reference"));
  setModal(true);
  setAutoFillBackground(true);
  SetColors(this, kButtonText, kButtonFace);
  setFont(SpecFont(kPGothicFont.toString(), 9));
  BuildControls();
}

void frmReference::BuildControls() {
  // OK first, so that it has the focus when the window opens.
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  DropSpaceOn(Command1);  // Space typed on after a run must not close the chart
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  Picture2 = new QFrame(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setFrameShape(QFrame::Panel);
  Picture2->setFrameShadow(QFrame::Sunken);
  Picture2->setAutoFillBackground(true);
  SetColors(Picture2, kWindowText, kWindowBack);

  const QFont gothic = SpecFont(kGothicFont.toString(), 9);
  for (int i = 0; i < 17; ++i) {
    QLabel* l = MakeLabel(Picture2, QStringLiteral("Label90_%1").arg(i), gothic);
    l->setTextFormat(Qt::PlainText);
    Label90[size_t(i)] = l;
  }
  for (const auto& [index, text] : kHeaders) Label90[size_t(index)]->setText(QLatin1String(text));

  const std::pair<std::array<QLabel*, 10>*, Qt::Alignment> columns[] = {
      {&Label91, Qt::AlignRight}, {&Label92, Qt::AlignRight},   {&Label93, Qt::AlignHCenter},
      {&Label95, Qt::AlignRight}, {&Label94, Qt::AlignRight}, {&Label96, Qt::AlignRight}};
  const char* names[] = {"Label91", "Label92", "Label93", "Label95", "Label94", "Label96"};
  for (size_t c = 0; c < std::size(columns); ++c) {
    for (int r = 0; r < 10; ++r) {
      QLabel* l = MakeLabel(Picture2, QStringLiteral("%1_%2").arg(QLatin1String(names[c])).arg(r), gothic);
      l->setTextFormat(Qt::PlainText);
      l->setAlignment(columns[c].second | Qt::AlignTop);
      (*columns[c].first)[size_t(r)] = l;
    }
  }
  // The No Miss row's misses are 0 by design.
  Label95[kRefNoMiss]->setText(QStringLiteral("0"));

  Line2 = MakeBar(Picture2, QStringLiteral("Line2"), kWindowText);
  Line3 = MakeBar(Picture2, QStringLiteral("Line3"), kWindowText);
  Line4 = MakeBar(Picture2, QStringLiteral("Line4"), kWindowText);

  Label1 = MakeLabel(this, QStringLiteral("Label1"), gothic);
  Label1->setTextFormat(Qt::PlainText);
}

std::array<QLabel*, kRefColumnCount> frmReference::RowCells(int row) const {
  const size_t r = size_t(row);
  return {Label91[r], Label92[r], Label93[r], Label95[r], Label94[r], Label96[r]};
}

void frmReference::ApplySizeLayout() {
  const int size = ShownDisplaySize(state_.DisplaySize());
  ApplyLayout(this, LayoutForSize(ReferenceChartLayout(), size, LayoutContext{}), WindowFrame{});
  // The names fit their text at the size's font.
  for (QLabel* l : Label90) l->adjustSize();
  Label1->adjustSize();
}

bool frmReference::Load() {
  // Every row stands on both files: without one of them there is no chart to show.
  const RecordFileRead read = LoadReferenceChart(chart_, state_.ProgramFolder, state_.ModeIndex);
  if (!read.message.isEmpty()) ShowMessage(main_ ? main_ : this, read.message);
  if (!read.readable) return false;
  ApplySizeLayout();
  if (main_) {
    CentreFrameOn(this, main_->frameGeometry(), main_->size());
  }
  Fill();
  Command1->setFocus();
  return true;
}

void frmReference::Fill() {
  setWindowTitle(chart_.caption);
  for (int r = 0; r < kReferenceRowCount; ++r) {
    const ReferenceRow& row = chart_.rows[size_t(r)];
    QLabel* name = Label90[size_t(kReferenceRowCaption[size_t(r)])];
    name->setText(row.item);
    name->adjustSize();
    const std::array<QLabel*, kRefColumnCount> cells = RowCells(r);
    QLabel* previous = nullptr;
    for (int c = 0; c < kRefColumnCount; ++c) {
      QLabel* cell = cells[size_t(c)];
      cell->setVisible(row.shown[size_t(c)]);
      if (!row.shown[size_t(c)]) continue;
      cell->setText(row.cells[size_t(c)]);
      QFont font = c == kRefLevel ? SpecFont(row.levelFont, cell->font().pointSizeF()) : cell->font();
      font.setUnderline(c == kRefConvert && row.underlined);
      cell->setFont(font);
      SetTextColor(cell, row.grey && (c == kRefConvert || c == kRefAdjust) ? kGrey : kWindowText);
      // The stand-in fonts run wider and put the underline lower than the designed ones: a figure
      // takes the room to its left up to the cell before it, and a cell is as tall as its text.
      const QFontMetrics metrics(font);
      const int needed = metrics.ascent() + metrics.underlinePos() + metrics.lineWidth() + 1;
      if (cell->height() < needed) cell->resize(cell->width(), needed);
      if (c == kRefColumnCount - 1) {
        // The last column takes the room to its right first, before its neighbour's.
        const QRect g = cell->geometry();
        cell->setGeometry(g.adjusted(0, 0, std::clamp(LabelTextRoom(cell) - g.width(), 0, Picture2->width() - 2 - g.right()), 0));
      }
      if (c != kRefLevel) Fit(cell, {.left = previous ? previous->geometry().right() + 2 : 1});
      previous = cell;
    }
  }
  // The rules reach as far as the widest adjustment figure, which runs past their designed end.
  int right = Line2->geometry().right();
  for (QLabel* cell : Label96)
    if (!cell->isHidden()) right = std::max(right, cell->geometry().right());
  for (QFrame* rule : {Line2, Line3, Line4}) rule->resize(right + 1 - rule->x(), rule->height());
  Label1->setText(chart_.explanation);
  Label1->setToolTip(chart_.explanationTip.toHtmlEscaped());
  Label1->adjustSize();
}

void frmReference::keyPressEvent(QKeyEvent* event) {
  // Only OK closes the window.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

std::unique_ptr<QDialog> LoadFrmReference(QWidget* mainWindow, SharedState& state) {
  auto window = std::make_unique<frmReference>(state, mainWindow);
  if (!window->Load()) return nullptr;
  return window;
}

}  // namespace kt
