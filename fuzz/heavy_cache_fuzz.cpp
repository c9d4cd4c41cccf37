// The heavy-user cache and the day files it is built from sit in the history folder, where any
// bytes may end up: the cache reader refuses what is not well formed and otherwise gives lists
// that write and read back the same; a day file's lines give only runs of sound times.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/mode_table.h"
#include "history/heavy_cache.h"
#include "platform/cp932.h"
#include "records/history_lines.h"

namespace {

void CheckList(const std::vector<int32_t>& list) {
  if (list.size() > size_t(kt::kHeavyListCap)) std::abort();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] <= 0 || (i > 0 && list[i - 1] > list[i])) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (const std::optional<kt::HeavyLists> lists = kt::ReadHeavyCache(bytes)) {
    for (const auto& list : lists->kiho) CheckList(list);
    CheckList(lists->pooled);
    if (kt::ReadHeavyCache(kt::HeavyCacheBytes(*lists)) != lists) std::abort();
  }

  // The same bytes as a day file, read for every mode.
  const QString text = kt::FromCp932(bytes);
  for (QStringView line : QStringView(text).split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    for (const kt::PracticeMode& mode : kt::ModeTable()) {
      const std::optional<kt::HistoryRun> run = kt::ReadHistoryRun(line, mode.ModeShortName);
      if (!run) continue;
      if (run->total <= 0 || run->total >= 1000000) std::abort();
      for (int32_t lap : run->laps)
        if (lap <= 0 || lap >= 100000) std::abort();
    }
  }
  return 0;
}
