#include "platform/file_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kt {

std::optional<QByteArray> ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

SaveResult ReplaceFileContents(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // A read-only target would make the rename fail; the record files are ours to rewrite.
  ClearReadOnly(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return {false, QStringLiteral("%1 を保存できませんでした。（%2）").arg(QFileInfo(path).fileName(), file.errorString())};
  }
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    return {false, QStringLiteral("%1 を保存できませんでした。（%2）").arg(QFileInfo(path).fileName(), file.errorString())};
  }
  return {};
}

SaveResult AppendToFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush()) {
    return {false, QStringLiteral("%1 に書き込めませんでした。（%2）").arg(QFileInfo(path).fileName(), file.errorString())};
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
