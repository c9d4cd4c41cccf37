#pragma once
// A desktop opener the test controls: an "xdg-open" first on PATH that notes each argument it is
// given and exits with a chosen status, at once, when the test releases it, or only once the
// program has stopped waiting for it; or never; or no opener at all. PATH is restored when it goes,
// and an opener that hangs is ended.
#include <signal.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>

namespace kt::testing_fixture {

class StandInOpener {
 public:
  static constexpr int kMissing = -1;
  static constexpr int kHangs = -2;

  // When an opener with an exit status ends. None depends on how fast the machine is: a late one
  // ends only after its watcher has given up on it and been reaped by the program.
  enum class Ends { AtOnce, WhenReleased, AfterItsWatcher };

  // exitCode kMissing: PATH holds only an empty folder, so no opener can be found. kHangs: the
  // opener never ends by itself.
  explicit StandInOpener(int exitCode, Ends ends = Ends::AtOnce) : oldPath_(qgetenv("PATH")) {
    if (exitCode == kMissing) {
      qputenv("PATH", QFile::encodeName(dir_.path()));
      return;
    }
    QFile script(dir_.filePath(QStringLiteral("xdg-open")));
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\nd=\"$(dirname \"$0\")\"\nprintf '%s\\n' \"$@\" >> \"$d/handed\"\necho $PPID >> \"$d/watchers\"\n");
    if (exitCode == kHangs) {
      script.write("echo $$ >> \"$d/hanging\"\nexec sleep 600\n");
    } else {
      // A waiting opener also ends once the stand-in is gone, so that none outlives a failed test.
      if (ends == Ends::WhenReleased) script.write("while [ -e \"$0\" ] && [ ! -e \"$d/released\" ]; do sleep 0.01; done\n");
      if (ends == Ends::AfterItsWatcher) script.write("while [ -e \"$0\" ] && kill -0 $PPID 2>/dev/null; do sleep 0.01; done\n");
      script.write("exit " + QByteArray::number(exitCode) + "\n");
    }
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(dir_.path()) + ':' + oldPath_);
  }
  ~StandInOpener() {
    qputenv("PATH", oldPath_);
    for (const QByteArray& pid : Lines("hanging"))
      if (pid.toInt() > 0) ::kill(pid.toInt(), SIGTERM);
  }
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;

  // Every argument the opener was started with, in order.
  QStringList handed() const {
    QStringList arguments;
    for (const QByteArray& line : Lines("handed")) arguments << QString::fromUtf8(line);
    return arguments;
  }

  // An opener that ends when released ends now.
  void Release() {
    QFile released(dir_.filePath(QStringLiteral("released")));
    released.open(QIODevice::WriteOnly);
  }

  // How many hand-offs the program has had its answer for: the watcher that started the opener has
  // told it whether the opener was taken, and the program has reaped it.
  int Settled() const {
    int settled = 0;
    for (const QByteArray& pid : Lines("watchers"))
      if (::kill(pid.toInt(), 0) != 0 && errno == ESRCH) ++settled;
    return settled;
  }

 private:
  QList<QByteArray> Lines(const char* name) const {
    QFile file(dir_.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeAll(QByteArray());
    return lines;
  }

  QTemporaryDir dir_;
  QByteArray oldPath_;
};

}  // namespace kt::testing_fixture
