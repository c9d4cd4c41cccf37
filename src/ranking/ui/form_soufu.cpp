/*
 * Builds the record-entry dialog and carries out the send. The constructor makes the controls and
 * lays them out for the display size. It then reads the entry logs into data_ and fills the name
 * field and the preview from the shared state. A click on the mail link runs Send, which checks
 * the name and the data and stores the name and choices in SharedState. Send then closes the
 * dialog, puts the entry text on the clipboard and either opens a mailto link or shows the copy
 * notice. eventFilter gives the two link labels their hover colour and click actions.
 */
#include "ranking/ui/form_soufu.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "core/shared_state.h"
#include "layouts/entry_form_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/shell.h"
#include "platform/twips.h"
#include "platform/ui/whole_text.h"
#include "platform/ui/message_box.h"
#include "ranking/ui/frm_copy_ok.h"

namespace kt {
namespace {

// Colours here are given in BGR order and passed through ColorFromBgr.
constexpr uint32_t kNavy = 0x400000;
constexpr uint32_t kBlue = 0xC00000;
constexpr uint32_t kLinkBlue = 0xFF0000;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;

// Setting both WindowText and ButtonText lets one call colour labels and radio buttons alike.
void SetTextColor(QWidget* w, const QColor& color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, color);
  pal.setColor(QPalette::ButtonText, color);
  w->setPalette(pal);
}

template <typename W>
W* Make(QWidget* parent, const char* name, const QString& text = {}) {
  auto* w = new W(text, parent);
  w->setObjectName(QLatin1String(name));
  return w;
}

QFont Gothic(double points) { return SpecFont(kGothicFont.toString(), points); }

}  // namespace

FormSoufu::FormSoufu(SharedState& state, QWidget* mainWindow, FormSoufuHooks hooks)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      state_(state),
      mainWindow_(mainWindow),
      hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("FormSoufu"));
  setWindowTitle(QStringLiteral("名前と記録のエントリー"));
  setModal(true);
  setFont(SpecFont(kPGothicFont.toString(), 9));
  setMouseTracking(true);

  // With fits true, word wrap is off and the label is later shrunk to its text by adjustSize; with
  // false, the note paragraphs wrap. A colour of 0 leaves the palette untouched, so the label
  // keeps the inherited text colour.
  auto label = [&](QWidget* parent, const char* name, const QString& text, uint32_t bgr, bool fits, bool gothic = true) {
    QLabel* l = Make<QLabel>(parent, name, text);
    l->setTextFormat(Qt::PlainText);
    if (gothic) l->setFont(Gothic(9));
    if (bgr != 0) SetTextColor(l, ColorFromBgr(bgr));
    l->setWordWrap(!fits);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
  };
  Label5 = label(this, "Label5", QStringLiteral("下記アドレスをクリックすると、"), kNavy, true);
  Label4 = label(this, "Label4", QStringLiteral("メールソフトが立ち上がると同時に"), kNavy, true);
  Label6 = label(this, "Label6", QStringLiteral("記録と掲載名がクリップボードにコピーされ"), kBlue, true);
  Label3 = label(this, "Label3", QStringLiteral("ます。"), kBlue, true);
  Label2 = label(this, "Label2",
                 QStringLiteral("メールソフトが起動したら、メール本文に記録等を貼り付けて送信してください。"), kNavy, true);
  Label7 = label(this, "Label7", QStringLiteral("掲載名（ハンドル名）　："), 0, true, false);
  Text2 = new QLineEdit(this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setFont(Gothic(9.75));
  // The limit counts characters, so 15 matches the notes' half-width limit.
  Text2->setMaxLength(15);
  Label9 = label(this, "Label9", QStringLiteral("click →"), kRed, true, false);
  Label1 = Make<QLabel>(this, "Label1", QStringLiteral("E-mail : ") + QString::fromUtf16(kEntryMailAddress));
  QFont linkFont = SpecFont(kPGothicFont.toString(), 9.75);
  linkFont.setUnderline(true);
  Label1->setFont(linkFont);
  Label1->setToolTip(QStringLiteral(" クリック！"));
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setFont(Gothic(9));
  Text1->setReadOnly(true);
  // The preview is only shown; being disabled as well as read-only, it takes no focus.
  Text1->setEnabled(false);

  Frame3 = Make<QGroupBox>(this, "Frame3", QStringLiteral("お願い"));
  Frame3->setMouseTracking(true);
  Label10 = label(Frame3, "Label10",
                  QStringLiteral("　ネットランキングに初めて参加される方は、必ず下のＵＲＬにアクセスして参加者リストをご覧に"
                                 "なってください。"),
                  0, false);
  Label8 = Make<QLabel>(Frame3, "Label8", QString::fromUtf16(kEntryPageAddress));
  QFont pageFont = SpecFont(kPGothicFont.toString(), 9);
  pageFont.setUnderline(true);
  Label8->setFont(pageFont);
  Label11[0] = label(Frame3, "Label11_0",
                     QStringLiteral("　参加者リストに、普段お使いのハンドル名がすでに登録されていた場合は、登録されていない"
                                    "ＨＮを考えて入力してください。"),
                     0, false);
  Label11[1] = label(Frame3, "Label11_1",
                     QStringLiteral("　掲載名（ＨＮ）は、ランキングのレイアウトの都合上、半角英数１５文字以内、全角日本語１０"
                                    "文字以内で入力してください。"),
                     kNavy, false);
  Label12 = label(Frame3, "Label12", QStringLiteral("　記録を送信する前に、必ず「参加方法」等をお読みください。"), kRed, false);

  Frame2 = Make<QGroupBox>(this, "Frame2");
  Option2[0] = Make<QRadioButton>(Frame2, "Option2_0", QStringLiteral("新規"));
  Option2[1] = Make<QRadioButton>(Frame2, "Option2_1", QStringLiteral("更新"));
  Frame1 = Make<QGroupBox>(this, "Frame1");
  Option1[0] = Make<QRadioButton>(Frame1, "Option1_0", QStringLiteral("メーラーを自動起動させる"));
  Option1[1] = Make<QRadioButton>(Frame1, "Option1_1", QStringLiteral("メーラーを手動で起動する"));
  for (QRadioButton* o : Option1) o->setFont(Gothic(9));
  Label13 = label(this, "Label13", QStringLiteral("← 新規・更新の選択を間違えないように！"), kBlue, true);
  Command1 = Make<QPushButton>(this, "Command1", QStringLiteral("ｷｬﾝｾﾙ"));
  connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
  // With autoDefault off, Cancel does not become the default button when it takes focus.
  Command1->setAutoDefault(false);
  for (int k = 0; k < 2; ++k) {
    // These connections use clicked, which setChecked does not emit, so the constructor calls
    // ChooseMailer and ChooseKind itself.
    connect(Option1[k], &QRadioButton::clicked, this, [this, k] { ChooseMailer(k); });
    connect(Option2[k], &QRadioButton::clicked, this, [this, k] { ChooseKind(k); });
  }
  for (QLabel* link : {Label1, Label8}) {
    link->setMouseTracking(true);
    link->setCursor(Qt::PointingHandCursor);
    // The links are plain labels with no click signal; the dialog's eventFilter handles their
    // hover and release.
    link->installEventFilter(this);
    SetTextColor(link, ColorFromBgr(kLinkBlue));
  }
  // Mouse moves over the notes frame, which holds Label8, return both links from the hover white
  // to the link colour.
  Frame3->installEventFilter(this);

  // Layout first, then the size and place, then the contents.
  const int size = ShownDisplaySize(state_.DisplaySize());
  ApplyLayout(this, LayoutForSize(EntryFormLayout(), size, LayoutContext{}), WindowFrame{});
  // At display size 5 the clipboard sentence is split differently between Label6 and Label3, and
  // the two still read as one sentence.
  if (size == 5) {
    Label6->setText(QStringLiteral("記録と掲載名がクリップボードにコピー"));
    Label3->setText(QStringLiteral("されます。"));
  }
  // These single-line labels are shrunk to their text after the layout, in the fonts now set.
  for (QLabel* fits : {Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label13}) fits->adjustSize();
  // The notes' boxes overlap in the design: each is held to the room above the next, so that a
  // paragraph running a line longer in the stand-in font is narrowed rather than drawn into it.
  QLabel* const notes[] = {Label10, Label11[0], Label8, Label11[1], Label12};
  // The loop stops one short, so Label12, the last note, keeps its height. For example, a note at
  // y 40 with height 60 and the next at y 90 is cut to 50.
  for (size_t k = 0; k + 1 < std::size(notes); ++k) {
    QLabel* note = notes[k];
    note->resize(note->width(), std::min(note->height(), notes[k + 1]->y() - note->y()));
  }
  // The mail address stays whole and short of the notes beside it: where the room runs out (the
  // largest size) it is narrowed rather than run into them.
  Fit(Label1, {.right = Frame3->x() - Label1->fontMetrics().averageCharWidth()});
  // With no main window the width falls back to 9840 twips. The height is 4620 twips scaled by the
  // layout factor for the size and rounded.
  const int width = mainWindow ? mainWindow->width() : TwipsToPixels(9840);
  setFixedSize(width, TwipsToPixels(int(std::lround(4620 * LayoutFactor(EntryFormLayout(), size)))));

  RecordFileRead read;
  const EntryLogs logs = ReadEntryLogs(state_.ProgramFolder, read);
  // Only a readable read feeds the stored handle name and the entry data; otherwise data_ keeps
  // its defaults.
  if (read.readable) {
    TakeStoredHandleName(state_, logs[0]);
    data_ = ComputeEntryData(logs);
  }
  // The message kept here is what Send shows when CheckEntry answers Unreadable.
  data_.Unreadable = read.readable ? QString() : read.message;
  Text2->setText(state_.EntryHandleName());
  Text1->setPlainText(EntryPreview(data_, state_.EntryHandleName()));
  // setChecked emits no clicked, so the matching Choose call is needed to set MailManual and the
  // red option colour.
  Option1[state_.MailManual ? 1 : 0]->setChecked(true);
  ChooseMailer(state_.MailManual ? 1 : 0);
  // Any entry kind other than 0 shows as 更新.
  Option2[state_.EntryKind() == 0 ? 0 : 1]->setChecked(true);
  ChooseKind(state_.EntryKind() == 0 ? 0 : 1);
  Text2->setFocus();
  ShowUnreadable(this, read.message);
}

void FormSoufu::ChooseMailer(int k) {
  state_.MailManual = k != 0;
  SetTextColor(Option1[k], ColorFromBgr(kRed));
  // The other option gets a default palette again, which drops its red text.
  Option1[1 - k]->setPalette(QPalette());
  QFont f = Label4->font();
  // Choosing the manual mailer strikes through and disables Label4, the line about the mailer
  // starting.
  f.setStrikeOut(k == 1);
  Label4->setFont(f);
  Label4->setEnabled(k == 0);
}

void FormSoufu::ChooseKind(int k) {
  SetTextColor(Option2[k], ColorFromBgr(kRed));
  Option2[1 - k]->setPalette(QPalette());
}

void FormSoufu::SetLinkColor(QLabel* link, uint32_t bgr) { SetTextColor(link, ColorFromBgr(bgr)); }

void FormSoufu::Open(const QString& url, QWidget* messageParent, std::function<void()> afterFailure) {
  // Without an openUrl hook, OpenOrShowWhere gets afterFailure itself. With a hook, a false return
  // shows the cannot-open message and then runs afterFailure.
  if (!hooks_.openUrl) return OpenOrShowWhere(messageParent, url, std::move(afterFailure));
  if (hooks_.openUrl(url)) return;
  ShowMessage(messageParent, CannotOpenMessage(url, OpenOutcome::Failed));
  if (afterFailure) afterFailure();
}

void FormSoufu::Send() {
  // A blank or spaces-only name clears the field and returns focus to it; nothing is stored.
  if (Text2->text().trimmed().isEmpty()) {
    Text2->clear();
    Text2->setFocus();
    ShowMessage(this, QStringLiteral("掲載名を入力してください。"));
    return;
  }
  if (const EntryRefusal refusal = CheckEntry(Text2->text(), data_); refusal != EntryRefusal::None) {
    ShowMessage(this, refusal == EntryRefusal::Unreadable ? data_.Unreadable : QStringLiteral("記録がありません。"));
    return;
  }
  // KeyGuideShown is cleared even when no closeKeyGuide hook is set.
  if (state_.KeyGuideShown) {
    if (hooks_.closeKeyGuide) hooks_.closeKeyGuide();
    state_.KeyGuideShown = false;
  }
  // The stored name goes through OneLineName, and the entry text below is built from that stored
  // value, not from the field.
  state_.EntryHandleName() = OneLineName(Text2->text());
  state_.EntryKind() = Option2[0]->isChecked() ? 0 : 1;
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The clipboard is emptied before the dialog closes and filled only after accept.
  clipboard->clear();
  accept();
  const QString entry = EntryText(data_, state_.EntryHandleName(), state_.EntryKind(), state_.MailManual);
  clipboard->setText(entry);
  // Without a mailer the user still learns that the text waits on the clipboard. The form is closed
  // by then: the notice needs only the main window. What it says holds even when the mailer's
  // failure message was copied over the text meanwhile: the text goes back first.
  auto copyNotice = [main = QPointer<QWidget>(mainWindow_), show = hooks_.showCopyNotice, size = state_.DisplaySize(),
                     entry] {
    // Everything is captured by value because the lambda may run after the form is gone. The
    // QPointer turns null if the main window is destroyed, and frmCopyOK then has no parent and is
    // not centred.
    QGuiApplication::clipboard()->setText(entry);
    if (show) {
      show(main);
    } else {
      frmCopyOK notice(main, size);
      notice.exec();
    }
  };
  // When the mail is started by hand, the mailer is skipped and the notice shows at once.
  if (state_.MailManual) return copyNotice();
  // Only the configured address goes into the link; the name stays on the clipboard.
  Open(QStringLiteral("mailto:") + QString::fromUtf16(kEntryMailAddress), mainWindow_, copyNotice);
}

void FormSoufu::OpenEntryPage() {
  // No afterFailure is passed: a page that fails to open only shows a message over the form.
  Open(QString::fromUtf16(kEntryPageAddress), this);
}

bool FormSoufu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (watched == Label1 || watched == Label8) {
      // A hovered link turns white. Only a mouse move on the notes frame or the dialog itself
      // turns it back.
      SetLinkColor(static_cast<QLabel*>(watched), kWhite);
    } else if (watched == Frame3) {
      SetLinkColor(Label1, kLinkBlue);
      SetLinkColor(Label8, kLinkBlue);
    }
  } else if (event->type() == QEvent::MouseButtonRelease) {
    // The action runs on release, and returning true keeps the label from handling the event.
    if (watched == Label1) {
      Send();
      return true;
    }
    if (watched == Label8) {
      OpenEntryPage();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FormSoufu::mouseMoveEvent(QMouseEvent* event) {
  // Moves over the dialog's own surface restore both links' colour.
  SetLinkColor(Label1, kLinkBlue);
  SetLinkColor(Label8, kLinkBlue);
  QDialog::mouseMoveEvent(event);
}

std::unique_ptr<QDialog> LoadFormSoufu(QWidget* mainWindow, SharedState& state, int frameTop, FormSoufuHooks hooks) {
  auto form = std::make_unique<FormSoufu>(state, mainWindow, std::move(hooks));
  // The form's left edge lines up with the main window's frame, and the caller gives the top.
  // Without a main window, x is 0.
  form->move(mainWindow ? mainWindow->frameGeometry().left() : 0, frameTop);
  return form;
}

}  // namespace kt
