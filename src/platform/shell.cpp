#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace kt {

bool IsWebAddress(const QString& text) {
  const QString t = text.trimmed().toLower();
  return t.startsWith(u"http://") || t.startsWith(u"https://") || t.startsWith(u"mailto:");
}

bool OpenWithShell(const QString& fileOrUrl) {
  const QString target = fileOrUrl.trimmed();
  if (target.isEmpty()) return false;
  if (IsWebAddress(target)) return QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
}

}  // namespace kt
