/*
 * Turns each mode's stored best run into the figures of the overall results window, in one of
 * three views. ReadModeRuns reads each mode's time log in the normal view, or its detail log in
 * the other two, and ModeRunOf picks the run from it. OverallFiguresOf then formats each mode's
 * time, date, level and points. Only when every mode has points does it add the weighted overall
 * time, its level, the level bar and the player class. ModePointsOf and OverallTimeOf hold the
 * scoring formulas, and both weight the first mode twice.
 */
#include "history/overall_results.h"

#include <QDate>

#include "platform/date_format.h"
#include "platform/fonts.h"
#include "platform/number_format.h"
#include "platform/record_io.h"
#include "records/detail_log.h"
#include "records/record_files.h"
#include "records/time_log.h"

namespace kt {
namespace {

// A points-bearing time: a run of at most 256 s. A damaged file's negative or NaN time is no
// record rather than points above the scale.
bool HasPoints(float time) { return HoldsRun(time) && time <= 256; }

// The field holds either a place or a day count from the fixed base day in the code. A value of
// 100 or less counts as no day and shows the dash; a larger one is added to the base day and
// formatted by FormatStamp.
QString DayText(int32_t placeOrDay) {
  if (placeOrDay <= 100) return QStringLiteral("-");
  return FormatStamp(QDateTime(QDate(1899, 12, 30).addDays(placeOrDay), QTime(0, 0)), u"yy.mm.dd");
}

}  // namespace

ModeRun ModeRunOf(const TimeLog& log) {
  const TimeRecord* best = log.bestRun();
  return best ? ModeRun{best->Time, best->Date} : ModeRun{};
}

ModeRun ModeRunOf(OverallView view, const DetailLog& log) {
  const DetailRecord& noMiss = log[DetailLog::kNoMissBestSlot];
  const DetailRecord& fewMiss = log[DetailLog::kFewMissBestSlot];
  const DetailRecord* pick = &noMiss;
  if (view == OverallView::WithinOnePercent && !(noMiss.Time != 0 && (fewMiss.Time == 0 || !(fewMiss.Time < noMiss.Time))))
    pick = &fewMiss;
  return {pick->Time, DayText(pick->PlaceOrDay)};
}

std::array<ModeRun, kModeCount> ReadModeRuns(const QString& programFolder, OverallView view, QString* unreadable) {
  std::array<ModeRun, kModeCount> runs;
  QString messages;
  for (int m = 0; m < kModeCount; ++m) {
    RecordFileRead read;
    if (view == OverallView::Normal) {
      TimeLog log;
      read = ReadRecordFile(TimeLogPath(programFolder, m), log);
      runs[size_t(m)] = ModeRunOf(log);
    } else {
      DetailLog log;
      read = ReadRecordFile(DetailLogPath(programFolder, m), log);
      runs[size_t(m)] = ModeRunOf(view, log);
    }
    // This is set after the run is assigned, because that assignment replaces the whole ModeRun
    // and would clear the flag. The run worked out from an unreadable file stays in place and is
    // only marked.
    runs[size_t(m)].Unread = !read.readable;
    AddMessage(messages, read.message);
  }
  // The gathered messages of every mode reach the caller only here, and only when a pointer was
  // given.
  if (unreadable) *unreadable = messages;
  return runs;
}

// The product is rounded to single precision before it is rounded to an integer, so it can differ
// from an exact 1000 x time. E.g. at 40.125 s, mode 1 gets 256000 - 40125 = 215875 points and mode
// 0 gets 431750. At exactly 256 s the points are 0.
int32_t ModePointsOf(int modeIndex, float time) {
  if (!HasPoints(time)) return 0;
  const float product = 1000.0f * time;
  const int32_t points = 256000 - RoundToInt32(double(product));
  return modeIndex == 0 ? 2 * points : points;
}

// Each addition is rounded to single precision in turn, so their order can change the last digit.
// E.g. times 40, 50, 60 and 70 give (80 + 50 + 60 + 70) / 5 = 52.
float OverallTimeOf(const std::array<float, kModeCount>& t) {
  float sum = 2.0f * t[0];
  sum += t[1];
  sum += t[2];
  sum += t[3];
  return sum / 5.0f;
}

QString OverallNeedsAllModesNote() {
  return QStringLiteral("総合レベルを表示するには、すべてのモードで記録を出す必要があります。");
}

OverallFigures OverallFiguresOf(OverallView view, const std::array<ModeRun, kModeCount>& runs, float sizeFactor) {
  OverallFigures f;
  switch (view) {
    case OverallView::Normal:
      f.Title = QStringLiteral("カナトビ　　総合成績");
      f.ModesCaption = QStringLiteral("各モードの成績");
      f.OverallCaption = QStringLiteral("総合成績");
      break;
    case OverallView::WithinOnePercent:
      f.Title = QStringLiteral("カナトビ　　ミス１％以内総合成績");
      f.ModesCaption = QStringLiteral("各モードのミス１％以内成績");
      f.OverallCaption = QStringLiteral("ミス１％以内総合成績");
      break;
    case OverallView::NoMiss:
      f.Title = QStringLiteral("カナトビ　　ノーミス総合成績");
      f.ModesCaption = QStringLiteral("各モードのノーミス成績");
      f.OverallCaption = QStringLiteral("ノーミス総合成績");
      break;
  }

  // This turns false for any mode below 1 point: no run, a time above 256 s, or exactly 256 s,
  // which scores 0.
  bool allPoints = true;
  std::array<float, kModeCount> times{};
  for (int m = 0; m < kModeCount; ++m) {
    ModeFigure& mf = f.Modes[size_t(m)];
    mf.Run = runs[size_t(m)];
    const float t = mf.Run.Time;
    // The raw time is kept even when it has no points, but it is only used once allPoints holds.
    times[size_t(m)] = t;
    if (!HasPoints(t)) {
      mf.LevelShown = {QStringLiteral("-"), kPGothicFont.toString()};
      mf.PointsText = QStringLiteral("- ");
    } else {
      mf.LevelShown = LevelFor(t);
      mf.Points = ModePointsOf(m, t);
      mf.PointsText = QString::number(mf.Points);
    }
    // A run above 256 s still shows its time and date, while its level and points show dashes.
    if (HoldsRun(t)) {
      mf.TimeText = FormatSingle(t, u"#0.000");
      mf.DateText = mf.Run.Date;
    } else {
      mf.TimeText = QStringLiteral("- ");
      mf.DateText = QStringLiteral("-");
    }
    // Points stays 0 for a mode without points, so the sum only counts the modes that have them.
    f.TotalPoints += mf.Points;
    if (mf.Run.Unread) f.TotalKnown = false;
    if (mf.Points < 1) allPoints = false;
    // The latest of the four dates as text, also of a mode whose time is not shown.
    if (m == 0 || mf.Run.Date > f.LatestDate) f.LatestDate = mf.Run.Date;
  }

  f.LevelShown = allPoints;
  // Without points in every mode, the function returns here. The overall time, level, bar and
  // class keep their defaults (class None), and the note asks for a record in all modes.
  if (!allPoints) {
    f.Note = OverallNeedsAllModesNote();
    return f;
  }
  f.OverallTime = OverallTimeOf(times);
  f.OverallLevel = LevelFor(f.OverallTime);
  f.Bar = LevelBarOf(f.OverallLevel.code, f.TotalPoints, sizeFactor);
  if (f.Bar.Zs) f.Note = ZsNote();
  // The thresholds are strict: e.g. a total of 1000000 is Professional and 1000001 is Genius.
  if (f.TotalPoints > 1100000) f.Class = PlayerClass::Machine;
  else if (f.TotalPoints > 1000000) f.Class = PlayerClass::Genius;
  else if (f.TotalPoints > 900000) f.Class = PlayerClass::Professional;
  else f.Class = PlayerClass::Amateur;
  return f;
}

}  // namespace kt
