#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "run/run_text.h"

namespace kt {

struct SharedState;

// The run being typed, as the record keeping reads it after the run.
struct RunResult {
  QString Name;
  float Time = 0;
  std::array<float, 8> Lap{};
  int32_t Misses = 0;
  QString Date;  // yy.mm.dd
};

// Builds a run's text into `text` (READY already cleared it); false when every attempt was refused.
using RunTextBuilder = std::function<bool(RunText& text, const SharedState& state)>;

// The record keeping the run hands over to.
class RunRecordKeeping {
 public:
  virtual ~RunRecordKeeping() = default;
  // Reads the current mode's records back into memory at every READY.
  virtual void LoadMode(SharedState& state) = 0;
  // The interrupted-run line; only called for the stops that write one.
  virtual void AppendAbortLine(SharedState& state, int64_t startTick, const RunResult& run) = 0;
  // The end-of-run chain after lap 8. It must call resetToReady once, where ranking resets the
  // window, and set state.JuniIndex.
  virtual void FinishRun(SharedState& state, const RunText& text, const RunResult& run,
                         const std::function<void()>& resetToReady) = 0;
};

// Keeps nothing: the window runs before the record files are linked.
class NoRecordKeeping final : public RunRecordKeeping {
 public:
  void LoadMode(SharedState&) override {}
  void AppendAbortLine(SharedState&, int64_t, const RunResult&) override {}
  void FinishRun(SharedState& state, const RunText&, const RunResult&,
                 const std::function<void()>& resetToReady) override;
};

}  // namespace kt
