// A run as a typist leaves it in a detail record, for the benchmarks that open it.
#pragma once
#include <QString>

#include "records/detail_log.h"

namespace kt::bench {

// Words of seven letters and a gap, keys of `fastestMs`..`fastestMs` + 99 ms, a miss every 37 keys,
// eleven misses in all.
inline DetailRecord TypedDetail(int fastestMs) {
  DetailRecord r;
  const char* letters = "kanjinoyomi";
  float total = 0;
  for (int i = 0; i < 400; ++i) {
    const bool gap = i % 8 == 7;
    r.KeyLetter.set(size_t(i), QString(QChar(gap ? '_' : letters[i % 11])));
    r.KeyPatternCode.set(size_t(i), gap ? QString() : QStringLiteral("1"));
    r.KeyWordOrdinal[size_t(i)] = gap ? 400 : i / 8;
    r.KeyInterval[size_t(i)] = float(fastestMs + (i * 37) % 100);
    r.MissLoss[size_t(i)] = i % 37 == 0 ? 60.0f : -1000.0f;
    r.Lap[size_t(i / 50)] += r.KeyInterval[size_t(i)] / 1000;
    total += r.KeyInterval[size_t(i)] / 1000;
  }
  r.Time = total;
  r.Misses = 11;
  for (int w = 0; w < 201; ++w) r.RunWordText.set(size_t(w), QStringLiteral("東京都庁舎"));
  return r;
}

}  // namespace kt::bench
