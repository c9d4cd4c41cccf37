/*
 * Drives one run's keystroke matching. Start clears the judge, the progress and the per-run marks,
 * and stamps GO's tick. Each MatchKey then judges the key at the current position under the run
 * policy and dispatches on the verdict to the accept, gap, miss or release step, which fills a
 * KeyResult for the display. Misses, including keys blocked while Backspace is awaited, count
 * toward the limit. Passing the limit or reaching position 400 stops further matching.
 */
#include "run/keystroke_matcher.h"

#include "core/run_text.h"
#include "core/shared_state.h"

namespace kt {

MatchSettings MatchSettingsOf(SharedState& state) {
  return {.missNeedsBackspace = state.MissNeedsBackspace, .missLimit = state.MissLimit()};
}

// A limit of 99 and a limit below 1 each have their own text. Any other limit is inserted into the
// general message.
QString MissLimitWarningText(int missLimit) {
  if (missLimit == 99) return QStringLiteral("ミスが多過ぎます。始めからやり直してください。");
  if (missLimit < 1) return QStringLiteral("無念！ミスです。全神経を集中してください。");
  return QStringLiteral("ミスの上限回数　%1回を超えました。").arg(missLimit);
}

void KeystrokeMatcher::Reset() {
  judge_.Reset();
  progress_ = RunProgress{};
  text_.SpellingMarkers.fill(SpellingMarker::None);
  text_.ZSpelled.fill(false);
  text_.KanaMissed.fill(false);
  running_ = false;
}

void KeystrokeMatcher::Start(const MatchSettings& settings, int64_t goTick) {
  Reset();
  settings_ = settings;
  // GO becomes position 0's tick, because PostAccept stamps only the positions an advance reaches.
  text_.PosTick[0] = goTick;
  running_ = true;
}

void KeystrokeMatcher::CountMiss(KeyResult& result) {
  ++progress_.missCount;
  // At or past the limit rather than exactly at it, so that a limit outside
  // 0..99 from a hand-edited settings file still stops the run.
  if (progress_.missCount >= settings_.missLimit + 1) {
    // For example, a limit of 3 stops the run on the fourth miss, and a limit of 0 stops it on the
    // first.
    result.missLimitStop = true;
    running_ = false;
  }
}

KeyResult KeystrokeMatcher::MatchKey(char16_t key, int64_t tick) {
  KeyResult result;
  const int p = progress_.position;
  result.position = p;
  // Once stopped or complete, a key returns an Ignored result that changes nothing.
  if (!running_ || p >= RunText::RunLength) return result;

  const Judgement j = JudgeKey(judge_, {text_.RunRomaji, text_.RunPattern, text_.SpellingMarkers},
                               p, key, settings_.missNeedsBackspace, MatchPolicy::Run());
  result.verdict = j.verdict;
  result.letterMask = j.letterMask;
  // This is recorded at the judged position, before any advance moves it on.
  if (j.zSpelled) text_.ZSpelled[p] = true;

  switch (j.verdict) {
    case Verdict::Ignored:
    case Verdict::Absorbed:
      break;
    case Verdict::Accepted:
      AcceptKey(progress_, text_, result);
      PostAccept(progress_, text_, tick, result);
      break;
    case Verdict::GapAccepted:
      GapStep(progress_, text_, result);
      PostAccept(progress_, text_, tick, result);
      break;
    case Verdict::Miss:
      MarkMiss(progress_, text_, result);
      text_.MissTick[p] = tick;
      CountMiss(result);
      break;
    case Verdict::BlockedMiss:
      CountMiss(result);
      break;
    case Verdict::BackspaceRelease:
      ReleaseMiss(progress_, result);
      // The release stamps the same miss tick as the miss did, overwriting it with the Backspace's
      // time.
      text_.MissTick[p] = tick;
      break;
  }
  if (result.runFinished) running_ = false;
  return result;
}

}  // namespace kt
