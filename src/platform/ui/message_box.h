#pragma once
#include <QString>
#include <chrono>
#include <functional>

#include "platform/shell.h"

class QWidget;

namespace kt {

// The program's one kind of message box: the text, an OK button and the title ｶﾅﾄﾋﾞ. Modal; Ctrl+C
// copies the whole text. Of a text over ten lines, the first nine are shown and the number of the
// others.
void ShowMessage(QWidget* parent, const QString& text);

QString ProgramTitle();

// The message of a file a window could not read, when there is one: over the window once it is
// shown, over its owner while it opens.
void ShowUnreadable(QWidget* window, const QString& message);

// Hands the file or address to the desktop without waiting; when the opener fails or is missing, a
// message says where it is, with the text selectable so that it can be copied. The message goes to
// `parent`, or to its nearest window still open by then (none when all are gone), once that window
// is free: not busy (below) and under no other dialog. It takes no key typed in a stream before the
// user has seen it. `afterFailure` follows it.
void OpenOrShowWhere(QWidget* parent, const QString& fileOrUrl, std::function<void()> afterFailure = {},
                     std::chrono::milliseconds failureLimit = kOpenerFailureLimit);

// While `busy` says so (the main window from the countdown to the end of a run), a hand-off's
// failure message meant for `window` or a window over it waits.
void HoldHandOffMessagesWhile(QWidget* window, std::function<bool()> busy);

}  // namespace kt
