// What is handed to the desktop (reports, the ranking memo, the ranking site, the guide, the entry
// mail and page) counts as opened only when the desktop's opener says so; otherwise a message tells
// the user where it is. A stand-in opener plays the desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <functional>

#include "app/ui/program_windows.h"
#include "ranking/entry_data.h"
#include "ranking/ranking_memo.h"
#include "ranking/ui/form_soufu.h"
#include "ranking/ui/frm_webrkg.h"
#include "records/record_files.h"
#include "run/menu_table.h"
#include "run/ui/frm_main_menus.h"
#include "messages_shown.h"
#include "stand_in_opener.h"

namespace kt {
namespace {

using testing_fixture::Desk;
using testing_fixture::StandInOpener;

// Every message box that opens while it lives, with the window it came over; each is closed.
struct MessageWatcher : testing_fixture::MessageWatcher {
  MessageWatcher()
      : testing_fixture::MessageWatcher([this](QMessageBox* box) {
          owners << box->parentWidget();
          const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
          selectable << (label && label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        }) {}
  QList<QWidget*> owners;
  QList<bool> selectable;  // the user can select the text and copy it
};

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, key, modifiers);
}

// The record-entry form as the program opens it, a name typed.
FormSoufu* OpenEntryForm(Desk& d, int& notices) {
  FormSoufuHooks hooks;
  hooks.showCopyNotice = [&notices](QWidget*) { ++notices; };
  hooks.closeKeyGuide = [] {};
  auto* form = static_cast<FormSoufu*>(d.Show(std::make_unique<FormSoufu>(d.state, d.main.get(), hooks)));
  form->Text2->setText(QStringLiteral("たろう"));
  return form;
}

struct HandOff {
  const char* name;
  std::function<void(Desk&, int& notices)> act;
  std::function<QString(Desk&)> handed;  // the opener's argument
  std::function<QString(Desk&)> shown;   // what the message ends with
};

QString ReadMePath(Desk& d) { return d.dir.filePath(QStringLiteral("ReadMe.txt")); }
QString MemoPath(Desk& d) { return RankingMemoPath(d.dir.path()); }
QString Top99Path(Desk& d) { return Top99ReportPath(d.dir.path(), 2, false, d.clock.now().date()); }

const HandOff kHandOffs[] = {
    {"Top99ReportByCtrlF5",
     [](Desk& d, int&) {
       PressKey(d.main.get(), Qt::Key_F3, Qt::ControlModifier);  // the kanji mode, which has records
       PressKey(d.main.get(), Qt::Key_F5, Qt::ControlModifier);
     },
     Top99Path, [](Desk& d) { return QDir::toNativeSeparators(Top99Path(d)); }},
    {"RankingSiteByF8",
     [](Desk& d, int&) { PressKey(d.main.get(), Qt::Key_F8); },
     [](Desk&) { return QString::fromLatin1(kRankingSiteAddress); },
     [](Desk&) { return QString::fromLatin1(kRankingSiteAddress); }},
    {"ReadMeByMenu",
     [](Desk& d, int&) {
       QFile guide(ReadMePath(d));
       ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
       guide.close();
       EXPECT_TRUE(d.main->menus().Trigger(QStringLiteral("mnuReadMe")));
     },
     ReadMePath, [](Desk& d) { return QDir::toNativeSeparators(ReadMePath(d)); }},
    {"RankingMemoByF1",
     [](Desk& d, int&) {
       auto view = std::make_unique<frmWebrkg>(d.state, d.main.get());
       ASSERT_TRUE(view->Load(d.main.get()));
       PressKey(d.Show(std::move(view)), Qt::Key_F1);
     },
     MemoPath, [](Desk& d) { return QDir::toNativeSeparators(MemoPath(d)); }},
    {"EntryMailByClick",
     [](Desk& d, int& notices) { QTest::mouseClick(OpenEntryForm(d, notices)->Label1, Qt::LeftButton); },
     [](Desk&) { return QStringLiteral("mailto:") + QString::fromUtf16(kEntryMailAddress); },
     [](Desk&) { return QString::fromUtf16(kEntryMailAddress); }},
    {"EntryPageByClick",
     [](Desk& d, int& notices) { QTest::mouseClick(OpenEntryForm(d, notices)->Label8, Qt::LeftButton); },
     [](Desk&) { return QString::fromUtf16(kEntryPageAddress); },
     [](Desk&) { return QString::fromUtf16(kEntryPageAddress); }},
};

struct Outcome {
  const char* name;
  int exitCode;
};

void PrintTo(const HandOff& h, std::ostream* os) { *os << h.name; }
void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

const Outcome kOutcomes[] = {{"OpenerFails", 4}, {"OpenerSucceeds", 0}, {"NoOpener", StandInOpener::kMissing}};

class DesktopHandOff : public testing::TestWithParam<std::tuple<HandOff, Outcome>> {};

TEST_P(DesktopHandOff, OnlyTheOpenersSuccessIsSilent) {
  const auto& [h, outcome] = GetParam();
  Desk desk;
  desk.state.Top99PerDate = false;
  desk.state.MailManual = false;
  StandInOpener opener(outcome.exitCode);
  MessageWatcher messages;
  int notices = 0;
  h.act(desk, notices);
  if (outcome.exitCode == 0) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.Settled() == 1; }, 10000)) << h.name;
    QTest::qWait(100);  // time for a wrong message to show
    EXPECT_EQ(messages.texts, QStringList()) << h.name;
    EXPECT_EQ(notices, 0);
  } else {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.texts.isEmpty(); }, 10000)) << h.name;
    QTest::qWait(50);
    ASSERT_EQ(messages.texts.size(), 1) << h.name;
    EXPECT_TRUE(messages.texts[0].endsWith(u'\n' + h.shown(desk))) << messages.texts[0].toStdString();
    EXPECT_EQ(messages.selectable, QList<bool>{true});
    // Without a mailer the entry text still waits on the clipboard, and the user is told.
    EXPECT_EQ(notices, h.name == std::string("EntryMailByClick") ? 1 : 0);
  }
  if (outcome.exitCode != StandInOpener::kMissing) {
    EXPECT_EQ(opener.handed(), QStringList{h.handed(desk)});
  }
}

INSTANTIATE_TEST_SUITE_P(Callers, DesktopHandOff, testing::Combine(testing::ValuesIn(kHandOffs), testing::ValuesIn(kOutcomes)),
                         [](const testing::TestParamInfo<std::tuple<HandOff, Outcome>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST(DesktopHandOffLate, AWindowClosedBeforeTheOpenerEndsLeavesTheMessageToTheMainWindow) {
  Desk desk;
  StandInOpener opener(4);
  MessageWatcher messages;
  {
    frmWebrkg view(desk.state, desk.main.get());
    ASSERT_TRUE(view.Load(desk.main.get()));
    view.WriteMemoAndOpen();
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.texts.isEmpty(); }, 10000));
  EXPECT_EQ(messages.owners, QList<QWidget*>{desk.main.get()});
  EXPECT_TRUE(messages.texts[0].endsWith(u'\n' + QDir::toNativeSeparators(MemoPath(desk))));
}

}  // namespace
}  // namespace kt
