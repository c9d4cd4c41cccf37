// A day's history file lies in the history folder, where a tool or a half-copied backup can leave
// any bytes: every line must either be left out or give a run whose lists, averages and detail the
// daily history browser can show, in every filter and order, for a record file and an
// interruption file alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "history/day_history.h"
#include "platform/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString text = kt::FromCp932(bytes);
  for (const char* name : {"261214t.txt", "261214e.txt"}) {
    kt::DayHistory day;
    day.LoadText(text, QString::fromLatin1(name));
    for (int filter = 0; filter < kt::DayHistory::kFilters; ++filter) {
      for (int order = 0; order < kt::DayHistory::kOrders; ++order) {
        const kt::DayHistory::List list = day.Build(filter, order);
        if (list.rows.size() != qsizetype(list.rowToLine.size())) std::abort();
        for (int entry : list.rowToLine)
          if (entry < 0 || size_t(entry) >= day.Entries().size()) std::abort();
      }
    }
    for (size_t entry = 0; entry < day.Entries().size(); ++entry) day.DetailOf(int(entry));
  }
  return 0;
}
