#pragma once
// A consistent detail record, typed through the run controller with scripted key times, so that
// the figures worked out by hand in the tests hold for a run that can really occur.

#include <QDateTime>
#include <functional>
#include <vector>

#include "core/run_text.h"
#include "core/shared_state.h"
#include "platform/wall_clock.h"
#include "records/detail_log.h"
#include "records/end_of_run.h"
#include "run/run_controller.h"
#include "run/run_fixture.h"
#include "run/run_text_fixture.h"

namespace kt::testing_fixture {

struct ScriptWord {
  const char* romaji;
  const char* pattern;
  const char16_t* kana;
};

// Eight short words in turn; あんず types its ん as a single n that ends the kana.
inline const std::vector<ScriptWord>& ScriptWords() {
  static const std::vector<ScriptWord> words = {
      {"sakura", "010101", u"さくら"}, {"yama", "0101", u"やま"},       {"umi", "101", u"うみ"},
      {"kotori", "010101", u"ことり"}, {"annzu", "1n101", u"あんず"},  {"eki", "101", u"えき"},
      {"aoi", "111", u"あおい"},       {"kamome", "010101", u"かもめ"},
  };
  return words;
}

inline bool BuildScriptedText(RunText& t, const SharedState&) {
  int p = 0;
  int c = 0;
  const auto& words = ScriptWords();
  for (int w = 0; p < RunText::RunLength; ++w) {
    const ScriptWord& word = words[size_t(w) % words.size()];
    p = test::AppendWord(t, p, w, {word.romaji, word.pattern}, {});
    const QString kana = QString::fromUtf16(word.kana);
    for (QChar ch : kana) t.KanaText[size_t(c++)] = ch;
    t.KanaText[size_t(c++)] = QChar(u'_');
    t.RunWordIndex[size_t(w)] = int(size_t(w) % words.size());
    t.RunWordText[size_t(w)] = kana;
  }
  return true;
}

// The key times of the standard fixture run: 150 ms a key, 400 ms over keystrokes 100..119 (the
// slowest window), 120 ms over 370..389 (the fastest), 300 ms over the last ten; misses at 10
// (50 ms in) and 200 (120 ms in). Total 65.9 s, laps 7.5 except lap 3 12.5 and lap 8 8.4.
struct TypedRunScript {
  std::function<int64_t(int)> stepMs = [](int p) -> int64_t {
    if (p >= 100 && p < 120) return 400;
    if (p >= 370 && p < 390) return 120;
    if (p >= 390) return 300;
    return 150;
  };
  std::vector<std::pair<int, int64_t>> misses = {{10, 50}, {200, 120}};  // position, ms in
};

// Types the whole run and returns slot 0 as the end of the run fills it.
inline DetailRecord TypedRun(const TypedRunScript& script = {}) {
  SharedState state;
  state.ModeColor = QString::number(0x800000);
  state.MissLimit() = 99;
  state.DisplaySize() = 4;
  FakeTicks ticks;
  FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  RunController run{state, ticks, clock};
  run.Reset();
  run.CountdownDelay = 1;
  run.Build(BuildScriptedText);
  while (run.phase() == RunPhase::Countdown) {
    ticks.now += 50;
    run.CountdownTick();
  }
  while (run.phase() == RunPhase::Running) {
    const int p = run.Position();
    int64_t step = script.stepMs(p);
    for (const auto& [at, in] : script.misses) {
      if (at != p) continue;
      ticks.now += in;
      run.Key(u'q');
      step -= in;
    }
    ticks.now += step;
    if (run.Key(KeyFor(run.text, p)).finished) break;
  }
  DetailLog log;
  FillDetail0(log, run.text, run.CurrentRun);
  return log[DetailLog::kLastRunSlot];
}

}  // namespace kt::testing_fixture
