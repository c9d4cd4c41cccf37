// The per-kana results window shows a per-kana statistics file that may be damaged (NaN, infinite,
// negative or huge sums): both pages in both views must build, with bars of a finite length within
// their full length and no number that is not one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "figure_texts.h"
#include "history/kana_results.h"

namespace {

void Check(const kt::EntryLook& look, double fullTwips) {
  if (!std::isfinite(look.BarTwips) || look.BarTwips < 0 || look.BarTwips > fullTwips + 1) std::abort();
  // Seconds a keystroke (no sample lasts past 99.9), and a count of at most 200 samples.
  if (!kt::fuzzing::ShowsAFigureOrNone(look.Value, {6}) ||
      !kt::fuzzing::ShowsAFigureOrNone(look.Tip, {9, u"サンプル数　"}))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const kt::KanaResults results = kt::KanaResultsOf(kt::KanaStatsLog::FromBytes(bytes));
  const int mode = size > 0 ? data[0] % 4 : 0;
  for (int page = 1; page <= 2; ++page) {
    for (bool missView : {false, true}) {
      const kt::KanaPageLook look = kt::KanaPageLookOf(results, mode, page, missView, 0x800000, 1.0f);
      for (const kt::EntryLook& e : look.Vowels) Check(e, kt::kVowelBarTwips);
      for (const kt::EntryLook& e : look.Rows) Check(e, kt::kRowBarTwips);
      for (const kt::EntryLook& e : look.Kana) Check(e, kt::kKanaBarTwips);
    }
  }
  return 0;
}
