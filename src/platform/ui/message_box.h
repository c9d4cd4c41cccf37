#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace kt {

// The program's one kind of message box: the text, an OK button and the title ｶﾅﾄﾋﾞ. Modal.
void ShowMessage(QWidget* parent, const QString& text);

QString ProgramTitle();

// The message of a file a window could not read, when there is one: over the window once it is
// shown, over its owner while it opens.
void ShowUnreadable(QWidget* window, const QString& message);

// Hands the file or address to the desktop without waiting; when the opener fails or is missing, a
// message says where it is, with the text selectable so that it can be copied. The message goes to
// `parent`, or to its nearest window still open by then (none when all are gone); `afterFailure`
// follows it.
void OpenOrShowWhere(QWidget* parent, const QString& fileOrUrl, std::function<void()> afterFailure = {});

}  // namespace kt
