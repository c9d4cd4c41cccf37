// The heavy-user cache sits in the history folder, where any bytes may end up: the reader refuses
// what is not well formed and otherwise gives lists that write and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "history/heavy_cache.h"

namespace {

void CheckList(const std::vector<int32_t>& list) {
  if (list.size() > size_t(kt::kHeavyListCap)) std::abort();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] <= 0 || (i > 0 && list[i - 1] > list[i])) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (const std::optional<kt::HeavyLists> lists = kt::ReadHeavyCache(bytes)) {
    for (const auto& list : lists->kiho) CheckList(list);
    CheckList(lists->pooled);
    if (kt::ReadHeavyCache(kt::HeavyCacheBytes(*lists)) != lists) std::abort();
  }
  return 0;
}
