#pragma once
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace kt::testing_fixture {

// A press, a move and a release on every shown control of the window, as a user's clicks and
// drags land. `skip` is left alone (the button that closes the window).
inline void ClickEveryControl(QWidget* window, const QWidget* skip) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w == skip || !w->isVisible() || w->width() <= 0 || w->height() <= 0) continue;
    const QPoint centre = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, centre);
    QTest::mouseMove(w, centre + QPoint(1, 1));
    QTest::mouseRelease(w, Qt::LeftButton, {}, centre + QPoint(1, 1));
    QTest::mouseClick(w, Qt::RightButton, {}, centre);
    ASSERT_TRUE(window->isVisible()) << w->objectName().toStdString();
  }
}

}  // namespace kt::testing_fixture
