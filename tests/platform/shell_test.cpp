#include "platform/shell.h"

#include <gtest/gtest.h>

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
std::optional<OpenOutcome> OpenAndWait(const QString& target, QObject* context = nullptr) {
  std::optional<OpenOutcome> outcome;
  OpenWithShell(target, context, [&outcome](OpenOutcome done) { outcome = done; });
  (void)QTest::qWaitFor([&] { return outcome.has_value(); }, 10000);
  return outcome;
}

TEST(OpenWithShell, AnOptionLikeTextGoesAsAFileAndNothingSoundFailsAtOnce) {
  StandInOpener opener(0);
  // A text that starts like an option stays a file of the current folder; blank text and a bad
  // address never reach the opener.
  EXPECT_EQ(OpenAndWait(QStringLiteral("--help")), OpenOutcome::Opened);
  EXPECT_EQ(OpenAndWait(QStringLiteral("   ")), OpenOutcome::Failed);
  EXPECT_EQ(OpenAndWait(QStringLiteral("http://bad host/")), OpenOutcome::Failed);
  EXPECT_EQ(opener.handed(), QStringList{QDir::current().absoluteFilePath(QStringLiteral("--help"))});
}

TEST(OpenWithShell, AContextGoneBeforeTheOpenerEndsHearsNothing) {
  StandInOpener opener(4);
  bool called = false;
  auto context = std::make_unique<QObject>();
  OpenWithShell(QStringLiteral("https://kanatobi.example/"), context.get(), [&called](OpenOutcome) { called = true; });
  context.reset();
  // The watcher has answered; then its report has its turn.
  ASSERT_TRUE(QTest::qWaitFor([&] { return opener.Settled() == 1; }, 10000));
  QTest::qWait(100);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace kt
