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

}  // namespace kt::testing_fixture
