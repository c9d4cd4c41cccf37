#pragma once
#include <QPointF>
#include <cstdint>
#include <functional>

#include "core/run_text.h"
#include "platform/file_store.h"
#include "platform/random.h"
#include "records/end_of_run.h"
#include "records/mode_records.h"
#include "records/time_log.h"

namespace kt {

struct SharedState;
class WallClock;

// Builds a run's text into `text`; false when every attempt was refused.
using RunTextBuilder = std::function<bool(RunText& text, const SharedState& state)>;

// The builder over the compiled word lists of the current mode, drawing from `random`.
RunTextBuilder WordListBuilder(Random& random);

// The record keeping as the main window uses it: the seam where tests watch what a run hands over.
class RunRecordKeeping {
 public:
  virtual ~RunRecordKeeping() = default;
  // Reads the current mode's records back into memory (every READY). Returns the message naming the
  // files it could not read, at the first load and whenever the mode differs from the last load's;
  // nothing at a reload of the same mode (after each run), which would repeat it.
  virtual QString LoadMode(SharedState& state) = 0;
  // Seconds per lap of the mode's target, 0 = none.
  virtual float LapTarget() const = 0;
  // The mode's records as last loaded, for the menus' states; null when there are none to show.
  virtual const ModeRecords* Loaded() const { return nullptr; }
  // Its kind (1..4 follow the best time) and the best time it follows (999.9 without a run).
  virtual float TargetKind() const { return 0; }
  virtual float BestTime() const { return 999.9f; }
  // A new target in memory; SaveAll writes it into the time log.
  virtual void SetTarget(float lapTarget, float targetKind) { (void)lapTarget, (void)targetKind; }
  // The interrupted-run line of a stop that writes one; a failed write is returned for the user.
  virtual SaveResult AppendAbortLine(SharedState& state, const TimeRecord& run, int64_t startTick, int64_t nowTick) = 0;
  // The end-of-run chain after lap 8; calls resetToReady where ranking resets the window and opens
  // the result windows through `windows`.
  virtual SaveResult FinishRun(SharedState& state, const RunText& text, TimeRecord& run, QPointF windowTopLeftTwips,
                               const std::function<void()>& resetToReady, const EndOfRunWindows& windows) = 0;
  // The mode's time log and detail log and the settings file, with the window's position.
  virtual SaveResult SaveAll(SharedState& state, QPointF windowTopLeftTwips) = 0;
};

// The record files of the program's folder.
class ModeRecordKeeping final : public RunRecordKeeping {
 public:
  explicit ModeRecordKeeping(const WallClock& clock) : clock_(clock) {}
  QString LoadMode(SharedState& state) override;
  float LapTarget() const override { return records_.LapTarget; }
  const ModeRecords* Loaded() const override { return &records_; }
  float TargetKind() const override { return records_.TargetKind; }
  float BestTime() const override { return records_.Time.bestTime(); }
  void SetTarget(float lapTarget, float targetKind) override {
    records_.LapTarget = lapTarget;
    records_.TargetKind = targetKind;
  }
  SaveResult AppendAbortLine(SharedState& state, const TimeRecord& run, int64_t startTick, int64_t nowTick) override;
  SaveResult FinishRun(SharedState& state, const RunText& text, TimeRecord& run, QPointF windowTopLeftTwips,
                       const std::function<void()>& resetToReady, const EndOfRunWindows& windows) override;
  SaveResult SaveAll(SharedState& state, QPointF windowTopLeftTwips) override;
  ModeRecords& records() { return records_; }

 private:
  const WallClock& clock_;
  ModeRecords records_;
  int loadedMode_ = -1;  // none loaded yet
};

}  // namespace kt
