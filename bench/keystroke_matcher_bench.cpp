/*
 * Measures the keystroke matcher on one run of 400 positions. The fixture fills a run text from a
 * repeating list of words, then drives a matcher once over their typed keys to keep exactly the
 * keys that finish the run. BM_MatchKey replays those keys one per iteration and BM_WholeRun
 * replays a whole run per iteration. Before each new start, Restore copies the letters and codes
 * back from the untouched copy, since the matcher works on the text it was given.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/run_text.h"
#include "run/keystroke_matcher.h"

namespace {

using kt::KeystrokeMatcher;
using kt::RunText;

// Words in shown letters and codes, with the keys typed for them: a mix of
// exact letters and alternative spellings, so that absorbing and rewriting
// rules run as often as plain matches.
struct Word {
  // Each word's codes hold one character per letter; the fixture reads both with the same index.
  // The keys may be longer or shorter than the letters, as with "kechi" for "keti".
  std::string_view letters;
  std::string_view codes;
  std::string_view keys;
};

constexpr Word kWords[] = {
    {"aisatu", "1101t1", "aisatsu"},    {"keti", "01c1", "kechi"},   {"siwa", "s101", "shiwa"},
    {"ijou", "1b01", "izyou"},          {"gan", "011", "gann"},      {"kotti", "x1kc1", "kocchi"},
    {"ityou", "1gh01", "ichou"},        {"dakko", "01zV1", "dacco"}, {"annna", "1N1v1", "annna"},
    {"wisuki-", "w101011", "whisuki-"},
};

struct Fixture {
  std::unique_ptr<RunText> pristine = std::make_unique<RunText>();
  std::unique_ptr<RunText> text = std::make_unique<RunText>();
  std::u16string keys;  // exactly the keys of one whole run

  Fixture() {
    int p = 0;
    std::string typed;
    // A '_' position follows every word and a space follows its keys; the loop stops at the first
    // word boundary at or past position 400.
    for (int w = 0; p < 400; ++w) {
      const Word& word = kWords[w % std::size(kWords)];
      for (size_t i = 0; i < word.letters.size(); ++i, ++p) {
        pristine->RunRomaji[p] = word.letters[i];
        pristine->RunPattern[p] = word.codes[i];
      }
      pristine->RunRomaji[p++] = '_';
      typed += word.keys;
      typed += ' ';
    }
    *text = *pristine;
    KeystrokeMatcher m(*text);
    m.Start({}, 0);
    for (char k : typed) {
      keys += char16_t(k);
      // Keys after the one that finishes the run are never recorded.
      if (m.MatchKey(char16_t(k), 1).runFinished) break;
    }
  }

  void Restore() {
    text->RunRomaji = pristine->RunRomaji;
    text->RunPattern = pristine->RunPattern;
  }
};

void BM_MatchKey(benchmark::State& state) {
  Fixture f;
  KeystrokeMatcher m(*f.text);
  m.Start({}, 0);
  size_t next = 0;
  int64_t tick = 0;
  for (auto _ : state) {
    if (next == f.keys.size()) {
      state.PauseTiming();
      f.Restore();
      // The tick carries on from the last key, so the times the matcher sees only ever increase.
      m.Start({}, tick);
      next = 0;
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(m.MatchKey(f.keys[next++], ++tick));
  }
}
// Ten repetitions, reporting only their mean, median and spread.
BENCHMARK(BM_MatchKey)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_WholeRun(benchmark::State& state) {
  Fixture f;
  KeystrokeMatcher m(*f.text);
  int64_t tick = 0;
  for (auto _ : state) {
    f.Restore();
    m.Start({}, tick);
    for (char16_t k : f.keys) benchmark::DoNotOptimize(m.MatchKey(k, ++tick));
    // A run that does not reach position 400 means the replayed keys no longer fit the restored
    // text.
    if (m.Position() != 400) state.SkipWithError("the run did not finish");
  }
  // The number of keys in one run, for turning the time of a run into a time per key.
  state.counters["keys"] = double(f.keys.size());
}
BENCHMARK(BM_WholeRun)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

