#include "platform/ui/message_box.h"

#include <QMessageBox>

#include "platform/shell.h"

namespace kt {

QString ProgramTitle() { return QStringLiteral("ｶﾅﾄﾋﾞ"); }

void ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, ProgramTitle(), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // messages quote paths and names
  box.exec();
}

bool OpenOrShowWhere(QWidget* parent, const QString& fileOrUrl) {
  if (OpenWithShell(fileOrUrl)) return true;
  ShowMessage(parent, CannotOpenMessage(fileOrUrl));
  return false;
}

}  // namespace kt
