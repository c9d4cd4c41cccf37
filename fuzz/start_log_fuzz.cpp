// A month's start log lies in "QZ起動ログ", where a tool or a half-copied backup can leave any
// bytes: every line must either be left out or give a session that the monthly start-log browser
// lists in all five orders, with totals and averages.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "history/boot_history.h"
#include "platform/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  kt::BootHistory month;
  month.LoadText(kt::FromCp932(bytes), QStringLiteral("2612Boot.txt"));
  for (int order = 0; order < kt::BootHistory::kOrders; ++order) {
    if (month.Rows(order).size() != qsizetype(month.Entries().size())) std::abort();
    month.Caption(order);
  }
  month.Totals();
  return 0;
}
