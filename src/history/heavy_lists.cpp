/*
 * Keeps, for each of ten lists (totals, laps 1..8, pooled laps), only the kHeavyListCap smallest
 * times. HeavyListBuilder takes times in any order and trims a list once it doubles the cap.
 * Finish trims, sorts and hands the lists out. MergeHeavyLists joins two finished, ascending sets
 * without sorting again.
 */
#include "history/heavy_lists.h"

#include <algorithm>

namespace kt {

void HeavyListBuilder::Trim(std::vector<int32_t>& list) {
  if (list.size() <= size_t(kHeavyListCap)) return;
  // After nth_element the first kHeavyListCap elements are the smallest ones, in no order, so
  // cutting the rest keeps exactly them.
  std::nth_element(list.begin(), list.begin() + kHeavyListCap, list.end());
  list.resize(size_t(kHeavyListCap));
}

void HeavyListBuilder::Add(int c, int32_t time) {
  std::vector<int32_t>& list = lists_[size_t(c)];
  list.push_back(time);
  // Trimming only at twice the cap keeps the nth_element cost to once per kHeavyListCap additions.
  if (list.size() >= size_t(2 * kHeavyListCap)) Trim(list);
}

void HeavyListBuilder::AddRun(const HistoryRun& run) {
  Add(0, run.total);
  for (int k = 0; k < 8; ++k) {
    Add(k + 1, run.laps[size_t(k)]);
    // Each run adds eight times to the pooled list, so it fills eight times faster than the
    // others.
    Add(9, run.laps[size_t(k)]);
  }
}

HeavyLists HeavyListBuilder::Finish() {
  HeavyLists out;
  for (size_t c = 0; c < lists_.size(); ++c) {
    std::vector<int32_t>& list = lists_[c];
    Trim(list);
    std::sort(list.begin(), list.end());
    (c < 9 ? out.kiho[c] : out.pooled) = std::move(list);
    list = {};
  }
  return out;
}

HeavyLists MergeHeavyLists(const HeavyLists& a, const HeavyLists& b) {
  const auto merge = [](const std::vector<int32_t>& x, const std::vector<int32_t>& y) {
    const size_t limit = std::min(x.size() + y.size(), size_t(kHeavyListCap));
    std::vector<int32_t> out;
    out.reserve(limit);
    size_t i = 0, j = 0;
    while (out.size() < limit) out.push_back(j >= y.size() || (i < x.size() && x[i] <= y[j]) ? x[i++] : y[j++]);
    return out;
  };
  HeavyLists out;
  for (size_t c = 0; c < 9; ++c) out.kiho[c] = merge(a.kiho[c], b.kiho[c]);
  out.pooled = merge(a.pooled, b.pooled);
  return out;
}

}  // namespace kt
