#pragma once
// A desktop opener the test controls: an "xdg-open" first on PATH that notes each argument it is
// given and exits with a chosen status, or no opener at all. PATH is restored when it goes.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kt::testing_fixture {

class StandInOpener {
 public:
  static constexpr int kMissing = -1;

  // exitCode kMissing: PATH holds only an empty folder, so no opener can be found.
  explicit StandInOpener(int exitCode) : oldPath_(qgetenv("PATH")) {
    if (exitCode == kMissing) {
      qputenv("PATH", QFile::encodeName(dir_.path()));
      return;
    }
    QFile script(dir_.filePath(QStringLiteral("xdg-open")));
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/handed\"\nexit " +
                 QByteArray::number(exitCode) + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(dir_.path()) + ':' + oldPath_);
  }
  ~StandInOpener() { qputenv("PATH", oldPath_); }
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
