// The overall results window picks each mode's run from its time log (normal view) or its detail
// log (the other views), either of which may be damaged: every view must build, with points that
// are not negative and no number that is not one. Input: a time log and a detail log (figure_texts.h).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "figure_texts.h"
#include "history/overall_results.h"
#include "records/detail_log.h"
#include "records/time_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray timeBytes, detailBytes;
  kt::fuzzing::SplitTwoFiles(data, size, timeBytes, detailBytes);
  const kt::TimeLog time = kt::TimeLog::FromBytes(timeBytes);
  const kt::DetailLog detail = kt::DetailLog::FromBytes(detailBytes);
  for (int v = 0; v < kt::kOverallViewCount; ++v) {
    const auto view = static_cast<kt::OverallView>(v);
    const kt::ModeRun run = view == kt::OverallView::Normal ? kt::ModeRunOf(time) : kt::ModeRunOf(view, detail);
    // The same run in every mode, and once with the other modes empty.
    for (bool alone : {false, true}) {
      std::array<kt::ModeRun, kt::kModeCount> runs{};
      for (int m = 0; m < kt::kModeCount; ++m)
        if (!alone || m == 0) runs[size_t(m)] = run;
      const kt::OverallFigures f = kt::OverallFiguresOf(view, runs, 1.0f);
      if (f.TotalPoints < 0) std::abort();
      for (const kt::ModeFigure& m : f.Modes)
        // Times under 999 seconds; points at most 2 x 256000.
        if (m.Points < 0 || !kt::fuzzing::ShowsAFigureOrNone(m.TimeText, {7}) ||
            !kt::fuzzing::ShowsAFigureOrNone(m.PointsText, {6}))
          std::abort();
    }
  }
  return 0;
}
