#include "history/heavy_scan.h"

#include <QFile>

#include "core/mode_table.h"
#include "history/heavy_cache.h"
#include "platform/cp932.h"
#include "platform/date_format.h"
#include "platform/file_store.h"

namespace kt {
namespace {

// Adds the day's runs; a day file that is there but cannot be read is named in `unreadable`.
void ReadDayFile(const QString& path, QStringView modeShortName, HeavyListBuilder& builder, QString& unreadable) {
  const FileRead read = ReadFileForWindow(path, false, kMaxDayFileBytes);
  AddMessage(unreadable, read.unreadable);
  const QString text = FromCp932(read.bytes);
  for (QStringView line : TextLines(text)) {
    if (const std::optional<HistoryRun> run = ReadHistoryRun(line, modeShortName)) builder.AddRun(*run);
  }
}

}  // namespace

std::optional<HeavyScanResult> ScanHeavyHistory(const HeavyScanRequest& request, const HeavyProgress& progress,
                                                const std::atomic<bool>* cancel) {
  const PracticeMode* mode = FindMode(request.modeIndex);
  if (!mode) return std::nullopt;
  const auto cancelled = [&] { return cancel && cancel->load(std::memory_order_relaxed); };
  int lastShape = -1;
  const auto fill = [&](int shape) {
    if (shape == lastShape || !progress) return;
    lastShape = shape;
    progress(shape);
  };
  const QString folder = request.historyFolder;
  const auto path = [&](const QString& name) { return folder + u'/' + name; };
  const QStringList& days = request.dayFiles;
  const int n = int(days.size());
  const auto dayOf = [&](int j) { return QStringView(days[j]).left(6); };
  const QString today = FormatStamp(QDateTime(request.today, QTime(0, 0)), u"yymmdd");

  // Today's file, and any dated later by a clock once set forward, is read at every scan and never
  // cached: a cache holds only the days before the one it was written on.
  int past = n;
  while (past > 0 && dayOf(past - 1) >= today) --past;

  HeavyScanResult result;
  HeavyLists cached;
  // A folder that cannot be listed hides its cache and its day files alike: it is named, and no
  // cache is written from what it seemed to hold.
  const QString cacheName = FindHeavyCache(folder, request.modeIndex, &result.unreadable);
  const QString cacheDay = HeavyCacheDay(cacheName);
  if (!cacheName.isEmpty()) {
    HeavyCacheRead read = ReadHeavyCacheFile(path(cacheName));
    AddMessage(result.unreadable, read.unreadable);
    // The name is the only record of the days a cache holds: all before its date. Dated after today
    // it would hide the days since and is read as no cache. Otherwise it is believed whatever day
    // files are left: those before its date are never read again (a tidied history keeps their
    // runs), those from it on always are. A cache renamed to an earlier day cannot be told from one
    // written on it, and has the days between counted twice.
    if (read.lists && cacheDay <= today) {
      result.cacheRead = true;
      cached = std::move(*read.lists);
      for (int shape = 0; shape <= 9; ++shape) fill(shape);
    }
  }

  HeavyListBuilder builder;
  for (int j = past - 1; j >= 0; --j) {
    if (cancelled()) return std::nullopt;
    // Older days than the cache's are in it; the cache's own day never is.
    if (result.cacheRead && dayOf(j) < cacheDay) break;
    if (!result.cacheRead) fill(19 - 20 * j / n);
    ReadDayFile(path(days[j]), mode->ModeShortName, builder, result.unreadable);
  }
  if (result.cacheRead) fill(10);

  if (cancelled()) return std::nullopt;
  result.lists = MergeHeavyLists(cached, builder.Finish());
  // A cache that cannot be read may hold the only copy of days tidied away: it stays, and no cache is
  // written beside it, which a later scan would take for the whole history instead of it. Nor is one
  // written over a day file that could not be read: its runs would be left out for good.
  if (result.unreadable.isEmpty()) {
    const QString newName = HeavyCacheName(request.today, request.modeIndex);
    const HeavyCacheParts cache = HeavyCacheFile(result.lists);
    const SaveResult saved = ReplaceFileContents(path(newName), cache.head, cache.zeroTail);
    // The cache looked at goes once the new one is in place, whether it was read or refused.
    if (saved.ok && !cacheName.isEmpty() && cacheName != newName) QFile::remove(path(cacheName));
  }
  if (result.cacheRead) fill(11);

  for (int j = past; j < n; ++j) {
    if (cancelled()) return std::nullopt;
    ReadDayFile(path(days[j]), mode->ModeShortName, builder, result.unreadable);
  }
  if (past < n) result.lists = MergeHeavyLists(result.lists, builder.Finish());
  return result;
}

}  // namespace kt
