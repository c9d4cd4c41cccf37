#pragma once
#include <QString>

namespace kt {

// Opens a web address (http, https, mailto) or a file with the desktop's default program. The
// target is handed over as one URL, never through a command line, so its text cannot run anything.
bool OpenWithShell(const QString& fileOrUrl);

// What the user reads when nothing on the desktop took the file or address: where it is, so that
// it can be opened by hand.
QString CannotOpenMessage(const QString& fileOrUrl);

// True when the text is an address that OpenWithShell hands to the browser or mail program.
bool IsWebAddress(const QString& text);

}  // namespace kt
