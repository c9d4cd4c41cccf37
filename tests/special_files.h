#pragma once
// Things that stand at a file's name without being a file: what a tool, a backup or a hostile
// hand can leave in the program folder.
#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>

#include <vector>

namespace kt::testing_fixture {

enum class NoFile { Pipe, DeviceLink, Folder };

inline const char* NameOf(NoFile kind) {
  switch (kind) {
    case NoFile::Pipe: return "named pipe";
    case NoFile::DeviceLink: return "link to /dev/zero";
    case NoFile::Folder: return "folder";
  }
  return "";
}

// Puts the thing at path; false when this system cannot make it.
inline bool MakeNoFile(NoFile kind, const QString& path) {
  switch (kind) {
    case NoFile::Pipe: return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    case NoFile::DeviceLink: return QFile::link(QStringLiteral("/dev/zero"), path);
    case NoFile::Folder: return QDir().mkdir(path);
  }
  return false;
}

// The thing is still there, untouched: not replaced by a file.
inline bool StillThere(NoFile kind, const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
  switch (kind) {
    case NoFile::Pipe: return S_ISFIFO(st.st_mode);
    case NoFile::DeviceLink: return S_ISLNK(st.st_mode);
    case NoFile::Folder: return S_ISDIR(st.st_mode);
  }
  return false;
}

inline const std::vector<NoFile>& AllNoFiles() {
  static const std::vector<NoFile> kinds = {NoFile::Pipe, NoFile::DeviceLink, NoFile::Folder};
  return kinds;
}

}  // namespace kt::testing_fixture
