#include "platform/ui/message_box.h"

#include <QMessageBox>
#include <QPointer>
#include <vector>
#include <QWidget>

#include "platform/shell.h"

namespace kt {

QString ProgramTitle() { return QStringLiteral("ｶﾅﾄﾋﾞ"); }

namespace {

void ShowBox(QWidget* parent, const QString& text, Qt::TextInteractionFlags interaction) {
  QMessageBox box(QMessageBox::NoIcon, ProgramTitle(), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // messages quote paths and names
  if (interaction != Qt::NoTextInteraction) box.setTextInteractionFlags(interaction);
  box.exec();
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) { ShowBox(parent, text, Qt::NoTextInteraction); }

void OpenOrShowWhere(QWidget* parent, const QString& fileOrUrl, std::function<void()> afterFailure) {
  std::vector<QPointer<QWidget>> owners;
  for (QWidget* w = parent; w; w = w->parentWidget()) owners.emplace_back(w);
  OpenWithShell(fileOrUrl, nullptr, [owners, fileOrUrl, afterFailure = std::move(afterFailure)](bool opened) {
    if (opened) return;
    QWidget* owner = nullptr;
    for (const QPointer<QWidget>& w : owners)
      if (w) {
        owner = w;
        break;
      }
    if (!owners.empty() && !owner) return;
    ShowBox(owner, CannotOpenMessage(fileOrUrl), Qt::TextSelectableByMouse);
    if (afterFailure) afterFailure();
  });
}

void ShowUnreadable(QWidget* window, const QString& message) {
  if (message.isEmpty()) return;
  ShowMessage(window->isVisible() || !window->parentWidget() ? window : window->parentWidget(), message);
}

}  // namespace kt
