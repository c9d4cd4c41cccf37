// The ranking file is downloaded and placed by hand: any bytes must parse without a crash, and a
// parsed file must give lists, histograms and summaries without a fault and with the user's rows
// in every table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ranking/ranking_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  kt::UserTimes user;
  user.current = {45.123f, 999, 60.5f, 999};
  user.attainable = {44.0f, 999, 58.25f, 120};
  kt::RankingData parsed = kt::ParseRanking(bytes, user);
  if (!parsed.ok) return 0;
  const kt::RankingList overall = kt::OverallList(parsed);
  if (overall.lines.size() != parsed.overall.size() - 1) std::abort();
  for (int mode = 0; mode < 4; ++mode) {
    const kt::RankingList list = kt::ModeList(parsed, mode);
    kt::ScaleHistogram(list.histogram.counts);
    if (kt::RankingData::UserRow(parsed.modes[size_t(mode)], false) < 1) std::abort();
    (void)parsed.stats[size_t(mode)].DeviationScore(45.0f);
  }
  if (kt::BuildPositionText(parsed, false).size() != 97 || kt::BuildPositionText(parsed, true).size() != 97)
    std::abort();
  return 0;
}
