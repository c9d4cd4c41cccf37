/*
 * Builds and runs the modal overall-results dialog. It has one group box of per-mode columns, one
 * of overall figures with a level bar, four class labels and an OK button. The constructor's order
 * matters: BuildControls creates the widgets, then ApplySizeLayout places them by the scaled
 * layout and records the places that later centring starts from. Only then does Compute read the
 * mode runs for the current view, and Show writes the figures into the labels. F2 reruns Compute
 * for the next view; keys reach HandleKey through the OK button's event filter or the dialog's own
 * keyPressEvent, and both swallow F2 and Escape.
 */
#include "history/ui/frm_sougou.h"

#include <algorithm>

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/mode_table.h"
#include "core/shared_state.h"
#include "layouts/overall_results_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/drop_space.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/whole_text.h"

namespace kt {
namespace {

using namespace system_colors;

// Colour values handed to SetColors, SetTextColor, MakeBar and ColorFromBgr; kGrey is the disabled
// text of the class labels.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kNavy = 0x800000;
constexpr uint32_t kDarkNavy = 0x400000;
constexpr uint32_t kMaroon = 0x000080;
constexpr uint32_t kDateGrey = 0x404040;
constexpr uint32_t kClassColor = 0x61370A;
constexpr uint32_t kGrey = 0x808080;

// The proportional gothic face at a point size, the default font of the boxes, the frames and the
// OK button.
QFont PFont(double points, bool bold = false) { return SpecFont(kPGothicFont.toString(), points, bold); }

// A bordered box in the window background.
QLabel* MakeBox(QWidget* parent, const QString& name, const QFont& font = PFont(9),
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
  QLabel* box = MakeLabel(parent, name, font);
  box->setAlignment(align);
  box->setFrameShape(QFrame::Box);
  box->setAutoFillBackground(true);
  SetColors(box, kWindowText, kWindowBack);
  return box;
}

// Keeps a label's font size and weight and changes its face.
void SetFontName(QLabel* label, const QString& fontName) {
  // Rebuilds the font from the new face with the old size and weight, and sets it only when it
  // differs, so repeated Show calls with an unchanged face leave the label's font alone.
  const QFont f = SpecFont(fontName, label->font().pointSizeF(), label->font().bold());
  if (f != label->font()) label->setFont(f);
}

// A centred text wider than its place grows to both sides, so that it stays centred and whole.
void CentreOn(QLabel* label, const QRect& place) {
  // Two extra pixels give slack beyond the text's advance. Example: a place at x 10, width 80, has
  // centre x 49; a text 100 px wide wants 102, so the label spans x -2 to 99, growing past both
  // edges.
  const int wanted = label->fontMetrics().horizontalAdvance(label->text()) + 2;
  // A place lower than one text line grows around the same vertical centre.
  const int height = std::max(place.height(), label->fontMetrics().height());
  const int width = std::max(place.width(), wanted);
  label->setGeometry(place.center().x() - width / 2, place.center().y() - height / 2, width, height);
}

}  // namespace

// The title bar keeps only the title and the close button, with no minimise or maximise buttons.
frmSougou::frmSougou(SharedState& state, QRect mainFrame, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state) {
  setObjectName(QStringLiteral("frmSougou"));
  setModal(true);
  setAutoFillBackground(true);
  SetColors(this, kButtonText, kButtonFace);
  BuildControls();
  ApplySizeLayout();
  // An invalid rectangle, as LoadFrmSougou passes without a main window, skips placement.
  if (mainFrame.isValid()) {
    // In compact mode the dialog takes the main frame's top-left corner; otherwise CentreFrameOn
    // centres it on the frame with the parent window's size, or the frame's own size without a
    // parent.
    if (state_.CompactMode() != 0) move(mainFrame.topLeft());
    else CentreFrameOn(this, mainFrame, parent ? parent->window()->size() : mainFrame.size());
  }
  // Each new dialog opens in the normal view, whatever view an earlier one ended in.
  view_ = OverallView::Normal;
  Compute();
  // Focus on OK so that its event filter sees keys first.
  Command1->setFocus();
}

frmSougou::~frmSougou() = default;

void frmSougou::BuildControls() {
  Frame2 = new QGroupBox(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Frame2->setFont(PFont(9));
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1_0"));
  Frame1->setFont(PFont(9));

  // The mode columns: boxes under the figures, header bars under the names.
  Label14 = MakeLabel(Frame2, QStringLiteral("Label14_1"), QStringLiteral(" [F2]で通常⇔ミス１％以内⇔ノーミス切替 "), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
  // Each mode m owns three Label2 slots: m, filled with the mode's colour; m + 4, a framed box
  // without fill; and m + 8, the mode's caption in white.
  for (int m = 0; m < kModeCount; ++m) {
    const size_t i = size_t(m);
    const PracticeMode& mode = ModeTable()[i];
    Label2[i] = MakeLabel(Frame2, Indexed("Label2", m), QString(), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
    Label2[i]->setFrameShape(QFrame::Box);
    Label2[i]->setAutoFillBackground(true);
    SetColors(Label2[i], kWindowText, mode.ModeColor);
    Label2[i + 4] = MakeLabel(Frame2, Indexed("Label2", m + 4), QString(), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
    Label2[i + 4]->setFrameShape(QFrame::Box);
    Label2[i + 8] = MakeLabel(Frame2, Indexed("Label2", m + 8), mode.ModeCaptionName, kGothicFont, 9, Qt::AlignHCenter | Qt::AlignTop);
    SetTextColor(Label2[i + 8], kWhite);

    lblTopTime[i] = MakeLabel(Frame2, Indexed("lblTopTime", m), QString(), kPGothicFont, 11.25, Qt::AlignRight | Qt::AlignTop);
    Label3[i] = MakeLabel(Frame2, Indexed("Label3", m), QStringLiteral("秒"), kPGothicFont, 9.75, Qt::AlignLeft | Qt::AlignTop);
    lblTopLevel[i] = MakeLabel(Frame2, Indexed("lblTopLevel", m), QString(), kPGothicFont, 11.25, Qt::AlignHCenter | Qt::AlignTop);
    // The time, its 秒 unit and the level share the mode's colour.
    for (QLabel* l : {lblTopTime[i], Label3[i], lblTopLevel[i]}) SetTextColor(l, mode.ModeColor);
    Label4[i] = MakeLabel(Frame2, Indexed("Label4", m), QStringLiteral("ポイント"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
    lblPoint[i] = MakeBox(Frame2, Indexed("lblPoint", m), PFont(9.75), Qt::AlignRight | Qt::AlignVCenter);
    lblDate[i] = MakeLabel(Frame2, Indexed("lblDate", m), QString(), kPGothicFont, 9, Qt::AlignHCenter | Qt::AlignTop);
    SetTextColor(lblDate[i], kDateGrey);
  }

  // The overall frame.
  Label5 = MakeBox(Frame1, QStringLiteral("Label5"));
  // Label4[4] belongs to the overall frame while slots 0 to 3 sit in the mode columns;
  // ApplySizeLayout sizes all five to their captions.
  Label4[4] = MakeLabel(Frame1, QStringLiteral("Label4_4"), QStringLiteral("【ポイント】"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
  Label1 = MakeBox(Frame1, QStringLiteral("Label1_0"), PFont(11.25, true), Qt::AlignRight | Qt::AlignVCenter);
  Label13 = MakeLabel(Frame1, QStringLiteral("Label13"), QString(), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
  Label12 = MakeLabel(Frame1, QStringLiteral("Label12"), QStringLiteral("【レベル】"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
  // The text set here is replaced by each Show, which also hides the label when the note is empty.
  Label10 = MakeLabel(Frame1, QStringLiteral("Label10"), OverallNeedsAllModesNote(), kGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
  Label10->setWordWrap(true);
  SetTextColor(Label10, kMaroon);

  // The level bar.
  Line1 = MakeBar(Frame1, QStringLiteral("Line1_0"), kNavy);
  Line2 = MakeBar(Frame1, QStringLiteral("Line2_0"), kNavy);
  Line3 = MakeBar(Frame1, QStringLiteral("Line3_0"), kNavy);
  // Two bar ends, each with an end-level text, a level box and an overall-level text; Show toggles
  // each box together with its level text.
  for (int k = 0; k < 2; ++k) {
    const size_t i = size_t(k);
    lblTopLevel[5 + i] =
        MakeLabel(Frame1, Indexed("lblTopLevel", 5 + k), QString(), kPGothicFont, 11.25, Qt::AlignHCenter | Qt::AlignTop, true);
    SetTextColor(lblTopLevel[5 + i], kDarkNavy);
    Label9[i] = MakeBox(Frame1, Indexed("Label9", k));
    lblSougoLebel[i] =
        MakeLabel(Frame1, Indexed("lblSougoLebel", k), QString(), kPGothicFont, 12, Qt::AlignHCenter | Qt::AlignVCenter, true);
  }
  Label6 = MakeLabel(Frame1, QStringLiteral("Label6_0"), QStringLiteral("▼"), kPGothicFont, 11.25, Qt::AlignLeft | Qt::AlignTop);
  SetTextColor(Label6, kRed);
  Label7 = MakeLabel(Frame1, QStringLiteral("Label7_0"), QStringLiteral("上のレベルまであと"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
  Label8[0] = MakeBox(Frame1, QStringLiteral("Label8_0"), PFont(9.75), Qt::AlignRight | Qt::AlignVCenter);
  Label8[1] = MakeLabel(Frame1, QStringLiteral("Label8_1"), QStringLiteral("ポイント"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);

  // The class names in Label11 order; Show enables only the label whose index equals f.Class, so
  // this order must match that value's numbering.
  const char* classes[] = {"Machine", "Genius", "Professional", "Amateur"};
  for (int k = 0; k < 4; ++k) {
    QLabel* l = MakeLabel(this, Indexed("Label11", k), QLatin1String(classes[k]), kPGothicFont, 9, Qt::AlignHCenter | Qt::AlignTop);
    SetTextColor(l, kClassColor);
    QPalette pal = l->palette();
    // Disabled text is drawn in this grey instead of the style's own disabled colour, so the
    // classes not reached read grey.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, ColorFromBgr(kGrey));
    l->setPalette(pal);
    l->setEnabled(false);
    Label11[size_t(k)] = l;
  }

  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setFont(PFont(9));
  // autoDefault makes the focused OK the button that Enter presses.
  Command1->setAutoDefault(true);
  // Key presses on OK go to eventFilter before the button handles them.
  Command1->installEventFilter(this);
  // Typing cannot close the window. Installed last, so it sees Space first.
  DropSpaceOn(Command1);
  // Clicking OK closes the dialog as accepted.
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void frmSougou::ApplySizeLayout() {
  const WindowLayout& layout = OverallResultsLayout();
  const int size = ShownDisplaySize(state_.DisplaySize());
  // The layout's factor for the shown display size scales the window's twips figures, including
  // its fixed client size below.
  sizeFactor_ = float(LayoutFactor(layout, size));
  ApplyLayout(this, LayoutForSize(layout, size, {}), WindowFrame{});
  // These fit their size to their caption at the font the layout gave them.
  for (QLabel* l : {Label14, Label4[0], Label4[1], Label4[2], Label4[3], Label4[4], Label3[0], Label3[1], Label3[2],
                    Label3[3], Label12, Label6, Label7})
    l->adjustSize();
  // The bar is two pixels thick.
  Line1->setGeometry(Line1->x(), Line1->y(), Line1->width(), 2);
  // The places are taken once, right after layout: CentreOn grows these labels, so re-centring
  // from their current geometry would drift wider with each view.
  for (size_t k = 0; k < 2; ++k) levelTextPlace_[k] = lblSougoLebel[k]->geometry();
  for (size_t m = 0; m < datePlace_.size(); ++m) datePlace_[m] = lblDate[m]->geometry();
  // Fixed size: the client area in twips times the factor, converted to pixels.
  setFixedSize(TwipsToPixels(kOverallClientWidth * double(sizeFactor_)),
               TwipsToPixels(kOverallClientHeight * double(sizeFactor_)));
}

void frmSougou::NextView() {
  // Steps to the next view, wrapping from the last back to the first, then recomputes from the
  // files.
  view_ = OverallView((int(view_) + 1) % kOverallViewCount);
  Compute();
}

void frmSougou::Compute() {
  // Collects the message for any log that could not be read; it is shown only after Show has
  // filled the labels.
  QString unreadable;
  // figures_ keeps the last result for Figures(); the figures are worked out at the window's
  // scale.
  figures_ = OverallFiguresOf(view_, ReadModeRuns(state_.ProgramFolder, view_, &unreadable), sizeFactor_);
  Show(figures_);
  ShowUnreadable(this, unreadable);
}

void frmSougou::SetBarShown(bool shown) {
  // All thirteen bar widgets, both ends' boxes and the marker included.
  for (QWidget* w : std::initializer_list<QWidget*>{lblTopLevel[5], lblTopLevel[6], lblSougoLebel[0], lblSougoLebel[1],
                                                    Label9[0], Label9[1], Line1, Line2, Line3, Label7, Label8[0],
                                                    Label8[1], Label6})
    w->setVisible(shown);
}

void frmSougou::Show(const OverallFigures& f) {
  setWindowTitle(f.Title);
  Frame2->setTitle(f.ModesCaption);
  Frame1->setTitle(f.OverallCaption);
  for (size_t m = 0; m < size_t(kModeCount); ++m) {
    const ModeFigure& mf = f.Modes[m];
    lblTopTime[m]->setText(mf.TimeText);
    lblTopLevel[m]->setText(mf.LevelShown.code);
    SetFontName(lblTopLevel[m], mf.LevelShown.fontName);
    lblPoint[m]->setText(mf.PointsText);
    lblDate[m]->setText(mf.DateText);
    // Re-centred from its recorded place, since a longer date may need more width than the layout
    // gave.
    CentreOn(lblDate[m], datePlace_[m]);
    Fit(lblTopTime[m], {.left = 0});
  }
  Label13->setText(f.LatestDate);
  Label13->adjustSize();
  // An unknown total shows '-', not a zero.
  Label1->setText(f.TotalKnown ? QString::number(f.TotalPoints) : QStringLiteral("-"));

  Label10->setText(f.Note);
  Label10->setVisible(!f.Note.isEmpty());
  const bool bar = f.LevelShown && !f.Bar.Zs;
  // The whole bar is switched first; the per-end boxes and the marker below are then hidden one by
  // one, so this call must stay before them.
  SetBarShown(bar);
  if (bar) {
    const LevelBar& b = f.Bar;
    for (size_t k = 0; k < 2; ++k) {
      // Both ends carry the same overall level text, each centred on its own recorded place; the
      // end boxes below decide which one is seen.
      lblSougoLebel[k]->setText(f.OverallLevel.code);
      SetFontName(lblSougoLebel[k], f.OverallLevel.fontName);
      CentreOn(lblSougoLebel[k], levelTextPlace_[k]);
    }
    lblTopLevel[5]->setText(b.LeftLabel);
    SetFontName(lblTopLevel[5], b.LeftFont);
    lblTopLevel[6]->setText(b.RightLabel);
    SetFontName(lblTopLevel[6], b.RightFont);
    Label8[0]->setText(QString::number(b.NeededPoints));
    Label9[0]->setVisible(b.LeftBox);
    lblSougoLebel[0]->setVisible(b.LeftBox);
    Label9[1]->setVisible(b.RightBox);
    lblSougoLebel[1]->setVisible(b.RightBox);
    Label6->setVisible(b.MarkerShown);
    // Only the marker's horizontal place follows the figures, converted from twips; its vertical
    // place stays where the layout put it.
    if (b.MarkerShown) Label6->move(TwipsToPixels(b.MarkerLeftTwips), Label6->y());
  }
  // Only the class whose index equals f.Class is enabled; a value outside 0 to 3 leaves all four
  // grey.
  for (size_t k = 0; k < Label11.size(); ++k) Label11[k]->setEnabled(int(f.Class) == int(k));
}

bool frmSougou::HandleKey(QKeyEvent* event) {
  // Focus returns to OK after any key, so its event filter keeps receiving the keys.
  if (event->key() == Qt::Key_F2) NextView();
  Command1->setFocus();
  // True for F2 and Escape, which the callers swallow; QDialog's own Escape handling, which
  // rejects the dialog, therefore never runs. Every other key goes on to the default handling.
  return event->key() == Qt::Key_F2 || event->key() == Qt::Key_Escape;
}

bool frmSougou::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the OK button are taken; a swallowed key never reaches the button.
  if (watched == Command1 && event->type() == QEvent::KeyPress) {
    if (HandleKey(static_cast<QKeyEvent*>(event))) return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Keys that reach the dialog itself, as when focus is elsewhere, take the same path.
void frmSougou::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

std::unique_ptr<QDialog> LoadFrmSougou(QWidget* mainWindow, SharedState& state) {
  // Without a main window the rectangle is invalid, so the constructor leaves the dialog unplaced,
  // and it has no parent.
  const QRect frame = mainWindow ? mainWindow->window()->frameGeometry() : QRect();
  return std::make_unique<frmSougou>(state, frame, mainWindow);
}

}  // namespace kt
