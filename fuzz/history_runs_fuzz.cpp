// The heavy-user comparison gathers its runs from the day files of the history folder, where any
// bytes may end up: read line by line for every mode, a line gives a run only with sound times.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/mode_table.h"
#include "platform/cp932.h"
#include "records/history_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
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
