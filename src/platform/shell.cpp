#include "platform/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kt {

bool IsWebAddress(const QString& text) {
  const QString t = text.trimmed().toLower();
  return t.startsWith(u"http://") || t.startsWith(u"https://") || t.startsWith(u"mailto:");
}

QString CannotOpenMessage(const QString& fileOrUrl) {
  const QString target = fileOrUrl.trimmed();
  if (target.toLower().startsWith(u"mailto:"))
    return QStringLiteral("メールソフトを起動できませんでした。次のアドレスへメールを送ってください。\n") + target.mid(7);
  if (IsWebAddress(target))
    return QStringLiteral("ブラウザーを起動できませんでした。次のアドレスを開いてください。\n") + target;
  return QStringLiteral("このファイルを開くプログラムが見つかりませんでした。次のファイルを開いてください。\n") +
         QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath());
}

bool OpenWithShell(const QString& fileOrUrl) {
  const QString target = fileOrUrl.trimmed();
  if (target.isEmpty()) return false;
  if (IsWebAddress(target)) return QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
}

}  // namespace kt
