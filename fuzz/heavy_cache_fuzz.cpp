// The heavy-user cache sits in the history folder, where any bytes may end up: the reader refuses
// what is not well formed and otherwise gives lists that write and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "history/heavy_cache.h"

namespace {

void CheckList(const std::vector<int32_t>& list) {
  if (list.size() > size_t(kt::kHeavyListCap)) std::abort();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] <= 0 || (i > 0 && list[i - 1] > list[i])) std::abort();
}

void Check(const QByteArray& bytes) {
  if (const std::optional<kt::HeavyLists> lists = kt::ReadHeavyCache(bytes)) {
    for (const auto& list : lists->kiho) CheckList(list);
    CheckList(lists->pooled);
    if (kt::ReadHeavyCache(kt::HeavyCacheBytes(*lists)) != lists) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Check(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

  // A cache is 10001 rows of ten fields, mostly empty ones: a short input whose fields end short
  // of them is read again completed with the empty fields it lacks, so that small inputs reach
  // well-formed caches too. Long inputs are only read as they are.
  constexpr size_t kFields = size_t(kt::kHeavyCacheRows) * 10;
  constexpr size_t kLongest = 4096;
  if (size > kLongest) return 0;
  size_t fields = 0;
  size_t at = 0;
  while (size - at >= 2) {
    at += 2 + size_t(data[at] | data[at + 1] << 8);
    ++fields;
    if (at > size) return 0;
  }
  if (at != size) return 0;
  static char completed[kLongest + 2 * kFields];
  const size_t length = size + 2 * (kFields - fields);
  std::memcpy(completed, data, size);
  std::memset(completed + size, 0, length - size);
  Check(QByteArray::fromRawData(completed, qsizetype(length)));
  return 0;
}
