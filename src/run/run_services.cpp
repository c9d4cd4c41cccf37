#include "run/run_services.h"

#include "core/shared_state.h"
#include "records/end_of_run.h"
#include "records/history_lines.h"
#include "run/run_text_builder.h"

namespace kt {

RunTextBuilder WordListBuilder(Random& random) {
  return [&random](RunText& text, const SharedState& state) {
    RunTextBuild build = BuildRunText(ModeWordSource(state.ModeIndex, state.SpellCha), SpellingOf(state), random);
    if (!build.Ok) return false;
    // The miss ticks outlive a run: readers compare them with the new run's position ticks.
    const auto missTick = text.MissTick;
    text = std::move(build.Text);
    text.MissTick = missTick;
    return true;
  };
}

QString ModeRecordKeeping::LoadMode(SharedState& state) {
  LoadModeRecords(records_, state.ProgramFolder, state.ModeIndex);
  const bool sameMode = loadedMode_ == state.ModeIndex;
  loadedMode_ = state.ModeIndex;
  // What could not be read is said when the mode is loaded, not again at every reset; a damaged
  // file kept is said when it is found.
  QString message = sameMode ? QString() : records_.UnreadMessage;
  AddMessage(message, records_.KeptMessage);
  return message;
}

SaveResult ModeRecordKeeping::AppendAbortLine(SharedState& state, const TimeRecord& run, int64_t startTick,
                                              int64_t nowTick) {
  return kt::AppendAbortLine(state, run.Lap, startTick, nowTick, clock_);
}

SaveResult ModeRecordKeeping::FinishRun(SharedState& state, const RunText& text, TimeRecord& run,
                                        QPointF windowTopLeftTwips, const std::function<void()>& resetToReady,
                                        const EndOfRunWindows& windows) {
  EndOfRunContext context{state,   records_, text, run, clock_, windowTopLeftTwips.y(), windowTopLeftTwips.x(),
                          resetToReady, windows};
  return RecordFinishedRun(context);
}

SaveResult ModeRecordKeeping::SaveAll(SharedState& state, QPointF windowTopLeftTwips) {
  return kt::SaveAll(state, records_, windowTopLeftTwips.y(), windowTopLeftTwips.x());
}

}  // namespace kt
