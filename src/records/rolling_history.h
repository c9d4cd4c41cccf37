#pragma once
#include <algorithm>
#include <array>
#include <span>

#include "platform/record_io.h"

namespace kt {

// No keystroke takes longer than a lap may (a lap over 99.9 seconds stops the run).
inline constexpr float kMaxKeystrokeSeconds = 99.9f;

// A slot of a history holds a sample when both figures are ones a keystroke can give: a time above
// 0 and a loss of at least 0, neither beyond a keystroke's limit. Anything else, empty or damaged
// (not a number, infinite, negative, absurdly large), is no sample: NaN fails every comparison.
inline bool IsHistorySample(float time, float loss) {
  return time > 0.0f && time <= kMaxKeystrokeSeconds && loss >= 0.0f && loss <= kMaxKeystrokeSeconds;
}

// The samples from the newest up to the first slot that holds none: what the readers average.
inline int HistorySampleCount(std::span<const float> timeHist, std::span<const float> lossHist) {
  const size_t n = std::min(timeHist.size(), lossHist.size());
  size_t count = 0;
  while (count < n && IsHistorySample(timeHist[count], lossHist[count])) ++count;
  return int(count);
}

// A pair of rolling histories kept side by side: seconds per keystroke and miss loss per keystroke,
// newest at index 0, 0 = empty. On disk the N times come first, then the N losses.
template <int N>
struct RollingHistory {
  static constexpr int kLength = N;
  static constexpr int kBytes = 8 * N;

  std::array<float, N> TimeHist{};
  std::array<float, N> LossHist{};

  // The oldest sample drops off the end.
  void push(float time, float loss) {
    std::copy_backward(TimeHist.begin(), TimeHist.end() - 1, TimeHist.end());
    std::copy_backward(LossHist.begin(), LossHist.end() - 1, LossHist.end());
    TimeHist[0] = time;
    LossHist[0] = loss;
  }
  void clear() { *this = {}; }
  int samples() const { return HistorySampleCount(TimeHist, LossHist); }

  void read(RecordReader& in) {
    in.getRun(TimeHist);
    in.getRun(LossHist);
  }
  void write(RecordWriter& out) const {
    out.putSingles(TimeHist);
    out.putSingles(LossHist);
  }
  bool operator==(const RollingHistory&) const = default;
};

}  // namespace kt
