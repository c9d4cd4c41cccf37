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

// How one keystroke was judged.
enum class KeyVerdict { Ignored, Absorbed, Accepted, Gap, Miss };

// The keystroke matcher as the window uses it: it may rewrite the letters and codes of the
// position and the two after it, and says what became of the key.
class KeyMatcher {
 public:
  virtual ~KeyMatcher() = default;
  virtual void Reset() = 0;
  virtual KeyVerdict Judge(RunText& text, int position, char16_t key) = 0;
};

// Stands in until the full matcher with its alternative spellings is linked: the exact letter,
// Space at a gap, Backspace and "_" ignored, everything else a miss.
class ExactLetterMatcher final : public KeyMatcher {
 public:
  void Reset() override {}
  KeyVerdict Judge(RunText& text, int position, char16_t key) override {
    const char expected = text.RunRomaji[size_t(position)];
    if (key == 8 || key == u'_') return KeyVerdict::Ignored;
    if (expected == '_') return key == u' ' ? KeyVerdict::Gap : KeyVerdict::Miss;
    return key == char16_t(expected) ? KeyVerdict::Accepted : KeyVerdict::Miss;
  }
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
