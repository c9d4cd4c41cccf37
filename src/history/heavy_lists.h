#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "records/history_lines.h"

namespace kt {

// Each list keeps only its this many smallest times.
inline constexpr int kHeavyListCap = 9999;

// Every finished run of one mode in the history, as times in milliseconds, ascending: the totals,
// the laps of each position 1..8, and every lap pooled.
struct HeavyLists {
  std::array<std::vector<int32_t>, 9> kiho;  // 0: totals; k: lap k
  std::vector<int32_t> pooled;

  int Runs() const { return int(kiho[0].size()); }
  bool operator==(const HeavyLists&) const = default;
};

// Gathers times in any order and keeps the smallest of each list. Memory stays bounded: a list
// that grows past twice the cap drops its largest entries at once, which keeps the same smallest.
class HeavyListBuilder {
 public:
  void AddRun(const HistoryRun& run);
  // One time into list c (0..8), or into the pooled list (c = 9).
  void Add(int c, int32_t time);
  // The lists sorted and capped; the builder is left empty.
  HeavyLists Finish();

 private:
  void Trim(std::vector<int32_t>& list);
  std::array<std::vector<int32_t>, 10> lists_;
};

// Both lists' times together, capped.
HeavyLists MergeHeavyLists(const HeavyLists& a, const HeavyLists& b);

}  // namespace kt
