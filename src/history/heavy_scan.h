#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

#include "history/heavy_lists.h"

namespace kt {

struct HeavyScanRequest {
  QString historyFolder;
  int modeIndex = 0;
  QStringList dayFiles;  // HistoryDayFiles as the comparison window found them when it opened
  QDate today;
};

struct HeavyScanResult {
  HeavyLists lists;
  bool cacheRead = false;  // a well-formed cache was used: fewer day files were read
  QString unreadable;  // the messages naming a cache or day files there but unreadable, one per line
};

// The progress row under the comparison window has shapes 0..20; the scan reports each shape it
// fills, in order, once.
using HeavyProgress = std::function<void(int shape)>;

// Gathers the mode's finished runs from the day files, starting from the mode's cache when it has
// a well-formed one whose date is not after today (the runs of every day before that date, whether
// their files are still there or not), and writes the cache anew (atomically, named after today)
// before it reads the files of today and later, whose runs never go into a cache. The cache that
// was looked at goes once the new one is in place. Cancelled (cancel set, checked between files), it returns nothing
// and leaves the cache as it was: a cache is never written from lists not fully built. A file that
// cannot be read adds nothing; a cache that cannot be written leaves the old one. A cache or a day
// file that is there but cannot be read is named in the result, and no cache is written or deleted
// until it can be read again: every day file the old cache does not hold is read meanwhile.
std::optional<HeavyScanResult> ScanHeavyHistory(const HeavyScanRequest& request, const HeavyProgress& progress = {},
                                                const std::atomic<bool>* cancel = nullptr);

}  // namespace kt
