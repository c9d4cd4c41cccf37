// Every window that reads a record file when it opens names, in one message, a file that is there
// but cannot be read (a folder in its place), then opens showing what it can; the browsers do the
// same for another day or month when it is chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/shared_state.h"
#include "history/ui/frm_all_rireki.h"
#include "history/ui/frm_kidou.h"
#include "history/ui/frm_nigate.h"
#include "history/ui/frm_reference.h"
#include "history/ui/frm_rireki.h"
#include "history/ui/frm_rome_betu.h"
#include "history/ui/frm_sougou.h"
#include "platform/file_store.h"
#include "platform/wall_clock.h"
#include "records/record_files.h"
#include "records/ui/form_t.h"
#include "run/session_log.h"
#include "messages_shown.h"
#include "special_files.h"

namespace kt {
namespace {

using testing_fixture::MessagesShownWhile;

const FixedClock kClock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};

struct WindowCase {
  const char* window;
  std::function<QString(const QString& folder)> path;
  std::function<std::unique_ptr<QDialog>(SharedState& state)> open;
  // The reference chart and the weak-word drill work every figure out of the best runs: without
  // their file they do not open.
  bool opens = true;
};

TEST(UnreadableFileMessage, EachWindowNamesTheFileAndOpensUnlessItStandsOnIt) {
  const WindowCase cases[] = {
      {"frmKidou", [](const QString& f) { return BootLogPath(f, kClock.now().date()); },
       [](SharedState& s) { return LoadFrmKidou(nullptr, s, kClock); }},
      {"frmAllRireki", [](const QString& f) { return HistoryRecordPath(f, kClock.now().date()); },
       [](SharedState& s) { return LoadFrmAllRireki(nullptr, s, kClock); }},
      {"frmNigate", [](const QString& f) { return WordStatsLogPath(f, 0); },
       [](SharedState& s) { return LoadFrmNigate(nullptr, s); }},
      {"frmNigate's slow kana", [](const QString& f) { return KanaStatsLogPath(f, 0); },
       [](SharedState& s) { return LoadFrmNigate(nullptr, s); }},
      {"frmRireki", [](const QString& f) { return PastLogPath(f); },
       [](SharedState& s) { return LoadFrmRireki(nullptr, s); }},
      {"frmRomeBetu", [](const QString& f) { return KanaStatsLogPath(f, 0); },
       [](SharedState& s) { return LoadFrmRomeBetu(nullptr, s); }},
      {"frmSougou", [](const QString& f) { return TimeLogPath(f, 3); },
       [](SharedState& s) { return LoadFrmSougou(nullptr, s); }},
      {"FormT", [](const QString& f) { return TimeLogPath(f, 0); },
       [](SharedState& s) { return LoadFormT(nullptr, s); }},
      {"frmReference's time log", [](const QString& f) { return TimeLogPath(f, 0); },
       [](SharedState& s) { return LoadFrmReference(nullptr, s); }, false},
      {"frmReference's detail log", [](const QString& f) { return DetailLogPath(f, 0); },
       [](SharedState& s) { return LoadFrmReference(nullptr, s); }, false},
      {"frmNigate's time log", [](const QString& f) { return TimeLogPath(f, 0); },
       [](SharedState& s) { return LoadFrmNigate(nullptr, s); }, false},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.window);
    QTemporaryDir dir;
    SharedState state;
    state.ProgramFolder = dir.path();
    const QString path = c.path(dir.path());
    ASSERT_TRUE(QDir().mkpath(path));
    std::unique_ptr<QDialog> window;
    const QStringList shown = MessagesShownWhile([&] { window = c.open(state); });
    EXPECT_EQ(window != nullptr, c.opens);
    EXPECT_EQ(shown, QStringList{QFileInfo(path).fileName() + QStringLiteral(" を読み込めませんでした。（同じ名前のフォルダーがあります）")});
    EXPECT_TRUE(QFileInfo(path).isDir());
  }
}

// A day or month other than the one the browser opens on, whose name holds no readable file, is
// listed all the same and named when it is clicked; the browser stays open on an empty list.
TEST(UnreadableFileMessage, TheBrowsersNameAnotherDayOrMonthWhenItIsClicked) {
  using namespace testing_fixture;
  const QDate other(2026, 11, 1);
  const WindowCase cases[] = {
      {"frmAllRireki", [&](const QString& f) { return HistoryRecordPath(f, other); },
       [](SharedState& s) { return LoadFrmAllRireki(nullptr, s, kClock); }},
      {"frmKidou", [&](const QString& f) { return BootLogPath(f, other); },
       [](SharedState& s) { return LoadFrmKidou(nullptr, s, kClock); }},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.window);
    QTemporaryDir dir;
    SharedState state;
    state.ProgramFolder = dir.path();
    const QString path = c.path(dir.path());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(MakeNoFile(NoFile::Pipe, path));
    const std::unique_ptr<QDialog> window = c.open(state);
    window->show();
    // The day list of the one, the month list of the other: the other day or month is its last entry.
    QListWidget* days = window->findChild<QListWidget*>(QStringLiteral("List5"));
    QListWidget* list = days ? days : window->findChild<QListWidget*>(QStringLiteral("List4"));
    ASSERT_EQ(list->count(), 2);
    QListWidgetItem* item = list->item(1);
    EXPECT_TRUE(item->text().startsWith(QStringLiteral("2611"))) << item->text().toStdString();
    const QStringList shown = MessagesShownWhile(
        [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center()); });
    EXPECT_EQ(shown, QStringList{QFileInfo(path).fileName() +
                                 QStringLiteral(" を読み込めませんでした。（同じ名前の、ファイルではないものがあります）")});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QListWidget*>(QStringLiteral("List1"))->count(), 0);
    EXPECT_TRUE(StillThere(NoFile::Pipe, path));
  }
}

// A browser whose folder cannot be read names the folder as it opens, not as a folder without
// files: a file under the folder's name, a link to nothing (a drive not mounted) or a link that
// loops. The browser stays open on an empty list.
TEST(UnreadableFileMessage, TheBrowsersNameTheirFolderWhenItCannotBeRead) {
  using namespace testing_fixture;
  const struct {
    const char* window;
    const char16_t* folder;
    std::function<std::unique_ptr<QDialog>(SharedState&)> open;
    const char* list;
  } cases[] = {
      {"frmAllRireki", u"QZ全履歴", [](SharedState& s) { return LoadFrmAllRireki(nullptr, s, kClock); }, "List5"},
      {"frmKidou", u"QZ起動ログ", [](SharedState& s) { return LoadFrmKidou(nullptr, s, kClock); }, "List4"},
  };
  for (const auto& c : cases) {
    for (NoFile kind : AllNoFolders()) {
      SCOPED_TRACE(std::string(c.window) + ", " + NameOf(kind));
      QTemporaryDir dir;
      SharedState state;
      state.ProgramFolder = dir.path();
      const QString folder = dir.filePath(QString::fromUtf16(c.folder));
      ASSERT_TRUE(MakeNoFile(kind, folder));
      std::unique_ptr<QDialog> window;
      const QStringList shown = MessagesShownWhile([&] { window = c.open(state); });
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(shown, QStringList{QString::fromUtf16(c.folder) +
                                   QStringLiteral(" を読み込めませんでした。（%1）").arg(WhyNotRead(kind, true))});
      EXPECT_EQ(window->findChild<QListWidget*>(QLatin1String(c.list))->count(), 0);
      EXPECT_TRUE(StillThere(kind, folder));
    }
  }
}

}  // namespace
}  // namespace kt
