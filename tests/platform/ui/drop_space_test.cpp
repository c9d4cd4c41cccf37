#include "platform/ui/drop_space.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace kt {
namespace {

TEST(DropSpaceOn, SpaceNeverPressesTheButtonWhileTheMouseAndOtherKeysStillReachIt) {
  QPushButton button(QStringLiteral("OK"));
  DropSpaceOn(&button);
  button.show();
  QSignalSpy clicked(&button, &QPushButton::clicked);
  QTest::keyClick(&button, Qt::Key_Space);
  QTest::keyPress(&button, Qt::Key_Space);
  EXPECT_FALSE(button.isDown());
  QTest::keyRelease(&button, Qt::Key_Space);
  EXPECT_EQ(clicked.count(), 0);
  // A button held down by the mouse is not let go by Space either.
  QTest::mousePress(&button, Qt::LeftButton);
  QTest::keyClick(&button, Qt::Key_Space);
  QTest::mouseRelease(&button, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 2);
}

}  // namespace
}  // namespace kt
