/*
 * Works out the place of a run's total among one mode's finished runs by reading every daily
 * history file in the folder. Each line that is long enough and names the mode adds its total in
 * milliseconds. The place is 1 plus the count of strictly faster totals. An unreadable folder or
 * file, no runs, or too many runs leave the place at 0, while the number of runs is still
 * reported.
 */
#include "records/detail_history_place.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/cp932.h"
#include "platform/file_store.h"
#include "records/history_lines.h"

namespace kt {

namespace {

// Totals are compared at the three decimals the lines hold.
int64_t Milliseconds(double seconds) { return std::llround(seconds * 1000); }

}  // namespace

HistoryPlace PlaceAmongHistory(const QString& historyFolder, const QString& modeShortName, float total) {
  HistoryPlace result;
  const QDir folder(historyFolder);
  // The float total is rounded to whole ms, the same precision as the parsed totals, so 50.0004
  // compares as 50000.
  const int64_t shown = Milliseconds(double(total));
  std::vector<int64_t> totals;
  for (const QString& name : HistoryDayFiles(historyFolder, &result.unreadable)) {
    // A file gone meanwhile adds nothing; one that is there but cannot be read is named.
    const FileRead read = ReadFileForWindow(folder.filePath(name), false, kMaxDayFileBytes);
    AddMessage(result.unreadable, read.unreadable);
    const QString text = FromCp932(read.bytes);
    for (QStringView line : TextLines(text)) {
      if (line.isEmpty()) continue;
      // The total field ends at column 34; a shorter line cannot hold it.
      if (line.size() < 34) {
        ++result.skippedLines;
        continue;
      }
      if (HistoryLineMode(line) != modeShortName) continue;
      const std::optional<int32_t> value = HistoryLineTotal(line);
      if (!value) {
        ++result.skippedLines;
        continue;
      }
      totals.push_back(*value);
    }
  }
  result.runs = int(std::min<size_t>(totals.size(), size_t(INT32_MAX)));
  // Any unreadable file means runs are missing, so no place is given.
  if (!result.unreadable.isEmpty()) return result;
  if (totals.empty() || totals.size() > size_t(kHistoryPlaceLimit)) {
    result.overflow = true;
    return result;
  }
  // Totals {50000, 51000, 51000} and a shown total of 51000 give place 2, shared by both equal
  // runs.
  result.place = 1 + int(std::count_if(totals.begin(), totals.end(), [&](int64_t t) { return t < shown; }));
  return result;
}

}  // namespace kt
