// A day's history file written by the history writers, with a malformed and a short line: the
// lines read, the fifteen lists, the averages and the detail of a run.
#include "history/day_history.h"

#include <gtest/gtest.h>

#include "records/history_lines.h"

namespace kt {
namespace {

// Builds a run whose eight laps rise by 0.125 s from `first`, so the total is 8 * first + 3.5,
// e.g. 7.125 gives 60.5 and 6.0625 gives 52.
TimeRecord Run(float first, float misses) {
  TimeRecord r;
  for (int k = 0; k < 8; ++k) r.Lap[size_t(k)] = first + float(k) * 0.125f;
  r.Time = 0;
  for (float lap : r.Lap) r.Time += lap;
  r.Misses = int16_t(misses);
  return r;
}

// Four finished runs (KHJY 60.5, KNJ 52, KHJY 52 placed 3rd, KNJ 70) with a cut line and a
// foreign line between them.
QString DayText() {
  // Every line shares this one time stamp, so the time-ordered lists can only follow file order.
  const QDateTime at(QDate(2026, 12, 14), QTime(9, 30, 5));
  QString text;
  const auto add = [&](int mode, float first, int misses, int juni) {
    text += HistoryRecordLine(at, mode, Run(first, float(misses)), QStringLiteral("SB"), juni, 0) + QStringLiteral("\r\n");
  };
  add(0, 7.125f, 2, 100);
  add(2, 6.0625f, 0, 100);
  // Cut to 60 characters, this run line is too short to be read and counts as a skipped line.
  text += HistoryRecordLine(at, 1, Run(7, 1), QStringLiteral("SC"), 100, 0).left(60) + QStringLiteral("\r\n");  // cut
  // A juni of 2 is shown as place " 3", while 100 is shown as " -".
  add(0, 6.0625f, 4, 2);
  text += QStringLiteral("# a note someone typed into the file\r\n");
  add(2, 8.3125f, 1, 100);
  return text;
}

// The row's number and the detail's "Record No." count the same runs.
TEST(DayHistory, MalformedAndShortLinesAreLeftOutAndRunsAreNumberedAmongThemselves) {
  DayHistory day;
  day.LoadText(DayText(), QStringLiteral("261214t.txt"));
  ASSERT_EQ(day.Entries().size(), 4u);
  // Skipped are the cut line and the note.
  EXPECT_EQ(day.SkippedLines(), 2);
  // Numbers count runs only: the fourth file line holds the third run, so its number is "   3" and
  // not "   4".
  EXPECT_EQ(day.Entries()[2].lineNo, "   3");
  EXPECT_EQ(day.Entries()[3].lineNo, "   4");
  const DayHistory::List list = day.Build(0, 1);  // newest first
  EXPECT_TRUE(list.rows[0].startsWith(u"   4"));
  // The heading gives the run's number among the four runs, not its line in the file.
  EXPECT_EQ(day.DetailOf(list.rowToLine[0]).heading, QStringLiteral("個別記録　Record No. 4 / 4"));
  const HistoryLineTexts& t = day.Entries()[2].texts;
  EXPECT_EQ(t.mode, QStringLiteral(" 基本常用"));
  EXPECT_EQ(t.total, " 52.000");
  EXPECT_EQ(t.laps[0], " 6.063");
  EXPECT_EQ(t.misses, " 4");
  EXPECT_EQ(t.place, " 3");
  EXPECT_EQ(day.Entries()[0].texts.place, " -");
  EXPECT_TRUE(t.stability.endsWith(u'%'));
}

TEST(DayHistory, FiltersAndOrdersListTheKeptRunsWithTheirCaptions) {
  DayHistory day;
  day.LoadText(DayText(), QStringLiteral("261214t.txt"));
  struct Case {
    int filter, order;
    std::vector<int> lines;
    const char16_t* name;
  };
  const Case cases[] = {
      {0, 0, {0, 1, 2, 3}, u"全種目時刻昇順リスト"},
      {0, 1, {3, 2, 1, 0}, u"全種目時刻降順リスト"},
      {0, 2, {1, 2, 0, 3}, u"全種目タイム順リスト"},  // equal totals keep file order
      {1, 2, {2, 0}, u"基本常用語タイム順リスト"},
      {3, 1, {3, 1}, u"漢字時刻降順リスト"},
      {2, 0, {}, u"カタカナ語時刻昇順リスト"},
      {4, 2, {}, u"慣用句・ことわざタイム順リスト"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter * 3 + c.order);
    const DayHistory::List list = day.Build(c.filter, c.order);
    EXPECT_EQ(list.rowToLine, c.lines);
    EXPECT_EQ(list.caption, QStringLiteral("日別練習履歴 - 261214") + QString::fromUtf16(c.name));
    ASSERT_EQ(list.rows.size(), qsizetype(c.lines.size()));
    if (c.lines.empty()) {
      // A filter that keeps no run shows a dash in every average cell.
      for (const QString& a : list.averages) EXPECT_EQ(a, "   -  ");
    }
  }
  const DayHistory::List all = day.Build(0, 0);
  EXPECT_EQ(all.rows[0], QStringLiteral("   1 基本常用  60.500 SB  7.125  7.250  7.375  7.500  7.625  7.750  7.875  8.000  2  -"));
  // Averages of the KNJ runs only: (52 + 70) / 2.
  const DayHistory::List knj = day.Build(3, 0);
  // The first lap average is (6.0625 + 8.3125) / 2 = 7.1875, shown as "7.188".
  EXPECT_EQ(knj.averages[0], "61.000");
  EXPECT_EQ(knj.averages[9], "SC");
  EXPECT_EQ(knj.averages[1], "7.188");
  EXPECT_EQ(knj.averages[10], "1");
}

TEST(DayHistory, AnInterruptionFileShowsItsRunsWithoutAverages) {
  const QDateTime at(QDate(2026, 12, 14), QTime(23, 59, 59));
  // An interruption line carries its own total of 20.5 and laps, and lap slots left at 0 are shown
  // as dashes.
  const QString text = HistoryEscapeLine(at, 1, 20.5f, {9.5f, 10.25f, 0, 0, 0, 0, 0, 0}) + QStringLiteral("\r\n");
  DayHistory day;
  day.LoadText(text, QStringLiteral("261214E.TXT"));
  // The "E" in the file name is what turns on the interruption form checked below.
  ASSERT_TRUE(day.Escape());
  const DayHistory::List list = day.Build(0, 0);
  ASSERT_EQ(list.rows.size(), 1);
  EXPECT_EQ(list.caption, QStringLiteral("日別練習履歴 - 261214(Escape)全種目時刻昇順リスト"));
  for (const QString& a : list.averages) EXPECT_EQ(a, "   -  ");
  const DayHistory::Detail d = day.DetailOf(0);
  EXPECT_EQ(d.times[0], " 20.500");
  EXPECT_EQ(d.level, " -");
  EXPECT_EQ(d.times[3], "   -  ");
  EXPECT_EQ(d.misses, "");
  EXPECT_EQ(d.heading, QStringLiteral("個別記録　Record No. 1 / 1"));
  // Cleared() keeps the run count but shows the number 0.
  EXPECT_EQ(day.Cleared().heading, QStringLiteral("個別記録　Record No. 0 / 1"));
  EXPECT_EQ(DayHistory::DayFileEntry(QStringLiteral("261214E.TXT")), "261214Escape");
  EXPECT_EQ(DayHistory::DayFileEntry(QStringLiteral("261214t.txt")), "261214Record");
}

// The remembered cells and the list entries they open on, both ways.
TEST(DayHistory, RememberedFilterAndOrderMapToTheirEntries) {
  const struct {
    int32_t setting;
    int entry;
  } orders[] = {{0, 1}, {1, 0}, {2, 2}, {3, 1}, {-1, 1}};
  for (const auto& c : orders) EXPECT_EQ(DayHistory::OrderEntryOf(c.setting), c.entry) << c.setting;
  // Each entry converted to its setting and back must return itself, so both mappings have to stay
  // in step.
  for (int entry = 0; entry < DayHistory::kOrders; ++entry)
    EXPECT_EQ(DayHistory::OrderEntryOf(DayHistory::OrderSettingOf(entry)), entry);
  EXPECT_EQ(DayHistory::FilterEntryOf(0, 2), 0);
  EXPECT_EQ(DayHistory::FilterEntryOf(1, 2), 3);
  EXPECT_EQ(DayHistory::FilterEntryOf(7, 9), 4);  // a hand-edited mode stays within the list
  EXPECT_EQ(DayHistory::FilterSettingOf(0), 0);
  EXPECT_EQ(DayHistory::FilterSettingOf(3), 1);
  EXPECT_EQ(DayHistory::FilterEntries(),
            (QStringList{"全　種目", "基本常用", "カタカナ", "漢　　字", "慣用こと"}));
  EXPECT_EQ(DayHistory::FilterColor(0), 0x000000u);
  EXPECT_EQ(DayHistory::FilterColor(4), 0x580122u);
}

}  // namespace
}  // namespace kt
