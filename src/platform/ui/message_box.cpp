#include "platform/ui/message_box.h"

#include <QMessageBox>

namespace kt {

QString ProgramTitle() { return QStringLiteral("ｶﾅﾄﾋﾞ"); }

void ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, ProgramTitle(), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // messages quote paths and names
  box.exec();
}

}  // namespace kt
