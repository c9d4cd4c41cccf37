// What the ranking view builds from a downloaded file the reader accepted: tables whose every row
// the lists, the panel and the summaries can show, and statistics without inf or NaN.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ranking/ranking_data.h"
#include "ranking/ranking_file.h"
#include "ranking/ranking_lists.h"
#include "ranking/ranking_panel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const kt::RankingParse parse = kt::ParseRankingFile(bytes);
  if (!parse.ok) return 0;
  // The user's own times are not what is fuzzed: built once, not four 110-record logs per input.
  static const std::array<kt::TimeLog, kt::kModeCount> logs = [] {
    std::array<kt::TimeLog, kt::kModeCount> made{};
    made[0][0].Time = 45.123f;
    return made;
  }();
  const kt::RankingData ranking = kt::BuildRankingData(parse.file, logs);
  if (kt::BuildOverallList(ranking).lines.size() + 1 != ranking.OverallRows.size()) std::abort();
  for (int m = 0; m < kt::kModeCount; ++m) {
    if (kt::BuildModeList(ranking, m).lines.size() + 1 != ranking.ModeRows[size_t(m)].size()) std::abort();
    const kt::SpeedStats& s = ranking.Stats[size_t(m)];
    if (!std::isfinite(s.mean) || !std::isfinite(s.sd)) std::abort();
    kt::ScaleHistogram(kt::BuildModeList(ranking, m).counts);
  }
  for (size_t row = 0; row < ranking.OverallRows.size(); ++row)
    kt::ParticipantPosition(ranking, int(row), true);
  kt::UserPosition(ranking, kt::RowKind::Current, true);
  if (kt::BuildSummary(ranking, kt::RowKind::Attainable).isEmpty()) std::abort();
  return 0;
}
