#pragma once
#include <QString>

class QWidget;

namespace kt {

// The program's one kind of message box: the text, an OK button and the title ｶﾅﾄﾋﾞ. Modal.
void ShowMessage(QWidget* parent, const QString& text);

QString ProgramTitle();

// Hands the file or address to the desktop; when nothing there takes it, a message says where it
// is. False then.
bool OpenOrShowWhere(QWidget* parent, const QString& fileOrUrl);

}  // namespace kt
