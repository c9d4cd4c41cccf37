/*
 * Builds and fills the record-detail dialog. The constructor creates every control without
 * geometry, and Load then lays them out for the display size, reads the record that DetailKind or
 * the viewer's file names, analyses it, and fills the grid, totals, marker, graph, word lists,
 * percentages and marks in that order. The fill steps share shown_, analysis_, sizeFactor_,
 * modeColor_ and timeLog_, so Load must run after construction and before the window is shown.
 * Layout comes before every step that reads geometry, and FitCaptions comes after every caption's
 * text and font are set.
 */
#include "records/ui/form_d.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "core/level.h"
#include "core/mode_table.h"
#include "core/shared_state.h"
#include "layouts/detail_window_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/number_format.h"
#include "platform/twips.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/whole_text.h"
#include "records/mode_records.h"
#include "records/ui/detail_colors.h"
#include "records/ui/detail_graph_box.h"
#include "run/run_clock.h"

namespace kt {

using namespace detail_colors;

namespace {

const QString kLabelFont = kGothicFont.toString();

// The window's default font, looked up once for its six hundred labels.
const QFont& LabelFont() {
  // Built on the first call, so the font is only made once the first label needs it.
  static const QFont font = SpecFont(kLabelFont, 9);
  return font;
}

// Qualified so the call reaches the shared helper and not this overload.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = QString(), bool opaque = false) {
  return kt::MakeLabel(parent, name, LabelFont(), text, opaque);
}

// A group box in the window's own colours and font, filling its background itself.
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption = QString()) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  frame->setAutoFillBackground(true);
  frame->setFont(LabelFont());
  SetColors(frame, kButtonText, kButtonFace);
  return frame;
}

// Word texts of six characters or more show their first five.
QString ShortWord(const QString& text) { return text.size() >= 6 ? text.left(5) : text; }

// Matches only file names ending in DTLD<code>.LOG or Dtld<code>.log, in those two cases. The
// first mode in table order wins, and null leaves the title's mode caption empty.
const PracticeMode* ModeOfViewerPath(const QString& path) {
  for (const PracticeMode& m : ModeTable()) {
    if (path.endsWith(QStringLiteral("DTLD") + m.ModeCode + QStringLiteral(".LOG")) || path.endsWith(QStringLiteral("Dtld") + m.ModeCode + QStringLiteral(".log"))) return &m;
  }
  return nullptr;
}

}  // namespace

// ownTicks_ is made only when no tick source is passed. ticks_ can read it here because ownTicks_
// is declared before ticks_, so it is initialised first.
FormD::FormD(SharedState& state, QWidget* parent, FormDHooks hooks, const TickSource* ticks)
    : QDialog(parent),
      state_(state),
      hooks_(std::move(hooks)),
      ownTicks_(ticks ? nullptr : std::make_unique<SystemTicks>()),
      ticks_(ticks ? ticks : ownTicks_.get()) {
  setModal(true);
  setAutoFillBackground(true);
  SetColors(this, kButtonText, kButtonFace);
  // Only creates the controls: they get their geometry and texts later, in Load.
  BuildControls();
}

FormD::~FormD() = default;

void FormD::BuildControls() {
  // Creation order is the z-order: the panel lies over the word and romaji frames.
  Frame2[0] = MakeFrame(this, QStringLiteral("Frame2_0"), QStringLiteral("[F1] : 表示切替"));
  Frame2[1] = MakeFrame(this, QStringLiteral("Frame2_1"));
  Frame3 = MakeFrame(this, QStringLiteral("Frame3"));
  Frame5 = MakeFrame(this, QStringLiteral("Frame5"), QStringLiteral("[F1] : 表示切替"));
  Frame1 = MakeFrame(this, QStringLiteral("Frame1_1"));
  Frame4 = MakeFrame(this, QStringLiteral("Frame4"));

  // The 400 keystroke cells are children of the window itself, not of a frame.
  for (int i = 0; i < 400; ++i) {
    Label1[size_t(i)] = MakeLabel(this, Indexed("Label1", i), QString(), true);
    Label1[size_t(i)]->setAlignment(Qt::AlignCenter);
  }
  for (int k = 0; k < 8; ++k) {
    Line1[size_t(k)] = MakeBar(this, Indexed("Line1", k), kWhite);
    lblLap[size_t(k)] = MakeLabel(this, Indexed("lblLap", k));
    lblLap[size_t(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRekidai[size_t(k)] = MakeLabel(this, Indexed("lblRekidai", k));
    lblRekidai[size_t(k)]->setAlignment(Qt::AlignCenter);
  }

  lblTime = MakeLabel(Frame1, QStringLiteral("lblTime"));
  lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label20 = MakeLabel(Frame1, QStringLiteral("Label20"), QStringLiteral("秒"));
  lblGrade = MakeLabel(Frame1, QStringLiteral("lblGrade"));
  lblGrade->setAlignment(Qt::AlignCenter);
  lblJun = MakeLabel(Frame1, QStringLiteral("lblJun"));
  lblJun->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblMiss = MakeLabel(Frame1, QStringLiteral("lblMiss"));
  Label21 = MakeLabel(Frame1, QStringLiteral("Label21"), QStringLiteral("平均"));
  Label13 = MakeLabel(Frame1, QStringLiteral("Label13"));
  Label13->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label18 = MakeLabel(Frame1, QStringLiteral("Label18"));
  for (QLabel* l : {lblTime, lblJun, lblGrade}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  SetTextColor(lblMiss, kRed);
  SetTextColor(lblJun, kNavy);
  SetTextColor(lblGrade, kNavy);
  SetTextColor(Label20, kNavy);

  // A legend for the grid's colours as FillWordLists sets them: red "M" for a miss, then the
  // fast-word and slow-word backgrounds.
  Label4[2] = MakeLabel(this, QStringLiteral("Label4_2"), QStringLiteral("M"));
  Label4[2]->setAlignment(Qt::AlignCenter);
  SetTextColor(Label4[2], kRed);
  Label5 = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("ミスした文字"));
  Label4[0] = MakeLabel(this, QStringLiteral("Label4_0"), QString(), true);
  SetColors(Label4[0], kButtonText, kFastWordColor);
  Label6 = MakeLabel(this, QStringLiteral("Label6"), QStringLiteral("速く打った語句"));
  Label4[1] = MakeLabel(this, QStringLiteral("Label4_1"), QString(), true);
  SetColors(Label4[1], kButtonText, kSlowWordColor);
  Label7 = MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("遅く打った語句"));
  Label12 = MakeLabel(this, QStringLiteral("Label12"), QStringLiteral("タイムロス"));
  Label15 = MakeLabel(this, QStringLiteral("Label15"));
  SetTextColor(Label12, kRed);
  SetTextColor(Label15, kRed);
  Label16 = MakeLabel(this, QStringLiteral("Label16"), QStringLiteral("ミスなしの場合"));
  Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("[F7]"));
  Label17 = MakeLabel(this, QStringLiteral("Label17"));
  SetTextColor(Label16, kNavy);
  SetTextColor(Label17, kNavy);

  Label8 = MakeLabel(Frame2[0], QStringLiteral("Label8"), QStringLiteral("得意語句"));
  Label3 = MakeLabel(Frame2[0], QStringLiteral("Label3"), QStringLiteral("ﾀｲﾑ/打"));
  Label9 = MakeLabel(Frame2[1], QStringLiteral("Label9"), QStringLiteral("苦手語句"));
  Label10 = MakeLabel(Frame2[1], QStringLiteral("Label10"), QStringLiteral("ﾀｲﾑ/打"));
  Label11 = MakeLabel(Frame2[1], QStringLiteral("Label11"), QStringLiteral("ﾛｽ/打"));
  SetTextColor(Label11, kMaroon);
  // Ten rows are built for the design, but only the first eight are shown and tracked by the
  // pointer.
  for (int i = 0; i < 10; ++i) {
    GW[size_t(i)] = MakeLabel(Frame2[0], Indexed("GW", i), QString(), true);
    SetColors(GW[size_t(i)], kButtonText, kFastWordColor);
    lblGoodTime[size_t(i)] = MakeLabel(Frame2[0], Indexed("lblGoodTime", i));
    lblGoodTime[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BW[size_t(i)] = MakeLabel(Frame2[1], Indexed("BW", i), QString(), true);
    SetColors(BW[size_t(i)], kButtonText, kSlowWordColor);
    lblBadTime[size_t(i)] = MakeLabel(Frame2[1], Indexed("lblBadTime", i));
    lblBadTime[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblLoss[size_t(i)] = MakeLabel(Frame2[1], Indexed("lblLoss", i));
    lblLoss[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextColor(lblLoss[size_t(i)], kMaroon);
    // Rows 8 and 9 of the design stay hidden.
    for (QLabel* l : {GW[size_t(i)], lblGoodTime[size_t(i)], BW[size_t(i)], lblBadTime[size_t(i)], lblLoss[size_t(i)]}) {
      l->setVisible(i < 8);
    }
  }
  Label19 = MakeLabel(Frame3, QStringLiteral("Label19"), QStringLiteral("遅いローマ字"));
  for (int k = 0; k < 8; ++k) {
    lblMojinarabi[size_t(k)] = MakeLabel(Frame3, Indexed("lblMojinarabi", k));
    // FillWordLists later changes this font's face to the romaji font but keeps this 9.75 point
    // size.
    lblMojinarabi[size_t(k)]->setFont(SpecFont(kLabelFont, 9.75));
    SetTextColor(lblMojinarabi[size_t(k)], kMaroon);
  }

  const char* frame4Texts[] = {"ﾄｯﾌﾟｽﾋﾟｰﾄﾞ", "打/分", "ﾜｰｽﾄｽﾋﾟｰﾄﾞ", "打/分", "～"};
  for (int i = 0; i < 5; ++i) Label23[size_t(i)] = MakeLabel(Frame4, Indexed("Label23", i), QString::fromUtf8(frame4Texts[i]));
  for (int i = 0; i < 2; ++i) {
    Label22[size_t(i)] = MakeLabel(Frame4, Indexed("Label22", i));
    Label22[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  lblRekidaiW = MakeLabel(Frame4, QStringLiteral("lblRekidaiW"));
  lblRekidaiT = MakeLabel(Frame4, QStringLiteral("lblRekidaiT"));

  // The panel: the meter first, the graph box over it. The meter's level codes, bar ends and marker
  // reach past the graph box's right edge, so the meter lies on a sheet of its own, hidden whole
  // while the graph shows.
  Meter = new QWidget(Frame5);
  Meter->setObjectName(QStringLiteral("Meter"));
  Meter->setAttribute(Qt::WA_TransparentForMouseEvents);  // the pointer over it is over the panel
  Line6 = MakeBar(Meter, QStringLiteral("Line6"), kBlack);
  Line5 = MakeBar(Meter, QStringLiteral("Line5"), kBlack);
  for (int i = 0; i < 2; ++i) {
    // Bar 0 starts in the button face colour; FillTotals paints it in the mode's colour.
    Picture1[size_t(i)] = MakeBar(Meter, Indexed("Picture1", i), i == 0 ? kButtonFace : kMaroon);
    Label24[size_t(i)] = MakeLabel(Meter, Indexed("Label24", i), QStringLiteral("-"), true);
    Label24[size_t(i)]->setAlignment(Qt::AlignCenter);
    SetColors(Label24[size_t(i)], kButtonText, kLightGrey);
    Label34[size_t(i)] = MakeLabel(Meter, Indexed("Label34", i), QStringLiteral("0"));
    Label34[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int i = 0; i < 2; ++i) Line7[size_t(i)] = MakeBar(Meter, Indexed("Line7", i), kNavy);
  const char* meterTexts[] = {"平均速度", "瞬間速度", "ﾜｰｽﾄｽﾋﾟｰﾄﾞ", "最終ｽﾋﾟｰﾄﾞ", "ﾄｯﾌﾟｽﾋﾟｰﾄﾞ"};
  for (int i = 0; i < 5; ++i) Label28[size_t(i)] = MakeLabel(Meter, Indexed("Label28", i), QString::fromUtf8(meterTexts[i]));
  for (int i = 0; i < 3; ++i) Label29[size_t(i)] = MakeLabel(Meter, Indexed("Label29", i));
  // The average speed over the marker; PlaceAverageMarker moves it along the scale.
  Label32 = MakeLabel(Meter, QStringLiteral("Label32"), QString(), true);
  Label32->setAlignment(Qt::AlignCenter);
  SetColors(Label32, kButtonText, kLightGrey);
  Label30 = MakeLabel(Meter, QStringLiteral("Label30"), QStringLiteral("0"));
  Label30->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label31 = MakeLabel(Meter, QStringLiteral("Label31"));
  Label31->hide();
  Label33 = MakeLabel(Meter, QStringLiteral("Label33"));
  SetTextColor(Label33, kRed);

  // Created after Meter in the same parent, so the graph box lies over the meter. The labels below
  // are its children and move and hide with it.
  Picture2 = new DetailGraphBox(Frame5);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setAutoFillBackground(true);
  SetColors(Picture2, kButtonText, kWindowBack);
  for (int i = 0; i < 3; ++i) Label25[size_t(i)] = MakeLabel(Picture2, Indexed("Label25", i));
  Label14 = MakeLabel(Picture2, QStringLiteral("Label14"));
  Label43 = MakeLabel(Picture2, QStringLiteral("Label43"));
  Label44 = MakeLabel(Picture2, QStringLiteral("Label44"));
  Label37 = MakeLabel(Picture2, QStringLiteral("Label37"));
  Label35 = MakeLabel(Picture2, QStringLiteral("Label35"), QStringLiteral("Ready"));
  SetTextColor(Label35, kRed);
  // The cursor line and the info box start hidden.
  Line10 = MakeBar(Picture2, QStringLiteral("Line10"), kCursorMissColor);
  Line10->hide();
  Picture3 = new QFrame(Picture2);
  Picture3->setObjectName(QStringLiteral("Picture3"));
  Picture3->setFrameShape(QFrame::Box);
  Picture3->setAutoFillBackground(true);
  SetColors(Picture3, kButtonText, kWindowBack);
  Picture3->hide();
  Label39 = MakeLabel(Picture3, QStringLiteral("Label39"), QStringLiteral("瞬間速度（赤） ："));
  Label36 = MakeLabel(Picture3, QStringLiteral("Label36"));
  Label41 = MakeLabel(Picture3, QStringLiteral("Label41"));
  Label40 = MakeLabel(Picture3, QStringLiteral("Label40"), QStringLiteral("平均速度（青） ："));
  Label38 = MakeLabel(Picture3, QStringLiteral("Label38"));
  Label42 = MakeLabel(Picture3, QStringLiteral("Label42"));

  for (int k = 0; k < 8; ++k) {
    Label27[size_t(k)] = MakeLabel(Frame5, Indexed("Label27", k));
    Label27[size_t(k)]->setAlignment(Qt::AlignCenter);
  }
  Label26 = MakeLabel(Frame5, QStringLiteral("Label26"));
  lblRekidaiF = MakeLabel(Frame5, QStringLiteral("lblRekidaiF"));
  for (QLabel* l : {lblRekidaiT, lblRekidaiW, lblRekidaiF, Label26}) SetTextColor(l, kBlue);

  Command2 = new QPushButton(QStringLiteral("Replay"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  for (QPushButton* b : {Command1, Command2}) {
    b->setFont(LabelFont());
    // With auto-default off, focusing Replay never makes it the default, so Enter stays on OK,
    // which accepts the dialog.
    b->setAutoDefault(false);
    b->installEventFilter(this);
  }
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  // Focus goes back to OK after a toggle, so Enter does not press Replay again.
  connect(Command2, &QPushButton::clicked, this, [this] {
    ToggleReplay();
    Command1->setFocus();
  });
  for (QLabel* l : {Label21, Label13, Label18}) l->installEventFilter(this);

  Timer1 = new QTimer(this);
  Timer2 = new QTimer(this);
  for (QTimer* t : {Timer1, Timer2}) {
    // Both replay timers fire every 10 ms, using precise timers.
    t->setInterval(10);
    t->setTimerType(Qt::PreciseTimer);
  }
  connect(Timer1, &QTimer::timeout, this, &FormD::Timer1Tick);
  connect(Timer2, &QTimer::timeout, this, &FormD::Timer2Tick);

  // The pointer explains what it passes over.
  QList<QWidget*> tracked = {Picture2, Picture3, Label37, Label14, Label43, Label44, lblRekidaiT, Label22[0], Label23[0],
                             Label23[1], lblRekidaiW, Label22[1], Label23[2], Label23[3], Frame2[0], Frame2[1], Frame3,
                             Frame4, Frame5};
  // All 400 cells are tracked, but only the first eight rows of words and romaji units, matching
  // the rows that are shown.
  for (QLabel* l : Label1) tracked << l;
  for (int k = 0; k < 8; ++k) tracked << GW[size_t(k)] << BW[size_t(k)] << lblMojinarabi[size_t(k)];
  for (QWidget* w : tracked) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  // Tracking on the window itself lets moves over its bare background reach mouseMoveEvent.
  setMouseTracking(true);
}

void FormD::ApplyLayout() {
  // A size outside 1..5 keeps the designed geometry, which is size 4's table.
  const int size = ShownDisplaySize(state_.DisplaySize());
  LayoutContext context;
  context.romajiUiGothic = state_.RomajiFont() == kUiGothicFont;
  // As tall as the main window: what its menu bar takes is client area here.
  context.frameWidth = state_.FrameWidth;
  context.frameHeight = state_.FrameHeight;
  kt::ApplyLayout(this, LayoutForSize(DetailWindowLayout(), size, context),
                  WindowFrame{state_.FrameWidth, state_.FrameHeight});
  // Kept for PlaceAverageMarker and the graph scale built in Load, both of which scale twip
  // offsets by it.
  sizeFactor_ = LayoutFactor(DetailWindowLayout(), size);
}

// A non-empty replay file path is the only thing that puts the window in viewer mode.
bool FormD::ViewerMode() const { return !state_.ReplayFilePath.isEmpty(); }

bool FormD::ReadRecord() {
  const PracticeMode* mode = FindMode(state_.ModeIndex);
  // In the viewer the mode comes from the file name, not from ModeIndex, and the time log is never
  // read, so timeLog_ stays empty and unreadable_ stays unset.
  if (ViewerMode()) {
    const PracticeMode* fileMode = ModeOfViewerPath(state_.ReplayFilePath);
    setWindowTitle(QStringLiteral("最高記録詳細 〔 ") + (fileMode ? fileMode->ModeCaptionName : QString()) +
                   QStringLiteral(" 〕 - 外部リプレイファイル"));
    slot_ = DetailLog::kBestSlot;
    std::optional<DetailWindowLogs> logs = ReadReplayLogs(state_.ReplayFilePath);
    if (!logs) return false;
    log_ = std::move(logs->detail);
  } else {
    if (!mode) return false;
    struct Kind {
      int kind;
      const char16_t* caption;
      int slot;
    };
    // DetailKind to title and slot: 0 and 2 both read slot 0, 1 reads slot 1, 10 reads 2 and 11
    // reads 3. Any other kind fails the read.
    static const Kind kinds[] = {{0, u"前回の記録詳細", 0}, {1, u"最高記録詳細", 1}, {2, u"記録詳細", 0},
                                 {10, u"ノーミス最高記録詳細", 2}, {11, u"1-4ミス最高記録詳細", 3}};
    const Kind* kind = nullptr;
    for (const Kind& k : kinds) {
      if (k.kind == state_.DetailKind) kind = &k;
    }
    if (!kind) return false;
    slot_ = kind->slot;
    setWindowTitle(QString::fromUtf16(kind->caption) + QStringLiteral(" 〔 ") + mode->ModeCaptionName + QStringLiteral(" 〕"));
    std::optional<DetailWindowLogs> logs = ReadModeDetailLogs(state_.ProgramFolder, state_.ModeIndex);
    if (!logs) return false;
    log_ = std::move(logs->detail);
    timeLog_ = std::move(logs->time);
    // Right after a run its result has named the time log that kept the run from a place.
    if (state_.DetailKind != 2 || state_.NoPlaceReason.isEmpty()) unreadable_ = std::move(logs->message);
  }
  // DetailKind is left holding the slot number read; for example kind 10 leaves 2 and kind 2
  // leaves 0.
  state_.DetailKind = slot_;
  // slot_ comes only from the table above or from kBestSlot, so it indexes a slot the log has.
  shown_ = log_[slot_];
  return true;
}

// A false return leaves the window with layout only, and the caller shows the message instead.
// Layout runs first because the marker and caption fitting read geometry, and modeColor_ is set
// before the fills that paint with it.
bool FormD::Load() {
  ApplyLayout();
  // A mode colour that does not convert gives 0.
  modeColor_ = state_.ModeColor.toUInt();
  if (!ReadRecord()) return false;
  std::optional<DetailAnalysis> analysis = AnalyseDetail(shown_);
  if (!analysis) return false;
  analysis_ = std::move(*analysis);

  FillGrid();
  FillTotals();
  PlaceAverageMarker();
  // Built only now, once ApplyLayout has set sizeFactor_.
  scale_ = {sizeFactor_, state_.DisplaySize(), modeColor_};
  ResetGraphAndMeters();
  DrawSpeedCurves();
  FillWordLists();
  FillPercentages();
  FillMarksAndWhatIf();
  FitCaptions();
  Command1->setFocus();
  ShowUnreadable(this, unreadable_);
  return true;
}

void FormD::FitCaptions() {
  // These labels take the size of their caption, whatever the layout wrote, once their font is set.
  for (QLabel* l : {Label2, Label3, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12, Label16, Label18,
                    Label20, Label21, Label25[0], Label25[1], Label25[2], Label28[0], Label28[1], Label28[3], Label33,
                    Label35, Label39, Label40}) {
    l->adjustSize();
  }
  // The miss loss follows its caption with a gap, however wide the caption ran.
  const int lossLeft = Label12->geometry().right() + 1 + Label12->fontMetrics().averageCharWidth() / 2;
  if (Label15->x() < lossLeft) Label15->move(lossLeft, Label15->y());
}

// The level decides the text and the font face. The point size and boldness come from the label's
// current font, so the bold labels stay bold.
void FormD::SetLevel(QLabel* label, float equivalentSeconds) {
  const Level level = LevelFor(equivalentSeconds);
  label->setText(level.code);
  QFont f = SpecFont(level.fontName, label->font().pointSizeF());
  f.setBold(label->font().bold());
  label->setFont(f);
}

// Each cell shows its key letter in the romaji font, upper-cased when RomajiCase is 0. Its tip
// gives the interval in seconds, followed by the miss loss only when that loss is not negative.
// For example, an interval of 1234 and a loss of 250 show "1.234(0.250)秒", and a loss of 0 still
// shows "(0.000)".
void FormD::FillGrid() {
  const QFont romaji = SpecFont(state_.RomajiFont(), Label1[0]->font().pointSizeF());
  const bool upper = state_.RomajiCase() == 0;
  Label4[2]->setFont(SpecFont(state_.RomajiFont(), Label4[2]->font().pointSizeF()));
  for (int i = 0; i < 400; ++i) {
    QLabel* cell = Label1[size_t(i)];
    const QString& letter = shown_.KeyLetter[size_t(i)];
    cell->setFont(romaji);
    cell->setText(upper ? letter.toUpper() : letter);
    const float loss = shown_.MissLoss[size_t(i)];
    const QString tip = FormatNumber(shown_.KeyInterval[size_t(i)] / 1000, u"#0.000");
    cell->setToolTip(loss < 0 ? tip + QStringLiteral("秒")
                              : tip + u'(' + FormatNumber(loss / 1000, u"#0.000") + QStringLiteral(")秒"));
  }
}

void FormD::FillTotals() {
  const DetailRecord& r = shown_;
  lblTime->setText(FormatNumber(r.Time, u"##0.000"));
  for (int k = 0; k < 8; ++k) {
    lblLap[size_t(k)]->setText(FormatNumber(r.Lap[size_t(k)], u"##0.000"));
    // Each lap's level goes on Label27. The history marks are cleared and reset to plain text
    // here, and FillMarksAndWhatIf refills them only when a time log was read.
    SetLevel(Label27[size_t(k)], LapEquivalent(r.Lap[size_t(k)]));
    lblRekidai[size_t(k)]->clear();
    SetTextColor(lblRekidai[size_t(k)], kButtonText);
  }
  // Unit 1 shows seconds per key and unit 0 keys per second; for example, a time of 50 shows 0.125
  // or 8.00. Any other unit leaves both labels as they were.
  if (state_.DetailSpeedUnit() == 1) {
    Label13->setText(FormatNumber(r.Time / 400, u"##0.000"));
    Label18->setText(QStringLiteral("秒/打 [F3]"));
  } else if (state_.DetailSpeedUnit() == 0) {
    Label13->setText(FormatNumber(400 / r.Time, u"##0.00"));
    Label18->setText(QStringLiteral("打/秒 [F3]"));
  }
  for (QLabel* l : {lblRekidaiW, lblRekidaiT, lblRekidaiF, Label26}) l->clear();
  // A space separates the word from a non-negative count, as in "ミス 3 回"; a negative count follows
  // it directly.
  lblMiss->setText(QStringLiteral("ミス") + (r.Misses >= 0 ? QStringLiteral(" ") : QString()) + QString::number(r.Misses) +
                   QStringLiteral(" 回"));
  for (QLabel* l : {lblGrade, Label29[2], Label25[2]}) SetLevel(l, r.Time);
  Label15->setText(FormatNumber(analysis_.MissLossTotal, u"##0.000") + QStringLiteral("秒"));
  SetColors(Picture1[0], modeColor_, modeColor_);
  // Only the viewer writes the no-miss figure here. Otherwise FillMarksAndWhatIf sets it through
  // ShowWhatIf.
  if (ViewerMode()) Label17->setText(WhatIfFigure(r.Time - analysis_.MissLossTotal, nullptr));
  const QString average = FormatNumber(analysis_.AverageSpeed, u"#0.0");
  Label32->setText(average);
  Label37->setText(average);
  Label22[0]->setText(FormatNumber(analysis_.TopSpeed, u"#0.0"));
  Label22[1]->setText(FormatNumber(analysis_.WorstSpeed, u"#0.0"));
  // The worst and top speeds get their levels on both the meter and the graph's labels.
  SetLevel(Label29[0], SpeedEquivalent(analysis_.WorstSpeed));
  SetLevel(Label25[0], SpeedEquivalent(analysis_.WorstSpeed));
  SetLevel(Label29[1], SpeedEquivalent(analysis_.TopSpeed));
  SetLevel(Label25[1], SpeedEquivalent(analysis_.TopSpeed));
}

int FormD::TwipsX(const QWidget* w) const { return int(PixelsToTwips(w->x())); }

// Places the average marker on the speed scale, which starts at Line6 and runs 5475 twips times
// the size factor. For example, with a share of 0.5, a factor of 1 and Line6 at 600 twips, the
// marker lands at 3337.5 twips.
void FormD::PlaceAverageMarker() {
  const DetailAnalysis& a = analysis_;
  const double s = sizeFactor_;
  const double share = a.SpeedShare(a.AverageSpeed);
  // A hostile record can put its average outside its own windows: keep the marker on the scale.
  const double x = TwipsX(Line6) + std::clamp(share, -0.1, 1.1) * 5475 * s;
  for (QFrame* line : {Line7[0], Line7[1]}) line->move(TwipsToPixels(x), line->y());
  // The run's caption, speed and levels follow the marker, but near an edge of the scale they
  // would print over the edge's own caption, speed or level: there they stop beside it instead,
  // a gap apart so that the two do not read as one.
  auto between = [](int pos, int extent, const QWidget* before, const QWidget* after, bool vertical) {
    const QRect b = before->geometry(), a = after->geometry();
    const int gap = vertical ? 0 : before->fontMetrics().averageCharWidth() / 2;
    const int low = (vertical ? b.y() + b.height() : b.x() + b.width()) + gap;
    const int high = (vertical ? a.y() : a.x()) - gap - extent;
    return std::max(low, std::min(pos, high));
  };
  Label28[3]->move(between(TwipsToPixels(x - 420 * s), Label28[3]->width(), Label28[2], Label28[4], false),
                   Label28[3]->y());
  Label32->move(between(TwipsToPixels(x - 300 * s), Label32->width(), Label29[0], Label29[1], false), Label32->y());
  // The level over the marker shares its line with the caption of bar 0 at the scale's left end.
  const int afterCaption = Label28[0]->geometry().right() + 1 + Label28[0]->fontMetrics().averageCharWidth() / 2;
  // min is applied after max, so the frame's right edge wins over the caption when the two
  // conflict.
  const int lastLeft = Frame5->width() - Label29[2]->width();
  Label29[2]->move(std::min(lastLeft, std::max(afterCaption, TwipsToPixels(x - 90 * s))), Label29[2]->y());
  // The level's height falls as the share rises: a share of 0 gives 1410 twips and a share of 1
  // gives 60, times the size factor. It then stays between Label25[1] above and Label25[0] below.
  Label25[2]->move(Label25[2]->x(),
                   between(TwipsToPixels((1410 - std::clamp(share, -0.1, 1.1) * 1350) * s), Label25[2]->height(),
                           Label25[1], Label25[0], true));
}

void FormD::FillWordLists() {
  const DetailAnalysis& a = analysis_;
  const QFont romaji = SpecFont(state_.RomajiFont(), GW[0]->font().pointSizeF());
  // A row whose word index is kNone is blanked. Otherwise the word shows its first five characters
  // in the romaji font and the mode's colour, with its time.
  auto fillWord = [&](QLabel* word, QLabel* time, int w) {
    if (w == DetailAnalysis::kNone) {
      word->clear();
      time->clear();
      return;
    }
    word->setText(ShortWord(shown_.RunWordText[size_t(w)]));
    word->setFont(romaji);
    SetTextColor(word, modeColor_);
    time->setText(FormatNumber(a.WordTime[size_t(w)], u"##0.000") + QStringLiteral(" 秒"));
  };
  for (int k = 0; k < DetailAnalysis::kRows; ++k) {
    fillWord(GW[size_t(k)], lblGoodTime[size_t(k)], a.FastWords[size_t(k)]);
    fillWord(BW[size_t(k)], lblBadTime[size_t(k)], a.SlowWords[size_t(k)]);
    const int slow = a.SlowWords[size_t(k)];
    // A slow word with no loss shows a dash padded with spaces instead of a zero.
    lblLoss[size_t(k)]->setText(slow == DetailAnalysis::kNone ? QString()
                                : a.WordLoss[size_t(slow)] == 0 ? QStringLiteral("-     ")
                                : FormatNumber(a.WordLoss[size_t(slow)], u"##0.000") + QStringLiteral(" 秒"));
    // Fit is given the right edge of the time beside it as its left, so the loss always starts
    // after the time.
    Fit(lblLoss[size_t(k)], {.left = lblBadTime[size_t(k)]->geometry().right() + 1});
    QLabel* unit = lblMojinarabi[size_t(k)];
    const int u = a.SlowUnits[size_t(k)];
    if (u == DetailAnalysis::kNone) {
      unit->clear();
      unit->setToolTip(QString());
      continue;
    }
    const QString& text = a.UnitText[size_t(u)];
    unit->setText(state_.RomajiCase() == 0 ? text.toUpper() : text);
    unit->setFont(SpecFont(state_.RomajiFont(), unit->font().pointSizeF()));
    unit->setToolTip(FormatNumber(a.UnitTime[size_t(u)], u"#0.000") + QStringLiteral(" 秒"));
  }
  // Colours each cell by its word: fast words are checked first, so a word that is both gets the
  // fast colour. The letter colour is light grey for "_" and red for any positive miss loss, with
  // red taking precedence. Both colours are copied per cell into savedFore_ and savedBack_.
  for (int p = 0; p < 400; ++p) {
    const int w = shown_.KeyWordOrdinal[size_t(p)];
    const uint32_t back = a.IsFastWord(w) ? kFastWordColor : a.IsSlowWord(w) ? kSlowWordColor : kButtonFace;
    uint32_t fore = modeColor_;
    if (shown_.KeyLetter[size_t(p)] == u"_") fore = kLightGrey;
    if (shown_.MissLoss[size_t(p)] > 0) fore = kRed;
    SetColors(Label1[size_t(p)], fore, back);
    savedFore_[size_t(p)] = fore;
    savedBack_[size_t(p)] = back;
  }
}

void FormD::FillPercentages() {
  const DetailAnalysis& a = analysis_;
  // Zero, negative and NaN values all show "0.0%". The low-side figure skips this and is formatted
  // as it is.
  auto percent = [](float v) { return v > 0 ? FormatNumber(v, u"#0.0") + u'%' : QStringLiteral("0.0%"); };
  Label14->setText(percent(a.LapStability));
  Label14->setToolTip(QStringLiteral("ラップ安定度"));
  Label43->setText(percent(a.HighSideStability));
  Label43->setToolTip(QStringLiteral("高速側安定度"));
  Label44->setText(FormatNumber(a.LowSideStability, u"#0.0") + u'%');
  Label44->setToolTip(QStringLiteral("低速側安定度"));
  Label37->setToolTip(QStringLiteral("平均打鍵速度（打/分）"));
}

void FormD::FillMarksAndWhatIf() {
  // The place text is worked out with or without a time log. The marks need one, so without it the
  // history labels stay as FillTotals cleared them.
  lblJun->setText(DetailPlaceText(shown_, slot_, timeLog_ ? &*timeLog_ : nullptr));
  if (timeLog_) {
    const DetailMarks marks = MarksOf(shown_, analysis_, *timeLog_);
    for (int k = 0; k < 8; ++k) {
      lblRekidai[size_t(k)]->setText(marks.lap[size_t(k)]);
      SetTextColor(lblRekidai[size_t(k)], marks.lapIsPlace[size_t(k)] ? kBlue : kButtonText);
    }
    lblRekidaiT->setText(marks.top);
    lblRekidaiW->setText(marks.worst);
    lblRekidaiF->setText(marks.first);
    // The "Fst" caption appears only beside a first mark that has text.
    if (!marks.first.isEmpty()) Label26->setText(QStringLiteral("Fst"));
  }
  figures_ = WhatIfFiguresOf(shown_, analysis_, timeLog_ ? &*timeLog_ : nullptr);
  // The what-if line starts in state 0, the run without a miss.
  ShowWhatIf(0);
}

}  // namespace kt
