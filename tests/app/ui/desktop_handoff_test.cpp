// What is handed to the desktop (reports, the ranking memo, the ranking site, the guide) tells the
// user where it is when nothing there takes it. The test platform opens nothing, as a desktop
// without a browser or a program for text files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "app/ui/program_windows.h"
#include "ranking/ranking_memo.h"
#include "ranking/ui/frm_webrkg.h"
#include "records/record_files.h"
#include "records/ui/top99_report_menu.h"
#include "run/menu_table.h"
#include "run/ui/frm_main_menus.h"

namespace kt {
namespace {

using testing_fixture::Desk;

// The text of every message box that opens while it lives; each is closed.
class MessageWatcher {
 public:
  MessageWatcher() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        box->accept();
      }
    });
    timer_.start(5);
  }
  QStringList texts;

 private:
  QTimer timer_;
};

struct HandOff {
  const char* name;
  std::function<void(Desk&)> act;
  std::function<QString(Desk&)> shown;  // the path or address the message must end with
};

const HandOff kHandOffs[] = {
    {"Top99Report",
     [](Desk& d) { ShowTop99Report(d.main.get(), d.state, d.clock); },
     [](Desk& d) { return QDir::toNativeSeparators(Top99ReportPath(d.dir.path(), 0, false, d.clock.now().date())); }},
    {"RankingSite",
     [](Desk& d) { EXPECT_TRUE(d.main->menus().Trigger(QStringLiteral("mnuWeb"))); },
     [](Desk&) { return QString::fromLatin1(kRankingSiteAddress); }},
    {"ReadMe",
     [](Desk& d) {
       QFile guide(d.dir.filePath(QStringLiteral("ReadMe.txt")));
       ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
       guide.close();
       EXPECT_TRUE(d.main->menus().Trigger(QStringLiteral("mnuReadMe")));
     },
     [](Desk& d) { return QDir::toNativeSeparators(d.dir.filePath(QStringLiteral("ReadMe.txt"))); }},
    {"RankingMemo",
     [](Desk& d) {
       frmWebrkg view(d.state);
       ASSERT_TRUE(view.Load(nullptr));
       view.WriteMemoAndOpen();
     },
     [](Desk& d) { return QDir::toNativeSeparators(RankingMemoPath(d.dir.path())); }},
};

void PrintTo(const HandOff& h, std::ostream* os) { *os << h.name; }

class DesktopHandOff : public testing::TestWithParam<HandOff> {};

TEST_P(DesktopHandOff, NothingToOpenItSaysWhereItIs) {
  const HandOff& h = GetParam();
  Desk desk;
  desk.state.Top99PerDate = false;
  MessageWatcher messages;
  h.act(desk);
  QApplication::processEvents();
  ASSERT_EQ(messages.texts.size(), 1) << h.name;
  EXPECT_TRUE(messages.texts[0].endsWith(u'\n' + h.shown(desk))) << h.name << ": " << messages.texts[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Callers, DesktopHandOff, testing::ValuesIn(kHandOffs),
                         [](const testing::TestParamInfo<HandOff>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kt
