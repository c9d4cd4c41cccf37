#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

#include "history/heavy_lists.h"
#include "records/record_files.h"

namespace kt {

// The lists of one mode as they stood with every day before the day the cache was written:
// "<yymmdd><m>.kzb" in the history folder, m the mode's digit. 10001 rows of ten strings each
// (total, laps 1..8, pooled lap), row j holding entry j of each list or the empty string; no
// header. Strings follow the record files' rules: a 16-bit byte count, then the bytes.
inline constexpr int kHeavyCacheRows = 10001;

// The mode's cache in the history folder, the first by name when there are several; empty when
// there is none. Whatever holds a cache's name counts, readable or not. A folder that cannot be
// listed is named in `unreadable`.
QString FindHeavyCache(const QString& historyFolder, int modeIndex, QString* unreadable = nullptr);

// The day a cache name stands for, "yymmdd".
inline QString HeavyCacheDay(const QString& cacheName) { return cacheName.left(6); }

// The whole file; the rows after the last entry are zeros only.
QByteArray HeavyCacheBytes(const HeavyLists& lists);

// The length of a cache whose lists are all full: a longer file is no cache and is not read.
qint64 HeavyCacheMaxBytes();

// The file in two parts: its bytes up to the end of the last row that holds an entry, and how many
// zero bytes (the empty rows) follow them.
struct HeavyCacheParts {
  QByteArray head;
  qint64 zeroTail = 0;
};
HeavyCacheParts HeavyCacheFile(const HeavyLists& lists);

// The lists of a cache; nothing when the file is not well formed (cut short, too long, a field of
// the wrong shape, an entry after a column's end), so that the caller reads the history again.
std::optional<HeavyLists> ReadHeavyCache(const QByteArray& bytes);

// A cache file: its lists when it is well formed, and the message naming it when it is there but
// cannot be read (no permission, a read error, no file in its place). A file too long to be a cache
// is a malformed one, not an unreadable one.
struct HeavyCacheRead {
  std::optional<HeavyLists> lists;
  QString unreadable;
};
HeavyCacheRead ReadHeavyCacheFile(const QString& path);

}  // namespace kt
