#pragma once

namespace kt {

// The page (1: kana cells 0..39, 2: cells 40..79) and the view (normal or miss) of the per-kana
// results window. It opens on page 1 in the normal view; only its four buttons change them. Each
// pair of buttons has the one for the state shown disabled.
class KanaResultsView {
 public:
  int Page() const { return page_; }
  bool MissView() const { return missView_; }

  void PreviousPage() { page_ = 1; }  // 前へ
  void NextPage() { page_ = 2; }      // 次へ
  void ShowMiss() { missView_ = true; }     // ミス
  void ShowNormal() { missView_ = false; }  // 通常

  bool PreviousEnabled() const { return page_ == 2; }
  bool NextEnabled() const { return page_ == 1; }
  bool NormalEnabled() const { return missView_; }
  bool MissEnabled() const { return !missView_; }

 private:
  int page_ = 1;
  bool missView_ = false;
};

}  // namespace kt
