#pragma once
#include <algorithm>
#include <array>

#include "platform/record_io.h"

namespace kt {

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

  void read(RecordReader& in) {
    in.getSingles(TimeHist);
    in.getSingles(LossHist);
  }
  void write(RecordWriter& out) const {
    out.putSingles(TimeHist);
    out.putSingles(LossHist);
  }
  bool operator==(const RollingHistory&) const = default;
};

}  // namespace kt
