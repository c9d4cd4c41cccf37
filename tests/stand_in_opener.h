#pragma once
// A desktop opener the test controls: an "xdg-open" first on PATH that notes each argument it is
// given and exits with a chosen status, at once or after a while, or never; or no opener at all.
// PATH is restored when it goes, and an opener that hangs is ended.
#include <signal.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kt::testing_fixture {

class StandInOpener {
 public:
  static constexpr int kMissing = -1;
  static constexpr int kHangs = -2;

  // exitCode kMissing: PATH holds only an empty folder, so no opener can be found. kHangs: the
  // opener never ends by itself.
  explicit StandInOpener(int exitCode, int afterMs = 0) : oldPath_(qgetenv("PATH")) {
    if (exitCode == kMissing) {
      qputenv("PATH", QFile::encodeName(dir_.path()));
      return;
    }
    QFile script(dir_.filePath(QStringLiteral("xdg-open")));
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/handed\"\n");
    if (exitCode == kHangs) {
      script.write("echo $$ >> \"$(dirname \"$0\")/hanging\"\nexec sleep 600\n");
    } else {
      if (afterMs > 0) script.write("sleep " + QByteArray::number(afterMs / 1000.0) + "\n");
      script.write("exit " + QByteArray::number(exitCode) + "\n");
    }
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(dir_.path()) + ':' + oldPath_);
  }
  ~StandInOpener() {
    qputenv("PATH", oldPath_);
    QFile hanging(dir_.filePath(QStringLiteral("hanging")));
    if (hanging.open(QIODevice::ReadOnly))
      for (const QByteArray& pid : hanging.readAll().split('\n'))
        if (pid.toInt() > 0) ::kill(pid.toInt(), SIGTERM);
  }
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;

  // Every argument the opener was started with, in order.
  QStringList handed() const {
    QFile file(dir_.filePath(QStringLiteral("handed")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

 private:
  QTemporaryDir dir_;
  QByteArray oldPath_;
};

}  // namespace kt::testing_fixture
