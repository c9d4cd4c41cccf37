#include "platform/instance_lock.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <memory>

namespace kt {
namespace {

using State = InstanceLock::State;

// Who may take the lock: the first holder, nobody while it holds it (nor while Qt's own lock file
// holds the same file), everyone again once it has let go, and a file left behind by a holder that
// died does not count as held.
TEST(InstanceLock, OneHolderAtATime) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("kanatobi.lock"));
  {
    auto first = std::make_unique<InstanceLock>(path);
    EXPECT_EQ(first->state(), State::Held);
    EXPECT_EQ(InstanceLock(path).state(), State::HeldElsewhere);
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(path)) << "the holder's file goes with it";
    EXPECT_EQ(InstanceLock(path).state(), State::Held);
  }
  {
    QLockFile other(path);
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_EQ(InstanceLock(path).state(), State::HeldElsewhere);
    EXPECT_TRUE(QFileInfo::exists(path)) << "a refused lock leaves the holder's file alone";
  }
  {
    QFile leftover(path);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("12345\nkanatobi\nhost\n");
    leftover.close();
    InstanceLock lock(path);
    EXPECT_EQ(lock.state(), State::Held);
  }
}

TEST(InstanceLock, AFolderThatCannotHoldTheFileIsUnavailable) {
  QTemporaryDir dir;
  InstanceLock lock(dir.filePath(QStringLiteral("missing/kanatobi.lock")));
  EXPECT_EQ(lock.state(), State::Unavailable);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

}  // namespace
}  // namespace kt
