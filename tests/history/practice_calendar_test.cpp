// The practice calendar over per-day summaries built in memory: pages, counter, buttons, colours,
// levels and the totals with folded days.
#include "history/practice_calendar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fonts.h"

namespace kt {
namespace {

// A summary of `days` used days, newest first; day k has one KHJY run of 60 + k seconds.
PastLog Days(int days) {
  PastLog log;
  for (int k = 0; k < days; ++k) {
    log[k].DayDate = QStringLiteral("26.%1.%2").arg(1 + k / 28, 2, 10, QChar(u'0')).arg(1 + k % 28, 2, 10, QChar(u'0'));
    log[k].Modes[0] = {float(60 + k), 0, 1};
  }
  return log;
}

TEST(PracticeCalendar, NoPracticeDayShowsDashesAndNoPage) {
  const PastLog log;
  PracticeCalendar cal(log);
  EXPECT_EQ(cal.LastDayIndex(), -1);
  for (const auto& row : cal.Page()) {
    EXPECT_EQ(row.date, "-");
    for (const auto& cell : row.modes) {
      EXPECT_EQ(cell.time, "-");
      EXPECT_TRUE(cell.centred);
      EXPECT_EQ(cell.level, "-");
      EXPECT_FALSE(cell.countShown);
    }
  }
  EXPECT_EQ(cal.CurrentPageText(), "1");
  EXPECT_EQ(cal.TotalPagesText(), "0");
  EXPECT_FALSE(cal.OlderEnabled());
  EXPECT_FALSE(cal.NewerEnabled());
  EXPECT_EQ(cal.DayCount(), 0);
  EXPECT_EQ(cal.AllRunCount(), 0);
  // The oldest page of no day at all is the newest one: the offset never goes below 0.
  EXPECT_FALSE(cal.ToOldest());
  EXPECT_EQ(cal.PageOffset(), 0);
  EXPECT_FALSE(cal.ToOlder());
  EXPECT_FALSE(cal.ToNewer());
}

TEST(PracticeCalendar, PagesAndButtonsFollowTheNumberOfDays) {
  struct Case {
    int days;
    const char* pages;
    int oldestOffset;
  };
  const Case cases[] = {{1, "1", 0}, {15, "1", 0}, {16, "2", 15}, {30, "2", 15}, {31, "3", 30}, {360, "24", 345}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    const PastLog log = Days(c.days);
    PracticeCalendar cal(log);
    EXPECT_EQ(cal.TotalPagesText(), c.pages);
    EXPECT_EQ(cal.OlderEnabled(), c.days > 15);
    EXPECT_FALSE(cal.NewerEnabled());
    EXPECT_FALSE(cal.ToNewer());
    ASSERT_TRUE(cal.ToOldest());
    EXPECT_EQ(cal.PageOffset(), c.oldestOffset);
    EXPECT_EQ(cal.CurrentPageText(), c.pages);
    // Older on the oldest page stays; the oldest again refills the same page.
    EXPECT_FALSE(cal.ToOlder());
    EXPECT_FALSE(cal.OlderEnabled());
    EXPECT_EQ(cal.NewerEnabled(), c.days > 15);
    const auto rows = cal.Page();
    const int shown = std::min(15, c.days - c.oldestOffset);
    EXPECT_EQ(rows[size_t(shown - 1)].date, log[c.oldestOffset + shown - 1].DayDate);
    if (shown < 15) {
      EXPECT_EQ(rows[size_t(shown)].date, "-");
    }
    cal.ToNewest();
    EXPECT_EQ(cal.PageOffset(), 0);
    EXPECT_EQ(cal.CurrentPageText(), "1");
  }
}

TEST(PracticeCalendar, SixteenDaysPageOneStepAtATime) {
  const PastLog log = Days(16);
  PracticeCalendar cal(log);
  ASSERT_TRUE(cal.ToOlder());
  EXPECT_EQ(cal.CurrentPageText(), "2");
  const auto rows = cal.Page();
  EXPECT_EQ(rows[0].date, log[15].DayDate);
  EXPECT_EQ(rows[0].modes[0].time, "75.000");
  for (int r = 1; r < 15; ++r) EXPECT_EQ(rows[size_t(r)].date, "-");
  ASSERT_TRUE(cal.ToNewer());
  EXPECT_EQ(cal.PageOffset(), 0);
}

TEST(PracticeCalendar, CellsShowTimeLevelRunsAndTheBestDayColours) {
  PastLog log = Days(4);
  log[0].Modes[1] = {59.5f, 0, 3};   // a mode on one day only
  log[1].Modes[0].NewBestFlag = -1;  // KHJY's current best: the newest flagged day
  log[3].Modes[0].NewBestFlag = -1;  // an earlier best of KHJY
  log[2].Modes[0].BestTime = 80.25f; // a level in the proportional font
  PracticeCalendar cal(log);
  EXPECT_EQ(cal.BestDayIndex(0), 1);
  EXPECT_EQ(cal.BestDayIndex(1), -1);
  const auto rows = cal.Page();
  EXPECT_EQ(rows[0].modes[0].color, PracticeCalendar::kBlack);
  EXPECT_EQ(rows[1].modes[0].color, PracticeCalendar::kRed);
  EXPECT_EQ(rows[3].modes[0].color, PracticeCalendar::kBlue);
  const auto& cell = rows[0].modes[1];
  EXPECT_EQ(cell.time, "59.500");
  EXPECT_FALSE(cell.centred);
  EXPECT_EQ(cell.level, "SB");
  EXPECT_EQ(cell.levelFont, kGothicFont);
  EXPECT_TRUE(cell.countShown);
  EXPECT_EQ(cell.count, "3");
  EXPECT_EQ(rows[2].modes[0].level, "B");
  EXPECT_EQ(rows[2].modes[0].levelFont, kPGothicFont);
  // The other modes of a day show "-" without a run count.
  EXPECT_EQ(rows[1].modes[1].time, "-");
  EXPECT_FALSE(rows[1].modes[1].countShown);
  EXPECT_EQ(rows[1].modes[1].levelFont, kPGothicFont);
}

TEST(PracticeCalendar, TotalsCountEveryKeptAndFoldedDay) {
  PastLog log = Days(360);
  log[0].Modes[3] = {120, 0, 5};
  log[PastLog::kFoldedDays].DayDate = QStringLiteral("12");
  log[PastLog::kFoldedDays].Modes[0].RunCount = 40;
  log[PastLog::kFoldedDays].Modes[2].RunCount = 7;
  PracticeCalendar cal(log);
  EXPECT_EQ(cal.LastDayIndex(), 359);
  EXPECT_EQ(cal.DayCount(), 372);
  EXPECT_EQ(cal.RunCount(0), 400);
  EXPECT_EQ(cal.RunCount(1), 0);
  EXPECT_EQ(cal.RunCount(2), 7);
  EXPECT_EQ(cal.RunCount(3), 5);
  EXPECT_EQ(cal.AllRunCount(), 412);
  // The folded record is never a row.
  ASSERT_TRUE(cal.ToOldest());
  EXPECT_EQ(cal.Page()[14].date, log[359].DayDate);
}

// The calendar's day total and the writer's next fold read the folded-day count by one rule.
TEST(PracticeCalendar, FoldedDayCountReadAlikeByCalendarAndWriter) {
  const struct {
    const char* text;
    int64_t days;
  } cases[] = {
      {"1", 1},
      {" 12 ", 12},
      {"12abc", 12},
      {"abc", 0},
      {"-5", 0},
      {"+3", 0},
      {"0", 0},
      {"9223372036854775807", PastLog::kMaxFoldedDays},
      {"99999999999999999999999999", PastLog::kMaxFoldedDays},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PastLog log = Days(360);
    log[PastLog::kFoldedDays].DayDate = QString::fromLatin1(c.text);
    EXPECT_EQ(log.FoldedDayCount(), c.days);
    EXPECT_EQ(PracticeCalendar(log).DayCount(), 360 + c.days);
    AddRunToPastLog(log, QStringLiteral("27.01.01"), 60.0f, 50, 0);
    EXPECT_EQ(log[PastLog::kFoldedDays].DayDate,
              QString::number(std::min(c.days + 1, PastLog::kMaxFoldedDays)));
  }
}

}  // namespace
}  // namespace kt
