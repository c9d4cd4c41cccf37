#pragma once
#include <QString>
#include <memory>

#include "records/ui/form_d.h"

class QWidget;

namespace kt {

struct SharedState;

// Shows the record-detail window modally, its top-left corner on the owner's, on the record that
// DetailKind names (0 last run, 1 best, 2 the run just finished, 10 best without a miss, 11 best
// with 1..4 misses); returns when it closes. A record that cannot be shown gets the message
// "<file> を読み込めませんでした。" instead, naming the detail log, and no window opens.
void ShowFormD(QWidget* owner, SharedState& state, const FormDHooks& hooks = {});

// The same window loaded but not yet shown, for the menus' own placement and modal show; null when
// the record cannot be shown (the message has been shown).
std::unique_ptr<FormD> LoadFormD(QWidget* mainWindow, SharedState& state, const FormDHooks& hooks = {});

// The viewer: shows the best record of the detail-log file `path` (named on the command line) and
// returns when the window closes. False when the file could not be read or shown; the message has
// then been shown. Nothing is written either way; the caller ends the program.
bool RunDetailViewer(QWidget* mainWindow, SharedState& state, const QString& path, const FormDHooks& hooks = {});

}  // namespace kt
