#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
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

namespace {

// The opener's argument: an address as a well-formed URL, a file as its absolute path, so that
// neither can be read as an option. Empty when there is nothing sound to hand over.
QString OpenerArgument(const QString& target) {
  if (target.isEmpty()) return {};
  if (IsWebAddress(target)) {
    const QUrl url(target, QUrl::StrictMode);
    return url.isValid() ? url.toString(QUrl::FullyEncoded) : QString();
  }
  return QFileInfo(target).absoluteFilePath();
}

}  // namespace

void OpenWithShell(const QString& fileOrUrl, QObject* context, std::function<void(bool opened)> done) {
  // Always from the event loop, never from inside the caller or the process's signal: what `done`
  // shows may be modal.
  auto report = [guarded = context != nullptr, context = QPointer<QObject>(context),
                 done = std::move(done)](bool opened) {
    QTimer::singleShot(0, [=] {
      if (done && (!guarded || context)) done(opened);
    });
  };
  const QString argument = OpenerArgument(fileOrUrl.trimmed());
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (argument.isEmpty() || opener.isEmpty()) {
    report(false);
    return;
  }
  // Owned by no window: it outlives a window closed before the opener ends, and deletes itself.
  auto* process = new QProcess;
  process->setProgram(opener);
  process->setArguments({argument});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);  // its complaints stay on standard error
  QObject::connect(process, &QProcess::finished, [process, report](int code, QProcess::ExitStatus status) {
    report(status == QProcess::NormalExit && code == 0);
    process->deleteLater();
  });
  QObject::connect(process, &QProcess::errorOccurred, [process, report](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;  // a crash also ends in finished
    report(false);
    process->deleteLater();
  });
  process->start();
}

}  // namespace kt
