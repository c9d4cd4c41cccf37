/*
 * Tests the overall results screen. ModePointsOf scores one mode's best time, and OverallFiguresOf
 * combines four ModeRun bests into total points, an overall time and level, a player class, the
 * latest date, a note and a level bar. ModeRunOf picks a detail view's record out of a DetailLog,
 * and LevelBarOf places the bar's marker and boxes. ReadModeRuns reads each mode's file from a
 * folder. The fixture's WriteBestTime and WriteDetailBests write those files for the last test.
 */
#include "history/overall_results.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "history/results_fixture.h"
#include "platform/file_store.h"
#include "platform/fonts.h"

namespace kt {
namespace {

using testing_fixture::WriteBestTime;
using testing_fixture::WriteDetailBests;

TEST(OverallResults, ModePoints) {
  struct Case {
    int mode;
    float time;
    int32_t points;
  };
  const Case cases[] = {
      {0, 45.123f, 2 * (256000 - 45123)},  // the basic words count twice, so their points are even
      {1, 45.123f, 256000 - 45123},
      {1, 45.0625f, 256000 - 45063},  // 45062.5 rounds away from zero
      {2, 10, 246000},
      {0, 256, 0},                 // a level, but no points
      {3, 256.001f, 0},
      {3, 999.9f, 0},              // the empty place
      {1, 0, 0},
      {1, -3, 0},                  // a damaged file's time gives nothing, not points above the scale
      {1, std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ModePointsOf(c.mode, c.time), c.points) << c.mode << " " << c.time;
}

// Four runs with fixed date texts; the second is the latest (26.12.14) and carries the " *" mark.
std::array<ModeRun, 4> Runs(float a, float b, float c, float d) {
  return {ModeRun{a, QStringLiteral("26.12.10")}, ModeRun{b, QStringLiteral("26.12.14 *")},
          ModeRun{c, QStringLiteral("26.11.30")}, ModeRun{d, QStringLiteral("26.12.13")}};
}

TEST(OverallResults, FourBestTimesGiveTotalLevelAndClass) {
  struct Case {
    std::array<float, 4> times;
    const char* level;
    PlayerClass playerClass;
  };
  const Case cases[] = {
      {{45.123f, 52.5f, 61.25f, 70.75f}, "SS", PlayerClass::Genius},
      {{30, 34, 35, 36}, "XS", PlayerClass::Machine},
      {{60, 70, 65, 80}, "SF", PlayerClass::Professional},
      {{100, 120, 110, 90}, "E", PlayerClass::Amateur},
      {{5, 9, 9, 9}, "ZS", PlayerClass::Machine},
  };
  for (const Case& c : cases) {
    const auto& t = c.times;
    const OverallFigures f = OverallFiguresOf(OverallView::Normal, Runs(t[0], t[1], t[2], t[3]), 1);
    int32_t total = 0;
    for (int m = 0; m < 4; ++m) total += ModePointsOf(m, t[size_t(m)]);
    EXPECT_EQ(f.TotalPoints, total);
    // The overall time counts mode 0 twice and divides by 5, summed in float in this order. For
    // example, 30, 34, 35 and 36 give (60 + 34 + 35 + 36) / 5 = 33 s.
    const float overall = (((2.0f * t[0] + t[1]) + t[2]) + t[3]) / 5.0f;
    EXPECT_EQ(f.OverallTime, overall);
    EXPECT_TRUE(f.LevelShown);
    EXPECT_EQ(f.OverallLevel.code, QLatin1String(c.level)) << overall;
    EXPECT_EQ(f.Class, c.playerClass) << f.TotalPoints;
  }

  const OverallFigures f = OverallFiguresOf(OverallView::Normal, Runs(45.123f, 52.5f, 61.25f, 70.75f), 1);
  // 256000 − 52500 = 203500, 256000 − 61250 = 194750 and 256000 − 70750 = 185250, plus mode 0's
  // doubled 421754.
  EXPECT_EQ(f.TotalPoints, 421754 + 203500 + 194750 + 185250);
  EXPECT_EQ(f.Modes[0].TimeText, QStringLiteral("45.123"));
  EXPECT_EQ(f.Modes[0].PointsText, QStringLiteral("421754"));
  EXPECT_EQ(f.Modes[0].LevelShown.code, QStringLiteral("XF"));
  EXPECT_EQ(f.Modes[0].LevelShown.fontName, kGothicFont.toString());
  EXPECT_EQ(f.Modes[3].LevelShown.code, QStringLiteral("SH"));
  EXPECT_TRUE(f.Note.isEmpty());
  // The latest date as text, with its backspace mark.
  EXPECT_EQ(f.LatestDate, QStringLiteral("26.12.14 *"));
  EXPECT_EQ(f.Bar.LeftLabel, QStringLiteral("XJ"));
  EXPECT_EQ(f.Bar.RightLabel, QStringLiteral("SA"));
  // The total is 1005254, so one more than the gap to 1010000 is 4747 points.
  EXPECT_EQ(f.Bar.NeededPoints, 1010000 - f.TotalPoints + 1);

  // Under 10 s overall there is no better level: only the note.
  const OverallFigures zs = OverallFiguresOf(OverallView::Normal, Runs(5, 9, 9, 9), 1);
  EXPECT_TRUE(zs.Bar.Zs);
  EXPECT_EQ(zs.Note, ZsNote());
}

TEST(OverallResults, AModeWithoutPointsLeavesNoOverallLevel) {
  struct Case {
    const char* what;
    float katakana;
    const char16_t* time;
    const char16_t* level;
    const char16_t* points;
    const char16_t* date;
  };
  // A shown time or points text of "- " keeps its trailing space, unlike the level and date "-"; a
  // time of exactly 256 s still shows "0" points.
  const Case cases[] = {
      {"never practised", 0, u"- ", u"-", u"- ", u"-"},
      {"the empty place", 999.9f, u"- ", u"-", u"- ", u"-"},
      {"exactly 256 s", 256, u"256.000", u"-", u"0", u"26.12.14 *"},
      {"slower than 256 s", 300.5f, u"300.500", u"-", u"- ", u"26.12.14 *"},
  };
  for (const Case& c : cases) {
    const OverallFigures f = OverallFiguresOf(OverallView::Normal, Runs(45.123f, c.katakana, 61.25f, 70.75f), 1);
    const ModeFigure& m = f.Modes[1];
    EXPECT_EQ(m.TimeText, QString::fromUtf16(c.time)) << c.what;
    EXPECT_EQ(m.LevelShown.code, QString::fromUtf16(c.level)) << c.what;
    EXPECT_EQ(m.PointsText, QString::fromUtf16(c.points)) << c.what;
    EXPECT_EQ(m.DateText, QString::fromUtf16(c.date)) << c.what;
    // The others' points still add up; no overall level and no class.
    EXPECT_EQ(f.TotalPoints, 421754 + 194750 + 185250) << c.what;
    EXPECT_FALSE(f.LevelShown) << c.what;
    EXPECT_EQ(f.Note, OverallNeedsAllModesNote()) << c.what;
    EXPECT_EQ(f.Class, PlayerClass::None) << c.what;
    // A date of a mode whose time is not shown still counts for the latest date.
    EXPECT_EQ(f.LatestDate, QStringLiteral("26.12.14 *")) << c.what;
  }
}

TEST(OverallResults, TheDetailViewsPickTheirRecords) {
  struct Case {
    float noMiss, fewMiss;
    float withinOnePercent;
    const char16_t* date;
  };
  const QDate noMissDay(2026, 12, 1), fewMissDay(2026, 12, 2);
  const Case cases[] = {
      {50, 48, 48, u"26.12.02"},  // the faster 1-4-miss run
      {48, 48, 48, u"26.12.01"},  // equal times: the run without a miss
      {47, 48, 47, u"26.12.01"},
      {50, 0, 50, u"26.12.01"},
      {0, 48, 48, u"26.12.02"},
      {0, 0, 0, u"-"},
  };
  for (const Case& c : cases) {
    DetailLog log;
    log[DetailLog::kNoMissBestSlot].Time = c.noMiss;
    // A day serial is stored only when its slot has a time, so a zero time also means no date.
    log[DetailLog::kNoMissBestSlot].PlaceOrDay = c.noMiss != 0 ? DateSerial(noMissDay) : 0;
    log[DetailLog::kFewMissBestSlot].Time = c.fewMiss;
    log[DetailLog::kFewMissBestSlot].PlaceOrDay = c.fewMiss != 0 ? DateSerial(fewMissDay) : 0;
    // The within-one-percent view takes the faster of the no-miss and 1–4-miss bests, ignores a
    // zero time, and prefers the no-miss run on a tie.
    const ModeRun within = ModeRunOf(OverallView::WithinOnePercent, log);
    EXPECT_EQ(within.Time, c.withinOnePercent) << c.noMiss << " " << c.fewMiss;
    EXPECT_EQ(within.Date, QString::fromUtf16(c.date)) << c.noMiss << " " << c.fewMiss;
    EXPECT_EQ(ModeRunOf(OverallView::NoMiss, log).Time, c.noMiss);
  }
  // A day serial of 100 or less is no date.
  DetailLog log;
  log[DetailLog::kNoMissBestSlot] = {};
  log[DetailLog::kNoMissBestSlot].Time = 50;
  // 100 is the largest serial that still reads as no date.
  log[DetailLog::kNoMissBestSlot].PlaceOrDay = 100;
  EXPECT_EQ(ModeRunOf(OverallView::NoMiss, log).Date, QStringLiteral("-"));
  // A damaged serial far in the future still reads as a date of eight characters.
  log[DetailLog::kNoMissBestSlot].PlaceOrDay = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(ModeRunOf(OverallView::NoMiss, log).Date.size(), 8);

  // Titles follow the OverallView index: normal, within one percent, no miss.
  const char16_t* titles[] = {u"カナトビ　　総合成績", u"カナトビ　　ミス１％以内総合成績", u"カナトビ　　ノーミス総合成績"};
  for (int v = 0; v < 3; ++v)
    EXPECT_EQ(OverallFiguresOf(OverallView(v), Runs(0, 0, 0, 0), 1).Title, QString::fromUtf16(titles[v]));
}

// Marker = (3180 × fraction of the band still missing + 2430) × factor. For example, B at 860000
// needs 20001, so 20000 of a 30000-point band is missing and 3180 × 2/3 + 2430 = 4550. LeftBox is
// set only when more than half the band is missing.
TEST(OverallResults, LevelBar) {
  struct Case {
    const char* level;
    int32_t total;
    float factor;
    const char* left;
    const char* right;
    int32_t needed;
    bool leftBox;
    double marker;  // < 0: hidden
  };
  const Case cases[] = {
      {"ZA", 1225000, 1, "ZS", "ZB", 5001, false, 4020},  // half the band is not more than half
      {"ZA", 1224999, 1, "ZS", "ZB", 5002, true, 3180 * 0.5001 + 2430},
      {"B", 860000, 1, "A", "C", 20001, true, 4550},
      {"SJ", 905000, 1.355f, "SI", "A", 5001, false, (3180 * 0.5 + 2430) * 1.355},
      {"XX", 1130000, 0.925f, "ZJ", "XS", 1, false, 2430 * 0.925},  // just at the better level
      {"J", 250000, 1, "I", "-", 110001, true, 3180 + 2430},        // the whole band missing
      {"B", 880001, 1, "A", "C", 0, false, 2430 - 3180.0 / 30000},  // rounding at the band's edge
      {"-", 240000, 1, "J", "-", 10001, false, -1},
  };
  for (const Case& c : cases) {
    const LevelBar b = LevelBarOf(QLatin1String(c.level), c.total, c.factor);
    // SCOPED_TRACE labels each failure with the case's level and total.
    SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.total));
    EXPECT_FALSE(b.Zs);
    EXPECT_EQ(b.LeftLabel, QLatin1String(c.left));
    EXPECT_EQ(b.RightLabel, QLatin1String(c.right));
    EXPECT_EQ(b.NeededPoints, c.needed);
    EXPECT_EQ(b.LeftBox, c.leftBox);
    EXPECT_EQ(b.RightBox, !c.leftBox);
    EXPECT_EQ(b.MarkerShown, c.marker >= 0);
    if (c.marker >= 0) {
      EXPECT_NEAR(b.MarkerLeftTwips, c.marker, 0.01);
    }
  }
  // The end labels take the level lookup's fonts.
  const LevelBar sj = LevelBarOf(QStringLiteral("SJ"), 905000, 1);
  EXPECT_EQ(sj.LeftFont, kGothicFont.toString());
  EXPECT_EQ(sj.RightFont, kPGothicFont.toString());
  EXPECT_TRUE(LevelBarOf(QStringLiteral("ZS"), 1250000, 1).Zs);
}

TEST(OverallResults, ReadingCreatesOnlyTheViewsMissingFilesAndRewritesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path();
  WriteBestTime(folder, 0, 45.123f);
  WriteDetailBests(folder, 2, 60, 58);
  // The file's bytes before reading, kept to show that reading rewrites nothing.
  const QByteArray before = ReadWholeFile(TimeLogPath(folder, 0)).value();

  const auto normal = ReadModeRuns(folder, OverallView::Normal);
  EXPECT_EQ(normal[0].Time, 45.123f);
  EXPECT_EQ(normal[1].Time, 0);
  for (int m = 0; m < 4; ++m) EXPECT_TRUE(QFileInfo::exists(TimeLogPath(folder, m))) << m;
  // A missing normal-view file is created empty, and an empty file reads as a zero time.
  EXPECT_EQ(QFileInfo(TimeLogPath(folder, 1)).size(), 0);
  // The normal view creates no detail files; only the within-one-percent read below does.
  EXPECT_FALSE(QFileInfo::exists(DetailLogPath(folder, 0)));
  EXPECT_EQ(ReadWholeFile(TimeLogPath(folder, 0)).value(), before);

  const auto within = ReadModeRuns(folder, OverallView::WithinOnePercent);
  EXPECT_EQ(within[2].Time, 58);
  for (int m = 0; m < 4; ++m) EXPECT_TRUE(QFileInfo::exists(DetailLogPath(folder, m))) << m;

  // A file cut short after the best time's bytes shows that time; what is missing reads as zeros.
  const QByteArray cut = before.left(2 + 4);  // the empty name's length, then the time
  ASSERT_TRUE(ReplaceFileContents(TimeLogPath(folder, 3), cut).ok);
  EXPECT_EQ(ReadModeRuns(folder, OverallView::Normal)[3].Time, 45.123f);
  // Three bytes cannot hold the six that reach past the time, so the time reads as 0.
  ASSERT_TRUE(ReplaceFileContents(TimeLogPath(folder, 3), QByteArray(3, '\xff')).ok);
  EXPECT_EQ(ReadModeRuns(folder, OverallView::Normal)[3].Time, 0);
}

}  // namespace
}  // namespace kt
