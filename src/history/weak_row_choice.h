#pragma once

namespace kt {

// Which row of the weak-word list the drill belongs to. A row becomes chosen by a click, F1 or F2;
// Esc and Retry choose the drill's row again, which prepares it afresh. The window owns the list
// and tells this which row its selection holds (-1 for none); this says which row to select next.
class WeakRowChoice {
 public:
  // The row last chosen: 0 at opening and after an overcome word.
  int SelectedRow() const { return selectedRow_; }
  // Esc or Retry asked for SelectedRow to be chosen again.
  bool ReselectRequest() const { return reselectRequest_; }

  // A key-down of the window, with the list's row count and the row its selection holds. Every key
  // first clears the request. Esc, F1 and F2 are the list's keys (handled); the row to select
  // (-1: none) follows, and `clearFirst` says that the selection is to be taken away before it, so
  // that selecting the same row chooses it again.
  struct KeyStep {
    bool handled = false;
    int select = -1;
    bool clearFirst = false;
  };
  KeyStep KeyDown(int key, int rowCount, int chosenRow);

  // Retry (and Esc): the drill's row to be chosen again; none when the list is empty or no row is
  // chosen. Sets the request when there is one.
  KeyStep Reselect(int rowCount, int chosenRow);

  // A row became chosen: the row whose drill is prepared. A requested re-choice keeps SelectedRow;
  // any other choice makes the chosen row SelectedRow. Clears the request.
  int Choose(int chosenRow);

  // The word was overcome: the list was rebuilt and no row is chosen.
  void Overcome() { selectedRow_ = 0; }

 private:
  int selectedRow_ = 0;
  bool reselectRequest_ = false;
};

}  // namespace kt
