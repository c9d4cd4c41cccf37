#include "history/drill_judge.h"

#include "core/shared_state.h"

namespace kt {

DrillJudgeSettings DrillJudgeSettingsOf(const SharedState& state) {
  return {.missNeedsBackspace = state.MissNeedsBackspace, .soundOff = state.SoundOff};
}

DrillKeyResult DrillJudge::Judge(std::span<char> letters, std::span<PatternCode> codes, int position, char16_t key,
                                 const DrillJudgeSettings& settings) {
  // A position without the two after it cannot be judged: a caller's fault, taken as nothing typed.
  if (position < 0 || size_t(position) + 2 >= letters.size() || size_t(position) + 2 >= codes.size()) return {};
  // The drill keeps its one marker in the judging state, none per position.
  const Judgement j = JudgeKey(state_, {letters, codes, {}}, position, key, settings.missNeedsBackspace,
                               MatchPolicy::Drill());
  DrillKeyResult r;
  r.verdict = j.verdict;
  r.letterMask = j.letterMask;
  switch (j.verdict) {
    case Verdict::Miss:
      r.markMissed = true;
      r.beep = !settings.soundOff;
      break;
    case Verdict::BlockedMiss:
      r.beep = !settings.soundOff;
      break;
    case Verdict::BackspaceRelease:
      r.restoreColours = true;
      break;
    default:
      break;
  }
  return r;
}

}  // namespace kt
