// The main window's side of the key guide: opening and closing it, and its refresh from the run.
#include <QAction>
#include <QLabel>

#include "core/shared_state.h"
#include "run/ui/frm_main.h"
#include "run/ui/key_guid.h"

namespace kt {

namespace {

void SetGuideCaption(const QWidget* window, bool shown) {
  if (auto* item = window->findChild<QAction*>(QStringLiteral("mnuGuid")))
    item->setText(shown ? QStringLiteral("キーのガイドを閉じる(&G)") : QStringLiteral("キーのガイドを表示(&G)"));
}

}  // namespace

void frmMain::ToggleKeyGuide() {
  if (state_.KeyGuideShown && keyGuide_) {
    keyGuide_->close();
    activateWindow();
    return;
  }
  state_.KeyGuideShown = true;
  SetGuideCaption(this, true);
  // Its top at the band below the romaji grid, its left at the main window's.
  const QPoint anchor(frameGeometry().left(), client_->mapToGlobal(Label6->pos()).y() + 1);
  keyGuide_ = new KeyGuid(state_, this, anchor);
  keyGuide_->Unloaded = [this] {
    state_.KeyGuideShown = false;
    SetGuideCaption(this, false);
  };
  keyGuide_->show();
  activateWindow();
}

void frmMain::RestoreGuideColors() {
  if (keyGuide_) keyGuide_->SetLights({});
}

void frmMain::ShowNextKey() {
  if (!state_.KeyGuideShown || !keyGuide_) return;
  keyGuide_->SetLights(NextKeyLights(state_, run_.text, run_.Position()));
}

void frmMain::LightMissedKey() {
  if (!state_.KeyGuideShown || !keyGuide_) return;
  keyGuide_->SetLights(MissedKeyLights(state_, run_.text, run_.Position(), keyGuide_->Lights()));
}

void frmMain::GuideAfterKey(Verdict verdict) {
  switch (verdict) {
    case Verdict::Accepted:
    case Verdict::GapAccepted:
    case Verdict::Absorbed:  // the expected letter may have been rewritten
    case Verdict::BackspaceRelease:
      ShowNextKey();
      break;
    case Verdict::Miss:
    case Verdict::BlockedMiss:
      LightMissedKey();
      break;
    case Verdict::Ignored:
      break;
  }
}

}  // namespace kt
