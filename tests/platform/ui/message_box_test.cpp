#include "platform/ui/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "messages_shown.h"
#include "platform/file_store.h"
#include "stand_in_opener.h"

namespace kt {
namespace {

using testing_fixture::MessageWatcher;
using testing_fixture::StandInOpener;

using Ends = StandInOpener::Ends;

// An opener that ends at once is heard well within the program's own limit, however busy the
// machine; where the watcher must give up first, a short limit keeps the wait short.
constexpr std::chrono::milliseconds kShortLimit{300};

struct OpenerCase {
  const char* name;
  int exitCode;
  Ends ends;
  std::chrono::milliseconds limit;
  const char* fileSays;  // how the message for the file begins; null: no message
};

const OpenerCase kOpeners[] = {
    {"FailsAtOnce", 4, Ends::AtOnce, kOpenerFailureLimit, "このファイルを開けませんでした。"},
    {"FailsAfterTheLimit", 4, Ends::AfterItsWatcher, kShortLimit, nullptr},
    {"Succeeds", 0, Ends::AtOnce, kShortLimit, nullptr},
    {"Hangs", StandInOpener::kHangs, Ends::AtOnce, kShortLimit, nullptr},
    {"Missing", StandInOpener::kMissing, Ends::AtOnce, kShortLimit, "このファイルを開くプログラムが見つかりませんでした。"},
};

void PrintTo(const OpenerCase& c, std::ostream* os) { *os << c.name; }

class Opener : public testing::TestWithParam<OpenerCase> {};

// Only an opener that fails within the limit brings the message, which says whether there was no
// opener or it failed. What it gets is the address as it is or the file's absolute path, one
// argument even with spaces.
TEST_P(Opener, OnlyAFailureWithinTheLimitBringsTheMessage) {
  const OpenerCase& c = GetParam();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("読み方 memo.txt"));
  const QStringList targets{QStringLiteral("https://kanatobi.example/rank?a=1&b=2"),
                            QStringLiteral(" mailto:entry@kanatobi.example "), QDir::current().relativeFilePath(file)};
  StandInOpener opener(c.exitCode, c.ends);
  MessageWatcher messages;
  for (const QString& target : targets) OpenOrShowWhere(nullptr, target, {}, c.limit);
  if (c.fileSays) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.texts.size() == 3; }, 10000)) << messages.texts.size();
  } else {
    // Every watcher has answered, and a late failure comes only after that: it is not reported.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.Settled() == 3; }, 10000)) << opener.Settled();
    QTest::qWait(100);  // time for a wrong message to show
  }
  QStringList expected;
  if (c.fileSays)
    expected << u"ブラウザーを起動できませんでした。次のアドレスを開いてください。\nhttps://kanatobi.example/rank?a=1&b=2"_qs
             << u"メールソフトを起動できませんでした。次のアドレスへメールを送ってください。\nentry@kanatobi.example"_qs
             << QString::fromUtf8(c.fileSays) + u"次のファイルを開いてください。\n"_qs + file;
  messages.texts.sort();
  expected.sort();
  EXPECT_EQ(messages.texts, expected);
  if (c.exitCode != StandInOpener::kMissing) {
    QStringList handed = opener.handed();
    handed.sort();
    EXPECT_EQ(handed, (QStringList{file, QStringLiteral("https://kanatobi.example/rank?a=1&b=2"),
                                   QStringLiteral("mailto:entry@kanatobi.example")}));
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, Opener, testing::ValuesIn(kOpeners),
                         [](const testing::TestParamInfo<OpenerCase>& info) { return std::string(info.param.name); });

// A message naming every file of a records folder that cannot be read stays on the screen, its OK
// button with it; Ctrl+C copies the whole text all the same.
TEST(MessageBox, StaysOnTheScreenAndCtrlCCopiesTheWholeText) {
  QString manyFiles;
  for (int i = 1; i <= 120; ++i) AddMessage(manyFiles, UnreadableFileMessage(QStringLiteral("/記録/QZ全履歴/26%1t.txt").arg(i, 4, 10, QChar(u'0'))));
  const QString texts[] = {
      QStringLiteral("このファイルを開くプログラムが見つかりませんでした。次のファイルを開いてください。\n/記録/ReadMe.txt"),
      manyFiles,
  };
  for (const QString& text : texts) {
    QGuiApplication::clipboard()->clear();
    QRect box, screen;
    MessageWatcher messages([&](QMessageBox* shown) {
      box = shown->frameGeometry();
      screen = shown->screen()->availableGeometry();
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown, Qt::Key_C, Qt::ControlModifier);
    });
    ShowMessage(nullptr, text);
    EXPECT_LE(box.height(), screen.height()) << text.count(u'\n') + 1 << " lines";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
  }
}

}  // namespace
}  // namespace kt
