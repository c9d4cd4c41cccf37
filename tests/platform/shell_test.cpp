#include "platform/shell.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "stand_in_opener.h"

namespace kt {
namespace {

using testing_fixture::StandInOpener;

// The outcome OpenWithShell reports, waited for in the event loop.
std::optional<bool> OpenAndWait(const QString& target, QObject* context = nullptr) {
  std::optional<bool> outcome;
  OpenWithShell(target, context, [&outcome](bool opened) { outcome = opened; });
  (void)QTest::qWaitFor([&] { return outcome.has_value(); }, 10000);
  return outcome;
}

struct OpenerCase {
  const char* name;
  int exitCode;
  bool opened;
};

const OpenerCase kOpeners[] = {
    {"Fails", 4, false},
    {"Succeeds", 0, true},
    {"Missing", StandInOpener::kMissing, false},
};

class Opener : public testing::TestWithParam<OpenerCase> {};

// The opener's word, not its start, decides; what it gets is the address as it is or the file's
// absolute path, one argument even with spaces.
TEST_P(Opener, ItsExitStatusIsTheOutcome) {
  const OpenerCase& c = GetParam();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("読み方 memo.txt"));
  StandInOpener opener(c.exitCode);
  EXPECT_EQ(OpenAndWait(QStringLiteral("https://kanatobi.example/rank?a=1&b=2")), c.opened);
  EXPECT_EQ(OpenAndWait(QStringLiteral(" mailto:entry@kanatobi.example ")), c.opened);
  const QString relative = QDir::current().relativeFilePath(file);
  EXPECT_EQ(OpenAndWait(relative), c.opened);
  if (c.exitCode != StandInOpener::kMissing) {
    EXPECT_EQ(opener.handed(), (QStringList{QStringLiteral("https://kanatobi.example/rank?a=1&b=2"),
                                            QStringLiteral("mailto:entry@kanatobi.example"), file}));
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, Opener, testing::ValuesIn(kOpeners),
                         [](const testing::TestParamInfo<OpenerCase>& info) { return std::string(info.param.name); });

TEST(OpenWithShell, NothingSoundToHandOverFailsWithoutStartingTheOpener) {
  StandInOpener opener(0);
  // A text that starts like an option stays a file of the current folder.
  EXPECT_EQ(OpenAndWait(QStringLiteral("--help")), true);
  EXPECT_EQ(OpenAndWait(QStringLiteral("   ")), false);
  EXPECT_EQ(OpenAndWait(QStringLiteral("http://bad host/")), false);
  EXPECT_EQ(opener.handed(), QStringList{QDir::current().absoluteFilePath(QStringLiteral("--help"))});
}

TEST(OpenWithShell, AContextGoneBeforeTheOpenerEndsHearsNothing) {
  StandInOpener opener(4);
  bool called = false;
  auto context = std::make_unique<QObject>();
  OpenWithShell(QStringLiteral("https://kanatobi.example/"), context.get(), [&called](bool) { called = true; });
  context.reset();
  // Long enough for the stand-in to end and be reported.
  (void)QTest::qWaitFor([&] { return !opener.handed().isEmpty(); }, 10000);
  QTest::qWait(200);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace kt
