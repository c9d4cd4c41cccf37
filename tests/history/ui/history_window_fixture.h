#pragma once
// Keys sent to the history windows as real events.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kt::testing_fixture {

inline void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &release);
}

}  // namespace kt::testing_fixture
