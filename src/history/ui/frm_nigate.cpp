/*
 * A modal window for drilling one mode's weak words: it lists them by weakness, shows the ten
 * slowest kana, and times one chosen word against a falling box. The constructor builds the
 * controls, sizes and lays them out, then fills list_ from the mode's statistics and shows it in
 * List2. Selecting a row calls PrepareDrill, which loads drill_ and the row's figures. StartDrill
 * runs Timer1, whose ticks move the box until the drill times out. Keys reach KeyEvent through the
 * event filter, going either to WeakRowChoice (row keys) or to DrillKeyPress. An overcome word is
 * removed and saved, and the list is rebuilt from list_. filling_ keeps changes the code makes to
 * the list from preparing a drill, and cellColours_ caches the cell colours last set.
 */
#include "history/ui/frm_nigate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "core/mode_table.h"
#include "core/shared_state.h"
#include "history/slow_kana.h"
#include "history/weak_list.h"
#include "layouts/ui/layout_apply.h"
#include "layouts/weak_drill_layout.h"
#include "platform/file_store.h"
#include "platform/fonts.h"
#include "platform/number_format.h"
#include "platform/tick.h"
#include "platform/twips.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/whole_text.h"

namespace kt {

namespace {

using namespace system_colors;

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kNavy = 0x800000;
constexpr uint32_t kDarkNavy = 0x400000;
constexpr uint32_t kDarkGrey = 0x404040;
constexpr uint32_t kDarkRed = 0x000080;
constexpr uint32_t kGapGrey = 0xE0E0E0;

constexpr int kClockMs = 50;

const QString kChooseWordText = QStringLiteral("リストから練習する語句を選択してください。");
const QString kNoDataText = QStringLiteral("データが不足しています。");
const QString kIdleCommentText = QStringLiteral("単語選択後スペースでスタート");

// Only mode indexes 1, 2 and 3 have their own caption; 0, and any index outside the table, gets
// the basic-words caption.
QString Caption(int modeIndex) {
  switch (modeIndex) {
    case 1: return QStringLiteral("カナトビ 〔 カタカナ語 〕 苦手語句練習");
    case 2: return QStringLiteral("カナトビ 〔 漢　字 〕　苦手語句練習");
    case 3: return QStringLiteral("カナトビ 〔 慣用句・ことわざ 〕 苦手語句練習");
    default: return QStringLiteral("カナトビ 〔 基本常用語 〕 苦手語句練習");
  }
}

// Every caption and figure here is a MakeLabel with a text colour, which is black unless one is
// given.
QLabel* Label(QWidget* parent, const QString& name, const QString& text, const QFont& font, uint32_t color = kBlack) {
  QLabel* l = MakeLabel(parent, name, font, text);
  SetTextColor(l, color);
  return l;
}

// A framed box of the design: a label without text.
QLabel* Box(QWidget* parent, const QString& name, uint32_t back = kButtonFace) {
  QLabel* l = MakeLabel(parent, name, QFont(), QString(), true);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setLineWidth(1);
  SetBackColor(l, back);
  return l;
}

// An empty font setting falls back to the Gothic font at the same size, so a setting left blank
// still gives the cells a font.
QFont StoredFont(const QString& name, double points) {
  return SpecFont(name.isEmpty() ? kGothicFont.toString() : name, points);
}

}  // namespace

// The order of the body matters: the controls must exist before the layout places them, and the
// layout must be applied before the weak list and idle look, because ShowIdleLook reads the cells'
// laid-out point sizes and the box's rest position depends on drillScale_.
frmNigate::frmNigate(SharedState& state, QWidget* mainWindow, std::optional<float> bestTime, FrmNigateHooks hooks)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      state_(state),
      hooks_(std::move(hooks)),
      list_(std::make_unique<WeakList>()),
      bestTime_(bestTime) {
  setObjectName(QStringLiteral("frmNigate"));
  setModal(true);
  setFont(SpecFont(kPGothicFont.toString(), 9));
  // Romaji is typed here: an input method would swallow it.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // FindMode finds no entry for an unknown ModeIndex; that mode then takes the first table entry's
  // colour.
  const PracticeMode* mode = FindMode(state_.ModeIndex);
  modeColor_ = mode ? mode->ModeColor : ModeTable()[0].ModeColor;
  BuildControls();

  // The main window's size, then the size's layout, then the contents.
  if (mainWindow) setFixedSize(mainWindow->size());
  else setFixedSize(TwipsToPixels(9840), TwipsToPixels(5715));
  ApplySizeLayout();
  setWindowTitle(Caption(state_.ModeIndex));

  // BuildWeakList fills list_ and returns the text about a source it could not read; it is joined
  // with the slow-kana text so that both are shown in one message at the end.
  QString unreadable = BuildWeakList(*list_, ListSource());
  ShowWeakList();
  // Without a best run the target stays 0 and the target figure shows "- ".
  targetSpeed_ = bestTime_ ? DrillTargetSpeed(*bestTime_) : 0;
  SetFigure(lblNow, bestTime_ ? FormatNumber(targetSpeed_, u"#0.000") : QStringLiteral("- "));
  // The figures of a single word (average time, loss, limit, samples) show "- " until PrepareDrill
  // fills them for a chosen row.
  for (QLabel* l : {lblMoku, lblMiss, lblLimit, Label12[1]}) l->setText(QStringLiteral("- "));
  AddMessage(unreadable, ShowSlowKana());
  ShowUnreadable(this, unreadable);
}

frmNigate::~frmNigate() = default;

void frmNigate::BuildControls() {
  const QFont font9 = SpecFont(kPGothicFont.toString(), 9);
  const QFont figures = SpecFont(kPGothicFont.toString(), 11.25);
  const QFont gothic12 = SpecFont(kGothicFont.toString(), 12);

  // The boxes first, so that the captions and figures stand in front of them.
  for (int i : {0, 1, 7, 2, 3, 6}) Label3[size_t(i)] = Box(this, Indexed("Label3", i));
  Label5 = Box(this, QStringLiteral("Label5"));
  Label6 = Box(this, QStringLiteral("Label6"), kWindowBack);

  Label1 = Label(this, QStringLiteral("Label1"), kChooseWordText, font9, kDarkNavy);
  Frame2 = new QGroupBox(QStringLiteral("苦手語句リスト"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Frame2->setToolTip(QStringLiteral("[Esc]でやり直し、[F1]でひとつ上を選択、[F2]でひとつ下を選択できます。"));
  Label2 = Label(Frame2, QStringLiteral("Label2"), QStringLiteral("< 苦手順 (最大100個) >"), font9, kNavy);
  List2 = new QListWidget(Frame2);
  List2->setObjectName(QStringLiteral("List2"));
  List2->setSelectionMode(QAbstractItemView::SingleSelection);
  List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A row is chosen when it is selected (a click, the arrow keys, F1, F2): the current row alone, as
  // the list sets it when it gets the focus, chooses nothing.
  connect(List2->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // filling_ is set while the code itself fills, empties or clears List2, so those changes
    // choose nothing; a selection that leaves no row selected (ChosenRow -1) also prepares
    // nothing.
    if (!filling_ && ChosenRow() >= 0) PrepareDrill();
  });

  fraRen = new QGroupBox(QStringLiteral("苦手語句練習"), this);
  fraRen->setObjectName(QStringLiteral("fraRen"));
  Label17 = Label(fraRen, QStringLiteral("Label17"), QStringLiteral("Time Limit Line"), font9, kDarkGrey);
  Line1 = MakeBar(fraRen, QStringLiteral("Line1"), kBlack);
  Picture2 = new QFrame(fraRen);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setAutoFillBackground(true);
  // 16 romaji cells and, below, 10 kana cells: CellColour counts kana as 0..9 and romaji as
  // 10..25, matching the 26 entries of cellColours_.
  for (int i = 0; i < 16; ++i) {
    QLabel* cell = MakeLabel(Picture2, Indexed("lblAlfa", i), gothic12, QString(), true);
    cell->setAlignment(Qt::AlignCenter);
    lblAlfa[size_t(i)] = cell;
  }
  // The word box falls over the romaji strip's frame, never under it.
  Picture1 = new QFrame(fraRen);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAutoFillBackground(true);
  Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  SetBackColor(Picture1, kWindowBack);
  for (int i = 0; i < 10; ++i) {
    QLabel* cell = MakeLabel(Picture1, Indexed("lblKana", i), gothic12);
    cell->setAlignment(Qt::AlignCenter);
    lblKana[size_t(i)] = cell;
  }

  Label8 = Label(this, QStringLiteral("Label8"), QStringLiteral("目標スピード"), font9, kNavy);
  Label9 = Label(this, QStringLiteral("Label9"), QStringLiteral("今のスピード"), font9, kNavy);
  Label15 = Label(this, QStringLiteral("Label15"), QStringLiteral("タイム ロス"), font9, kDarkRed);
  lblNow = Label(this, QStringLiteral("lblNow"), QString(), figures);
  lblMoku = Label(this, QStringLiteral("lblMoku"), QString(), figures);
  lblMiss = Label(this, QStringLiteral("lblMiss"), QString(), figures);
  for (QLabel* l : {lblNow, lblMoku, lblMiss}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (int i = 0; i < 3; ++i) Label10[size_t(i)] = Label(this, Indexed("Label10", i), QStringLiteral("秒/打"), font9);
  Label14 = Label(this, QStringLiteral("Label14"), QStringLiteral("サンプル数"), font9, kNavy);
  Label11 = Label(this, QStringLiteral("Label11"),
                  QStringLiteral("選択した苦手語句10個を制限時間内に打ち終わると、その語句は苦手リストから削除されます。"),
                  SpecFont(kGothicFont.toString(), 9));
  Label11->setWordWrap(true);
  Label11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label13 = Label(this, QStringLiteral("Label13"), QStringLiteral("苦手語句総数"), font9, kNavy);
  for (int i = 0; i < 2; ++i) {
    QLabel* l = Label(this, Indexed("Label12", i), QString(), figures);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label12[size_t(i)] = l;
  }

  Frame4 = new QGroupBox(QStringLiteral("コメント"), this);
  Frame4->setObjectName(QStringLiteral("Frame4"));
  Label16 = Label(Frame4, QStringLiteral("Label16"), kIdleCommentText, font9);
  Frame3 = new QGroupBox(QStringLiteral("注意すべきローマ字"), this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  for (int i = 0; i < 10; ++i) {
    QLabel* l = Label(Frame3, Indexed("lblMojinarabi", i), QString(), SpecFont(kGothicFont.toString(), 11.25), kDarkRed);
    l->setAlignment(Qt::AlignCenter);
    lblMojinarabi[size_t(i)] = l;
  }

  Command1 = new QPushButton(QStringLiteral("スタート"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Label4 = Label(this, QStringLiteral("Label4"), QStringLiteral("制限時間"), font9);
  lblLimit = Label(this, QStringLiteral("lblLimit"), QString(), figures);
  lblLimit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label7 = Label(this, QStringLiteral("Label7"), QStringLiteral("秒"), SpecFont(kPGothicFont.toString(), 9.75));
  Command3 = new QPushButton(QStringLiteral("リトライ"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  // Without auto-default no button becomes the default when it takes the focus, so Enter does not
  // press a button just because it has the focus.
  for (QPushButton* b : {Command1, Command2, Command3}) {
    b->setFont(font9);
    b->setAutoDefault(false);
  }
  // Start waits for a drill that PrepareDrill finds startable, and Retry waits for a time-out
  // verdict.
  Command1->setEnabled(false);
  Command3->setEnabled(false);
  connect(Command1, &QPushButton::clicked, this, &frmNigate::StartDrill);
  // Reselect asks for the selection to be cleared quietly and the same row selected again; the new
  // selection prepares that word's drill afresh through the selectionChanged handler.
  connect(Command3, &QPushButton::clicked, this, [this] { Select(choice_.Reselect(List2->count(), ChosenRow())); });
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

  Timer1 = new QTimer(this);
  Timer1->setInterval(kClockMs);
  // A precise timer keeps the ticks close to the 50 ms step that the box's fall is measured in.
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, &frmNigate::DrillClockTick);

  // Every key passes the window first, whichever control has the focus.
  for (QWidget* w : findChildren<QWidget*>()) {
    w->setAttribute(Qt::WA_InputMethodEnabled, false);
    if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
  }
}

// drillScale_ is the layout's factor for the shown size; both the box's rest position and
// drill_.Tick scale by it.
void frmNigate::ApplySizeLayout() {
  const int size = ShownDisplaySize(state_.DisplaySize());
  kt::ApplyLayout(this, LayoutForSize(WeakDrillLayout(), size, LayoutContext{}), WindowFrame{});
  drillScale_ = LayoutFactor(WeakDrillLayout(), size);
  // The captions that fit their text. The time limit line's caption ends inside the word box's
  // span, so that the box fallen onto the line at a time-out covers it whole.
  for (QLabel* l : {Label1, Label2, Label4, Label7, Label8, Label9, Label13, Label14, Label17}) l->adjustSize();
  // Example: with Picture1's right edge at 500, a frame of 2 and a caption 90 wide, the caption's
  // x becomes at most 500 - 2 - 90 = 408, and stays put if it already lies further left.
  Label17->move(std::min(Label17->x(), Picture1->geometry().right() - Picture1->frameWidth() - Label17->width()),
                Label17->y());
  for (QLabel* l : Label10) l->adjustSize();
  // The comment runs the frame's width.
  Label16->resize(Frame4->width() - Label16->x() - 4, Label16->height());
  // Every keystroke changes the drill's cells: at a fixed size a new text asks for no new layout.
  for (QLabel* cell : lblKana) cell->setFixedSize(cell->size());
  for (QLabel* cell : lblAlfa) cell->setFixedSize(cell->size());
}

// Fit is given the left limit 2 px inside box Label3[2], so a widened figure grows no further left
// than that.
void frmNigate::SetFigure(QLabel* figure, const QString& text) {
  figure->setText(text);
  // The stand-in font runs wider than the designed one: the figure grows left inside its box.
  Fit(figure, {.left = Label3[2]->x() + 2});
}

// The hook replaces the tick for tests; without one, the process clock is used.
int64_t frmNigate::Now() const { return hooks_.now ? hooks_.now() : NowTick(); }

bool frmNigate::ClockRunning() const { return Timer1->isActive(); }

// ---- The weak list, the slow kana and the idle look ----

WeakListSource frmNigate::ListSource() const {
  return WeakListSourceOf(state_, bestTime_);
}

// filling_ covers the clear, the refill and the cleared current row, so rebuilding the list
// chooses no row. Ending with the idle look stops the clock and clears drill_, so a rebuild always
// leaves no drill running.
void frmNigate::ShowWeakList() {
  filling_ = true;
  List2->clear();
  for (const WeakRow& row : list_->Rows) List2->addItem(row.RowText);
  List2->setCurrentRow(-1);
  filling_ = false;
  weakCount_ = list_->WeakCount;
  Label12[0]->setText(QString::number(weakCount_));
  Label1->setText(weakCount_ == 0 ? kNoDataText : kChooseWordText);
  Label1->adjustSize();
  ShowIdleLook();
}

QString frmNigate::ShowSlowKana() {
  QString unreadable;
  const auto captions = kt::ShowSlowKana(state_.ProgramFolder, state_.ModeIndex, KanaSpellingOf(state_), &unreadable);
  for (int i = 0; i < kSlowKanaCount; ++i) lblMojinarabi[size_t(i)]->setText(captions[size_t(i)]);
  return unreadable;
}

// The fonts are read from the settings again each time, and the point sizes are taken from the
// cells, which the layout has already sized.
void frmNigate::ShowIdleLook() {
  Timer1->stop();
  PlaceBox(DrillBoxRestTop(drillScale_));
  SetBackColor(Picture2, modeColor_);
  const QFont romaji = StoredFont(state_.RomajiFont(), lblAlfa[0]->font().pointSizeF());
  for (QLabel* cell : lblAlfa) {
    cell->setFont(romaji);
    cell->clear();
    SetColors(cell, modeColor_, modeColor_);
  }
  const QFont kana = StoredFont(state_.KanaFont(), lblKana[0]->font().pointSizeF());
  for (QLabel* cell : lblKana) {
    cell->setFont(kana);
    cell->clear();
    SetTextColor(cell, kBlack);
  }
  // The cache must agree with the colours just set (kana black, romaji in the mode colour);
  // otherwise CellColour would skip a colour change that is needed.
  for (size_t i = 0; i < cellColours_.size(); ++i) cellColours_[i] = i < 10 ? kBlack : modeColor_;
  List2->setFont(StoredFont(state_.KanaFont(), List2->font().pointSizeF()));
  drill_.Clear();
}

// ---- Choosing a row and preparing its drill ----

int frmNigate::ChosenRow() const {
  // List2 allows single selection only, so there is at most one selected index; -1 means no row.
  const QModelIndexList selected = List2->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

// A step whose row is out of range, such as -1, does only the quiet clearing.
void frmNigate::Select(WeakRowChoice::KeyStep step) {
  if (step.clearFirst) {
    // Taken away quietly, so that selecting the row again chooses it afresh.
    filling_ = true;
    List2->clearSelection();
    filling_ = false;
  }
  // The selection chooses the row, which prepares its drill; the row already chosen changes nothing.
  if (step.select < 0 || step.select >= List2->count()) return;
  List2->setCurrentRow(step.select, QItemSelectionModel::ClearAndSelect);
}

// choice_ records the chosen row and returns the one to prepare. Any result outside list_'s rows
// leaves the drill unprepared, after the clock has been stopped and the box put back at rest.
void frmNigate::PrepareDrill() {
  Timer1->stop();
  PlaceBox(DrillBoxRestTop(drillScale_));
  const int selected = choice_.Choose(ChosenRow());
  if (selected < 0 || selected >= int(list_->Rows.size())) return;
  const WeakRow& row = list_->Rows[size_t(selected)];
  // RowWordIndex indexes the per-word statistics (WordAvgTime, WordAvgLoss, WordSamples), not the
  // list row.
  const size_t index = size_t(row.RowWordIndex);

  SetBackColor(Picture2, kButtonFace);
  for (QLabel* cell : lblAlfa) SetBackColor(cell, kButtonFace);
  const bool prepared = drill_.Prepare({row.RowText, row.RowRomaji, row.RowPattern}, SpellingOf(state_), targetSpeed_);
  ShowCells();
  ShowLetters();
  ColourFirstCells(false);
  lblLimit->setText(prepared ? FormatNumber(drill_.Limit(), u"#0.000") : QStringLiteral("- "));
  SetFigure(lblMoku, FormatNumber(list_->WordAvgTime[index], u"#0.000"));
  SetFigure(lblMiss, FormatNumber(list_->WordAvgLoss[index], u"#0.000"));
  Label12[1]->setText(QString::number(list_->WordSamples[index]));

  SetTextColor(Label16, kBlack);
  Command3->setEnabled(false);
  // A drill can start only if it was prepared and its limit is above 0; otherwise Start stays
  // disabled and the idle comment is shown.
  const bool startable = prepared && drill_.Limit() > 0;
  Label16->setText(startable ? QStringLiteral("スペースでスタート") : kIdleCommentText);
  Command1->setEnabled(startable);
  // With the focus on Start, Space presses it and starts the drill.
  if (startable) Command1->setFocus();
}

void frmNigate::StartDrill() {
  // If drill_ refuses to start, the clock stays stopped and Start stays enabled.
  if (!drill_.Start(Now())) return;
  Timer1->start();
  // Typing goes to the drill; Cancel drops Space, so the gaps typed never close the window.
  Command2->setFocus();
  Command1->setEnabled(false);
}

// ---- The clock ----

void frmNigate::PlaceBox(double topTwips) {
  // boxTop_ keeps the exact twips, while the widget moves only when the pixel position changes, so
  // ticks that round to the same pixel cost no move.
  boxTop_ = topTwips;
  if (Picture1->y() != TwipsToPixels(topTwips)) Picture1->move(Picture1->x(), TwipsToPixels(topTwips));
}

void frmNigate::DrillClockTick() {
  // A drill that has stopped running, for instance one just overcome, stops the clock at its next
  // tick.
  if (!drill_.Running()) {
    Timer1->stop();
    return;
  }
  const DrillBox box = drill_.Tick(Now(), drillScale_);
  PlaceBox(box.top);
  if (box.timedOut) {
    Timer1->stop();
    ShowTimeOverVerdict();
  }
}

void frmNigate::ShowTimeOverVerdict() {
  SetTextColor(Label16, kRed);
  // The verdict is worked out from how far the typing got out of the total; Retry is enabled and
  // focused, and Space is dropped on it by the event filter.
  Label16->setText(TimeOverVerdict(drill_.Position(), drill_.Total()));
  Command3->setEnabled(true);
  Command3->setFocus();
}

// ---- Keys ----

void frmNigate::CellColour(int cell, uint32_t colour) {
  // Known colours are not set again: a palette read and compared per cell and key costs more than
  // the judging.
  if (cellColours_[size_t(cell)] == colour) return;
  // Example: cell 12 is romaji cell lblAlfa[2]; cell 3 is kana cell lblKana[3].
  cellColours_[size_t(cell)] = colour;
  SetTextColor(cell < 10 ? lblKana[size_t(cell)] : lblAlfa[size_t(cell - 10)], colour);
}

void frmNigate::ShowCells() {
  for (int i = 0; i < 10; ++i) {
    // Ten kana are shown from the drill's cell offset; a null character leaves the cell empty, and
    // only a changed text is set.
    const QChar c = drill_.Cell(drill_.CellOffset() + i);
    QLabel* cell = lblKana[size_t(i)];
    const QString text = c.isNull() ? QString() : QString(c);
    if (cell->text() != text) cell->setText(text);
    // A gap cell is there but not seen.
    CellColour(i, c == u'_' ? kButtonFace : kBlack);
  }
}

void frmNigate::ShowLetters() {
  for (int i = 0; i < 16; ++i) {
    // Sixteen letters are shown from the typing position, so the first cell is always the next
    // letter to type; 0 leaves a cell empty, and a gap letter is drawn grey.
    const char c = drill_.Letter(drill_.Position() + i);
    QLabel* cell = lblAlfa[size_t(i)];
    const QString text = c == 0 ? QString() : QString(QLatin1Char(c));
    if (cell->text() != text) cell->setText(text);
    CellColour(10 + i, c == '_' ? kGapGrey : modeColor_);
  }
}

void frmNigate::ColourFirstCells(bool missed) {
  // Only cells 0 and 10 are recoloured; a miss marks both red, and otherwise each takes the colour
  // ShowCells or ShowLetters would give it.
  const bool gapCell = drill_.Cell(drill_.CellOffset()) == u'_';
  const bool gapLetter = drill_.Letter(drill_.Position()) == '_';
  CellColour(0, missed ? kRed : gapCell ? kButtonFace : kBlack);
  CellColour(10, missed ? kRed : gapLetter ? kGapGrey : modeColor_);
}

void frmNigate::DrillKeyPress(char16_t key) {
  // Keys are judged only while the clock runs, so typing before Start or after a time-out does
  // nothing.
  if (!Timer1->isActive()) return;
  const DrillKey result = drill_.Key(key, DrillJudgeSettingsOf(state_));
  if (result.moved) {
    ShowCells();
    ShowLetters();
    // An overcome word returns at once, skipping the miss colours and the beep, because Overcome
    // rebuilds the list and clears the drill.
    if (result.overcome) {
      Overcome();
      return;
    }
    ColourFirstCells(false);
  } else if (result.letterMask) {
    ShowLetters();
  }
  // The miss mark and the restore are applied in that order, so when both are set the cells end up
  // in their normal colours.
  if (result.markMissed) ColourFirstCells(true);
  if (result.restoreColours) ColourFirstCells(false);
  if (result.beep) hooks_.beep ? hooks_.beep() : QApplication::beep();
}

// The row comes from choice_ before choice_.Overcome runs. It is removed from List2 under
// filling_, so the change of selection prepares no other word.
void frmNigate::Overcome() {
  Timer1->stop();
  const int row = choice_.SelectedRow();
  filling_ = true;
  delete List2->takeItem(row);
  filling_ = false;
  // RemoveOvercomeWord removes the word from list_ and writes the statistics; saved.ok tells
  // whether the write succeeded.
  const SaveResult saved = RemoveOvercomeWord(*list_, row, ListSource());
  // The list is shown again from what the file now holds: without the word when it was saved, with
  // it when the save failed.
  ShowWeakList();
  choice_.Overcome();
  if (saved.ok) {
    SetTextColor(Label16, kRed);
    Label16->setText(QStringLiteral("克服！リストから削除しました。"));
  } else {
    SetTextColor(Label16, kBlack);
    Label16->setText(kIdleCommentText);
    ShowMessage(this, saved.message);
  }
  List2->setFocus();
}

bool frmNigate::FormKeyDown(int key) {
  // choice_ decides from the key, the row count and the chosen row; Select then carries out its
  // clearing and selection.
  const WeakRowChoice::KeyStep step = choice_.KeyDown(key, List2->count(), ChosenRow());
  Select(step);
  return step.handled;
}

bool frmNigate::KeyEvent(QKeyEvent* event) {
  if (FormKeyDown(event->key())) return true;
  const QString text = event->text();
  // A character is one printable character or a backspace control character; Backspace itself is
  // matched by its key code as well and sent as kKeyBackspace.
  const bool character = text.size() == 1 && (text[0].isPrint() || text[0] == u'\b');
  if (Timer1->isActive() && (character || event->key() == Qt::Key_Backspace)) {
    DrillKeyPress(event->key() == Qt::Key_Backspace ? kKeyBackspace : text[0].unicode());
    return true;
  }
  return false;
}

bool frmNigate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && Timer1->isActive()) {
    // While a drill runs, a typed character is the drill's before any shortcut sees it.
    auto* key = static_cast<QKeyEvent*>(event);
    // Accepting the override delivers the key as an ordinary key press, so mnemonics and other
    // shortcuts never take a drill character; Ctrl and Alt combinations still reach shortcuts.
    if (!key->text().isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      event->accept();
      return true;
    }
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (KeyEvent(key)) return true;
  // Space never cancels or retries: a gap typed on those buttons is dropped.
  if (key->key() == Qt::Key_Space && (watched == Command2 || watched == Command3)) return true;
  // Letters do not search the list: before Start and after a drill they do nothing.
  if (watched == List2 && key->text().size() == 1 && key->text()[0].isPrint()) return true;
  return false;
}

void frmNigate::keyPressEvent(QKeyEvent* event) {
  // Esc does not close the window: it is handled above like F1 and F2.
  if (!KeyEvent(event) && event->key() != Qt::Key_Escape) QDialog::keyPressEvent(event);
}

void frmNigate::closeEvent(QCloseEvent* event) {
  // Stopping the clock on close means no tick runs drill_ after the window closes.
  Timer1->stop();
  QDialog::closeEvent(event);
}

std::unique_ptr<frmNigate> LoadFrmNigate(QWidget* mainWindow, SharedState& state, FrmNigateHooks hooks) {
  std::optional<float> bestTime;
  // A message from reading the time log is shown even when the log was readable; only an
  // unreadable log keeps the window from opening, while a missing best run leaves bestTime empty.
  const RecordFileRead read = ReadBestRunTime(bestTime, state.ProgramFolder, state.ModeIndex);
  if (!read.message.isEmpty()) ShowMessage(mainWindow, read.message);
  if (!read.readable) return nullptr;
  return std::make_unique<frmNigate>(state, mainWindow, bestTime, std::move(hooks));
}

}  // namespace kt
