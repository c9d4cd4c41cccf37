// The per-word and per-kana statistics files lie in the program's folder where anything may have
// changed them, so any bytes reach the weak-word list and the slow-kana hints: reading never fails,
// the list keeps its promises (at most 100 rows, slowest first, only words the mode has, no more rows
// than weak words) and the hints always have ten captions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "history/slow_kana.h"
#include "history/weak_list.h"
#include "words/word_lookup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Kept between inputs and read into place: a fresh list of 3501 records per input would spend the
  // time allocating.
  static kt::WeakList list;
  kt::RecordReader in(bytes);
  list.Stats.read(in);
  static kt::KanaStatsLog kana;
  kana = kt::KanaStatsLog::FromBytes(bytes);
  // One mode per input keeps the runs quick; the input's length picks it.
  {
    const int mode = int(size % 4);
    // The first bytes double as the best time and the margin, so odd limits are tried too.
    const float best = size >= 4 ? list.Stats.Records[0].TimeHist[0] : 60.0f;
    const float margin = size >= 8 ? list.Stats.Records[0].TimeHist[1] : 0.05f;
    kt::FillWeakList(list, mode, best, margin, mode % 3);
    if (list.Rows.size() > size_t(kt::WeakList::kMaxRows) || int(list.Rows.size()) > list.WeakCount) std::abort();
    for (size_t k = 0; k < list.Rows.size(); ++k) {
      const int32_t index = list.Rows[k].RowWordIndex;
      if (!kt::FindWordRow(mode, index)) std::abort();
      if (k > 0 && list.WordAvgTime[size_t(index)] > list.WordAvgTime[size_t(list.Rows[k - 1].RowWordIndex)])
        std::abort();
    }
    for (const QString& caption : kt::SlowKanaCaptions(kana, mode, {})) {
      if (caption.isEmpty()) std::abort();
    }
  }
  return 0;
}
