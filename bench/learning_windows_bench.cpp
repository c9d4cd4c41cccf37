// The first open of every learning window on a year of records, as its menu key opens it over the
// main window: built, loaded, shown and painted once. Each benchmark opens its window once; run one
// alone (--benchmark_filter) and it is the first window of a fresh process, as for a user. The
// open is a function of its own (OpenFirst) for a profiler to count alone:
//   valgrind --tool=callgrind --toggle-collect='*OpenFirst*' bench_learning_windows --benchmark_filter=F7
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QWindow>
#include <chrono>
#include <functional>
#include <memory>

#include "core/shared_state.h"
#include "history/heavy_results.h"
#include "history/ui/frm_all_rireki.h"
#include "history/ui/frm_heavy.h"
#include "history/ui/frm_kidou.h"
#include "history/ui/frm_nigate.h"
#include "history/ui/frm_reference.h"
#include "history/ui/frm_rireki.h"
#include "history/ui/frm_rome_betu.h"
#include "history/ui/frm_sougou.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "platform/wall_clock.h"
#include "records/detail_log.h"
#include "records/history_lines.h"
#include "records/kana_stats.h"
#include "records/past_log.h"
#include "records/record_files.h"
#include "records/time_log.h"
#include "records/ui/form_d.h"
#include "records/ui/form_t.h"
#include "records/word_stats.h"
#include "run/session_log.h"
#include "run/ui/frm_main.h"
#include "typed_detail.h"

namespace {

using namespace kt;

const QDate kToday(2026, 12, 14);

// A best run and its laps, `seconds` long.
TimeRecord Run(float seconds, int misses) {
  TimeRecord run;
  run.Name = QStringLiteral("ＹＡＭＡＤＡ");
  run.Time = seconds;
  run.Lap.fill(seconds / 8);
  run.Misses = misses;
  run.Date = QStringLiteral("26.12.14");
  return run;
}

// A year of daily practice in every mode: full top lists and detail logs, the kana and word
// statistics of thousands of runs, a practice day a day with a day file of ten runs each, a day of
// 200 runs today and a month of 300 starts.
void WriteYearOfRecords(const QString& folder) {
  for (int mode = 0; mode < 4; ++mode) {
    TimeLog times;
    for (int k = 0; k < TimeLog::kTopListSize; ++k) times[k] = Run(48 + float(mode) * 5 + float(k) * 0.25f, k % 5);
    for (int k = TimeLog::kTopSpeed10; k <= TimeLog::kTopLap10 + 1; ++k) times[k] = Run(50, 0);
    ReplaceFileContents(TimeLogPath(folder, mode), times.toBytes());
    DetailLog detail;
    for (int s = 0; s < 4; ++s) {
      DetailRecord& r = detail[s] = kt::bench::TypedDetail(110);
      r.PlaceOrDay = DateSerial(kToday.addDays(-s));
    }
    ReplaceFileContents(DetailLogPath(folder, mode), detail.toBytes());
    KanaStatsLog kana;
    const auto fill = [](auto& h, int seed) {
      for (size_t s = 0; s < h.TimeHist.size(); ++s) {
        h.TimeHist[s] = 0.1f + 0.001f * float((seed * 31 + int(s) * 7) % 200);
        h.LossHist[s] = s % 5 == 0 ? 0.05f : 0;
      }
    };
    for (int i = 0; i < KanaStatsLog::kCellCount; ++i) fill(kana.Cells[size_t(i)], i);
    for (int i = 0; i < KanaStatsLog::kColumnCount; ++i) fill(kana.Columns[size_t(i)], i);
    for (int i = 0; i < KanaStatsLog::kRowCount; ++i) fill(kana.Rows[size_t(i)], i);
    ReplaceFileContents(KanaStatsLogPath(folder, mode), kana.toBytes());
    WordStatsLog words;
    for (auto& word : words.Records)
      for (int k = 0; k < 10; ++k) word.push(0.2f + 0.01f * float(k), 0.05f);
    ReplaceFileContents(WordStatsLogPath(folder, mode), words.toBytes());
  }
  PastLog past;
  for (int k = PastLog::kFoldedDays - 1; k >= 0; --k)
    for (int m = 0; m < 4; ++m)
      AddRunToPastLog(past, kToday.addDays(-k).toString(QStringLiteral("yy.MM.dd")), 60 + float(k % 50), k % 7, m);
  ReplaceFileContents(PastLogPath(folder), past.toBytes());
  QDir().mkpath(HistoryFolderPath(folder));
  for (int day = 0; day < 365; ++day) {
    const QDate date = kToday.addDays(-day);
    QString lines;
    for (int k = 0; k < (day == 0 ? 200 : 10); ++k)
      lines += HistoryRecordLine(QDateTime(date, QTime(8, 0).addSecs(k * 60)), k % 4,
                                 Run(50 + float((day * 7 + k * 13) % 400) / 20, k % 3), QStringLiteral("SC"), 100, 0) +
               QStringLiteral("\r\n");
    ReplaceFileContents(HistoryRecordPath(folder, date), ToCp932(lines));
  }
  for (int i = 0; i < 300; ++i) {
    const QString date = QStringLiteral("Dec.%1.26").arg(1 + i % 14, 2, 10, QChar(u'0'));
    const BootLineFields line{date, QStringLiteral("08:00:00"), date, QStringLiteral("09:30:00"), 5400.0 + i, 1800, 5 + i % 9, 30, i % 4, true};
    AppendBootLine(folder, kToday, line);
  }
}

// The program as a user has it when a learning window opens: its folder of records, the settings
// and the main window shown.
struct Desk {
  Desk() {
    WriteYearOfRecords(folder.path());
    state.ProgramFolder = folder.path();
    state.DisplaySize() = 4;
    state.SoundOff = true;
    state.ModeIndex = 0;
    state.WeakThreshold = 0.05f;
    state.KanaFont() = QStringLiteral("ＭＳ Ｐゴシック");
    state.RomajiFont() = QStringLiteral("ＭＳ ゴシック");
    MainWindowServices services;
    services.clock = &clock;
    main = std::make_unique<frmMain>(state, services);
    main->show();
    while (!main->windowHandle() || !main->windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
  }

  QTemporaryDir folder;
  SharedState state;
  FixedClock clock{QDateTime(kToday, QTime(22, 0))};
  std::unique_ptr<frmMain> main;
};

using Opener = std::function<std::unique_ptr<QDialog>(Desk&)>;

[[gnu::noinline]] std::unique_ptr<QDialog> OpenFirst(Desk& desk, const Opener& open) {
  std::unique_ptr<QDialog> window = open(desk);
  window->show();
  while (!window->windowHandle()->isExposed()) QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  return window;
}

void BM_FirstOpen(benchmark::State& state, const Opener& open) {
  Desk desk;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    std::unique_ptr<QDialog> window = OpenFirst(desk, open);
    const auto t1 = std::chrono::steady_clock::now();
    state.counters["ms"] = std::chrono::duration<double, std::milli>(t1 - t0).count();
    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

#define KT_FIRST_OPEN(name, ...) \
  BENCHMARK_CAPTURE(BM_FirstOpen, name, Opener(__VA_ARGS__))->Iterations(1)->Unit(benchmark::kMillisecond)

// 練習実績, F7.
KT_FIRST_OPEN(F7_PracticeCalendar, [](Desk& d) { return LoadFrmRireki(d.main.get(), d.state); });
// トップ15, F5.
KT_FIRST_OPEN(F5_Top15, [](Desk& d) {
  d.state.TopListFromMenu = true;
  return LoadFormT(d.main.get(), d.state);
});
// 最高記録詳細, Ctrl+B.
KT_FIRST_OPEN(CtrlB_RecordDetail, [](Desk& d) -> std::unique_ptr<QDialog> {
  d.state.DetailKind = 1;
  auto w = std::make_unique<FormD>(d.state, d.main.get());
  if (!w->Load()) return nullptr;
  return w;
});
// The reference chart, F12.
KT_FIRST_OPEN(F12_ReferenceChart, [](Desk& d) { return LoadFrmReference(d.main.get(), d.state); });
// 総合成績, F6.
KT_FIRST_OPEN(F6_OverallResults, [](Desk& d) { return LoadFrmSougou(d.main.get(), d.state); });
// 苦手語句練習, Ctrl+N.
KT_FIRST_OPEN(CtrlN_WeakDrill, [](Desk& d) { return LoadFrmNigate(d.main.get(), d.state); });
// 日別練習履歴, Ctrl+F7.
KT_FIRST_OPEN(CtrlF7_DailyHistory, [](Desk& d) { return LoadFrmAllRireki(d.main.get(), d.state, d.clock); });
KT_FIRST_OPEN(StartLog, [](Desk& d) { return LoadFrmKidou(d.main.get(), d.state, d.clock); });
KT_FIRST_OPEN(KanaResults, [](Desk& d) { return LoadFrmRomeBetu(d.main.get(), d.state); });
// The heavy user's comparison from the record detail, with the listing of the day files its opener
// does, before its scan of them.
KT_FIRST_OPEN(HeavyComparison, [](Desk& d) {
  HeavyRecord record;
  record.caption = QStringLiteral("最高記録詳細 〔 基本常用語 〕");
  record.total = QStringLiteral("52.345");
  record.grade = QStringLiteral("SC");
  record.laps.fill(QStringLiteral("6.543"));
  record.lapGrades.fill(QStringLiteral("SC"));
  return std::make_unique<frmHeavy>(d.state, record, HistoryDayFiles(HistoryFolderPath(d.state.ProgramFolder)), d.clock,
                                    d.main.get());
});

// The yardstick: a plain dialog of 200 labels.
KT_FIRST_OPEN(Yardstick_Dialog200Labels, [](Desk& d) {
  auto dialog = std::make_unique<QDialog>(d.main.get());
  for (int k = 0; k < 200; ++k) (new QLabel(QStringLiteral("ラベル %1").arg(k), dialog.get()))->move(k % 10 * 60, k / 10 * 20);
  dialog->resize(620, 420);
  return dialog;
});

}  // namespace
