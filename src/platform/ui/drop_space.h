#pragma once

class QAbstractButton;

namespace kt {

// Space typed on after a run must not press the button (an OK that would close the window): its
// press and release are dropped there. Other keys and the mouse work as usual.
void DropSpaceOn(QAbstractButton* button);

}  // namespace kt
