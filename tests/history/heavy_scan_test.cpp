#include "history/heavy_scan.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "history/heavy_cache.h"
#include "history/heavy_fixture.h"
#include "history/heavy_scan_job.h"
#include "other_user.h"
#include "platform/file_store.h"
#include "special_files.h"

namespace kt {
namespace {

using namespace heavy_fixture;
using namespace testing_fixture;

class HeavyScan : public testing::Test {
 protected:
  void SetUp() override { runs_ = WriteHistory(folder()); }
  QString folder() const { return dir_.filePath(QStringLiteral("QZ全履歴")); }
  HeavyScanRequest Request(QDate today) const { return {folder(), 0, HistoryDayFiles(folder()), today}; }
  QStringList Caches() const { return QDir(folder()).entryList({QStringLiteral("*.kzb")}, QDir::Files, QDir::Name); }
  std::optional<HeavyScanResult> Scan(QDate today, std::vector<int>* shapes = nullptr) {
    return ScanHeavyHistory(Request(today), [&](int s) { if (shapes) shapes->push_back(s); });
  }
  static void ExpectLists(const HeavyLists& lists, const std::vector<HistoryRun>& runs) {
    const Expected e = ExpectedLists(runs);
    EXPECT_EQ(lists.kiho[0], e.totals);
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(lists.kiho[k + 1], e.laps[k]) << "lap " << k + 1;
    EXPECT_EQ(lists.pooled, e.pooled);
  }

  QTemporaryDir dir_;
  std::vector<HistoryRun> runs_;
};

std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

TEST_F(HeavyScan, FirstScanReadsEveryDayAndCachesTheLists) {
  ASSERT_EQ(HistoryDayFiles(folder()).size(), kDays);  // "test.txt" is no day file
  std::vector<int> shapes;
  const auto result = Scan(Day(kDays), &shapes);  // Dec 3: no file of today
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->cacheRead);
  EXPECT_EQ(result->lists.Runs(), kDays * kRunsPerDay);  // the short and malformed lines are left out
  ExpectLists(result->lists, runs_);
  EXPECT_EQ(shapes, Range(0, 19));  // filled left to right as the reading goes back in time
  ASSERT_EQ(Caches(), QStringList{"2612030.kzb"});
  // Written as its rows up to the last entry, the empty rows after them left to the file system:
  // the bytes are the whole format's all the same.
  const QByteArray bytes = *ReadWholeFile(folder() + QStringLiteral("/2612030.kzb"));
  EXPECT_EQ(bytes, HeavyCacheBytes(result->lists));
  EXPECT_EQ(ReadHeavyCache(bytes), result->lists);
}

TEST_F(HeavyScan, TheCacheSparesTheOldDaysAndGivesTheSameLists) {
  ASSERT_TRUE(Scan(Day(kDays - 1)));  // Dec 2 is today: its runs stay out of the cache
  ASSERT_EQ(Caches(), QStringList{"2612020.kzb"});
  const auto cached = ReadHeavyCache(*ReadWholeFile(folder() + QStringLiteral("/2612020.kzb")));
  EXPECT_EQ(cached->Runs(), (kDays - 1) * kRunsPerDay);

  // Two days later, with a new day: the old days come from the cache. A day file the cache holds is
  // changed behind its back to show that it is not read again.
  std::vector<HistoryRun> more = runs_;
  WriteDays(folder(), kDays, kDays, &more);
  Append(DayPath(folder(), 5), HistoryRecordLine(QDateTime(Day(5), QTime(1, 0)), 0, DayRun(0, 0), QStringLiteral("SC"), 100, 0));
  std::vector<int> shapes;
  const auto result = Scan(Day(kDays + 1), &shapes);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->cacheRead);
  ExpectLists(result->lists, more);
  EXPECT_EQ(shapes, Range(0, 11));
  EXPECT_EQ(Caches(), QStringList{"2612040.kzb"});  // the old cache goes once the new one is in place

  // Twice on one day: the same cache again, today's file read anew.
  WriteDays(folder(), kDays + 1, kDays + 1, &more);
  const auto again = Scan(Day(kDays + 1));
  EXPECT_TRUE(again->cacheRead);
  ExpectLists(again->lists, more);
  EXPECT_EQ(Caches(), QStringList{"2612040.kzb"});
  EXPECT_EQ(ReadHeavyCache(*ReadWholeFile(folder() + QStringLiteral("/2612040.kzb")))->Runs(),
            (kDays + 1) * kRunsPerDay);
}

TEST_F(HeavyScan, ABrokenCacheIsReadAsNoneAndReplaced) {
  ASSERT_TRUE(Scan(Day(kDays)));
  const QString path = folder() + QStringLiteral("/2612030.kzb");
  const QByteArray whole = *ReadWholeFile(path);
  ASSERT_TRUE(ReplaceFileContents(path, whole.left(whole.size() / 2)).ok);
  // Another day file appears meanwhile: a rescan must find every run, not only the newer days.
  std::vector<HistoryRun> more = runs_;
  WriteDays(folder(), kDays, kDays, &more);
  const auto result = Scan(Day(kDays + 1));
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->cacheRead);
  ExpectLists(result->lists, more);
  EXPECT_EQ(Caches(), QStringList{"2612040.kzb"});
}

// A cache with a 1 GiB tail (a damaged copy; sparse) is too long to be one: it is refused unread
// and the history is read again.
TEST_F(HeavyScan, ACacheLongerThanAnyCacheIsNotRead) {
  ASSERT_TRUE(Scan(Day(kDays)));
  ASSERT_TRUE(QFile(folder() + QStringLiteral("/2612030.kzb")).resize(qint64(1) << 30));
  const auto result = Scan(Day(kDays + 1));
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->cacheRead);
  ExpectLists(result->lists, runs_);
}

TEST_F(HeavyScan, ACancelledScanWritesNoCacheAndKeepsTheOldOne) {
  std::atomic<bool> cancel{false};
  const auto progress = [&](int shape) {
    if (shape == 10) cancel = true;
  };
  EXPECT_FALSE(ScanHeavyHistory(Request(Day(kDays)), progress, &cancel));
  EXPECT_TRUE(Caches().isEmpty());

  ASSERT_TRUE(Scan(Day(kDays)));
  const QByteArray before = *ReadWholeFile(folder() + QStringLiteral("/2612030.kzb"));
  WriteDays(folder(), kDays, kDays + 3);
  cancel = false;
  const auto onNewDay = [&](int shape) {
    if (shape == 9) cancel = true;  // the cache has been read; no day file yet
  };
  EXPECT_FALSE(ScanHeavyHistory(Request(Day(kDays + 4)), onNewDay, &cancel));
  EXPECT_EQ(Caches(), QStringList{"2612030.kzb"});
  EXPECT_EQ(*ReadWholeFile(folder() + QStringLiteral("/2612030.kzb")), before);
}

// Dates that do not follow the calendar: a day file or a cache name dated after today (a clock
// once set forward), a history tidied of the days the cache holds, a cache renamed. Every run counts
// once, at every scan, and none that only the cache holds is lost, as long as the cache bears the day
// it was written on: a cache renamed to an earlier day is believed, and the days between count twice.
// A day that cannot be read is named, and no cache is written over it: once it can be read again,
// its runs count.
TEST(HeavyScanDates, EveryRunCountsOnceWhileTheCacheBearsItsOwnDate) {
  constexpr int kLast = 34;  // 35 days of history, Nov 1 .. Dec 5
  // What makes the unreadable day so; but for the first, its file is put aside meanwhile.
  enum class Unreadable { OverTheCap, Folder, LinkToNothing, LinkLoop };
  struct Case {
    const char* what;
    int today;              // a day of the fixture
    bool futureDay;         // "991231t.txt" holds three more runs
    int cacheWrittenOn;     // -1: no cache beforehand; else a scan on that day wrote it
    const char* renamedTo;  // the cache's name changed to this, or nullptr
    bool tidied;            // then every day file before the cache's day removed
    int runs;               // at every scan
    int cachedRuns;         // in the cache each scan leaves; -1: none is left
    int unreadableDay = -1;  // that day file unreadable at every scan, then back
    Unreadable how = Unreadable::OverTheCap;
  };
  const Case cases[] = {
      {"past days only", kLast + 1, false, -1, nullptr, false, 105, 105},
      {"today's file", kLast, false, -1, nullptr, false, 105, 102},
      {"a day file after today", kLast + 1, true, -1, nullptr, false, 108, 105},
      {"a day file after today and today's", kLast, true, -1, nullptr, false, 108, 102},
      {"a cache renamed to the future", kLast + 1, false, kLast, "9912310.kzb", false, 105, 105},
      {"a cache renamed to the far past", kLast + 1, false, kLast + 1, "0001010.kzb", false, 210, 210},
      {"a cache dated after today (clock set back)", kLast - 1, false, kLast + 1, nullptr, false, 105, 99},
      {"the history emptied of the days before the cache", kLast + 1, false, kLast, nullptr, true, 105, 105},
      {"a cache renamed inside the history", kLast + 1, false, kLast + 1, "2611180.kzb", false, 159, 159},
      {"a day that cannot be read", kLast + 1, false, -1, nullptr, false, 102, -1, 20},
      {"a folder under a day's name", kLast + 1, false, -1, nullptr, false, 102, -1, 20, Unreadable::Folder},
      {"a link to nothing under a day's name", kLast + 1, false, -1, nullptr, false, 102, -1, 20,
       Unreadable::LinkToNothing},
      {"a link to itself under a day's name", kLast + 1, false, -1, nullptr, false, 102, -1, 20, Unreadable::LinkLoop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("QZ全履歴"));
    WriteDays(folder, 0, kLast);
    if (c.futureDay) {
      for (int i = 0; i < kRunsPerDay; ++i)
        Append(folder + QStringLiteral("/991231t.txt"), HistoryRecordLine(QDateTime(QDate(2099, 12, 31), QTime(9, i)), 0,
                                                                           DayRun(99, i), QStringLiteral("SC"), 100, 0));
    }
    const auto scan = [&](int today) {
      return ScanHeavyHistory({folder, 0, HistoryDayFiles(folder), Day(today)});
    };
    if (c.cacheWrittenOn >= 0) {
      ASSERT_TRUE(scan(c.cacheWrittenOn));
      if (c.renamedTo) {
        ASSERT_TRUE(QDir(folder).rename(HeavyCacheName(Day(c.cacheWrittenOn), 0), QString::fromUtf8(c.renamedTo)));
      }
      for (int d = 0; c.tidied && d < c.cacheWrittenOn; ++d) ASSERT_TRUE(QFile::remove(DayPath(folder, d)));
    }
    const auto scanAndCache = [&](int runs, int cachedRuns, const QString& unreadable) {
      const auto result = scan(c.today);
      ASSERT_TRUE(result);
      EXPECT_EQ(result->lists.Runs(), runs);
      EXPECT_EQ(result->unreadable.toStdString(), unreadable.toStdString());
      const QStringList caches = QDir(folder).entryList({QStringLiteral("*.kzb")}, QDir::Files);
      if (cachedRuns < 0) {
        EXPECT_TRUE(caches.isEmpty()) << caches.join(u' ').toStdString();
        return;
      }
      ASSERT_EQ(caches, QStringList{HeavyCacheName(Day(c.today), 0)});
      EXPECT_EQ(ReadHeavyCache(*ReadWholeFile(folder + u'/' + caches[0]))->Runs(), cachedRuns);
    };
    QFile unreadable(DayPath(folder, c.unreadableDay));
    const QString aside = unreadable.fileName() + QStringLiteral(".aside");
    const qint64 size = unreadable.size();
    const QByteArray name = QFile::encodeName(unreadable.fileName());
    if (c.unreadableDay >= 0 && c.how == Unreadable::OverTheCap) {
      ASSERT_TRUE(unreadable.resize(kMaxDayFileBytes + 1));
    } else if (c.unreadableDay >= 0) {
      ASSERT_TRUE(QFile::rename(unreadable.fileName(), aside));
      // A link to nothing points at a name not there; a loop at its own name.
      const QByteArray target = c.how == Unreadable::LinkToNothing ? QByteArray("gone.txt")
                                                                   : QFile::encodeName(QFileInfo(unreadable).fileName());
      ASSERT_TRUE(c.how == Unreadable::Folder ? QDir().mkdir(unreadable.fileName())
                                              : ::symlink(target.constData(), name.constData()) == 0);
    }
    for (int i = 1; i <= 3; ++i) {
      SCOPED_TRACE(i);
      scanAndCache(c.runs, c.cachedRuns, c.unreadableDay < 0 ? QString() : UnreadableFileMessage(unreadable.fileName(), kMaxDayFileBytes));
    }
    if (c.unreadableDay >= 0) {
      SCOPED_TRACE("readable again");
      if (c.how == Unreadable::OverTheCap) {
        ASSERT_TRUE(unreadable.resize(size));
      } else {
        ASSERT_TRUE(c.how == Unreadable::Folder ? QDir().rmdir(unreadable.fileName()) : QFile::remove(unreadable.fileName()));
        ASSERT_TRUE(QFile::rename(aside, unreadable.fileName()));
      }
      scanAndCache((kLast + 1) * kRunsPerDay, (kLast + 1) * kRunsPerDay, {});
    }
  }
}

// A cache that is there but cannot be read, after the days it holds were tidied away from the
// history: it may hold their only copy. The scan counts what the day files give, names it, and
// neither deletes it nor writes a cache beside it; once it can be read again, no run is missing.
TEST(HeavyScanUnreadableCache, StaysAndIsNamedUntilItCanBeReadAgain) {
  enum class Kind { NoPermission, ReadError, Folder };
  struct Case {
    const char* what;
    Kind kind;
  };
  const Case cases[] = {
      {"a read error", Kind::ReadError},
      {"a folder in its place", Kind::Folder},
      {"no permission (root's 0600, or the user's own 000)", Kind::NoPermission},
  };
  constexpr int kCachedOn = 10, kTidied = 5, kToday = kDays;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("QZ全履歴"));
    WriteDays(folder, 0, kDays - 1);
    // Another user may write in the history folder, as in the user's own.
    for (const QString& d : {dir.path(), folder}) QFile::setPermissions(d, QFileDevice::Permissions(0x7777));
    const auto scan = [&](int today) { return ScanHeavyHistory({folder, 0, HistoryDayFiles(folder), Day(today)}); };
    const auto caches = [&] {
      return QDir(folder).entryList({QStringLiteral("*.kzb")}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    };
    ASSERT_TRUE(scan(kCachedOn));
    for (int d = 0; d < kTidied; ++d) ASSERT_TRUE(QFile::remove(DayPath(folder, d)));
    const QString name = HeavyCacheName(Day(kCachedOn), 0);
    const QString path = folder + u'/' + name;
    const QByteArray bytes = *ReadWholeFile(path);
    const QByteArray encoded = QFile::encodeName(path);
    switch (c.kind) {
      case Kind::NoPermission: ASSERT_EQ(::chmod(encoded.constData(), geteuid() == 0 ? 0600 : 0), 0); break;
      case Kind::ReadError:  // the process's own memory, read from address 0, which is never mapped
        ASSERT_TRUE(QFile::remove(path) && ::symlink("/proc/self/mem", encoded.constData()) == 0);
        break;
      case Kind::Folder: ASSERT_TRUE(QFile::remove(path) && MakeNoFile(NoFile::Folder, path)); break;
    }
    const auto scanWithoutTheCache = [&] {
      const auto result = scan(kToday);
      return result && !result->cacheRead && result->lists.Runs() == (kDays - kTidied) * kRunsPerDay &&
             result->unreadable == UnreadableFileMessage(path) && caches() == QStringList{name};
    };
    if (c.kind == Kind::NoPermission) {
      bool couldDrop = false;
      const bool held = AsUserWithoutRoot(scanWithoutTheCache, couldDrop);
      if (!couldDrop) GTEST_SKIP() << "cannot run as another user";
      EXPECT_TRUE(held);
      ASSERT_EQ(::chmod(encoded.constData(), 0644), 0);
      EXPECT_EQ(*ReadWholeFile(path), bytes);
      const auto result = scan(kToday);
      EXPECT_TRUE(result->cacheRead);
      EXPECT_EQ(result->lists.Runs(), kDays * kRunsPerDay);
      EXPECT_EQ(caches(), QStringList{HeavyCacheName(Day(kToday), 0)});
    } else {
      EXPECT_TRUE(scanWithoutTheCache());
      EXPECT_TRUE(c.kind == Kind::Folder ? StillThere(NoFile::Folder, path) : QFileInfo(path).isSymLink());
    }
  }
}

// A history folder the user may write in but not list hides its days and its cache alike: the scan
// names the folder and writes no cache, which later scans would take for the whole history.
TEST(HeavyScanUnreadableFolder, IsNamedAndGetsNoCache) {
  const struct {
    const char* what;
    bool daysListedBefore;  // the days the comparison window found when the folder could still be listed
  } cases[] = {{"the days listed before", true}, {"no days listed", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("QZ全履歴"));
    WriteDays(folder, 0, kDays - 1);
    const QByteArray encoded = QFile::encodeName(folder);
    // Writable and searchable, not listable: by root's folder for another user, or the user's own.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    ASSERT_EQ(::chmod(encoded.constData(), geteuid() == 0 ? 0333 : 0300), 0);
    const QStringList before = c.daysListedBefore ? HistoryDayFiles(folder) : QStringList();
    const QString named = QStringLiteral("QZ全履歴 を読み込めませんでした。（読み込みの許可がありません）");
    bool couldDrop = false;
    const bool held = AsUserWithoutRoot(
        [&] {
          QString listed;
          const QStringList days = c.daysListedBefore ? before : HistoryDayFiles(folder, &listed);
          const auto result = ScanHeavyHistory({folder, 0, days, Day(kDays)});
          return (c.daysListedBefore || listed == named) && result && result->unreadable == named;
        },
        couldDrop);
    if (!couldDrop) GTEST_SKIP() << "cannot run as another user";
    EXPECT_TRUE(held);
    ASSERT_EQ(::chmod(encoded.constData(), 0755), 0);
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.kzb")}, QDir::AllEntries | QDir::System).isEmpty());
  }
}

TEST(HeavyScanEmpty, NoHistoryStillWritesAnEmptyCache) {
  QTemporaryDir dir;
  const auto result = ScanHeavyHistory({dir.path(), 2, {}, QDate(2026, 12, 15)});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->lists, HeavyLists{});
  EXPECT_EQ(ReadWholeFile(dir.filePath(QStringLiteral("2612152.kzb")))->size(), kHeavyCacheRows * 20);
}

TEST(HeavyCache, MalformedCachesAreRefused) {
  HeavyLists lists;
  lists.kiho[0] = {45123, 123456};
  for (size_t k = 1; k < 9; ++k) lists.kiho[k] = {5123, 12345};
  lists.pooled = {5123, 5123, 12345};
  const QByteArray good = HeavyCacheBytes(lists);
  ASSERT_EQ(ReadHeavyCache(good), lists);
  // Row 0 starts with the total " 45.123", then lap 1 " 5.123".
  EXPECT_EQ(good.left(9 + 8), QByteArray("\x07\x00 45.123\x06\x00 5.123", 17));
  EXPECT_EQ(good.size(), kHeavyCacheRows * 20 + 2 * 7 + 16 * 6 + 3 * 6);

  const auto with = [&](int at, const QByteArray& bytes) { return QByteArray(good).replace(at, bytes.size(), bytes); };
  const qsizetype row1 = 9 + 8 * 8 + 8;  // the second row starts after the first's ten strings
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"cut short", good.left(good.size() - 1)},
      {"a byte too many", good + '\0'},
      {"a letter in a time", with(2, " 4x.123")},
      {"a total of the width of a lap", with(0, QByteArray("\x06\x00", 2))},
      {"a column going on after its end",
       good.left(row1 + 9 + 8 * 8) + QByteArray(2, '\0') + good.mid(row1 + 9 + 8 * 8 + 8)},
      // Rows 0 and 1 are full, row 2 holds the pooled lap alone, row 3 ends it: from row 4 on
      // the rows must be empty, zeros to the end.
      {"a count right after every column ended", with(2 * row1 + 2 + 8 * 2 + 8 + 10 * 2, "\x06")},
      {"its high byte", with(2 * row1 + 2 + 8 * 2 + 8 + 10 * 2 + 1, "\x01")},
      {"a stray byte among the empty rows", with(good.size() / 2, "\x20")},
      {"the last byte set", with(good.size() - 1, "\x01")},
      {"the empty rows a field short", good.left(good.size() - 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(ReadHeavyCache(c.bytes));
  }
}

TEST(HeavyCache, FullListsReadBack) {
  HeavyLists lists;
  for (auto& list : lists.kiho)
    for (int32_t i = 0; i < kHeavyListCap; ++i) list.push_back(5000 + i);
  lists.pooled = {5000, 99999};
  EXPECT_EQ(ReadHeavyCache(HeavyCacheBytes(lists)), lists);
  // The longest cache there can be; a longer file is not even read.
  lists.pooled = lists.kiho[0];
  EXPECT_EQ(HeavyCacheBytes(lists).size(), HeavyCacheMaxBytes());
}

TEST(HeavyLists, EachListKeepsItsSmallestTimes) {
  HeavyListBuilder builder;
  for (int t = 25000; t >= 1; --t) builder.Add(0, t);
  for (int t = 1; t <= 3; ++t) builder.Add(9, 7);  // equal times stay side by side
  const HeavyLists lists = builder.Finish();
  ASSERT_EQ(lists.kiho[0].size(), size_t(kHeavyListCap));
  EXPECT_EQ(lists.kiho[0].front(), 1);
  EXPECT_EQ(lists.kiho[0].back(), kHeavyListCap);
  EXPECT_EQ(lists.pooled, (std::vector<int32_t>{7, 7, 7}));
  const HeavyLists merged = MergeHeavyLists(lists, lists);
  EXPECT_EQ(merged.kiho[0].size(), size_t(kHeavyListCap));
  EXPECT_EQ(merged.kiho[0][1], 1);
  EXPECT_EQ(merged.kiho[0].back(), (kHeavyListCap + 1) / 2);
  // A full cache keeps its last two rows empty.
  const QByteArray bytes = HeavyCacheBytes(merged);
  EXPECT_EQ(bytes.right(40), QByteArray(40, '\0'));
  EXPECT_EQ(ReadHeavyCache(bytes), merged);
}

TEST_F(HeavyScan, TheJobScansOnAWorkerAndReportsOnItsOwnThread) {
  HeavyScanJob job(Request(Day(kDays)));
  QSignalSpy shapes(&job, &HeavyScanJob::ShapeFilled);
  QSignalSpy finished(&job, &HeavyScanJob::Finished);
  job.Start();
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_FALSE(job.Running());
  ASSERT_TRUE(job.Result());
  ExpectLists(job.Result()->lists, runs_);
  EXPECT_EQ(shapes.size(), 20);

  // Cancelled at once: no signal follows, whether or not the worker had finished.
  HeavyScanJob cancelled(Request(Day(kDays)));
  QSignalSpy none(&cancelled, &HeavyScanJob::Finished);
  cancelled.Start();
  cancelled.Cancel();
  EXPECT_FALSE(none.wait(200));
  EXPECT_FALSE(cancelled.Result());
}

}  // namespace
}  // namespace kt
