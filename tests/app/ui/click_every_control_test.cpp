// Every window of the program, clicked as a user clicks: a press, a small move and a release
// through the window system on each of its controls in turn. The window must live through every
// click (only the controls listed as closing it may close it) and still take keys and paint
// afterwards. Boxes and windows a click opens are closed as they appear. The windows are the table
// of program_windows.cpp.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "app/ui/program_windows.h"

namespace kt {
namespace {

using testing_fixture::Desk;
using testing_fixture::WindowCase;

class ClickEveryControl : public testing::TestWithParam<WindowCase> {};

TEST_P(ClickEveryControl, PressMoveReleaseOnEachControlLeavesTheWindowWorking) {
  const WindowCase& c = GetParam();
  Desk desk;
  QPointer<QWidget> window = c.open(desk);
  ASSERT_TRUE(window);
  QApplication::processEvents();

  window = testing_fixture::PressMoveReleaseEach(c, desk, window);

  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible()) << c.name;
  EXPECT_FALSE(window->grab().isNull()) << c.name;
  // Still taking keys: a harmless key goes through the window's own handling.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QApplication::sendEvent(window, &key);
  QApplication::processEvents();
  EXPECT_TRUE(window) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Windows, ClickEveryControl, testing::ValuesIn(testing_fixture::ProgramWindows()),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kt
