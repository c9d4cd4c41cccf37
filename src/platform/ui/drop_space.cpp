/*
 * A filter parented to the button swallows Space presses and releases before the button sees them;
 * every other event passes on unchanged.
 */
#include "platform/ui/drop_space.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace kt {
namespace {

class SpaceDropper final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) return true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// The button owns the filter, so the filter is deleted along with the button.
void DropSpaceOn(QAbstractButton* button) { button->installEventFilter(new SpaceDropper(button)); }

}  // namespace kt
