#include "platform/file_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kt {
namespace {

// Why a write failed; a short write sets no error of its own, and the usual cause is a full disk.
QString Reason(const QFileDevice& file) {
  return file.error() == QFileDevice::NoError ? QStringLiteral("ディスクの空きが足りません")
                                               : file.errorString();
}

}  // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

SaveResult ReplaceFileContents(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // A read-only target would make the rename fail; the record files are ours to rewrite.
  ClearReadOnly(path);
  auto failed = [&] {
    return SaveResult{false, QStringLiteral("%1 を保存できませんでした。（%2）").arg(QFileInfo(path).fileName(), Reason(file))};
  };
  // Unbuffered: a buffered short write (disk full) is flushed by commit() without an error, which
  // would rename a cut-off file over the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed();
  if (file.write(bytes) != bytes.size() || file.size() != bytes.size()) {
    const SaveResult result = failed();
    file.cancelWriting();  // the temporary file goes; the old file is untouched
    return result;
  }
  if (!file.commit()) return failed();
  return {};
}

SaveResult AppendToFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  auto failed = [&] {
    return SaveResult{false, QStringLiteral("%1 に書き込めませんでした。（%2）").arg(QFileInfo(path).fileName(), Reason(file))};
  };
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return failed();
  const qint64 before = file.size();
  if (file.write(bytes) != bytes.size()) {
    const SaveResult result = failed();
    // A part of a line would shift every fixed-width line after it.
    file.resize(before);
    return result;
  }
  return {};
}

void ClearReadOnly(const QString& path) {
  QFile file(path);
  if (!file.exists()) return;
  file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

bool EnsureFolder(const QString& path) { return QDir().mkpath(path); }

QString JoinPath(const QString& folder, const QString& name) {
  if (folder.isEmpty()) return name;
  return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

}  // namespace kt
