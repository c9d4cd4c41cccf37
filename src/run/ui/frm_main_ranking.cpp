// The main window's way into the ranking view: "全国ランキング(&Z)" at the end of the results menu,
// shown only when the ranking file was in the program's folder at start-up.
#include "run/ui/frm_main.h"
#include "run/ui/frm_main_menus.h"

namespace kt {

void frmMain::SetRankingMenuVisible(bool visible) {
  menus_->SetVisible(QStringLiteral("mnuz"), visible);
  menus_->SetVisible(QStringLiteral("mnuZenkoku"), visible);
}

}  // namespace kt
