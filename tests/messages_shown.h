// What a window tells the user in message boxes while something happens.
#pragma once
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace kt::testing_fixture {

// The texts of the messages that come up while `act` runs, each closed with OK.
inline QStringList MessagesShownWhile(const std::function<void()>& act) {
  QStringList shown;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown << box->text();
      box->accept();
    }
  });
  closer.start(0);
  act();
  return shown;
}

// Whether a modal window of type W came up while `act` ran; one that does is closed at once.
template <class W>
bool ModalOpenedWhile(const std::function<void()>& act) {
  bool opened = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
      opened = true;
      window->close();
    }
  });
  watch.start(0);
  act();
  return opened;
}

// The text of every message box that opens while it lives, each handed to `inspect` and closed:
// for messages that come up later, while the test waits.
class MessageWatcher {
 public:
  explicit MessageWatcher(std::function<void(QMessageBox*)> inspect = {}) : inspect_(std::move(inspect)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        if (inspect_) inspect_(box);
        box->accept();
      }
    });
    timer_.start(5);
  }
  QStringList texts;

 private:
  std::function<void(QMessageBox*)> inspect_;
  QTimer timer_;
};

}  // namespace kt::testing_fixture
