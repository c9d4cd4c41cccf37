#pragma once
// Things that stand at a file's name without being a file: what a tool, a backup or a hostile
// hand can leave in the program folder. A folder's name may hold a file instead, or the same links.
#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>

#include <vector>

namespace kt::testing_fixture {

enum class NoFile {
  Pipe,
  DeviceLink,
  Folder,
  LinkToNothing,  // such as a link to a drive that is not mounted
  LinkLoop,       // a link to itself
  File,           // only where a folder belongs
};

inline const char* NameOf(NoFile kind) {
  switch (kind) {
    case NoFile::Pipe: return "named pipe";
    case NoFile::DeviceLink: return "link to /dev/zero";
    case NoFile::Folder: return "folder";
    case NoFile::LinkToNothing: return "link to nothing";
    case NoFile::LinkLoop: return "link loop";
    case NoFile::File: return "file";
  }
  return "";
}

// The cause the program gives for the thing, at a file's name or at a folder's.
inline QString WhyNotRead(NoFile kind, bool folderName = false) {
  switch (kind) {
    case NoFile::Folder: return QStringLiteral("同じ名前のフォルダーがあります");
    case NoFile::LinkToNothing: return QStringLiteral("リンク先がありません");
    case NoFile::LinkLoop: return QStringLiteral("リンクが循環しています");
    default:
      return folderName ? QStringLiteral("同じ名前の、フォルダーではないものがあります")
                        : QStringLiteral("同じ名前の、ファイルではないものがあります");
  }
}

// Puts the thing at path; false when this system cannot make it.
inline bool MakeNoFile(NoFile kind, const QString& path) {
  switch (kind) {
    case NoFile::Pipe: return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    case NoFile::DeviceLink: return QFile::link(QStringLiteral("/dev/zero"), path);
    case NoFile::Folder: return QDir().mkdir(path);
    // Beside the name: a save that follows the link would leave its file there.
    case NoFile::LinkToNothing: return QFile::link(path + QStringLiteral(".gone"), path);
    case NoFile::LinkLoop: return QFile::link(path, path);
    case NoFile::File: {
      QFile file(path);
      return file.open(QIODevice::WriteOnly) && file.write("kept") == 4;
    }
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
    case NoFile::LinkToNothing:
    case NoFile::LinkLoop: return S_ISLNK(st.st_mode) && ::stat(QFile::encodeName(path).constData(), &st) != 0;
    case NoFile::File: return S_ISREG(st.st_mode) && st.st_size == 4;
  }
  return false;
}

// What may stand at a file's name.
inline const std::vector<NoFile>& AllNoFiles() {
  static const std::vector<NoFile> kinds = {NoFile::Pipe, NoFile::DeviceLink, NoFile::Folder, NoFile::LinkToNothing,
                                            NoFile::LinkLoop};
  return kinds;
}

// What may stand at a folder's name.
inline const std::vector<NoFile>& AllNoFolders() {
  static const std::vector<NoFile> kinds = {NoFile::File, NoFile::Pipe, NoFile::LinkToNothing, NoFile::LinkLoop};
  return kinds;
}

}  // namespace kt::testing_fixture
