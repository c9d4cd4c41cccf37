/*
 * Drives the entry-sending form through its hooks, which stand in for the mailer, the copy notice
 * and the key guide: each hook records what the form asked for, and the tests compare that with
 * the clipboard and the shared state. SetUp writes a time log holding one 60 s run for mode 0 in a
 * temporary program folder before any form is built, since the form reads the time logs when it is
 * constructed. The tests cover a sent entry, an unreadable time log, manual mail, a mailer that
 * refuses the link, and the layout at two display sizes.
 */
#include "ranking/ui/form_soufu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QDir>

#include "core/shared_state.h"
#include "messages_shown.h"
#include "platform/file_store.h"
#include "platform/twips.h"
#include "records/record_files.h"

namespace kt {
namespace {

class FormSoufuTest : public testing::Test {
 protected:
  void SetUp() override {
    state_.ProgramFolder = dir_.path();
    state_.DisplaySize() = 4;
    TimeLog log;
    // Every place starts as an empty place, so only place 1, set next, counts as a run in the
    // preview.
    for (int i = 0; i < 100; ++i) log[i].Time = TimeLog::kEmptyPlaceTime;
    log[0].Time = 60;
    log[0].Date = u"14.02.01"_qs;
    ASSERT_TRUE(ReplaceFileContents(TimeLogPath(dir_.path(), 0), log.toBytes()).ok);
    hooks_.openUrl = [this](const QString& url) {
      opened_ << url;
      return mailerOpens_;
    };
    hooks_.showCopyNotice = [this](QWidget*) {
      ++notices_;
      // The clipboard is read at the moment of the notice, because the form may change it
      // afterwards; the missing-mailer test relies on this.
      clipboardAtNotice_ = QGuiApplication::clipboard()->text();
    };
    hooks_.closeKeyGuide = [this] { ++guideClosed_; };
  }
  QTemporaryDir dir_;
  SharedState state_;
  FormSoufuHooks hooks_;
  QStringList opened_;
  // Set to false to act as if no mailer took the link.
  bool mailerOpens_ = true;
  int notices_ = 0;
  QString clipboardAtNotice_;
  int guideClosed_ = 0;
};

TEST_F(FormSoufuTest, SendPutsTheExactTextOnTheClipboardAndOpensOnlyTheAddress) {
  state_.KeyGuideShown = true;
  FormSoufu form(state_, nullptr, hooks_);
  form.show();
  EXPECT_TRUE(form.Text1->toPlainText().contains(u"★総合ポイント : 392000 ☆総合レベル : -"_qs));
  // The name holds a quote and an ampersand; the expected URL below shows that only the address
  // reaches the mailer, whatever the name contains.
  QTest::keyClicks(form.Text2, u"ta\"ro & co"_qs);
  form.Option2[1]->click();
  // Clicking Label1 sends the entry.
  QTest::mouseClick(form.Label1, Qt::LeftButton);

  EXPECT_EQ(QGuiApplication::clipboard()->text(), EntryText(form.data(), u"ta\"ro & co"_qs, 1, false));
  EXPECT_EQ(opened_, QStringList{u"mailto:entry@kanatobi.example"_qs});
  EXPECT_EQ(notices_, 0);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(state_.EntryHandleName(), u"ta\"ro & co"_qs);
  EXPECT_EQ(state_.EntryKind(), 1);
  EXPECT_EQ(guideClosed_, 1);
  EXPECT_FALSE(state_.KeyGuideShown);
}

// An entry that left out a mode whose time log could not be read would send a false total and check
// number: the form names the log, previews nothing else and sends nothing.
TEST_F(FormSoufuTest, ATimeLogThatCannotBeReadIsNamedAndNothingIsSent) {
  using testing_fixture::MessagesShownWhile;
  // A folder under the mode-2 log's name makes that log unreadable.
  ASSERT_TRUE(QDir().mkpath(TimeLogPath(dir_.path(), 2)));
  const QString named = u"TimeKNJ.log を読み込めませんでした。（同じ名前のフォルダーがあります）"_qs;
  // A known value shows that the refused send writes nothing to the clipboard.
  QGuiApplication::clipboard()->setText(u"before"_qs);
  std::unique_ptr<FormSoufu> form;
  EXPECT_EQ(MessagesShownWhile([&] { form = std::make_unique<FormSoufu>(state_, nullptr, hooks_); }), QStringList{named});
  form->show();
  EXPECT_EQ(form->Text1->toPlainText(), named);
  QTest::keyClicks(form->Text2, u"taro"_qs);
  EXPECT_EQ(MessagesShownWhile([&] { QTest::mouseClick(form->Label1, Qt::LeftButton); }), QStringList{named});
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_qs);
  EXPECT_TRUE(opened_.isEmpty());
  EXPECT_TRUE(state_.EntryHandleName().isEmpty());
}

TEST_F(FormSoufuTest, ManualMailAndAMissingMailerShowTheCopyNotice) {
  state_.EntryHandleName() = u"ﾀﾛｳ"_qs;
  {
    FormSoufu form(state_, nullptr, hooks_);
    form.Option1[1]->click();
    EXPECT_TRUE(state_.MailManual);
    EXPECT_TRUE(form.Label4->font().strikeOut());
    EXPECT_FALSE(form.Label4->isEnabled());
    form.Send();
    EXPECT_TRUE(opened_.isEmpty());
    EXPECT_EQ(notices_, 1);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(u"送付先 Address : entry@kanatobi.example"_qs));
  }
  {
    // Cancel keeps the mailer choice made in the form.
    FormSoufu form(state_, nullptr, hooks_);
    // The first form stored the manual choice in the shared state, so a new form starts with it
    // checked.
    EXPECT_TRUE(form.Option1[1]->isChecked());
    form.Option1[0]->click();
    form.Command1->click();
    EXPECT_FALSE(state_.MailManual);
  }
  // No mailer took the link: a message gives the address, then the copy notice as by hand. Ctrl+C
  // in the message copies it, yet the notice that follows finds the entry text on the clipboard.
  mailerOpens_ = false;
  QString said, copied;
  // The timer is queued before the form exists, and its zero delay lets it fire inside the modal
  // loop of the message box that Send opens, so it can read and answer the box.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      said = box->text();
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_C, Qt::ControlModifier);
      copied = QGuiApplication::clipboard()->text();
      box->accept();
    }
  });
  FormSoufu form(state_, nullptr, hooks_);
  form.Send();
  EXPECT_EQ(opened_.size(), 1);
  EXPECT_EQ(notices_, 2);
  EXPECT_TRUE(said.endsWith(u"\nentry@kanatobi.example"_qs)) << said.toStdString();
  EXPECT_EQ(copied, said);
  // The box's Ctrl+C replaced the clipboard, so the form puts the entry text back before the
  // notice.
  EXPECT_EQ(clipboardAtNotice_, EntryText(form.data(), u"ﾀﾛｳ"_qs, state_.EntryKind(), false));
}

TEST_F(FormSoufuTest, DesignedGeometryAtSizeFourAndTheShorterCaptionAtSizeFive) {
  FormSoufu form(state_, nullptr, hooks_);
  EXPECT_EQ(form.Frame1->geometry(), QRect(TwipsToPixels(1650), TwipsToPixels(3480), TwipsToPixels(3045), TwipsToPixels(915)));
  EXPECT_EQ(form.Text2->font().pointSizeF(), 9.75);
  EXPECT_EQ(form.Label6->text(), u"記録と掲載名がクリップボードにコピーされ"_qs);
  EXPECT_EQ(form.height(), TwipsToPixels(4620));
  EXPECT_EQ(form.Text2->maxLength(), 15);

  state_.DisplaySize() = 5;
  FormSoufu small(state_, nullptr, hooks_);
  // At size 5 the caption is shortened, and its tail moves to Label3.
  EXPECT_EQ(small.Label6->text(), u"記録と掲載名がクリップボードにコピー"_qs);
  EXPECT_EQ(small.Label3->text(), u"されます。"_qs);
  EXPECT_EQ(small.Label2->x(), TwipsToPixels(1140));
  EXPECT_EQ(small.Command1->font().pointSizeF(), 8);
}

}  // namespace
}  // namespace kt
