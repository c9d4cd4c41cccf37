// A month's start log written by the start log's own writer, with a damaged line: the sessions
// read, the five orders, the time texts and the month's totals.
#include "history/boot_history.h"

#include <gtest/gtest.h>

#include "run/session_log.h"

namespace kt {
namespace {

QString Line(const char* start, double seconds, int runs, double runSeconds, int aborts, bool saved = true) {
  BootLineFields f;
  f.startDate = QStringLiteral("Dec.14.26");
  f.startTime = QLatin1String(start);
  f.endDate = QStringLiteral("Dec.14.26");
  f.endTime = QStringLiteral("23:00:00");
  f.sessionSeconds = seconds;
  f.runCount = runs;
  f.runSeconds = runSeconds;
  f.abortCount = aborts;
  f.abortSeconds = aborts * 30;
  f.abortsSaved = saved;
  return FormatBootLine(f) + QStringLiteral("\r\n");
}

QString Month() {
  return Line("09:00:00", 3600, 10, 600, 2) + Line("10:00:00", 45, 0, 0, 0, false) +
         QStringLiteral("Dec.14.26, 11:00:00, cut short\r\n") + Line("12:00:00", 3600, 12, 700, 1);
}

TEST(BootHistory, OrdersListTheSessionsAndSkipTheDamagedLine) {
  BootHistory month;
  month.LoadText(Month(), QStringLiteral("2612Boot.txt"));
  ASSERT_EQ(month.Entries().size(), 3u);
  EXPECT_EQ(month.Entries()[2].rowNo, "   4");
  struct Case {
    int order;
    std::vector<QString> rowNos;
    const char16_t* caption;
  };
  const Case cases[] = {
      {0, {"   4", "   2", "   1"}, u"月別起動履歴　-　2612日付降順"},
      {1, {"   1", "   2", "   4"}, u"月別起動履歴　-　2612日付昇順"},
      {2, {"   4", "   1", "   2"}, u"月別起動履歴　-　2612使用時間順"},  // equal seconds: the later first
      {3, {"   4", "   1", "   2"}, u"月別起動履歴　-　2612打切回数順"},
      {4, {"   1", "   4", "   2"}, u"月別起動履歴　-　2612Esc回数順"},  // not saved: after all others
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    const QStringList rows = month.Rows(c.order);
    ASSERT_EQ(rows.size(), qsizetype(c.rowNos.size()));
    for (size_t i = 0; i < c.rowNos.size(); ++i) EXPECT_EQ(rows[qsizetype(i)].left(4), c.rowNos[i]);
    EXPECT_EQ(month.Caption(c.order), QString::fromUtf16(c.caption));
  }
  EXPECT_EQ(month.Rows(1)[1], QStringLiteral("   2  Dec.14.26  10:00:00  -  Dec.14.26  23:00:00    --h--m45s    --h--m--s    0   --h--m--s    -"));
}

TEST(BootHistory, TotalsAndAveragesOfAMonth) {
  struct Case {
    QString text;
    std::array<const char*, 9> totals;
  };
  const Case cases[] = {
      {QString(), {"00:00:00", "0", "00:00", "0", "0", "00:00", "0", "0", "00:00"}},
      {Line("09:00:00", 3725, 7, 615, 3), {"01:02:05", "1", "01:02", "7", "7", "00:10", "3", "3", "00:01"}},
      // The session without saved interruptions counts for the sessions and runs only.
      {Month(), {"00:40:15", "3", "02:00", "7", "22", "00:21", "2", "3", "00:01"}},
  };
  for (const Case& c : cases) {
    BootHistory month;
    month.LoadText(c.text, QStringLiteral("2612Boot.txt"));
    const auto totals = month.Totals();
    for (size_t k = 0; k < 9; ++k) EXPECT_EQ(totals[k], c.totals[k]) << k;
  }
  // Hours past 99 keep all their digits; a negative count (a hand-edited line) keeps its sign.
  struct Time {
    const char* seconds;
    bool session;
    const char* text;
  };
  const Time times[] = {{"  3600", true, "01h--m00s"},   {"   60", false, "--h01m--s"},
                        {"  3723", true, "01h02m03s"},   {"360000", false, "100h--m--s"},
                        {"   -61", true, "--h-1m-1s"}};
  for (const Time& t : times)
    EXPECT_EQ(BootHistory::TimeText(QString::fromLatin1(t.seconds), t.session), t.text) << t.seconds;
  EXPECT_EQ(BootHistory::MonthEntry(QStringLiteral("2401Boot.txt")), "2401log");
}

TEST(BootHistory, OrderListEntriesMapToTheRememberedOrder) {
  const int32_t expected[] = {1, 0, 2, 3, 4};
  for (int entry = 0; entry < BootHistory::kOrders; ++entry) EXPECT_EQ(BootHistory::OrderOfEntry(entry), expected[entry]);
}

}  // namespace
}  // namespace kt
