// Every window that reads a record file when it opens names, in one message, a file that is there
// but cannot be read (a folder in its place), then opens showing what it can.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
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
#include "platform/wall_clock.h"
#include "records/record_files.h"
#include "records/ui/form_t.h"
#include "run/session_log.h"

namespace kt {
namespace {

const FixedClock kClock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};

struct WindowCase {
  const char* window;
  std::function<QString(const QString& folder)> path;
  std::function<std::unique_ptr<QDialog>(SharedState& state)> open;
};

TEST(UnreadableFileMessage, EachWindowNamesTheFileAndStillOpens) {
  const WindowCase cases[] = {
      {"frmKidou", [](const QString& f) { return BootLogPath(f, kClock.now().date()); },
       [](SharedState& s) { return LoadFrmKidou(nullptr, s, kClock); }},
      {"frmAllRireki", [](const QString& f) { return HistoryRecordPath(f, kClock.now().date()); },
       [](SharedState& s) { return LoadFrmAllRireki(nullptr, s, kClock); }},
      {"frmNigate", [](const QString& f) { return WordStatsLogPath(f, 0); },
       [](SharedState& s) { return std::make_unique<frmNigate>(s, nullptr); }},
      {"frmRireki", [](const QString& f) { return PastLogPath(f); },
       [](SharedState& s) { return LoadFrmRireki(nullptr, s); }},
      {"frmRomeBetu", [](const QString& f) { return KanaStatsLogPath(f, 0); },
       [](SharedState& s) { return LoadFrmRomeBetu(nullptr, s); }},
      {"frmReference", [](const QString& f) { return DetailLogPath(f, 0); },
       [](SharedState& s) { return LoadFrmReference(nullptr, s); }},
      {"frmSougou", [](const QString& f) { return TimeLogPath(f, 3); },
       [](SharedState& s) { return LoadFrmSougou(nullptr, s); }},
      {"FormT", [](const QString& f) { return TimeLogPath(f, 0); },
       [](SharedState& s) { return LoadFormT(nullptr, s); }},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.window);
    QTemporaryDir dir;
    SharedState state;
    state.ProgramFolder = dir.path();
    const QString path = c.path(dir.path());
    ASSERT_TRUE(QDir().mkpath(path));
    QStringList shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown << box->text();
        box->accept();
      }
    });
    closer.start(0);
    const std::unique_ptr<QDialog> window = c.open(state);
    closer.stop();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shown, QStringList{QFileInfo(path).fileName() + QStringLiteral(" を読み込めませんでした。")});
    EXPECT_TRUE(QFileInfo(path).isDir());
  }
}

}  // namespace
}  // namespace kt
