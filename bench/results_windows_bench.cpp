/*
 * Fills a temporary program folder with result files for four modes: kana statistics, a time log
 * of 100 runs and a detail log of four slots each. The benchmarks then read that data back in
 * three ways. One decodes kana figures from the kept kana bytes, one reads the runs of each mode
 * for an overall view, and one makes the results window switch view and render.
 */
#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

#include "core/shared_state.h"
#include "history/kana_results.h"
#include "history/overall_results.h"
#include "history/ui/frm_sougou.h"
#include "records/detail_log.h"
#include "records/kana_stats.h"
#include "platform/file_store.h"
#include "records/record_files.h"
#include "records/time_log.h"

namespace {

// A program folder after long practice: every history full, four modes with a best run each and
// full detail logs.
struct ResultFiles {
  QTemporaryDir dir;
  kt::SharedState state;
  // The encoded kana log is kept, so the in-memory benchmark decodes the same bytes every mode's
  // file holds.
  QByteArray kanaBytes;

  ResultFiles() {
    state.ProgramFolder = dir.path();
    state.ModeIndex = 0;
    state.DisplaySize() = 4;
    state.ModeColor = QString::number(0x800000);
    kt::KanaStatsLog kana;
    // The generic lambda fills cells, columns and rows alike. Each time slot gets 0.1 +
    // 0.001·((seed·31 + s·7) mod 200), so values lie in 0.1–0.299; for seed 1, slot 2, that is
    // (31+14) mod 200 = 45, giving 0.145. Every fifth loss slot is 0.05 and all others are 0.
    const auto fill = [](auto& h, int seed) {
      for (size_t s = 0; s < h.TimeHist.size(); ++s) {
        h.TimeHist[s] = 0.1f + 0.001f * float((seed * 31 + int(s) * 7) % 200);
        h.LossHist[s] = s % 5 == 0 ? 0.05f : 0;
      }
    };
    for (int i = 0; i < kt::KanaStatsLog::kCellCount; ++i) fill(kana.Cells[size_t(i)], i);
    for (int i = 0; i < kt::KanaStatsLog::kColumnCount; ++i) fill(kana.Columns[size_t(i)], i);
    for (int i = 0; i < kt::KanaStatsLog::kRowCount; ++i) fill(kana.Rows[size_t(i)], i);
    kanaBytes = kana.toBytes();
    for (int m = 0; m < 4; ++m) {
      kt::ReplaceFileKeepingTail(kt::KanaStatsLogPath(dir.path(), m), kanaBytes);
      kt::TimeLog times;
      for (int k = 0; k < 100; ++k) {
        // Times rise by 0.25 per place from 45 + 5·m, so mode 1 starts at 50.
        times[k].Time = 45 + float(m) * 5 + k * 0.25f;
        times[k].Date = QStringLiteral("26.12.14");
      }
      kt::ReplaceFileKeepingTail(kt::TimeLogPath(dir.path(), m), times.toBytes());
      kt::DetailLog detail;
      for (int s = 0; s < 4; ++s) {
        kt::DetailRecord& r = detail[s];
        for (int i = 0; i < 400; ++i) {
          r.KeyLetter.set(size_t(i), u"k");
          r.KeyPatternCode.set(size_t(i), u"1");
          r.KeyInterval[size_t(i)] = 150;
        }
        for (int w = 0; w < 201; ++w) r.RunWordText.set(size_t(w), u"東京都庁舎");
        // Slot times are 50 + 5·m + s, and slot s carries the date serial of the (1+s)th of the
        // month.
        r.Time = 50 + float(m) * 5 + float(s);
        r.PlaceOrDay = kt::DateSerial(QDate(2026, 12, 1 + s));
      }
      kt::ReplaceFileKeepingTail(kt::DetailLogPath(dir.path(), m), detail.toBytes());
    }
  }
};

void BM_KanaResultsFigures(benchmark::State& st) {
  ResultFiles files;
  for (auto _ : st) {
    // Decoding and the figures are both timed, every iteration.
    const kt::KanaResults r = kt::KanaResultsOf(kt::KanaStatsLog::FromBytes(files.kanaBytes));
    benchmark::DoNotOptimize(kt::KanaPageLookOf(r, 0, 1, false, 0x800000, 1));
  }
}
BENCHMARK(BM_KanaResultsFigures)->Unit(benchmark::kMicrosecond);

void BM_OverallFigures(benchmark::State& st) {
  ResultFiles files;
  // The argument picks the view, 0 or 1. The files are read inside the loop, so the disk reads are
  // timed.
  const auto view = kt::OverallView(st.range(0));
  for (auto _ : st)
    benchmark::DoNotOptimize(kt::OverallFiguresOf(view, kt::ReadModeRuns(files.state.ProgramFolder, view), 1));
}
BENCHMARK(BM_OverallFigures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FrmSougouF2(benchmark::State& st) {
  ResultFiles files;
  // The window is made and shown once. Each iteration moves to the next view and grabs it, so the
  // time includes a full render.
  kt::frmSougou window(files.state, QRect(0, 0, 656, 381));
  window.show();
  for (auto _ : st) {
    window.NextView();
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_FrmSougouF2)->Unit(benchmark::kMillisecond);

}  // namespace
