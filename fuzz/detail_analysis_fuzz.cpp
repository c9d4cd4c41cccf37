// A detail-log file can be named on the command line, so any bytes reach the analysis of the
// record-detail window: every slot must either be refused or analysed without reading outside the
// record. The reader alone has its own, faster target (detail_log).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "records/detail_analysis.h"
#include "records/detail_graph.h"
#include "records/detail_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const kt::DetailLog log = kt::DetailLog::FromBytes(bytes);

  // The same bytes as a time log give the marks and places something to compare with.
  const kt::TimeLog times = kt::TimeLog::FromBytes(bytes);
  for (int slot = 0; slot < kt::DetailLog::kSlotCount; ++slot) {
    const kt::DetailRecord& record = log[slot];
    const std::optional<kt::DetailAnalysis> analysis = kt::AnalyseDetail(record);
    kt::DetailPlaceText(record, slot, &times);
    if (!analysis) continue;
    for (int u : analysis->SlowUnits) {
      if (u != kt::DetailAnalysis::kNone && size_t(u) >= analysis->UnitText.size()) std::abort();
    }
    // The curves and the meters divide by every window and running sum.
    std::vector<kt::GraphDot> dots;
    kt::AppendCurveDots(*analysis, kt::GraphScale{}, dots);
    for (int i = 19; i < kt::DetailAnalysis::kPositions; ++i) kt::SpeedsAt(*analysis, i);
    kt::MarksOf(record, *analysis, times);
    kt::WhatIfFiguresOf(record, *analysis, &times);
    kt::WhatIfFiguresOf(record, *analysis, nullptr);
  }
  return 0;
}
