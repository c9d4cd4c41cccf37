#include "records/end_of_run.h"

#include "core/run_text.h"
#include "core/shared_state.h"
#include "records/detail_text.h"
#include "records/history_lines.h"
#include "records/kana_stats.h"
#include "records/rank_run.h"
#include "records/record_files.h"
#include "records/speed_lists.h"
#include "records/word_stats.h"

namespace kt {
namespace {

// One-letter strings share one buffer each; a finished run has 800 of them.
QString LetterText(char c) {
  static const std::array<QString, 128> table = [] {
    std::array<QString, 128> t;
    for (int i = 1; i < 128; ++i) t[size_t(i)] = QString(QChar(i));
    return t;
  }();
  const auto u = static_cast<unsigned char>(c);
  if (u == 0) return {};
  if (u < 128) return table[u];
  return QString(QChar(u));
}

// A miss of this run lies no sooner than its position became current, one of an earlier run before
// it; the record tells a miss by a loss above 0, so a miss in the position's own ms loses 1 ms.
int64_t MissLossOf(int64_t missTick, int64_t posTick) {
  const int64_t loss = missTick - posTick;
  return loss == 0 ? 1 : loss;
}

}  // namespace

void FillDetail0(DetailLog& detail, const RunText& text, const TimeRecord& currentRun) {
  DetailRecord& slot = detail[DetailLog::kLastRunSlot];
  std::array<QString, DetailRecord::kPositions> letters;
  std::array<QString, DetailRecord::kPositions> codes;
  for (size_t i = 0; i < size_t(RunText::RunLength); ++i) {
    letters[i] = LetterText(text.RunRomaji[i]);
    slot.KeyInterval[i] = float(text.PosTick[i + 1] - text.PosTick[i]);
    slot.KeyWordOrdinal[i] = text.PosWord[i];
    slot.MissLoss[i] = float(MissLossOf(text.MissTick[i], text.PosTick[i]));
    codes[i] = LetterText(text.RunPattern[i]);
  }
  slot.KeyLetter.setAll(letters);
  slot.KeyPatternCode.setAll(codes);
  slot.RunWordText.setAll(text.RunWordText);
  slot.Time = currentRun.Time;
  slot.Lap = currentRun.Lap;
  slot.Misses = currentRun.Misses;
}

SaveResult UpdateDayLog(const SharedState& state, ModeRecords& records, const TimeRecord& currentRun) {
  AddRunToPastLog(records.Past, currentRun.Date, currentRun.Time, state.JuniIndex, state.ModeIndex);
  return records.save(PastLogPath(state.ProgramFolder), records.Past.toBytes());
}

SaveResult RecordFinishedRun(EndOfRunContext& run) {
  SaveResult result;

  // 1. The run into slot 0; the per-keystroke steps below read their figures from it.
  FillDetail0(run.records.Detail, run.text, run.currentRun);

  // 2. The top, worst and first speed lists from slot 0's intervals.
  const DetailRecord& lastRun = run.records.Detail[DetailLog::kLastRunSlot];
  UpdateSpeedLists(run.records.Time, lastRun);

  // 3 and 4. The per-kana and per-word statistics files, each read and written whole at once.
  AddFailure(result, UpdateKanaStats(run.state.ProgramFolder, run.state.ModeIndex, run.text, lastRun));
  AddFailure(result, UpdateWordStats(run.state.ProgramFolder, run.state.ModeIndex, run.text, lastRun));

  // 5. The ten best laps.
  UpdateBestLaps(run.records.Time, run.currentRun);

  // 6. The place, its dialog, the name, the best slots, the history line, the save and the reset,
  //    then the top-15 or the detail window. Returns when every window it opened has closed.
  AddFailure(result, RankRun(run));

  // 7. The keystroke dump, from slot 0 as the reset read it back.
  AddFailure(result, WriteDetailText(run.state, run.records.Detail));

  // 8. The per-day summary, on the records as the reset read them back.
  AddFailure(result, UpdateDayLog(run.state, run.records, run.currentRun));
  return result;
}

}  // namespace kt
