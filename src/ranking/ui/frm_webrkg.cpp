/*
 * Shows the national ranking view. Load reads the time logs and the ranking file, builds
 * RankingData and fills the overall list and the chosen mode's list, while a separate loading box
 * and the view's own cells show progress. A subject (current, attainable or a chosen participant)
 * and a mode decide what the panel blocks, the selected list lines and the histogram markers show,
 * and ShowSubject redraws all of these from that state. selecting_ keeps selection changes made by
 * the code from feeding back into the handlers, and modeSwitching_ holds off input while a mode
 * list is refilled. An event filter on every focusable child sends keys to HandleKey first.
 */
#include "ranking/ui/frm_webrkg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "core/shared_state.h"
#include "layouts/ranking_view_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/shell.h"
#include "platform/twips.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"
#include "ranking/ranking_memo.h"
#include "ranking/ui/frm_load.h"
#include "run/run_colors.h"

namespace kt {
using run_colors::kButtonFace;
using run_colors::kButtonText;
namespace {

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kStrip = 0x404040;

// ButtonText, and any value outside the enum, falls through to the default text colour.
uint32_t ColorOf(ValueColor c) {
  switch (c) {
    case ValueColor::Red: return kRed;
    case ValueColor::Blue: return kBlue;
    case ValueColor::ButtonText: break;
  }
  return kButtonText;
}

// By bar index, 0 to 20 use 0x000000, 21 to 30 kBlue and the rest kRed.
uint32_t BarColor(int bar) { return bar <= 20 ? 0x000000 : bar <= 30 ? kBlue : kRed; }

template <class W>
W* Named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

QLabel* TransparentLabel(QWidget* parent, const QString& name, const QString& text, uint32_t color) {
  auto* l = Named(new QLabel(text, parent), name);
  // With a translucent background the caption and value labels sit over the coloured header boxes
  // without hiding them.
  l->setAttribute(Qt::WA_TranslucentBackground);
  SetTextColor(l, color);
  return l;
}

QFrame* LineWidget(QWidget* parent, const QString& name, uint32_t color) {
  auto* f = Named(new QFrame(parent), name);
  f->setAutoFillBackground(true);
  SetBackColor(f, color);
  return f;
}

constexpr const char16_t* kModeOptionCaptions[] = {u"基本常用語(&1)", u"カタカナ語(&2)", u"漢字(&3)", u"慣用句・ことわざ(&4)"};
constexpr const char16_t* kModeListCaptions[] = {u"（基本常用）", u"（カタカナ）", u"（漢  字）", u"（慣用こと）"};
constexpr const char16_t* kBlockCaptions[] = {u"総  合", u"基本常用", u"カタカナ", u"漢  字", u"慣用こと"};
// kHeaderBox picks which of the 15 Label4 boxes heads each of the five blocks, and kHeaderColor
// gives that box's background in the same order.
constexpr int kHeaderBox[] = {0, 5, 8, 11, 14};
constexpr uint32_t kHeaderColor[] = {kStrip, 0x800000, 0x61370A, 0x4A4000, 0x580122};

// Adds the lines in equal steps so that the loading box can show each step.
template <typename AfterStep>
void AddInSteps(QListWidget* list, const std::vector<QString>& lines, int steps, AfterStep afterStep) {
  list->clear();
  const size_t n = lines.size();
  size_t done = 0;
  for (int step = 0; step < steps; ++step) {
    // Integer division spreads the rows. For example, 25 lines in 10 steps end at 2, 5, 7, 10, 12,
    // 15, 17, 20, 22, 25. The last step always reaches n, and each step adds two or three rows.
    const size_t upTo = n * size_t(step + 1) / size_t(steps);
    QStringList chunk;
    for (; done < upTo; ++done) chunk << lines[done];
    // Each step adds its chunk in one call, and afterStep then repaints the progress cells.
    list->addItems(chunk);
    afterStep(step);
  }
}

}  // namespace

frmWebrkg::frmWebrkg(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("frmWebrkg"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("全国ランキング"));
  BuildControls();
  // The view is always laid out at size 4, whatever the shared display size.
  ApplyLayout(this, LayoutForSize(RankingViewLayout(), 4, {}), WindowFrame{});
}

frmWebrkg::~frmWebrkg() = default;

void frmWebrkg::BuildControls() {
  // The window's own font, which every control without one of its own takes.
  setFont(SpecFont(kPGothicFont.toString(), 9));
  const QFont gothic = SpecFont(QStringLiteral("ＭＳ ゴシック"), 9);
  for (int i = 0; i < 2; ++i) {
    Label2[size_t(i)] = Named(new QLabel(this), Indexed("Label2", i));
    Label2[size_t(i)]->setFrameShape(QFrame::Box);
    Label2[size_t(i)]->setAutoFillBackground(true);
  }
  SetBackColor(Label2[0], kStrip);
  const char16_t* heads[] = {u"順位", u"順位", u"ポイント", u"タイム", u"名前", u"名前", u"（総  合）", u""};
  for (int i = 0; i < 8; ++i)
    Label3[size_t(i)] = TransparentLabel(this, Indexed("Label3", i), QString::fromUtf16(heads[i]), kWhite);

  List1 = Named(new QListWidget(this), QStringLiteral("List1"));
  List2 = Named(new QListWidget(this), QStringLiteral("List2"));
  for (QListWidget* list : {List1, List2}) {
    list->setFont(gothic);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
  }
  // currentRowChanged gives a 0-based line, which the handlers turn into a table row by adding 1.
  // A negative line means no selection and is ignored.
  connect(List1, &QListWidget::currentRowChanged, this, [this](int line) {
    if (!selecting_ && !modeSwitching_ && line >= 0) OnOverallRow(line);
  });
  connect(List2, &QListWidget::currentRowChanged, this, [this](int line) {
    if (!selecting_ && !modeSwitching_ && line >= 0) OnModeRow(line);
  });

  // The view's own progress row and caption lie under List2, seen while it is refilled.
  Label1[5] = Named(new QLabel(QStringLiteral("Now Loading ...."), this), Indexed("Label1", 5));
  for (int k = 0; k < 20; ++k) {
    Shape1[size_t(k)] = Named(new QFrame(this), Indexed("Shape1", k));
    Shape1[size_t(k)]->setAutoFillBackground(true);
    SetBackColor(Shape1[size_t(k)], kButtonFace);
  }
  // List2 is raised over the progress cells and caption, which show through only while
  // FillModeList hides it.
  List2->raise();

  Frame1 = Named(new QGroupBox(this), QStringLiteral("Frame1"));
  for (int m = 0; m < kModeCount; ++m) {
    Option1[size_t(m)] = Named(new QRadioButton(QString::fromUtf16(kModeOptionCaptions[m]), Frame1), Indexed("Option1", m));
    connect(Option1[size_t(m)], &QRadioButton::toggled, this, [this, m](bool on) {
      // toggled also fires for the option being switched off, so only the one turned on acts.
      // selecting_ keeps ChooseMode's own setChecked from coming back here.
      if (on && !selecting_) ChooseMode(m);
    });
  }
  Frame2 = Named(new QGroupBox(this), QStringLiteral("Frame2"));
  const char16_t* positions[] = {u"現在の位置(C)", u"到達可能位置(P)"};
  for (int i = 0; i < 2; ++i) {
    Option2[size_t(i)] = Named(new QRadioButton(QString::fromUtf16(positions[i]), Frame2), Indexed("Option2", i));
    // Both are cleared while a participant is shown: exclusivity is kept by hand.
    Option2[size_t(i)]->setAutoExclusive(false);
    // Without auto-exclusivity, a click can uncheck an option. ShowSubject then sets both checks
    // from subject_ again.
    connect(Option2[size_t(i)], &QRadioButton::clicked, this, [this, i] {
      if (selecting_ || modeSwitching_) return;
      ChooseSubject(i == 0 ? Subject::Current : Subject::Attainable);
    });
  }
  Command1 = Named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("Command1"));
  connect(Command1, &QPushButton::clicked, this, [this] {
    // During a mode refill OK does nothing, as closeEvent also refuses.
    if (!modeSwitching_) accept();
  });

  for (int k = 0; k < 15; ++k) {
    Label4[size_t(k)] = Named(new QLabel(this), Indexed("Label4", k));
    Label4[size_t(k)]->setFrameShape(QFrame::Box);
  }
  for (int k = 0; k < 5; ++k) {
    // Only the five header boxes are filled with colour; the other Label4 boxes stay plain frames.
    QLabel* header = Label4[size_t(kHeaderBox[k])];
    header->setAutoFillBackground(true);
    SetBackColor(header, kHeaderColor[k]);
    Label1[size_t(k)] = TransparentLabel(this, Indexed("Label1", k), QString::fromUtf16(kBlockCaptions[k]), kWhite);
    Label1[size_t(k)]->setAlignment(Qt::AlignCenter);
    Label1[size_t(k)]->setFont(gothic);
    lblSuji[size_t(k)] = TransparentLabel(this, Indexed("lblSuji", k), QString(), kButtonText);
    lblSuji[size_t(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSuji[size_t(k)]->setFont(gothic);
    lblLvl[size_t(k)] = TransparentLabel(this, Indexed("lblLvl", k), QString(), kButtonText);
    lblLvl[size_t(k)]->setAlignment(Qt::AlignCenter);
    lblLvl[size_t(k)]->setFont(gothic);
    lblJunni[size_t(k)] = TransparentLabel(this, Indexed("lblJunni", k), QString(), kButtonText);
    lblJunni[size_t(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblJunni[size_t(k)]->setFont(gothic);
  }

  Picture1 = Named(new QWidget(this), QStringLiteral("Picture1"));
  Picture1->setMouseTracking(true);
  Picture1->installEventFilter(this);
  for (int i = 0; i < 2; ++i) Line1[size_t(i)] = LineWidget(Picture1, Indexed("Line1", i), 0x000000);
  Line2 = LineWidget(Picture1, QStringLiteral("Line2"), kButtonFace);
  Line3 = LineWidget(Picture1, QStringLiteral("Line3"), kButtonFace);
  Line4 = LineWidget(Picture1, QStringLiteral("Line4"), kButtonFace);
  Line5 = LineWidget(Picture1, QStringLiteral("Line5"), kButtonFace);
  for (int k = 0; k < kLevelBarCount; ++k) {
    // Each level index gets two bars, lblG for the overall histogram and lblM for the mode one.
    // All start hidden until ShowHistogram places them.
    for (auto* bars : {&lblG, &lblM}) {
      QLabel* bar = Named(new QLabel(Picture1), Indexed(bars == &lblG ? "lblG" : "lblM", k));
      bar->setAutoFillBackground(true);
      SetBackColor(bar, BarColor(k));
      bar->setMouseTracking(true);
      bar->installEventFilter(this);
      bar->hide();
      (*bars)[size_t(k)] = bar;
    }
  }
  // The break marks are raised over the bars and start hidden; ShowHistogram shows them when the
  // scaled bars ask for it.
  for (QFrame* l : {Line2, Line3, Line4, Line5}) {
    l->raise();
    l->hide();
  }
  const char16_t* groups[] = {u"J  -  A", u"SJ - SA", u"SS - XB", u"XA - ", u"XA - ", u"SS - XB", u"SJ - SA", u"J  -  A", u"-", u"-"};
  for (int i = 0; i < 10; ++i) {
    Label5[size_t(i)] = TransparentLabel(Picture1, Indexed("Label5", i), QString::fromUtf16(groups[i]), kButtonText);
    Label5[size_t(i)]->setMouseTracking(true);
    Label5[size_t(i)]->installEventFilter(this);
  }
  const char16_t* legend[] = {u"<到達者比>", u"左：総 　合", u"右：ﾓｰﾄﾞ別"};
  for (int i = 0; i < 3; ++i)
    Label6[size_t(i)] = TransparentLabel(Picture1, Indexed("Label6", i), QString::fromUtf16(legend[i]), kButtonText);
  Label7 = TransparentLabel(Picture1, QStringLiteral("Label7"), QStringLiteral("v"), kRed);
  Label11 = TransparentLabel(Picture1, QStringLiteral("Label11"), QStringLiteral("v"), kRed);
  Picture2 = Named(new QFrame(Picture1), QStringLiteral("Picture2"));
  Picture2->setFrameShape(QFrame::Box);
  Picture2->setAutoFillBackground(true);
  Label8 = Named(new QLabel(Picture2), QStringLiteral("Label8"));
  Label9 = Named(new QLabel(Picture2), QStringLiteral("Label9"));
  Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The markers, the popup and its labels are watched too, so the mouse over them still drives the
  // popup.
  for (QWidget* w : std::initializer_list<QWidget*>{Label7, Label11, Picture2, Label8, Label9}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  Picture2->hide();
  // Names and levels come from the ranking file: never as markup.
  for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);

  // Key preview: the window sees every key before the focused control.
  setMouseTracking(true);
  // Only focusable children receive key events, so filtering those, together with the dialog's own
  // keyPressEvent, covers the keyboard.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
  }
}

bool frmWebrkg::Load(QWidget* mainWindow) {
  // The view state is reset so the view starts on the current position with times shown. With
  // shownMode_ at -1, the ChooseMode below always fills the mode list.
  showDeviation_ = false;
  subject_ = Subject::Current;
  chosenRow_ = 0;
  shownMode_ = -1;

  // A fresh, parentless loading box is centred on the main window's frame. It is reset on both the
  // failure path and the success path, so it lives only for this call.
  loading_ = std::make_unique<frmLoad>();
  if (mainWindow) {
    const QRect main = mainWindow->frameGeometry();
    loading_->move(main.left() + (main.width() - loading_->width()) / 2,
                   main.top() + (main.height() - loading_->height()) / 2);
  }
  loading_->show();
  // Only paints: the user cannot act on the main window or this one while the load runs.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  // Every table places the user's rows and the overall one counts all four modes: with a time log
  // that cannot be read none could be shown true, so the view does not open.
  RecordFileRead read;
  const std::array<TimeLog, kModeCount> logs = ReadTimeLogs(state_.ProgramFolder, read);
  const RankingParse parse = ReadRankingFile(state_.ProgramFolder);
  // A ranking file that fails to parse joins the same read result, so either failure stops the
  // load with one message.
  if (!parse.ok) AddRead(read, {false, parse.message});
  if (!read.readable) {
    loading_.reset();
    ShowMessage(mainWindow ? mainWindow : this, read.message);
    return false;
  }
  data_ = BuildRankingData(parse.file, logs);
  setWindowTitle(QStringLiteral("全国ランキング　") + data_.RankingDate + QStringLiteral("現在　参加者") +
                 QString::number(data_.ParticipantCount) +
                 QStringLiteral("名  [F1]：成績メモ  [F2]：タイム⇔偏差値切替"));

  FillOverallList();
  // Cell 10 marks the overall list as done; the mode fill then colours loading cells 10 to 19.
  loading_->SetShape(10, 0xC00000);
  // A ModeIndex of kModeCount or more falls back to mode 0.
  const int mode = state_.ModeIndex < kModeCount ? state_.ModeIndex : 0;
  ChooseMode(mode);
  ChooseSubject(Subject::Current);
  // The two summaries are built once per load and reused by every F1.
  currentText_ = BuildSummary(data_, RowKind::Current);
  attainableText_ = BuildSummary(data_, RowKind::Attainable);
  loading_.reset();
  // The unreadable notice comes only after the loading box is gone.
  ShowUnreadable(this, read.message);
  return true;
}

void frmWebrkg::Progress(int loadShape, int viewShape, uint32_t color) {
  if (loading_ && loadShape >= 0) loading_->SetShape(loadShape, color);
  // The view's own cells are only touched for indexes 0 to 19.
  if (viewShape >= 0 && viewShape < 20) SetBackColor(Shape1[size_t(viewShape)], color);
  // This repaints between steps without taking user input.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Rows go in by tenths (twentieths for a mode), each step repainting the progress shapes.
void frmWebrkg::FillOverallList() {
  const RankingList list = BuildOverallList(data_);
  overallCounts_ = list.counts;
  const uint32_t color = ModeTable()[size_t(state_.ModeIndex < kModeCount ? state_.ModeIndex : 0)].ModeColor;
  selecting_ = true;
  // selecting_ stays set while rows go in, so the list's selection changes during the fill do not
  // pick a subject. Steps 0 to 9 colour loading cells 0 to 9.
  AddInSteps(List1, list.lines, 10, [&](int step) { Progress(step, -1, color); });
  selecting_ = false;
  ShowHistogram(false, overallCounts_);
}

void frmWebrkg::FillModeList(int mode) {
  // Hiding List2 uncovers the view's own progress cells, which are reset first.
  List2->hide();
  for (QFrame* s : Shape1) SetBackColor(s, kButtonFace);
  Label3[7]->setText(QString::fromUtf16(kModeListCaptions[mode]));
  const uint32_t color = ModeTable()[size_t(mode)].ModeColor;
  Label2[1]->setAutoFillBackground(true);
  SetBackColor(Label2[1], color);
  const RankingList list = BuildModeList(data_, mode);
  modeCounts_ = list.counts;
  selecting_ = true;
  // There are 20 steps: step k colours view cell k and loading cell 10 + k/2, so steps 6 and 7
  // both colour loading cell 13.
  AddInSteps(List2, list.lines, 20, [&](int step) { Progress(10 + step / 2, step, color); });
  selecting_ = false;
  ShowHistogram(true, modeCounts_);
  // loading_ exists only during Load, so a later mode switch shows progress only in the view's own
  // cells.
  if (loading_) loading_->ClearShapes();
  List2->show();
}

void frmWebrkg::ShowHistogram(bool mode, const LevelCounts& counts) {
  const HistogramBars bars = ScaleHistogram(counts);
  (mode ? modeBars_ : overallBars_) = bars;
  auto& labels = mode ? lblM : lblG;
  for (int k = 0; k < kLevelBarCount; ++k) {
    QLabel* bar = labels[size_t(k)];
    // A bar is at least 15 twips tall: a scaled height of 4, for example, is drawn as 15.
    ApplyPlacement(bar, TwipsRect{BarLeft(mode, k), bars.top[size_t(k)], kBarWidth, std::max(15, bars.height[size_t(k)])});
    bar->setVisible(bars.visible[size_t(k)]);
  }
  // The mode histogram's break marks are Line4 and Line5, the overall one's Line2 and Line3.
  const std::array<QFrame*, 2> marks = mode ? std::array<QFrame*, 2>{Line4, Line5} : std::array<QFrame*, 2>{Line2, Line3};
  for (QFrame* mark : marks) {
    mark->setVisible(bars.breakMarks);
    mark->raise();
  }
  // The markers and the popup go back on top after the bars are placed again.
  Label7->raise();
  Label11->raise();
  Picture2->raise();
}

void frmWebrkg::HoverAt(int x, int y) {
  // x and y are twips inside Picture1; a miss hides the popup.
  const std::optional<BarHit> hit = HitTestBars(x, y);
  if (!hit) {
    Picture2->hide();
    return;
  }
  const LevelCounts& counts = hit->modeHistogram ? modeCounts_ : overallCounts_;
  Label8->setText(BarName(hit->bar, counts.zfPlus));
  Label9->setText(QString::number(counts.bars[size_t(hit->bar)]) + u'名');
  // The popup's left comes from the hit, and its top is fixed at 45 twips.
  Picture2->move(TwipsToPixels(hit->popupLeft), TwipsToPixels(45));
  Picture2->show();
  Picture2->raise();
}

void frmWebrkg::ShowBlocks(const PanelBlocks& blocks) {
  for (int k = 0; k < kPanelBlockCount; ++k) {
    const std::optional<PanelBlock>& b = blocks[size_t(k)];
    if (!b) continue;
    lblSuji[size_t(k)]->setText(b->value);
    lblLvl[size_t(k)]->setText(b->level);
    lblJunni[size_t(k)]->setText(b->rank);
    // Only the value and the level take the block's colour; the rank keeps its own colour.
    SetTextColor(lblSuji[size_t(k)], ColorOf(b->color));
    SetTextColor(lblLvl[size_t(k)], ColorOf(b->color));
  }
}

void frmWebrkg::SelectLine(QListWidget* list, int row) {
  // row is a table row, so list line row - 1. A 0 from a failed find, or a row past the list, is
  // ignored.
  if (row <= 0 || row > list->count()) return;
  selecting_ = true;
  // selecting_ keeps this programmatic change from reaching OnOverallRow or OnModeRow.
  list->setCurrentRow(row - 1);
  list->scrollToItem(list->currentItem());
  selecting_ = false;
  const bool mode = list == List2;
  const RankingTable& table = mode ? data_.ModeRows[size_t(shownMode_)] : data_.OverallRows;
  // The marker follows the level of the row just selected.
  MoveMarker(mode, table[size_t(row)].cells.RowLevel);
}

void frmWebrkg::MoveMarker(bool mode, const QString& level) {
  const std::optional<int> bar = LevelBarOf(level);
  if (!bar) return;
  const HistogramBars& bars = mode ? modeBars_ : overallBars_;
  QLabel* marker = mode ? Label11 : Label7;
  marker->move(TwipsToPixels(BarLeft(mode, *bar)), TwipsToPixels(bars.top[size_t(*bar)] - 150));
  marker->raise();
}

void frmWebrkg::ShowSubject() {
  // Nothing is shown before the first ChooseMode sets a mode.
  if (shownMode_ < 0) return;
  const RankingTable& modeTable = data_.ModeRows[size_t(shownMode_)];
  selecting_ = true;
  // For a participant both options end up unchecked, since neither matches.
  Option2[0]->setChecked(subject_ == Subject::Current);
  Option2[1]->setChecked(subject_ == Subject::Attainable);
  selecting_ = false;
  if (subject_ == Subject::Participant) {
    ShowBlocks(ParticipantPosition(data_, chosenRow_, showDeviation_));
    SelectLine(List1, chosenRow_);
    // The participant's mode line is found by name. When it is absent, the 0 from FindParticipant
    // leaves the mode list's selection where it was.
    if (chosenRow_ > 0 && size_t(chosenRow_) < data_.OverallRows.size())
      SelectLine(List2, FindParticipant(modeTable, data_.OverallRows[size_t(chosenRow_)].cells.RowName));
    return;
  }
  const RowKind kind = subject_ == Subject::Current ? RowKind::Current : RowKind::Attainable;
  ShowBlocks(UserPosition(data_, kind, showDeviation_));
  SelectLine(List1, RankingData::FindUserRow(data_.OverallRows, kind));
  SelectLine(List2, RankingData::FindUserRow(modeTable, kind));
}

void frmWebrkg::OnOverallRow(int line) {
  // List line k is table row k + 1, since row 0 has no line.
  const size_t row = size_t(line) + 1;
  if (row >= data_.OverallRows.size()) return;
  const TableRow& r = data_.OverallRows[row];
  MoveMarker(false, r.cells.RowLevel);
  if (r.kind != RowKind::Participant) {
    // A click on the user's own line picks that subject rather than a participant.
    ChooseSubject(r.kind == RowKind::Current ? Subject::Current : Subject::Attainable);
    return;
  }
  subject_ = Subject::Participant;
  chosenRow_ = int(row);
  ShowSubject();
}

void frmWebrkg::OnModeRow(int line) {
  const RankingTable& table = data_.ModeRows[size_t(shownMode_)];
  const size_t row = size_t(line) + 1;
  if (row >= table.size()) return;
  const TableRow& r = table[row];
  MoveMarker(true, r.cells.RowLevel);
  if (r.kind != RowKind::Participant) {
    ChooseSubject(r.kind == RowKind::Current ? Subject::Current : Subject::Attainable);
    return;
  }
  // A participant missing from the overall section cannot be shown.
  const int overall = FindParticipant(data_.OverallRows, r.cells.RowName);
  if (!overall) return;
  subject_ = Subject::Participant;
  chosenRow_ = overall;
  ShowSubject();
}

void frmWebrkg::ChooseMode(int mode) {
  // A call during a switch, or for the mode already shown, is ignored, so Alt with the current
  // mode's number does not refill the list.
  if (mode < 0 || mode >= kModeCount || modeSwitching_ || mode == shownMode_) return;
  modeSwitching_ = true;
  // The mode and subject frames and the overall list are disabled for the refill. modeSwitching_
  // also blocks keys, OK and closing until it ends.
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, List1}) w->setEnabled(false);
  selecting_ = true;
  Option1[size_t(mode)]->setChecked(true);
  selecting_ = false;
  // shownMode_ is set before the fill, so ShowSubject and SelectLine read the new table.
  shownMode_ = mode;
  FillModeList(mode);
  ShowSubject();
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, List1}) w->setEnabled(true);
  modeSwitching_ = false;
}

void frmWebrkg::ChooseSubject(Subject subject) {
  subject_ = subject;
  ShowSubject();
}

void frmWebrkg::ToggleDeviation() {
  showDeviation_ = !showDeviation_;
  ShowSubject();
}

void frmWebrkg::WriteMemoAndOpen() {
  const QString path = RankingMemoPath(state_.ProgramFolder);
  const QString header = MemoHeader(data_.RankingDate, data_.ParticipantCount, today());
  // PlanMemo compares against the summaries last written, kept in SharedState. WriteMemo changes
  // those cells only after a successful append.
  const MemoPlan plan = PlanMemo(header, currentText_, attainableText_, state_.MemoLastCurrent(),
                                 state_.MemoLastAttainable(), QFileInfo::exists(path));
  const SaveResult result =
      WriteMemo(path, plan, currentText_, attainableText_, state_.MemoLastCurrent(), state_.MemoLastAttainable());
  if (!result.ok) {
    ShowMessage(this, result.message);
    return;
  }
  // When openFile is set, it takes the place of OpenOrShowWhere.
  if (openFile) openFile(path);
  else OpenOrShowWhere(this, path);
}

bool frmWebrkg::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
  // During a mode refill every key is swallowed.
  if (modeSwitching_) return true;
  // The keypad flag is masked out, so Alt with a keypad digit counts as Alt alone.
  const Qt::KeyboardModifiers shift = modifiers & ~Qt::KeypadModifier;
  switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    // Because the filter sees keys first, a focused button or list never receives these three
    // keys.
    case Qt::Key_Enter: accept(); return true;
    case Qt::Key_C: ChooseSubject(Subject::Current); return true;
    case Qt::Key_P: ChooseSubject(Subject::Attainable); return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
      // Only Alt alone passes. Alt+2 picks mode 1 (Key_2 - Key_1), while a plain 2 or Ctrl+Alt+2
      // goes on to the control.
      if (shift != Qt::AltModifier) return false;
      ChooseMode(key - Qt::Key_1);
      return true;
    case Qt::Key_F2: ToggleDeviation(); return true;
    case Qt::Key_F1: WriteMemoAndOpen(); return true;
    default: return false;
  }
}

bool frmWebrkg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // HandleKey's answer decides: true consumes the key before the focused control sees it.
    return HandleKey(key->key(), key->modifiers());
  }
  // Leaving the panel hides the popup.
  if (event->type() == QEvent::Leave && watched == Picture1) Picture2->hide();
  if (event->type() == QEvent::MouseMove) {
    // The key preview watches controls outside the histogram panel too: only the panel and what
    // lies in it have a place there.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || (w != Picture1 && !Picture1->isAncestorOf(w))) return QDialog::eventFilter(watched, event);
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    // Over the group captions the popup hides, and the event goes on unhandled.
    if (w->parentWidget() == Picture1 && Label5.end() != std::find(Label5.begin(), Label5.end(), w)) {
      Picture2->hide();
      return false;
    }
    // A point on a child is mapped into Picture1 and converted to twips before HitTestBars.
    const QPoint inPicture = w == Picture1 ? at : w->mapTo(Picture1, at);
    HoverAt(int(PixelsToTwips(inPicture.x())), int(PixelsToTwips(inPicture.y())));
  }
  return QDialog::eventFilter(watched, event);
}

void frmWebrkg::keyPressEvent(QKeyEvent* event) {
  // This catches keys the dialog gets itself, when no filtered child has focus.
  if (!HandleKey(event->key(), event->modifiers())) QDialog::keyPressEvent(event);
}

void frmWebrkg::closeEvent(QCloseEvent* event) {
  // The mode list is being refilled: the view stays until the fill is over.
  if (modeSwitching_) {
    // Ignoring the close event keeps the window open until the refill ends.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace kt
