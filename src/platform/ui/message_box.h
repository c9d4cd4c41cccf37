#pragma once
#include <QString>

class QWidget;

namespace kt {

// The program's one kind of message box: the text, an OK button and the title ｶﾅﾄﾋﾞ. Modal.
void ShowMessage(QWidget* parent, const QString& text);

QString ProgramTitle();

}  // namespace kt
