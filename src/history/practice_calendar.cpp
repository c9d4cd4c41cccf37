/*
 * Builds the practice calendar's pages and totals from the per-day summary log. It keeps only a
 * reference to that log and never changes it, so the log must outlive the calendar. The
 * constructor scans the log once for the last used day, each mode's best day and the run totals.
 * Page then fills fifteen rows from the current offset, which the To* methods move a page at a
 * time.
 */
#include "history/practice_calendar.h"

#include "core/level.h"
#include "platform/fonts.h"
#include "platform/number_format.h"

namespace kt {

PracticeCalendar::PracticeCalendar(const PastLog& log) : log_(log) {
  // The scan stops at the first day without a date, so lastDay_ and the totals cover only the
  // unbroken days from record 0.
  for (int k = 0; k <= PastLog::kLastDay && !log[k].DayDate.isEmpty(); ++k) {
    lastDay_ = k;
    ++dayCount_;
    for (int m = 0; m < kModes; ++m) runs_[size_t(m)] += log[k].Modes[size_t(m)].RunCount;
  }
  // This walk runs from the oldest record downward and does not stop at an empty day. The last
  // flagged day seen wins, so each mode's bestDay_ ends on its lowest, newest flagged index.
  for (int k = PastLog::kLastDay; k >= 0; --k)
    for (int m = 0; m < kModes; ++m)
      if (log[k].Modes[size_t(m)].NewBestFlag == -1) bestDay_[size_t(m)] = k;
  const DayRecord& folded = log[PastLog::kFoldedDays];
  if (!folded.DayDate.isEmpty()) {
    dayCount_ += log.FoldedDayCount();
    for (int m = 0; m < kModes; ++m) runs_[size_t(m)] += folded.Modes[size_t(m)].RunCount;
  }
}

std::array<PracticeCalendar::Row, PracticeCalendar::kRows> PracticeCalendar::Page() const {
  std::array<Row, kRows> rows;
  for (int r = 0; r < kRows; ++r) {
    const int k = offset_ + r;
    Row& row = rows[size_t(r)];
    // Rows past the last record keep their default dashes.
    if (k > PastLog::kLastDay) continue;
    const DayRecord& day = log_[k];
    if (!day.DayDate.isEmpty()) row.date = day.DayDate;
    for (int m = 0; m < kModes; ++m) {
      const ModeDay& md = day.Modes[size_t(m)];
      Cell& cell = row.modes[size_t(m)];
      // A best time of 0, below 0 or NaN keeps the cell's dashes, with the PGothic font for its
      // level.
      if (!(md.BestTime > 0)) {
        cell.levelFont = kPGothicFont.toString();
        continue;
      }
      // Every flagged day shows blue, except the mode's current best day, which shows red.
      if (md.NewBestFlag == -1) cell.color = k == bestDay_[size_t(m)] ? kRed : kBlue;
      // A damaged day's figure wider than its column shows the dash.
      cell.time = FormatNumber(md.BestTime, u"#0.000");
      if (cell.time.size() > 7) cell.time = QStringLiteral("-");
      cell.centred = false;
      const Level level = LevelFor(md.BestTime);
      cell.level = level.code;
      cell.levelFont = level.fontName;
      cell.countShown = true;
      cell.count = md.RunCount >= 0 && md.RunCount <= 9999 ? QString::number(md.RunCount) : QStringLiteral("-");
    }
  }
  return rows;
}

QString PracticeCalendar::TotalPagesText() const {
  // Int rounds toward minus infinity: no day at all gives 0 pages.
  return QString::number(lastDay_ < 0 ? 0 : lastDay_ / kRows + 1);
}

bool PracticeCalendar::ToOldest() {
  if (lastDay_ < 0) return false;
  // This rounds down to a page start. E.g. lastDay_ 31 gives offset 30, a page of records 30 to
  // 44.
  offset_ = lastDay_ / kRows * kRows;
  return true;
}

bool PracticeCalendar::ToOlder() {
  if (!OlderEnabled()) return false;
  offset_ += kRows;
  return true;
}

bool PracticeCalendar::ToNewer() {
  if (!NewerEnabled()) return false;
  offset_ -= kRows;
  return true;
}

int64_t PracticeCalendar::AllRunCount() const {
  int64_t all = 0;
  for (int64_t r : runs_) all += r;
  return all;
}

}  // namespace kt
