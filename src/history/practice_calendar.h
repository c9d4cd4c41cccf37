#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "records/past_log.h"

namespace kt {

// The practice calendar over the per-day summary: fifteen days a page, newest first, with each
// mode's best time, its level and the day's finished runs, and the totals over every day kept.
// It only reads the summary.
class PracticeCalendar {
 public:
  static constexpr int kRows = 15;
  static constexpr int kModes = 4;
  static constexpr uint32_t kBlack = 0x000000;
  static constexpr uint32_t kBlue = 0xFF0000;  // a day that set the mode's best
  static constexpr uint32_t kRed = 0x0000FF;   // the day of the mode's current best

  struct Cell {
    QString time = QStringLiteral("-");  // "#0.000", or "-" (centred) for no run
    bool centred = true;
    uint32_t color = kBlack;
    QString level = QStringLiteral("-");
    QString levelFont;                   // the level's font name
    bool countShown = false;
    QString count;
  };
  struct Row {
    QString date = QStringLiteral("-");
    std::array<Cell, kModes> modes;
  };

  explicit PracticeCalendar(const PastLog& log);

  // Index of the oldest used day record, -1 when there is none.
  int LastDayIndex() const { return lastDay_; }
  // The record of the mode's current best (its newest flagged day), -1 when none is flagged.
  int BestDayIndex(int mode) const { return bestDay_[size_t(mode)]; }

  int PageOffset() const { return offset_; }
  std::array<Row, kRows> Page() const;
  QString CurrentPageText() const { return QString::number(offset_ / kRows + 1); }
  QString TotalPagesText() const;

  bool OlderEnabled() const { return lastDay_ >= offset_ + kRows; }
  bool NewerEnabled() const { return offset_ - kRows >= 0; }

  // The page moves; false when the page stays (an older or newer page that does not exist, or no
  // day at all for the oldest).
  bool ToOldest();
  bool ToOlder();
  bool ToNewer();
  void ToNewest() { offset_ = 0; }

  // Totals over every kept day, the folded ones included.
  int64_t DayCount() const { return dayCount_; }
  int64_t RunCount(int mode) const { return runs_[size_t(mode)]; }
  int64_t AllRunCount() const;

 private:
  const PastLog& log_;
  int lastDay_ = -1;
  std::array<int, kModes> bestDay_{-1, -1, -1, -1};
  int offset_ = 0;
  int64_t dayCount_ = 0;
  std::array<int64_t, kModes> runs_{};
};

}  // namespace kt
