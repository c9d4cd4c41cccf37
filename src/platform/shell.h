#pragma once
#include <QString>
#include <chrono>
#include <functional>

class QObject;

namespace kt {

// How long a hand-off listens to the desktop's opener. An opener that fails within this time brings
// the message that says where the file or address is; one still running then has taken it, and
// whatever it does later is not reported. An opener that finds no program ends within a fraction of
// a second; one that runs the program in the foreground stays as long as the program does.
inline constexpr std::chrono::milliseconds kOpenerFailureLimit{3000};

// What became of a hand-off: taken, or not taken because there is no opener, or because the opener
// failed or could not be started (or there was nothing sound to hand over).
enum class OpenOutcome { Opened, NoOpener, Failed };

// Hands a web address (http, https, mailto) or a file to the desktop's opener, "xdg-open" found on
// PATH. The target is the opener's one argument, never part of a command line, so its text cannot
// run anything. The opener is started on its own, with no terminal, input or output of ours, and
// outlives the program when it must: nothing waits for it or ends it. `done` learns from the event
// loop whether it was taken: Failed when the opener failed within `failureLimit` (at once when it
// could not be started or there is nothing sound to hand over), NoOpener at once, Opened when it
// succeeded or still runs by then. It is not called when `context` is given and is gone by then.
// The window is never blocked meanwhile.
void OpenWithShell(const QString& fileOrUrl, QObject* context = nullptr, std::function<void(OpenOutcome)> done = {},
                   std::chrono::milliseconds failureLimit = kOpenerFailureLimit);

// What the user reads when nothing on the desktop took the file or address: why, and where it is,
// so that it can be opened by hand.
QString CannotOpenMessage(const QString& fileOrUrl, OpenOutcome why);

// True when the text is an address that OpenWithShell hands to the browser or mail program.
bool IsWebAddress(const QString& text);

}  // namespace kt
