/*
 * Builds and runs the top-15 ranking window for the current mode. The constructor creates every
 * control in code, and Load must follow before the window is shown: it lays the controls out for
 * the display size, reads the mode's time log into rows_ and list_, fills the fifteen rows, the
 * ten-best list, the possible figure and the points, and starts the new-record blink when the run
 * placed. F1–F3 and their buttons switch between times and speeds, cycle the ten-best list and
 * toggle its levels, all redrawing from rows_ and list_. OK opens the detail window after a run,
 * unless that is turned off; ShowFormT loads the window and runs it modally.
 */
#include "records/ui/form_t.h"

#include <algorithm>

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/mode_table.h"
#include "core/shared_state.h"
#include "layouts/top15_window_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/ui/whole_text.h"
#include "platform/twips.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"
#include "platform/record_io.h"
#include "records/record_files.h"
#include "records/ui/detail_window_open.h"

namespace kt {
namespace {

// A date with its backspace mark runs past its box in the stand-in fonts, which are wider than the
// designed ones: it then starts as far left as the box allows and, if that is not enough, takes a
// smaller size of its font, so that the whole date stays readable.
void FitDateInItsBox(QLabel* date) {
  // The right limit sits 2 pixels inside the box's width; a date that fits at its present x is
  // left untouched.
  const int right = date->parentWidget()->width() - 2;
  QFont font = date->font();
  int wanted = QFontMetrics(font).horizontalAdvance(date->text());
  if (date->x() + wanted <= right) return;
  // The size goes down in steps of 0.25 pt until the date fits or 6 pt is reached.
  while (wanted > right && font.pointSizeF() > 6) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    wanted = QFontMetrics(font).horizontalAdvance(date->text());
  }
  date->setFont(font);
  // The date is then set against the right limit; e.g. a box 100 wide gives a right limit of 98,
  // and a date 90 wide starts at 8 and takes 91 pixels. The left edge never goes below 1.
  const int left = std::max(1, right - wanted);
  date->setGeometry(left, date->y(), right - left + 1, date->height());
}

// A figure of a row stays inside its column's box (a lap of 10 s or more, a damaged file's time or
// misses); one too wide for it even narrowed shows the dash.
void FitInItsBox(QLabel* cell) { Fit(cell, {cell->x(), cell->x() + cell->width()}); }

constexpr uint32_t kWindowBack = 0x80000005;
constexpr uint32_t kWindowText = 0x80000008;
constexpr uint32_t kButtonFace = 0x8000000F;
constexpr uint32_t kButtonText = 0x80000012;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kNavy = 0x800000;
constexpr uint32_t kMaroon = 0x000080;
constexpr uint32_t kPossibleColor = 0x400040;
constexpr uint32_t kPointsColor = 0x400000;

// A plain bordered frame filled with the window background; the column's labels are its children,
// so their positions count from the box.
QFrame* MakeBox(QWidget* parent, const QString& name) {
  auto* box = new QFrame(parent);
  box->setObjectName(name);
  box->setFrameShape(QFrame::Box);
  box->setFrameShadow(QFrame::Plain);
  box->setAutoFillBackground(true);
  SetColors(box, kWindowText, kWindowBack);
  return box;
}

// A boxed, filled label at 15.75 pt; Load gives its background the mode colour.
QLabel* MakeBand(QWidget* parent, const QString& name) {
  auto* band = MakeLabel(parent, name, QString(), kPGothicFont, 15.75, Qt::AlignLeft | Qt::AlignTop);
  band->setFrameShape(QFrame::Box);
  band->setAutoFillBackground(true);
  return band;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption = QString()) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // No button becomes default by taking the focus; only Command1 is made the default.
  button->setAutoDefault(false);
  return button;
}

// Keeps the label's size and bold, changing only the family and the underline, and sets the font
// only when it differs.
void SetFontName(QLabel* label, const QString& fontName, bool underline = false) {
  QFont f = SpecFont(fontName, label->font().pointSizeF(), label->font().bold());
  f.setUnderline(underline);
  if (f != label->font()) label->setFont(f);
}

// A row's Top counts from inside its column box's border, as in a picture box: the first row
// stands clear of the box's top line.
int RowCellY(const QLabel* cell, int topTwips) {
  const auto* box = qobject_cast<const QFrame*>(cell->parentWidget());
  // A parent that is not a QFrame adds no offset.
  return TwipsToPixels(topTwips) + (box ? box->frameWidth() : 0);
}

void MoveTop(QLabel* label, int topTwips) {
  const int y = RowCellY(label, topTwips);
  if (label->y() != y) label->move(label->x(), y);
}

}  // namespace

// A modal dialog with only a title and a close button; the controls exist once this returns, but
// they hold no data until Load runs.
FormT::FormT(SharedState& state, QWidget* parent, FormDHooks detailHooks)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      detailHooks_(std::move(detailHooks)) {
  setObjectName(QStringLiteral("FormT"));
  setWindowTitle(QStringLiteral("カナトビ"));
  setModal(true);
  setAutoFillBackground(true);
  SetColors(this, kButtonText, kButtonFace);
  BuildControls();
}

FormT::~FormT() = default;

void FormT::BuildControls() {
  const QStringView p = kPGothicFont;
  // The OK button first, so that it has the focus when the window opens.
  Command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
  Command1->setFont(SpecFont(p.toString(), 9));
  // Enter clicks OK.
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &FormT::OkClicked);

  // The title block.
  Label3 = MakeLabel(this, QStringLiteral("Label3"), QString(), p, 9, Qt::AlignLeft | Qt::AlignTop);
  Label3->setAutoFillBackground(true);
  Label1[0] = MakeBand(this, QStringLiteral("Label1_0"));
  Label4[0] = MakeLabel(this, QStringLiteral("Label4_0"), QStringLiteral("TOP 15  RANKING"), p, 14.25, Qt::AlignLeft | Qt::AlignVCenter, true);
  Label5[0] = MakeLabel(this, QStringLiteral("Label5_0"), QString(), p, 11.25, Qt::AlignLeft | Qt::AlignVCenter);
  Label13 = MakeLabel(this, QStringLiteral("Label13"), QStringLiteral("[F1]"), p, 9, Qt::AlignLeft | Qt::AlignTop);
  Command2 = MakeButton(this, QStringLiteral("Command2"));

  // The fourteen headers follow RowCells' order: rank, name, time, level, eight laps, misses and
  // date.
  const char16_t* headers[] = {u"Rk", u"Name etc.", u"Time", u"Lv", u"1", u"2", u"3", u"4",
                               u"5",  u"6",         u"7",    u"8",  u"Ms", u"Date"};
  for (int n = 0; n < 14; ++n)
    Label6[size_t(n)] = MakeLabel(this, Indexed("Label6", n), QString::fromUtf16(headers[n]), p, 9, Qt::AlignLeft | Qt::AlignTop);

  // The column band; the lap boxes overlap by their border, so each is raised over the last.
  QFrame* rankBox = MakeBox(this, QStringLiteral("Picture2"));
  QFrame* nameBox = MakeBox(this, QStringLiteral("Display1"));
  QFrame* timeBox = MakeBox(this, QStringLiteral("Display2"));
  QFrame* levelBox = MakeBox(this, QStringLiteral("GradeTable"));
  std::array<QFrame*, 8> lapBoxes{};
  // Created in order: a later sibling stacks over an earlier one, so each lap box lies over the
  // border of the one before.
  for (int k = 0; k < 8; ++k) lapBoxes[size_t(k)] = MakeBox(this, Indexed("Lap", k));
  QFrame* missBox = MakeBox(this, QStringLiteral("Miss"));
  QFrame* dateBox = MakeBox(this, QStringLiteral("Picture3"));
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
  const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
  for (int r = 0; r < 15; ++r) {
    const size_t i = size_t(r);
    lblJuni[i] = MakeLabel(rankBox, Indexed("lblJuni", r), QString::number(r + 1), p, 11.25, centre);
    lblName[i] = MakeLabel(nameBox, Indexed("lblName", r), QString(), kGothicFont, 11.25, Qt::AlignLeft | Qt::AlignTop);
    lblTime[i] = MakeLabel(timeBox, Indexed("lblTime", r), QString(), p, 11.25, right, true);
    lblLebel[i] = MakeLabel(levelBox, Indexed("lblLebel", r), QString(), p, 11.25, centre);
    for (int k = 0; k < 8; ++k) {
      const QString name = QStringLiteral("lblLap%1_%2").arg(k + 1).arg(r);
      lblLapN[size_t(k)][i] = MakeLabel(lapBoxes[size_t(k)], name, QString(), p, 11.25, right);
    }
    lblMiss[i] = MakeLabel(missBox, Indexed("lblMiss", r), QString(), p, 11.25, right);
    lblDate[i] = MakeLabel(dateBox, Indexed("lblDate", r), QString(), p, 11.25, Qt::AlignLeft | Qt::AlignTop);
    // The whole row starts out navy; misses and time then get their own colours.
    for (QLabel* l : RowCells(r)) SetTextColor(l, kNavy);
    SetTextColor(lblMiss[i], kMaroon);
    SetTextColor(lblTime[i], kWindowText);
  }

  // The lower block.
  Label1[1] = MakeBand(this, QStringLiteral("Label1_1"));
  Label1[1]->setFont(SpecFont(p.toString(), 12));
  Label4[1] = MakeLabel(this, QStringLiteral("Label4_1"), QStringLiteral("TOP Lap 10"), p, 12, Qt::AlignLeft | Qt::AlignVCenter, true);
  Label5[1] = MakeLabel(this, QStringLiteral("Label5_1"), QString(), p, 9.75, Qt::AlignLeft | Qt::AlignTop);
  Label14 = MakeLabel(this, QStringLiteral("Label14"), QStringLiteral("[F2]"), p, 9, Qt::AlignLeft | Qt::AlignTop);
  Command3 = MakeButton(this, QStringLiteral("Command3"));
  Label15 = MakeLabel(this, QStringLiteral("Label15"), QStringLiteral("[F3]"), p, 9, Qt::AlignLeft | Qt::AlignTop);
  Command4 = MakeButton(this, QStringLiteral("Command4"));
  for (QLabel* l : {Label4[0], Label5[0], Label13, Label4[1], Label5[1], Label14, Label15}) SetTextColor(l, kWhite);
  Label7 = MakeLabel(this, QStringLiteral("Label7"), QString(), p, 9, Qt::AlignLeft | Qt::AlignTop);
  Label7->setAutoFillBackground(true);

  for (int k = 0; k < 10; ++k) {
    lblLap[size_t(k)] = MakeLabel(this, Indexed("lblLap", k), QString(), p, 9.75, Qt::AlignLeft | Qt::AlignTop);
    lblLap[size_t(k)]->setFrameShape(QFrame::Box);
    lblLap[size_t(k)]->setAutoFillBackground(true);
    SetColors(lblLap[size_t(k)], kWindowText, kWindowBack);
  }
  for (int k = 0; k < 10; ++k) {
    lblLap10[size_t(k)] = MakeLabel(this, Indexed("lblLap10", k), QString(), p, 9.75, Qt::AlignRight | Qt::AlignVCenter);
    Label2[size_t(k)] = MakeLabel(this, Indexed("Label2", k), QString::number(k + 1), p, 9, Qt::AlignLeft | Qt::AlignTop);
  }
  // Slots 0–9 number the ten-best places, and slot 10 captions the possible figure.
  Label2[10] = MakeLabel(this, QStringLiteral("Label2_10"), QStringLiteral("Possible"), p, 9, Qt::AlignLeft | Qt::AlignTop);
  Label8 = MakeLabel(this, QStringLiteral("Label8"), QString(), p, 9.75, Qt::AlignLeft | Qt::AlignTop);
  Label9 = MakeLabel(this, QStringLiteral("Label9"), QString(), p, 9, Qt::AlignLeft | Qt::AlignTop);
  for (QLabel* box : {Label8, Label9}) {
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    SetColors(box, kWindowText, kWindowBack);
  }
  Label10 = MakeLabel(this, QStringLiteral("Label10"), QString(), p, 9.75, Qt::AlignRight | Qt::AlignVCenter);
  Label11 = MakeLabel(this, QStringLiteral("Label11"), QString(), p, 9.75, Qt::AlignHCenter | Qt::AlignVCenter);
  SetTextColor(Label10, kPossibleColor);
  SetTextColor(Label11, kPossibleColor);

  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::Box);
  Frame1->setFrameShadow(QFrame::Sunken);
  Frame1->setFont(SpecFont(p.toString(), 9));
  Label12 = MakeLabel(Frame1, QStringLiteral("Label12"), QString(), p, 12, Qt::AlignRight | Qt::AlignVCenter);
  SetTextColor(Label12, kPointsColor);

  for (QLabel* l : Label2) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Wraps a member action so a button click gives the focus back to OK afterwards, keeping Enter
  // on it.
  const auto thenOk = [this](void (FormT::*action)()) {
    return [this, action] {
      (this->*action)();
      Command1->setFocus();
    };
  };
  connect(Command2, &QPushButton::clicked, this, thenOk(&FormT::ToggleTimeSpeed));
  connect(Command3, &QPushButton::clicked, this, thenOk(&FormT::CycleTenBestList));
  connect(Command4, &QPushButton::clicked, this, thenOk(&FormT::ToggleListLevels));

  Timer1 = new QTimer(this);
  Timer1->setInterval(kAnimationIntervalMs);
  // A precise timer keeps the blink steps evenly spaced.
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, &FormT::AnimationTick);
}

// The row's fourteen cells in header order; an animation step's cell index counts in this order.
std::array<QLabel*, kRowCellCount> FormT::RowCells(int row) const {
  const size_t r = size_t(row);
  return {lblJuni[r],       lblName[r],       lblTime[r],       lblLebel[r],      lblLapN[0][r],
          lblLapN[1][r],    lblLapN[2][r],    lblLapN[3][r],    lblLapN[4][r],    lblLapN[5][r],
          lblLapN[6][r],    lblLapN[7][r],    lblMiss[r],       lblDate[r]};
}

void FormT::ApplySizeLayout() {
  displaySize_ = ShownDisplaySize(state_.DisplaySize());
  LayoutContext context;
  context.frameWidth = state_.FrameWidth;
  context.frameHeight = state_.FrameHeight;
  kt::ApplyLayout(this, LayoutForSize(Top15WindowLayout(), displaySize_, context),
                  WindowFrame{state_.FrameWidth, state_.FrameHeight});
  for (int r = 0; r < kTop15RowCount; ++r)
    for (QLabel* cell : RowCells(r)) MoveTop(cell, int(PixelsToTwips(cell->y())));
  // These fit their size to their caption at the font the layout gave them.
  for (QLabel* l : Label6) l->adjustSize();
  for (QLabel* l : Label2) l->adjustSize();
  for (QLabel* l : {Label13, Label14, Label15, Label5[1]}) l->adjustSize();
  // The stand-in fonts put the underline of a top lap below a cell of the row's pitch; the cells
  // are transparent, so a taller one only lets it show.
  for (const auto& column : lblLapN) {
    for (QLabel* cell : column) {
      const QFontMetrics metrics(cell->font());
      // The height reaching the bottom of the underline: ascent, plus the underline's distance
      // below the baseline, plus its thickness.
      const int needed = metrics.ascent() + metrics.underlinePos() + metrics.lineWidth();
      if (cell->height() < needed) cell->resize(cell->width(), needed);
    }
  }
  // They also run wider than the designed fonts: a right-aligned cell takes the room to its left
  // in its box and a date the room to its right, so that "12.6" or "26.12.14" shows whole.
  const auto widenLeft = [](QLabel* cell, int leftEdge) {
    const QRect g = cell->geometry();
    if (g.left() > leftEdge) cell->setGeometry(leftEdge, g.top(), g.right() - leftEdge + 1, g.height());
  };
  for (int r = 0; r < kTop15RowCount; ++r) {
    const size_t i = size_t(r);
    for (const auto& column : lblLapN) widenLeft(column[i], 1);
    widenLeft(lblTime[i], 1);
    widenLeft(lblMiss[i], 1);
    QLabel* date = lblDate[i];
    // The date reaches to 1 pixel inside its box's right side, or keeps its width if that is
    // wider.
    date->resize(std::max(date->width(), date->parentWidget()->width() - 1 - date->x()), date->height());
  }
  // Each ten-best value may extend left to 2 pixels inside its lblLap box.
  for (size_t k = 0; k < lblLap10.size(); ++k) widenLeft(lblLap10[k], lblLap[k]->x() + 2);
}

void FormT::Load() {
  // A window opened from the menu is not after a run. The run's row is marked only when JuniIndex
  // is one of the fifteen rows, else runRow_ is -1.
  afterRun_ = !state_.TopListFromMenu;
  runRow_ = afterRun_ && state_.JuniIndex < kTop15RowCount ? int(state_.JuniIndex) : -1;
  // The layout comes first: the fills below use displaySize_ and the cells' geometry.
  ApplySizeLayout();

  const PracticeMode* mode = FindMode(state_.ModeIndex);
  // Without a known mode, index 0 is used for the file and the points, with an empty caption.
  const int modeIndex = mode ? state_.ModeIndex : 0;
  const QString caption = mode ? mode->ModeCaptionName : QString();
  Label5[0]->setText(caption);
  Label5[1]->setText(caption);
  Label5[1]->adjustSize();
  modeColor_ = state_.ModeColor.toUInt();

  // The read message is kept and shown only at the end, over a window filled from whatever log_
  // holds after the defaults.
  const QString message = ReadRecordFile(TimeLogPath(state_.ProgramFolder, modeIndex), log_).message;
  log_.applyLoadDefaults();
  rows_ = Top15RowsOf(log_);

  FillTop15Rows();
  if (runRow_ >= 0) {
    animationStep_ = 0;
    Timer1->start();
  }
  list_ = std::make_unique<TenBestList>(log_, afterRun_, runRow_);
  ShowList();
  const PossibleFigure possible = PossibleOf(log_);
  Label10->setText(possible.time);
  // Inside its box, never over the box's line.
  Fit(Label10, {.left = Label8->x() + 2});
  Label11->setText(possible.level.text);
  SetFontName(Label11, possible.level.font);
  for (QLabel* band : {Label1[0], Label1[1], Label3, Label7}) SetBackColor(band, modeColor_);
  Label12->setText(QString::number(Top15Points(modeIndex, log_.bestTime())));
  Command1->setFocus();
  ShowUnreadable(this, message);
}

void FormT::FillTop15Rows() {
  // A row's top in twips is r × pitch + origin; e.g. row 2 is 2 × pitch + origin, and a level in a
  // fixed-pitch font is moved down by levelOffset more.
  const int pitch = RankRowPitch(displaySize_);
  const int origin = RankRowOrigin(displaySize_);
  const int levelOffset = LevelFontOffset(displaySize_);
  for (int r = 0; r < kTop15RowCount; ++r) {
    const Top15Row& row = rows_[size_t(r)];
    const size_t i = size_t(r);
    const int top = r * pitch + origin;
    SetTextColor(lblJuni[i], modeColor_);
    // The first unfilled row ends the filling; its rank colour is set, but it and the rows after
    // keep their texts.
    if (!row.filled) break;
    lblName[i]->setText(row.name);
    SetTextColor(lblName[i], modeColor_);
    lblTime[i]->setText(speedShown_ ? row.speed : row.time);
    lblTime[i]->setToolTip(row.timeTip);
    FitInItsBox(lblTime[i]);
    lblLebel[i]->setText(row.level.text);
    SetFontName(lblLebel[i], row.level.font);
    SetTextColor(lblLebel[i], modeColor_);
    MoveTop(lblLebel[i], top + (LevelFontIsFixedPitch(row.level.font) ? levelOffset : 0));
    for (int k = 0; k < kTop15LapCount; ++k) {
      QLabel* cell = lblLapN[size_t(k)][i];
      cell->setText(row.laps[size_t(k)]);
      cell->setToolTip(row.lapTips[size_t(k)]);
      cell->setAlignment(Qt::AlignRight | Qt::AlignTop);
      SetFontName(cell, kPGothicFont.toString(), row.underlined[size_t(k)]);
      FitInItsBox(cell);
      SetTextColor(cell, modeColor_);
      MoveTop(cell, top);
    }
    lblMiss[i]->setText(row.misses);
    FitInItsBox(lblMiss[i]);
    lblDate[i]->setText(row.date);
    SetTextColor(lblDate[i], modeColor_);
    FitDateInItsBox(lblDate[i]);
  }
  // The place texts are set for all fifteen rows, filled or not.
  for (int r = 0; r < kTop15RowCount; ++r) lblJuni[size_t(r)]->setText(rows_[size_t(r)].place);
  // The run's row is painted red last, over the mode colours set above.
  if (runRow_ >= 0) PaintRunRow(kRed);
}

// Requires runRow_ ≥ 0, which every caller checks.
void FormT::PaintRunRow(uint32_t color) {
  for (QLabel* cell : RowCells(runRow_)) SetTextColor(cell, color);
}

// Replaces each filled row's lap times with centred lap level codes. Only cells in a fixed-pitch
// font are moved; the others keep their top until FillTop15Rows sets it again.
void FormT::ShowLapLevels() {
  const int levelOffset = LevelFontOffset(displaySize_);
  for (int r = 0; r < kTop15RowCount && rows_[size_t(r)].filled; ++r) {
    const Top15Row& row = rows_[size_t(r)];
    const int top = r * RankRowPitch(displaySize_) + RankRowOrigin(displaySize_);
    for (int k = 0; k < kTop15LapCount; ++k) {
      QLabel* cell = lblLapN[size_t(k)][size_t(r)];
      const Top15Cell& level = row.lapLevels[size_t(k)];
      cell->setText(level.text);
      SetFontName(cell, level.font, row.underlined[size_t(k)]);
      cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      if (LevelFontIsFixedPitch(level.font)) MoveTop(cell, top + levelOffset);
    }
  }
}

void FormT::ToggleTimeSpeed() {
  speedShown_ = !speedShown_;
  Label6[2]->setText(speedShown_ ? QStringLiteral("Speed") : QStringLiteral("Time"));
  Label6[2]->adjustSize();
  if (speedShown_) {
    // Every row's time cell is rewritten, filled rows or not.
    for (int r = 0; r < kTop15RowCount; ++r) lblTime[size_t(r)]->setText(rows_[size_t(r)].speed);
    ShowLapLevels();
  } else {
    for (int r = 0; r < kTop15RowCount; ++r) lblTime[size_t(r)]->setText(rows_[size_t(r)].time);
    // Going back to times refills the rows, which restores the lap times, their fonts and tops,
    // and the run row's red.
    FillTop15Rows();
  }
}

void FormT::ShowList() {
  const TenBestList& list = *list_;
  Label4[1]->setText(list.title());
  Command4->setVisible(list.levelKeyShown());
  Label15->setVisible(list.levelKeyShown());
  const QString proportional = kPGothicFont.toString();
  for (size_t i = 0; i < 10; ++i) {
    const TenEntry& e = list.entries()[i];
    QLabel* value = lblLap10[i];
    value->setText(e.text);
    // An entry with no font of its own uses the proportional font.
    value->setAlignment((e.centred ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
    SetFontName(value, e.font.isEmpty() ? proportional : e.font);
    Fit(value, {value->x(), value->x() + value->width()});
    SetTextColor(value, e.red ? kRed : modeColor_);
    // A place is relabelled and resized only when its text changes.
    if (Label2[i]->text() != list.places()[i]) {
      Label2[i]->setText(list.places()[i]);
      Label2[i]->adjustSize();
    }
  }
}

void FormT::CycleTenBestList() {
  // list_ is created in Load, so these buttons and keys need Load to have run.
  list_->Cycle();
  ShowList();
}

void FormT::ToggleListLevels() {
  list_->ToggleLevels();
  ShowList();
}

// Each step paints one cell of the run's row white or red; the timer stops when no step comes
// back, when there is no run row, or after kAnimationSteps steps.
void FormT::AnimationTick() {
  const std::optional<AnimationStep> step = NewRecordAnimationStep(animationStep_);
  if (!step || runRow_ < 0) {
    Timer1->stop();
    return;
  }
  SetTextColor(RowCells(runRow_)[size_t(step->cell)], step->white ? kWhite : kRed);
  if (++animationStep_ >= kAnimationSteps) Timer1->stop();
}

void FormT::OkClicked() {
  // After a run, unless detail is turned off, the blink is stopped and the detail window opened
  // with DetailKind 2 before this window is accepted.
  if (!state_.NoDetailAfterRun && afterRun_) {
    Timer1->stop();
    state_.DetailKind = 2;
    ShowFormD(this, state_, detailHooks_);
  }
  accept();
}

void FormT::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // These keys leave the focus where it is, unlike the buttons, which send it back to OK.
    case Qt::Key_F1: ToggleTimeSpeed(); return;
    case Qt::Key_F2: CycleTenBestList(); return;
    case Qt::Key_F3: ToggleListLevels(); return;
    // The window has no cancel button: Esc does nothing.
    case Qt::Key_Escape: event->accept(); return;
    // Other keys reach QDialog, where Enter clicks the default OK.
    default: QDialog::keyPressEvent(event);
  }
}

void FormT::done(int result) {
  // The blink is stopped and the time/speed flag reset before the dialog closes.
  Timer1->stop();
  speedShown_ = false;
  QDialog::done(result);
}

// Builds the window and loads it; the caller owns it and decides when to show it.
std::unique_ptr<QDialog> LoadFormT(QWidget* mainWindow, SharedState& state, FormDHooks detailHooks) {
  auto window = std::make_unique<FormT>(state, mainWindow, std::move(detailHooks));
  window->Load();
  return window;
}

void ShowFormT(QWidget* mainWindow, SharedState& state, FormDHooks detailHooks) {
  std::unique_ptr<QDialog> window = LoadFormT(mainWindow, state, std::move(detailHooks));
  // The window opens at the top-left of the main window's frame and is destroyed when exec
  // returns.
  if (mainWindow) window->move(mainWindow->window()->frameGeometry().topLeft());
  window->exec();
}

}  // namespace kt
