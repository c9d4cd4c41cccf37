/*
 * Builds and runs the modal place dialog shown after a finished run. The constructor creates the
 * controls, applies the size-dependent layout, fills the name box from EntryName and applies the
 * look that PlaceDialogLookFor derives from the place, ties and no-place reason. The look decides
 * whether the name box is live, whether the distance frame shows and which animation runs. Timer1
 * or Timer2 drive StarTick, and Timer3 drives TrailTick, which paints dots into an off-screen
 * image that paintEvent draws over the dialog. OK, Enter in the name box or the close box end it,
 * and a name is written back only after it passes CheckEntryName.
 */
#include "records/ui/frm_dialog.h"

#include <QFrame>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "core/shared_state.h"
#include "layouts/place_dialog_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/ui/design_controls.h"
#include "platform/twips.h"
#include "platform/ui/drop_space.h"
#include "platform/ui/widget_colors.h"

namespace kt {
namespace {

constexpr uint32_t kNavy = 0x800000;
constexpr uint32_t kDarkNavy = 0x400000;
constexpr uint32_t kPlaceBlue = 0xC00000;
constexpr uint32_t kGreeting = 0x61370A;
constexpr uint32_t kWindowBack = 0x80000005;
constexpr uint32_t kButtonFace = 0x8000000F;

}  // namespace

frmDialog::frmDialog(SharedState& state, const ResultAnchor& anchor, const std::array<QString, 2>& differences,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      anchor_(anchor),
      displaySize_(ShownDisplaySize(state.DisplaySize())) {
  setObjectName(QStringLiteral("frmDialog"));
  setWindowTitle(QStringLiteral("カナトビ"));
  setModal(true);
  BuildControls();
  // This must come after BuildControls, which creates the Label6 labels that receive these
  // captions.
  Label6[0]->setText(differences[0]);
  Label6[1]->setText(differences[1]);

  // Load: the layout, the dialog's size and place, the name, then the result's look.
  ApplySizeLayout();
  Text1->setText(state_.EntryName);
  ApplyLook(PlaceDialogLookFor(state_.JuniIndex, state_.TieCount, state_.TieFlag, displaySize_, state_.NoPlaceReason));
  // The dialog moves only with a valid main frame. It is centred horizontally and its top sits at
  // the indicator's bottom. For example, a frame at x 100 that is 800 px wide, with a 400 px
  // dialog, gives x 100 + 200 = 300. The width is already final because ApplySizeLayout fixed it.
  if (anchor_.mainFrame.isValid()) {
    move(anchor_.mainFrame.left() + (anchor_.mainFrame.width() - width()) / 2, anchor_.indicatorBottom);
  }
  Command1->setFocus();
}

void frmDialog::BuildControls() {
  const QStringView pGothic = kPGothicFont;
  const QStringView gothic = kGothicFont;
  Label3 = MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("おめでとうございます"), pGothic, 11.25);
  SetTextColor(Label3, kGreeting);
  for (int i = 0; i < 2; ++i) {
    lblHoshi[size_t(i)] = MakeLabel(this, QStringLiteral("lblHoshi_%1").arg(i), QStringLiteral("☆"), pGothic, 11.25);
  }
  Label1 = MakeLabel(this, QStringLiteral("Label1"), QString(), pGothic, 14.25, Qt::AlignRight | Qt::AlignVCenter, true);
  SetTextColor(Label1, kPlaceBlue);
  Label2 = MakeLabel(this, QStringLiteral("Label2"), QString(), pGothic, 12);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label4 = MakeLabel(this, QStringLiteral("Label4"), QString(), gothic, 9);
  Label4->setWordWrap(true);

  Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTextColor(Label4, kDarkNavy);

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setFont(SpecFont(gothic.toString(), 9.75));
  // The filter sends every key press in the name box through eventFilter, which applies the name
  // rule and treats Enter as OK.
  Text1->installEventFilter(this);

  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  // As the default button, Enter pressed outside the name box also reaches OkClicked.
  Command1->setAutoDefault(true);
  Command1->setDefault(true);
  DropSpaceOn(Command1);  // typing on after the run must not close the dialog
  connect(Command1, &QPushButton::clicked, this, &frmDialog::OkClicked);

  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::Box);
  Frame1->setFrameShadow(QFrame::Sunken);
  Label5[0] = MakeLabel(Frame1, QStringLiteral("Label5_0"), QStringLiteral("１位との差  -"), gothic, 9);
  Label5[1] = MakeLabel(Frame1, QStringLiteral("Label5_1"), QStringLiteral("15位との差  -　"), gothic, 9);
  for (int i = 0; i < 2; ++i) {
    SetTextColor(Label5[size_t(i)], kDarkNavy);
    Label6[size_t(i)] = MakeLabel(Frame1, QStringLiteral("Label6_%1").arg(i), QString(), pGothic, 9);
    Label6[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextColor(Label6[size_t(i)], kDarkNavy);
  }

  // Tab order: the OK button first, so it has the focus when the dialog opens.
  setTabOrder(Command1, Text1);

  // Timer1 and Timer2 both drive StarTick. ApplyLook starts either Timer1 alone, reset to 250 ms
  // for blinking stars, or Timer2 with Timer3 for a new record, whose 50 ms ticks lay the trail
  // dots.
  Timer1 = new QTimer(this);
  Timer1->setInterval(200);
  Timer2 = new QTimer(this);
  Timer2->setInterval(200);
  Timer3 = new QTimer(this);
  Timer3->setInterval(50);
  for (QTimer* t : {Timer1, Timer2, Timer3}) t->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, &frmDialog::StarTick);
  connect(Timer2, &QTimer::timeout, this, &frmDialog::StarTick);
  connect(Timer3, &QTimer::timeout, this, &frmDialog::TrailTick);
}

void frmDialog::ApplySizeLayout() {
  const WindowLayout& layout = PlaceDialogLayout();
  // The factor scales every twips value below, including the fixed size and the look's shifts.
  sizeFactor_ = LayoutFactor(layout, displaySize_);
  ApplyLayout(this, LayoutForSize(layout, displaySize_, LayoutContext{}), WindowFrame{});
  // These fit their size to their caption at the font the layout gave them.
  for (QLabel* label : {Label3, lblHoshi[0], lblHoshi[1], Label5[0], Label5[1]}) label->adjustSize();
  setFixedSize(TwipsToPixels(6000 * sizeFactor_), TwipsToPixels(1845 * sizeFactor_));
  // trails_ is created after the size is fixed, so the image matches the dialog exactly and
  // TrailTick can drop dots that fall outside it.
  trails_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  trails_.fill(Qt::transparent);
}

void frmDialog::ApplyLook(const PlaceDialogLook& look) {
  SetHint(QStringLiteral("半角12文字以内で名前（メモ）などを入力してください。何も入力しない場合は"
                         "記録達成時刻が入ります。"));
  const double f = sizeFactor_;
  // Moves a widget sideways by the look's offset in twips, scaled like the layout. A zero offset
  // leaves the widget untouched.
  const auto shift = [f](QWidget* w, int twips) {
    if (twips != 0) w->move(w->x() + TwipsToPixels(twips * f), w->y());
  };
  Label1->setVisible(look.label1Visible);
  Label1->setText(look.label1);
  Label2->setText(look.label2);
  // Only colour and bold are added, never removed, since the look is applied once from the
  // constructor.
  if (look.label2Recolored) {
    SetTextColor(Label2, kNavy);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
  }
  Label3->setText(look.label3);
  // The greeting is resized to its final text here so that the star placement below measures its
  // real width.
  Label3->adjustSize();

  nameEntry_ = look.nameEntry;
  Text1->setEnabled(look.nameEntry);
  QPalette pal = Text1->palette();
  // The box's background shows whether it takes a name.
  pal.setColor(QPalette::Base, ColorFromBgr(look.nameEntry ? kWindowBack : kButtonFace));
  Text1->setPalette(pal);
  Label4->setVisible(look.nameEntry);
  // The distance frame shows only when there is no name box and the look asks for distances.
  Frame1->setVisible(!look.nameEntry && look.distances);
  // The whole default name is selected so that typing replaces it.
  if (look.nameEntry) Text1->selectAll();
  for (QLabel* star : lblHoshi) star->setVisible(look.starsVisible);

  shift(Label1, look.label1Shift);
  shift(Label2, look.label2Shift);
  shift(Label3, look.label3Shift);
  shift(lblHoshi[0], look.star0Shift);
  shift(lblHoshi[1], look.star1Shift);
  // The stars flank the greeting, however wide the stand-in font ran it.
  const int gap = Label3->fontMetrics().averageCharWidth() / 2;
  for (QLabel* star : lblHoshi) {
    const QRect text = Label3->geometry();
    if (star->geometry().center().x() < text.center().x())
      star->move(std::min(star->x(), text.left() - gap - star->width()), star->y());
    else
      star->move(std::max(star->x(), text.right() + 1 + gap), star->y());
  }

  if (look.animation == PlaceDialogLook::Animation::StarBlink) {
    Timer1->setInterval(250);
    Timer1->start();
  } else if (look.animation == PlaceDialogLook::Animation::NewRecord) {
    // The trail restarts from its initial state before the timers run.
    trail_ = {};
    Timer2->start();
    Timer3->start();
  }
}

void frmDialog::StarTick() {
  // Both stars always share one colour, stepped through the palette on each tick.
  starColorIndex_ = NextStarColorIndex(starColorIndex_);
  for (QLabel* star : lblHoshi) SetTextColor(star, PaletteColor(starColorIndex_));
}

void frmDialog::TrailTick() {
  // The qualified name calls the free TrailTick that advances trail_, not this member of the same
  // name.
  const TrailDots dots = kt::TrailTick(trail_, displaySize_, sizeFactor_);
  const QColor color = ColorFromBgr(PaletteColor(dots.colorIndex));
  for (const QPoint& twips : {dots.left, dots.right}) {
    // Dot positions arrive in twips. A dot off the image is skipped, and the rest accumulate
    // because the image is never cleared.
    const QPoint p(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()));
    if (trails_.rect().contains(p)) trails_.setPixelColor(p, color);
  }
  // The repaint request makes paintEvent draw the image with the new dots.
  update();
}

void frmDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  // The image is drawn on the dialog's own surface, so child controls cover any dots beneath them.
  painter.drawImage(0, 0, trails_);
}

void frmDialog::SetHint(const QString& text) {
  Label4->setText(text);
  // The stand-in font spaces its lines wider than the designed one: the hint's four lines take the
  // room down to the OK button.
  Label4->resize(Label4->width(), std::max(Label4->height(), Label4->heightForWidth(Label4->width())));
}

QString frmDialog::Hint() const { return Label4->text(); }

bool frmDialog::NamePasses() {
  const NameCheck check = CheckEntryName(Text1->text());
  // Only NameCheck::Fits passes, and every other result shows its refusal text in Label4.
  if (check == NameCheck::Fits) return true;
  // The message stays, in its colour, until the dialog closes.
  SetTextColor(Label4, kNameRefusalColor);
  SetHint(NameRefusal(check));
  return false;
}

void frmDialog::OkClicked() {
  // Without a name box the OK button only closes: the name is not this run's to change.
  if (nameEntry_) {
    if (!NamePasses()) return;
    // EntryName changes only after the name passes.
    state_.EntryName = Text1->text();
  }
  // The optional panel callback runs before the dialog closes.
  if (anchor_.hidePanel) anchor_.hidePanel();
  accept();
}

bool frmDialog::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  if (watched == Text1 && press) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // The rule looks at the content before the key; the key itself is still typed.
    if (!NamePasses()) return enter;
    if (enter) {
      state_.EntryName = Text1->text();
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;  // only OK, Enter or the close box end it
  QDialog::keyPressEvent(event);
}

void ShowPlaceDialog(QWidget* mainWindow, SharedState& state, const ResultAnchor& anchor,
                     const std::array<QString, 2>& differences) {
  // The dialog lives on the stack and exec blocks until it closes, so the state it writes is
  // complete when this returns.
  frmDialog dialog(state, anchor, differences, mainWindow);
  dialog.exec();
}

}  // namespace kt
