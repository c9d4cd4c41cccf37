#include "history/kana_results_view.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

TEST(KanaResultsView, PageAndViewByEachButton) {
  struct Case {
    const char* buttons;  // P 前へ, N 次へ, M ミス, R 通常 (each pressed in turn)
    int page;
    bool missView;
  };
  const Case cases[] = {
      {"", 1, false},      {"N", 2, false},     {"NP", 1, false},   {"NN", 2, false},
      {"M", 1, true},      {"NM", 2, true},     {"NMP", 1, true},   {"MNR", 2, false},
      {"MM", 1, true},     {"R", 1, false},     {"P", 1, false},    {"NMRP", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    KanaResultsView view;
    for (const char* b = c.buttons; *b; ++b) {
      switch (*b) {
        case 'P': view.PreviousPage(); break;
        case 'N': view.NextPage(); break;
        case 'M': view.ShowMiss(); break;
        default: view.ShowNormal(); break;
      }
    }
    EXPECT_EQ(view.Page(), c.page);
    EXPECT_EQ(view.MissView(), c.missView);
    // Of each pair, only the button for the state shown is disabled.
    EXPECT_EQ(view.PreviousEnabled(), c.page == 2);
    EXPECT_EQ(view.NextEnabled(), c.page == 1);
    EXPECT_EQ(view.NormalEnabled(), c.missView);
    EXPECT_EQ(view.MissEnabled(), !c.missView);
  }
}

}  // namespace
}  // namespace kt
