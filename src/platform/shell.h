#pragma once
#include <QString>
#include <functional>

class QObject;

namespace kt {

// Hands a web address (http, https, mailto) or a file to the desktop's opener, "xdg-open" found on
// PATH. The target is the opener's one argument, never part of a command line, so its text cannot
// run anything. The opener counts as having taken it only when it exits with 0; `done` learns the
// outcome later, from the event loop (false at once when there is no opener), and is not called
// when `context` is given and is gone by then. The window is never blocked meanwhile.
void OpenWithShell(const QString& fileOrUrl, QObject* context = nullptr, std::function<void(bool opened)> done = {});

// What the user reads when nothing on the desktop took the file or address: where it is, so that
// it can be opened by hand.
QString CannotOpenMessage(const QString& fileOrUrl);

// True when the text is an address that OpenWithShell hands to the browser or mail program.
bool IsWebAddress(const QString& text);

}  // namespace kt
