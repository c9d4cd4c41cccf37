/*
 * Builds and fills the per-kana results window for the current mode, with vowel, row and kana-page
 * entries that each have a caption, a value label and a bar. The constructor creates every
 * control, fixes the window size, then calls Load. Load applies the layout for the display size,
 * reads the mode's results and draws them through Show. The page and view buttons only change
 * view_ and call Show again. Show turns the results, page, view, mode colour and size scale into
 * one look and hands each entry's part to ShowEntry.
 */
#include "history/ui/frm_rome_betu.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/shared_state.h"
#include "layouts/kana_results_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/drop_space.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"

namespace kt {
namespace {

using namespace system_colors;

using namespace kana_colors;

constexpr uint32_t kWhite = 0xFFFFFF;
// Twips, used for the fixed size only when the main window's size is invalid or empty.
constexpr double kDesignedWidth = 9840;
constexpr double kDesignedHeight = 5715;

QFont CaptionFont() { return SpecFont(kPGothicFont.toString(), 9); }
QFont ValueFont() { return SpecFont(kGothicFont.toString(), 9); }

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(QLatin1String(name));
  frame->setFont(CaptionFont());
  return frame;
}

// A filled bar with a border of the text colour.
QFrame* MakeGraphBar(QWidget* parent, const QString& name) {
  auto* bar = new QFrame(parent);
  bar->setObjectName(name);
  bar->setFrameShape(QFrame::Box);
  bar->setFrameShadow(QFrame::Plain);
  bar->setLineWidth(1);
  bar->setAutoFillBackground(true);
  return bar;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setFont(CaptionFont());
  // No default button, but Enter presses the focused one.
  button->setAutoDefault(true);
  return button;
}

}  // namespace

frmRomeBetu::frmRomeBetu(SharedState& state, QSize mainSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state) {
  setObjectName(QStringLiteral("frmRomeBetu"));
  setModal(true);
  setAutoFillBackground(true);
  SetColors(this, kNormalText, kButtonFace);
  BuildControls();
  // The main window's size first, then the layout, then the file.
  setFixedSize(mainSize.isValid() && !mainSize.isEmpty()
                   ? mainSize
                   : QSize(TwipsToPixels(kDesignedWidth), TwipsToPixels(kDesignedHeight)));
  Load();
}

frmRomeBetu::~frmRomeBetu() = default;

void frmRomeBetu::BuildControls() {
  Frame1 = MakeFrame(this, "Frame1", QStringLiteral("母音別"));
  Frame2 = MakeFrame(this, "Frame2", QStringLiteral("行別"));
  Frame3 = MakeFrame(this, "Frame3", QStringLiteral("カナ別"));

  // Caption and value indexes differ for the rows: row j takes caption Label2[j + 10] but value
  // and bar j + 5, so ア行 (j = 0) is Label2[10] with lblTimeBoin[5] and GraphBoin[5].
  const auto entry = [](QWidget* frame, int captionIndex, int valueIndex, std::array<QLabel*, 25>& captions,
                        std::array<QLabel*, 20>& values, std::array<QFrame*, 20>& bars, const QString& text) {
    captions[size_t(captionIndex)] = MakeLabel(frame, Indexed("Label2", captionIndex), CaptionFont(), text);
    values[size_t(valueIndex)] = MakeLabel(frame, Indexed("lblTimeBoin", valueIndex), ValueFont());
    bars[size_t(valueIndex)] = MakeGraphBar(frame, Indexed("GraphBoin", valueIndex));
  };
  const char16_t* vowels[] = {u"ア", u"イ", u"ウ", u"エ", u"オ"};
  for (int i = 0; i < 5; ++i)
    entry(Frame1, i, i, Label2, lblTimeBoin, GraphBoin, QString::fromUtf16(vowels[i]));
  const char16_t* rows[] = {u"ア", u"カ", u"サ", u"タ", u"ナ", u"ハ", u"マ", u"ヤ",
                            u"ラ", u"ワ", u"ガ", u"ザ", u"ダ", u"バ", u"パ"};
  for (int j = 0; j < 15; ++j)
    entry(Frame2, j + 10, j + 5, Label2, lblTimeBoin, GraphBoin, QString::fromUtf16(rows[j]));

  // Starting captions only; Show sets each kana caption again for the page shown.
  const std::array<QString, kKanaPageSize> captions = KanaPageCaptions(0, 1);
  for (int i = 0; i < kKanaPageSize; ++i) {
    const size_t k = size_t(i);
    lblRomaji[k] = MakeLabel(Frame3, Indexed("lblRomaji", i), CaptionFont(), captions[k]);
    lblRTime[k] = MakeLabel(Frame3, Indexed("lblRTime", i), ValueFont());
    speGraph[k] = MakeGraphBar(Frame3, Indexed("speGraph", i));
  }

  const char16_t* marks[] = {u"1", u"2", u"ﾐｽ"};
  for (int i = 0; i < 3; ++i) {
    Label1[size_t(i)] = MakeLabel(this, Indexed("Label1", i), SpecFont(kPGothicFont.toString(), 9, true),
                                  QString::fromUtf16(marks[i]));
    SetTextColor(Label1[size_t(i)], kBlack);
  }
  // Two bars in white, made by MakeBar, directly on the window.
  for (int i = 0; i < 2; ++i) Line1[size_t(i)] = MakeBar(this, Indexed("Line1", i), kWhite);

  Page1 = MakeButton(this, "Page1", QStringLiteral("前へ"));
  Page2 = MakeButton(this, "Page2", QStringLiteral("次へ"));
  Command3 = MakeButton(this, "Command3", QStringLiteral("通常"));
  Command2 = MakeButton(this, "Command2", QStringLiteral("ミス"));
  Command1 = MakeButton(this, "Command1", QStringLiteral("OK"));
  DropSpaceOn(Command1);  // typing cannot close the window
  // Wraps a change to view_ into a click handler that redraws and puts the focus back on OK, so
  // the keyboard stays where Enter closes the window. Captureless lambdas convert to the function
  // pointer it takes.
  const auto thenOk = [this](void (*change)(KanaResultsView&)) {
    return [this, change] {
      change(view_);
      Show();
      Command1->setFocus();
    };
  };
  connect(Page1, &QPushButton::clicked, this, thenOk([](KanaResultsView& v) { v.Page = 1; }));
  connect(Page2, &QPushButton::clicked, this, thenOk([](KanaResultsView& v) { v.Page = 2; }));
  connect(Command2, &QPushButton::clicked, this, thenOk([](KanaResultsView& v) { v.MissView = true; }));
  connect(Command3, &QPushButton::clicked, this, thenOk([](KanaResultsView& v) { v.MissView = false; }));
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void frmRomeBetu::Load() {
  const WindowLayout& layout = KanaResultsLayout();
  const int size = ShownDisplaySize(state_.DisplaySize());
  // Kept for Show, which passes it to KanaPageLookOf for every redraw, page moves included.
  sizeScale_ = float(LayoutFactor(layout, size));
  ApplyLayout(this, LayoutForSize(layout, size, {}), WindowFrame{});
  // Sizes the "ﾐｽ" mark to its text at the font the layout just set.
  Label1[2]->adjustSize();

  // Mode, title and colour are read once here, so later changes to the shared state do not reach
  // an open window.
  modeIndex_ = state_.ModeIndex;
  setWindowTitle(KanaResultsTitle(modeIndex_));
  modeColor_ = state_.ModeColor.toUInt();
  // The results are drawn whatever this returns; the message is shown only after the window has
  // been filled.
  const QString unreadable = LoadKanaResults(results_, state_.ProgramFolder, modeIndex_);
  Show();
  Command1->setFocus();
  ShowUnreadable(this, unreadable);
}

void frmRomeBetu::ShowEntry(QLabel* caption, QLabel* value, QFrame* bar, const EntryLook& look, bool fitValue) {
  // Vowel and row values are resized to their text (fitValue true); kana values keep their layout
  // width.
  value->setText(look.Value);
  if (fitValue) value->adjustSize();
  SetTextColor(value, look.TextColor);
  SetTextColor(caption, look.TextColor);
  caption->setToolTip(look.Tip);
  SetColors(bar, look.TextColor, look.Fill);
  // A width of zero or less hides the bar rather than leaving an empty frame; the resize is
  // skipped when the width already matches.
  const int width = TwipsToPixels(look.BarTwips);
  bar->setVisible(width > 0);
  if (bar->width() != width) bar->resize(width, bar->height());
}

void frmRomeBetu::Show() {
  // Of each pair, the button for the state shown is disabled.
  Page1->setEnabled(view_.Page == 2);
  Page2->setEnabled(view_.Page == 1);
  Command3->setEnabled(view_.MissView);
  Command2->setEnabled(!view_.MissView);
  const KanaPageLook look = KanaPageLookOf(results_, modeIndex_, PageShown(), MissViewShown(), modeColor_, sizeScale_);
  for (size_t i = 0; i < 5; ++i) ShowEntry(Label2[i], lblTimeBoin[i], GraphBoin[i], look.Vowels[i], true);
  for (size_t j = 0; j < 15; ++j) ShowEntry(Label2[j + 10], lblTimeBoin[j + 5], GraphBoin[j + 5], look.Rows[j], true);
  // Each kana caption is set for the page first, then coloured by ShowEntry like the other
  // entries.
  for (size_t i = 0; i < size_t(kKanaPageSize); ++i) {
    lblRomaji[i]->setText(look.Captions[i]);
    ShowEntry(lblRomaji[i], lblRTime[i], speGraph[i], look.Kana[i], false);
  }
  // Each mark takes its own colour from the look, so the page and view shown can be read from the
  // marks.
  SetTextColor(Label1[0], look.Page1Mark);
  SetTextColor(Label1[1], look.Page2Mark);
  SetTextColor(Label1[2], look.MissMark);
}

void frmRomeBetu::keyPressEvent(QKeyEvent* event) {
  // No cancel button: Esc does nothing.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

std::unique_ptr<QDialog> LoadFrmRomeBetu(QWidget* mainWindow, SharedState& state) {
  // The top-level window's size, so the dialog covers the whole main window; with no main window
  // the size is invalid and the constructor falls back to the designed size.
  const QSize size = mainWindow ? mainWindow->window()->size() : QSize();
  return std::make_unique<frmRomeBetu>(state, size, mainWindow);
}

}  // namespace kt
