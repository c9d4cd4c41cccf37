#include "history/weak_row_choice.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

namespace kt {
namespace {

// The weak list as the drill window keeps it: a selection that chooses a row whenever it changes to
// one, which prepares that row's drill.
struct ListOfRows {
  int rows = 0;
  int selected = -1;
  std::vector<int> prepared;  // the rows whose drill was prepared, in order
  WeakRowChoice choice;

  void Apply(WeakRowChoice::KeyStep step) {
    if (step.clearFirst) selected = -1;
    if (step.select < 0 || step.select >= rows || step.select == selected) return;
    selected = step.select;
    prepared.push_back(choice.Choose(selected));
  }
  // "c3" a click on row 3, "Esc", "F1", "F2", "R" Retry, "O" the word of the chosen row overcome.
  void Do(const QString& action) {
    if (action.startsWith(u'c')) {
      Apply({false, action.mid(1).toInt(), false});
    } else if (action == u"R") {
      Apply(choice.Reselect(rows, selected));
    } else if (action == u"O") {
      --rows;
      selected = -1;
      choice.Overcome();
    } else {
      const int key = action == u"Esc" ? Qt::Key_Escape : action == u"F1" ? Qt::Key_F1 : Qt::Key_F2;
      const WeakRowChoice::KeyStep step = choice.KeyDown(key, rows, selected);
      EXPECT_TRUE(step.handled);
      Apply(step);
    }
  }
};

TEST(WeakRowChoice, ClicksKeysRetryAndOvercomeWords) {
  struct Case {
    const char* what;
    int rows;
    const char* actions;
    std::vector<int> prepared;
    int selectedRow;
  };
  const Case cases[] = {
      {"opened: nothing chosen", 5, "", {}, 0},
      {"F1 with nothing chosen takes the first row", 5, "F1", {0}, 0},
      {"F2 with nothing chosen takes the second row", 5, "F2", {1}, 1},
      {"F1 on the row already chosen changes nothing", 5, "F1 F1", {0}, 0},
      {"F1 and F2 move one row", 5, "c3 F1 F1 F2", {3, 2, 1, 2}, 2},
      {"F2 stops at the last row", 2, "F2 F2", {1}, 1},
      {"F1 stops at the first row", 3, "c1 F1 F1", {1, 0}, 0},
      {"a click chooses, the same click again changes nothing", 5, "c4 c4 c2", {4, 2}, 2},
      {"Esc prepares the chosen row again", 5, "c2 Esc Esc", {2, 2, 2}, 2},
      {"Retry as Esc", 5, "c1 R", {1, 1}, 1},
      {"Esc with no row chosen does nothing", 5, "Esc R", {}, 0},
      {"keys on an empty list do nothing", 0, "F1 F2 Esc R", {}, 0},
      {"after an overcome word F1 takes the first row", 5, "c3 O F1", {3, 0}, 0},
      {"after an overcome word F2 takes the second row", 5, "c3 O F2", {3, 1}, 1},
      {"after an overcome word Esc has no row to choose again", 5, "c3 O Esc", {3}, 0},
      {"the last word overcome: the list is empty", 1, "c0 O F1 F2 Esc", {0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListOfRows list;
    list.rows = c.rows;
    for (const QString& action : QString::fromLatin1(c.actions).split(u' ', Qt::SkipEmptyParts)) list.Do(action);
    EXPECT_EQ(list.prepared, c.prepared);
    EXPECT_EQ(list.choice.SelectedRow(), c.selectedRow);
    EXPECT_FALSE(list.choice.ReselectRequest());
  }
}

TEST(WeakRowChoice, EveryKeyClearsARequestThatChoseNothing) {
  WeakRowChoice choice;
  // Retry with row 1 chosen asks for the drill's row 0 again: the request stands until that row is
  // chosen, and here it never is.
  const WeakRowChoice::KeyStep step = choice.Reselect(3, 1);
  EXPECT_TRUE(step.clearFirst);
  EXPECT_EQ(step.select, 0);
  EXPECT_TRUE(choice.ReselectRequest());
  // A letter is not the list's key, yet it ends the request: the next choice is taken as it is.
  EXPECT_FALSE(choice.KeyDown('A', 3, -1).handled);
  EXPECT_FALSE(choice.ReselectRequest());
  EXPECT_EQ(choice.Choose(2), 2);
  EXPECT_EQ(choice.SelectedRow(), 2);
}

}  // namespace
}  // namespace kt
