#pragma once
// What the history windows' tests share: keys and mouse gestures sent as real events, and the
// sweep that presses, moves and releases the mouse on every child control of a window.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace kt::testing_fixture {

inline void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &release);
}

// A press in the middle of the widget, a move across it and the release at its far corner: what a
// hesitant click does.
inline void MouseGesture(QWidget* w) {
  const QPoint centre = w->rect().center();
  const QPoint corner(std::max(0, w->width() - 2), std::max(0, w->height() - 2));
  const QPointF global = w->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  if (!w) return;
  QMouseEvent move(QEvent::MouseMove, corner, w->mapToGlobal(corner), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, corner, w->mapToGlobal(corner), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// The gesture on every visible child control, then `stillWorking` must hold. Returns the number of
// controls swept.
template <class Check>
int SweepEveryControl(QWidget* window, Check stillWorking) {
  int swept = 0;
  const QList<QWidget*> children = window->findChildren<QWidget*>();
  for (QWidget* child : children) {
    QPointer<QWidget> guard(child);
    if (!guard || !guard->isVisible()) continue;
    MouseGesture(guard);
    QApplication::processEvents();
    ++swept;
    stillWorking(guard ? guard->objectName() : QStringLiteral("(gone)"));
  }
  return swept;
}

}  // namespace kt::testing_fixture
