#pragma once

namespace kt {

// The page (1: kana cells 0..39, 2: cells 40..79) and the view (normal or miss) of the per-kana
// results window. It opens on page 1 in the normal view; only its four buttons change them.
struct KanaResultsView {
  int Page = 1;
  bool MissView = false;
};

}  // namespace kt
