/*
 * Tracks the selected weak-list row across key presses. F1 and F2 step up and down, returning -1
 * when there is no row to step to. Escape asks for the current row to be chosen again, and the
 * next Choose then keeps selectedRow_ instead of taking the chosen row.
 */
#include "history/weak_row_choice.h"

#include <Qt>

namespace kt {

WeakRowChoice::KeyStep WeakRowChoice::KeyDown(int key, int rowCount, int chosenRow) {
  // Every key first cancels a pending reselect, so only an Escape just pressed can make Choose
  // keep the old row.
  reselectRequest_ = false;
  switch (key) {
    case Qt::Key_Escape: {
      KeyStep step = Reselect(rowCount, chosenRow);
      step.handled = true;
      return step;
    }
    case Qt::Key_F1:
      // F1 on row 0 stays on 0 while rows exist; without rows it gives -1.
      if (selectedRow_ == 0 && rowCount > 0) return {true, 0, false};
      return {true, selectedRow_ > 0 ? selectedRow_ - 1 : -1, false};
    case Qt::Key_F2:
      // With no rows, or on the last row, F2 gives -1.
      return {true, selectedRow_ < rowCount - 1 ? selectedRow_ + 1 : -1, false};
    default:
      return {};
  }
}

WeakRowChoice::KeyStep WeakRowChoice::Reselect(int rowCount, int chosenRow) {
  if (rowCount == 0 || chosenRow < 0) return {};
  reselectRequest_ = true;
  return {false, selectedRow_, true};
}

int WeakRowChoice::Choose(int chosenRow) {
  if (!reselectRequest_) selectedRow_ = chosenRow;
  reselectRequest_ = false;
  return selectedRow_;
}

}  // namespace kt
