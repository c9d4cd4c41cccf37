/*
 * Tests for the ranking view. ParseRankingFile reads the comma-separated ranking file, and
 * BuildRankingData merges it with the user's four time logs into totals, levels, ranks and
 * per-mode speed statistics. BuildOverallList and BuildModeList produce text rows with the user's
 * current and attainable positions inserted, plus level counts. ScaleHistogram and HitTestBars
 * turn those counts into bars and clickable areas. UserPosition, ParticipantPosition and
 * BuildSummary feed the panel and the memo, and PlanMemo with WriteMemo append only what changed.
 * The expected rows and numbers follow the ranking_fixture file and logs.
 */
#include "ranking/ranking_data.h"

#include <gtest/gtest.h>

#include <limits>

#include <QDir>

#include "platform/cp932.h"
#include "ranking/entry_data.h"
#include "ranking/ranking_lists.h"
#include "ranking/ranking_memo.h"
#include "ranking/ranking_panel.h"
#include "other_user.h"
#include "ranking_fixture.h"
#include "records/record_files.h"

namespace kt {
namespace {

// Converts UTF-16 literals into the QString vector form that the list builders return.
std::vector<QString> Lines(std::initializer_list<const char16_t*> lines) {
  std::vector<QString> out;
  for (const char16_t* l : lines) out.push_back(QString::fromUtf16(l));
  return out;
}

// Every fixture test parses the same ranking file and builds data with the fixture logs. A failed
// parse stops the test in SetUp before data is used.
class RankingDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const RankingParse parse = ParseRankingFile(test::RankingFixtureBytes());
    ASSERT_TRUE(parse.ok);
    data = BuildRankingData(parse.file, test::FixtureLogs());
  }
  RankingData data;
};

TEST(RankingPoints, ModePointsAndUserTimes) {
  // The asserted values fit (256 − time) × 1000, doubled for mode 0. 256 − 45.123 = 210.877 gives
  // 210877 and 421754, 255.5 gives 500 and 1000, and 256 or slower gives 0.
  EXPECT_EQ(ModePoints(45.123f, 0), 421754);
  EXPECT_EQ(ModePoints(45.123f, 1), 210877);
  EXPECT_EQ(ModePoints(256, 1), 0);
  EXPECT_EQ(ModePoints(255.5f, 1), 500);
  EXPECT_EQ(ModePoints(255.5f, 0), 1000);
  EXPECT_EQ(ModePoints(999, 0), 0);

  // A damaged time log's NaN, infinite or negative best time or laps are no record, and no points:
  // a huge negative time overflowed the doubled points.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(), -3e9f, -1.0f}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ModePoints(bad, 0), 0);
    // Both the best time and the laps are bad here, so neither the current nor the attainable time
    // survives.
    const UserTimes damaged = UserTimesOf(test::UserLog(bad, bad));
    EXPECT_EQ(damaged.current, kNoRecordTime);
    EXPECT_EQ(damaged.attainable, kNoRecordTime);
  }

  // An empty best-lap list sums to 799.992: no attainable time.
  const UserTimes empty = UserTimesOf(test::UserLog(60, TimeLog::kEmptyLap));
  EXPECT_EQ(empty.current, 60);
  EXPECT_EQ(empty.attainable, kNoRecordTime);
  const UserTimes none = UserTimesOf(TimeLog{});
  EXPECT_EQ(none.current, kNoRecordTime);
  EXPECT_EQ(none.attainable, kNoRecordTime);
}

TEST_F(RankingDataTest, PointsAndOverallLevels) {
  // Current: (256 − 45.123) × 2000 + (256 − 50) × 1000. Attainable: (256 − 40) × 2000 + (256 − 48)
  // × 1000.
  EXPECT_EQ(data.CurrentTotalPoints, 421754 + 206000);
  EXPECT_EQ(data.AttainableTotalPoints, 432000 + 208000);
  // KNJ and KTWZ have no record.
  EXPECT_EQ(data.CurrentOverallLevel, u" -");
  EXPECT_EQ(data.ParticipantCount, 4);
}

TEST_F(RankingDataTest, OverallListPlacesTheUserAboveEqualPointsAndRanksTies) {
  // Ties share a rank and the next distinct value skips ahead (2, 2, then 4). Each marked user row
  // sits above the participants it equals and shows the rank it would share.
  EXPECT_EQ(BuildOverallList(data).lines, Lines({
                                              u"   1  900000 XA Alice",
                                              u"*** 到達可位置（ 640000点  -    2位）***",
                                              u"   2  640000 SS Bob",
                                              u"   2  640000 SB Kanou",
                                              u"*** 現在の位置（ 627754点  -    4位）***",
                                              u"   4  627754 SC Current",
                                          }));
}

TEST_F(RankingDataTest, ModeLists) {
  // The attainable 40.000 s falls between Alice and Bob at rank 2. The current 45.123 s equals Bob
  // and Kanou, so it goes above them, also at rank 2.
  EXPECT_EQ(BuildModeList(data, 0).lines, Lines({
                                              u"   1  38.500 XC Alice",
                                              u"*** 到達可位置（ 40.000秒 XD    2位）***",
                                              u"*** 現在の位置（ 45.123秒 XF    2位）***",
                                              u"   2  45.123 XE Bob",
                                              u"   2  45.123 XE Kanou",
                                              u"   4  60.000 SB Current",
                                          }));
  // Every participant without a record shares one rank.
  EXPECT_EQ(BuildModeList(data, 1).lines, Lines({
                                              u"*** 到達可位置（ 48.000秒 XH    1位）***",
                                              u"*** 現在の位置（ 50.000秒 XI    1位）***",
                                              u"   1    -     - Alice",
                                              u"   1    -     - Bob",
                                              u"   1    -     - Kanou",
                                              u"   1    -     - Current",
                                          }));
  // The user without a record stands above the first "999" row, or after the last participant.
  EXPECT_EQ(BuildModeList(data, 2).lines[3], u"*** 到達可位置（    -   秒  -    4位）***");
  // Only two participants have KTWZ rows, so the recordless user follows them at rank 3.
  EXPECT_EQ(BuildModeList(data, 3).lines, Lines({
                                              u"   1  30.000 ZE Alice",
                                              u"   2  35.000 XS Bob",
                                              u"*** 到達可位置（    -   秒  -    3位）***",
                                              u"*** 現在の位置（    -   秒  -    3位）***",
                                          }));
}

TEST_F(RankingDataTest, SpeedStatisticsLeaveOutRecordlessRowsAndTheUser) {
  // Mode 0 statistics cover the four participant rows only, not the user's own rows. Mode 1, where
  // no one has a record, has count 0 and is unusable.
  EXPECT_NEAR(data.Stats[0].mean, 521.7839204874641, 1e-9);
  EXPECT_NEAR(data.Stats[0].sd, 79.6182190262898, 1e-9);
  EXPECT_EQ(data.Stats[0].count, 4);
  EXPECT_EQ(data.Stats[1].count, 0);
  EXPECT_FALSE(data.Stats[1].usable());
  EXPECT_NEAR(data.Stats[2].mean, 327.9503105590062, 1e-9);
}

TEST_F(RankingDataTest, OpeningTwiceGivesTheSameTables) {
  const RankingParse parse = ParseRankingFile(test::RankingFixtureBytes());
  const RankingData again = BuildRankingData(parse.file, test::FixtureLogs());
  // Building twice from the same input must give identical rows and the same standard deviation,
  // so no state carries over between builds.
  EXPECT_EQ(BuildOverallList(again).lines, BuildOverallList(data).lines);
  EXPECT_EQ(BuildModeList(again, 0).lines, BuildModeList(data, 0).lines);
  EXPECT_EQ(again.Stats[0].sd, data.Stats[0].sd);
}

// Times the site writes in list form are kept as written; any other spelling is formatted, and
// the rank ties only equal texts.
TEST(RankingLists, ParticipantTimesAndTiesByText) {
  // Pairs of written text and the text ParticipantTime shows. Three decimals as written are kept;
  // any other spelling is reformatted to three decimals, so 7.12349 rounds to 7.123.
  const std::pair<const char*, const char*> times[] = {
      {"45.123", "45.123"}, {"0.500", "0.500"},   {"100.000", "100.000"}, {"46.0", "46.000"},
      {"046.500", "46.500"}, {"7.12349", "7.123"}, {" 45.123", "45.123"},  {"46", "46.000"},
  };
  for (const auto& [written, shown] : times) {
    RankingRow row{QStringLiteral("A"), QLatin1String(written), QStringLiteral("X")};
    // Value is filled by hand because the row is built directly instead of by the parser.
    row.Value = LeadingNumber(row.RowValue);
    EXPECT_EQ(ParticipantTime(row), QLatin1String(shown)) << written;
  }

  const RankingParse parse =
      ParseRankingFile("d\r\nA,100,J\r\nB,90,J\r\nC,80,J\r\n--\r\nA,46.0,XE\r\nB,46.000,XE\r\nC,46.000,XE\r\n--\r\n--\r\n--\r\n--\r\n");
  ASSERT_TRUE(parse.ok) << parse.message.toStdString();
  const RankingList list = BuildModeList(BuildRankingData(parse.file, {}), 0);
  // Five lines: the three participants plus the user's two marker rows, since no logs are passed.
  ASSERT_EQ(list.lines.size(), 5u);
  // A's "46.0" shows as 46.000 yet ranks alone at 1, while B and C, both written "46.000", tie at
  // 2. Ties compare the written text, not the value.
  EXPECT_EQ(list.lines[0], u"   1  46.000 XE A");
  EXPECT_EQ(list.lines[1], u"   2  46.000 XE B");
  EXPECT_EQ(list.lines[2], u"   2  46.000 XE C");
}

TEST(RankingRanks, RankColumnPastNineThousandNineHundredNinetyNine) {
  // Past 9999 only the last four digits are kept, so 10000 gives 0000 and 10234 gives 0234.
  const std::pair<int, const char*> cases[] = {{1, "   1"}, {9999, "9999"}, {10000, "0000"}, {10234, "0234"}};
  for (const auto& [rank, text] : cases) EXPECT_EQ(RankColumn(rank), QLatin1String(text)) << rank;
}

TEST_F(RankingDataTest, HistogramCounts) {
  // Bars are indexed by level, and each overall level here holds one participant.
  const LevelCounts overall = BuildOverallList(data).counts;
  EXPECT_EQ(overall.bars[31], 1);  // XA
  EXPECT_EQ(overall.bars[21], 1);  // SS
  EXPECT_EQ(overall.bars[19], 1);  // SB
  EXPECT_EQ(overall.bars[18], 1);  // SC
  const LevelCounts ktwz = BuildModeList(data, 3).counts;
  // One KTWZ row lands in bar 38 and sets zfPlus, which changes only that bar's label.
  EXPECT_EQ(ktwz.bars[38], 1);
  EXPECT_TRUE(ktwz.zfPlus);
  EXPECT_EQ(BarName(38, ktwz.zfPlus), u"ZF+");
  EXPECT_EQ(BarName(38, false), u"ZF");

  // Only "-" counted: no bar to scale by, bar 0 stands cut.
  const HistogramBars allDash = ScaleHistogram(BuildModeList(data, 1).counts);
  EXPECT_TRUE(allDash.visible[0]);
  // With every count in bar 0 there is nothing else to scale by, so bar 0 takes full height and
  // break marks are drawn.
  EXPECT_EQ(allDash.height[0], kBarFullHeight);
  EXPECT_TRUE(allDash.breakMarks);
  for (int k = 1; k < kLevelBarCount; ++k) EXPECT_FALSE(allDash.visible[size_t(k)]);
}

TEST(RankingHistogram, LevelBarsAndScaling) {
  // LevelBarOf matches exactly: lower case, a leading space or an unknown level gives no bar.
  EXPECT_EQ(LevelBarOf(QStringLiteral("-")), 0);
  EXPECT_EQ(LevelBarOf(QStringLiteral("J")), 1);
  EXPECT_EQ(LevelBarOf(QStringLiteral("SS")), 21);
  EXPECT_EQ(LevelBarOf(QStringLiteral("ZA")), 38);
  EXPECT_FALSE(LevelBarOf(QStringLiteral("ZS")));
  EXPECT_FALSE(LevelBarOf(QStringLiteral(" -")));
  EXPECT_FALSE(LevelBarOf(QStringLiteral("xa")));

  LevelCounts counts;
  counts.bars[1] = 2;
  counts.bars[2] = 1;
  counts.bars[0] = 1;
  HistogramBars bars = ScaleHistogram(counts);
  // The largest count outside bar 0 sets the full height of 465 with its top at 135, so bars end
  // at 600. A count of 1 against 2 rounds to 233.
  EXPECT_EQ(bars.height[1], 465);
  EXPECT_EQ(bars.top[1], 135);
  EXPECT_EQ(bars.height[2], 233);
  EXPECT_EQ(bars.height[0], 233);
  EXPECT_FALSE(bars.breakMarks);
  EXPECT_FALSE(bars.visible[3]);
  // Bar 0 now exceeds the largest other bar, so it is cut to full height and break marks show.
  counts.bars[0] = 3;
  bars = ScaleHistogram(counts);
  EXPECT_EQ(bars.height[0], 465);
  EXPECT_EQ(bars.top[0], 135);
  EXPECT_TRUE(bars.breakMarks);
  // Nobody at all: nothing drawn, nothing divided.
  bars = ScaleHistogram(LevelCounts{});
  for (int k = 0; k < kLevelBarCount; ++k) EXPECT_FALSE(bars.visible[size_t(k)]);
}

TEST(RankingHistogram, BarLeftsAndHitTest) {
  // The mode histogram is the overall one shifted right by 4125: bar 0 starts at 120 overall and
  // at 4245 in the mode histogram.
  EXPECT_EQ(BarLeft(false, 0), 120);
  EXPECT_EQ(BarLeft(false, 1), 300);
  EXPECT_EQ(BarLeft(false, 10), 1110);
  EXPECT_EQ(BarLeft(false, 11), 1290);
  EXPECT_EQ(BarLeft(false, 31), 3270);
  EXPECT_EQ(BarLeft(false, 38), 3900);
  EXPECT_EQ(BarLeft(true, 0), 4245);

  // Cases pin the edges of each hit area. Bar 0 hits at 120 but not at 195; bar 1 runs from 300 to
  // before 390, where bar 2 starts. y hits from 120 to 600 inclusive.
  struct Case {
    int x, y;
    int bar;  // -1: no popup
    bool mode;
  } cases[] = {
      {120, 300, 0, false},  {119, 300, -1, false},  {195, 300, -1, false}, {299, 300, -1, false},
      {300, 300, 1, false},  {385, 300, 1, false},   {390, 300, 2, false},  {300, 119, -1, false},
      {300, 120, 1, false},  {300, 600, 1, false},   {300, 601, -1, false}, {3990, 300, 38, false},
      {3991, 300, -1, false}, {4244, 300, -1, false}, {4245, 300, 0, true}, {8115, 300, 38, true},
      {8116, 300, -1, true},  {4320, 300, -1, true},
  };
  for (const Case& c : cases) {
    const std::optional<BarHit> hit = HitTestBars(c.x, c.y);
    ASSERT_EQ(hit.has_value(), c.bar >= 0) << c.x << "," << c.y;
    if (!hit) continue;
    EXPECT_EQ(hit->bar, c.bar) << c.x << "," << c.y;
    EXPECT_EQ(hit->modeHistogram, c.mode) << c.x << "," << c.y;
    // The popup position depends only on which histogram was hit, again 4125 apart.
    EXPECT_EQ(hit->popupLeft, c.mode ? 7185 : 3060);
  }
}

// Checks one panel block in full. A failed ASSERT returns from this helper only, so the caller
// goes on to its next block.
void ExpectBlock(const std::optional<PanelBlock>& b, const char16_t* value, ValueColor color, const char16_t* level,
                 const char16_t* rank) {
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->value, QStringView(value));
  EXPECT_EQ(b->color, color) << b->value.toStdString();
  EXPECT_EQ(b->level, QStringView(level));
  EXPECT_EQ(b->rank, QStringView(rank));
}

TEST_F(RankingDataTest, UserPositions) {
  // Block 0 is the overall standing and blocks 1 to 4 are the four modes. Modes without a record
  // show the dash time in the plain colour.
  PanelBlocks cur = UserPosition(data, RowKind::Current, false);
  ExpectBlock(cur[0], u"627754", ValueColor::ButtonText, u" -", u"4位");
  ExpectBlock(cur[1], u"45.123秒", ValueColor::Blue, u"XF", u"2位");
  ExpectBlock(cur[2], u"50.000秒", ValueColor::Blue, u"XI", u"1位");
  ExpectBlock(cur[3], u"-   秒", ValueColor::ButtonText, u"-", u"4位");
  ExpectBlock(cur[4], u"-   秒", ValueColor::ButtonText, u"-", u"3位");

  const PanelBlocks att = UserPosition(data, RowKind::Attainable, false);
  ExpectBlock(att[0], u"640000", ValueColor::ButtonText, u" -", u"2位");
  ExpectBlock(att[1], u"40.000秒", ValueColor::Blue, u"XD", u"2位");

  // Deviation scores; none where nobody has a record or the user has none.
  cur = UserPosition(data, RowKind::Current, true);
  EXPECT_EQ(cur[1]->value, u"51.27偏");
  EXPECT_EQ(cur[2]->value, u"-   偏");
  EXPECT_EQ(cur[3]->value, u"-   偏");
  EXPECT_EQ(UserPosition(data, RowKind::Attainable, true)[1]->value, u"59.82偏");
}

// ParticipantPosition counts the overall list's lines from 1. Rows 2 and 5 are the user's rows, 4
// is Kanou, 6 is the participant named Current, and a row past the end gives nothing.
TEST_F(RankingDataTest, ParticipantsNamedLikeTheUsersRowsShowThemselves) {
  // Overall row 6 is the participant "Current", not the user's current row.
  PanelBlocks p = ParticipantPosition(data, 6, false);
  ExpectBlock(p[0], u"627754", ValueColor::ButtonText, u"SC", u"   4位");
  ExpectBlock(p[1], u"60.000秒", ValueColor::ButtonText, u"SB", u"4位");
  ExpectBlock(p[2], u"-   秒", ValueColor::ButtonText, u"-", u"1位");
  ExpectBlock(p[3], u"-   秒", ValueColor::ButtonText, u"-", u"4位");
  EXPECT_FALSE(p[4].has_value());  // not in the KTWZ section
  EXPECT_EQ(ParticipantPosition(data, 6, true)[1]->value, u"34.70偏");

  p = ParticipantPosition(data, 4, false);  // "Kanou"
  ExpectBlock(p[1], u"45.123秒", ValueColor::Blue, u"XE", u"2位");
  // The user's own rows are not participants.
  EXPECT_FALSE(ParticipantPosition(data, 2, false)[0].has_value());
  EXPECT_FALSE(ParticipantPosition(data, 99, false)[0].has_value());
}

TEST(RankingPanel, Colours) {
  // Points above 1100000 are red, 1100000 itself is blue and 1000000 is plain. A time under 36 is
  // red, 36 is blue and 56 is plain.
  EXPECT_EQ(PointsColor(1100001), ValueColor::Red);
  EXPECT_EQ(PointsColor(1100000), ValueColor::Blue);
  EXPECT_EQ(PointsColor(1000000), ValueColor::ButtonText);
  EXPECT_EQ(TimeColor(35.999), ValueColor::Red);
  EXPECT_EQ(TimeColor(36), ValueColor::Blue);
  EXPECT_EQ(TimeColor(56), ValueColor::ButtonText);
}

TEST_F(RankingDataTest, Summaries) {
  // The summary joins the panel values into fixed-width fields, 97 characters for this data.
  const QString current = BuildSummary(data, RowKind::Current);
  EXPECT_EQ(current, u" ( 627754点  -    4位) ( 45.123秒 XF    2位)( 50.000秒 XI    1位)(   -   秒  -    4位)"
                     u"(   -   秒  -    3位)");
  EXPECT_EQ(current.size(), 97);
  EXPECT_EQ(BuildSummary(data, RowKind::Attainable).left(21), u" ( 640000点  -    2位) ");
}

TEST_F(RankingDataTest, MemoBlocksOfAFirstAndASecondF1) {
  QTemporaryDir dir;
  const QString path = RankingMemoPath(dir.path());
  // The output date is passed in, so the header is fixed. It holds the ranking date, a padded
  // participant count and the given date, followed by 45 dashes.
  const QString header = MemoHeader(data.RankingDate, data.ParticipantCount, QDate(2026, 12, 14));
  EXPECT_EQ(header, QStringLiteral("-------- ランキング更新日：26.12.01、参加者：   4名、出力日：26.12.14 ") +
                        QString(45, u'-'));
  const QString cur = BuildSummary(data, RowKind::Current);
  const QString att = BuildSummary(data, RowKind::Attainable);
  QString lastCur, lastAtt;

  // One memo request. PlanMemo compares the summaries with the last ones written and is told
  // whether the file exists. WriteMemo appends what the plan calls for and updates lastCur and
  // lastAtt.
  auto f1 = [&] {
    const MemoPlan plan = PlanMemo(header, cur, att, lastCur, lastAtt, QFileInfo::exists(path));
    return WriteMemo(path, plan, cur, att, lastCur, lastAtt);
  };
  ASSERT_TRUE(f1().ok);
  // A first block is a blank line, then the header, the current line and the attainable line, each
  // CP932-encoded and ended by CRLF.
  const QByteArray block = "\r\n" + ToCp932(header) + "\r\n" + ToCp932(QStringLiteral("カレント") + cur) + "\r\n" +
                           ToCp932(QStringLiteral("到達可能") + att) + "\r\n";
  EXPECT_EQ(ReadWholeFile(path).value_or(""), block);
  EXPECT_EQ(lastCur, cur);

  // Unchanged: nothing more.
  ASSERT_TRUE(f1().ok);
  EXPECT_EQ(ReadWholeFile(path).value_or(""), block);

  // Only the current standing moved: its line alone.
  lastCur = QStringLiteral("older");
  ASSERT_TRUE(f1().ok);
  EXPECT_EQ(ReadWholeFile(path).value_or(""),
            block + "\r\n" + ToCp932(header) + "\r\n" + ToCp932(QStringLiteral("カレント") + cur) + "\r\n");

  // The memo deleted, nothing moved: a whole block into a new file.
  QFile::remove(path);
  // A missing file gets a whole block even though lastCur and lastAtt already match.
  ASSERT_TRUE(f1().ok);
  EXPECT_EQ(ReadWholeFile(path).value_or(""), block);
}

TEST_F(RankingDataTest, AFailedMemoAppendKeepsTheCellsForTheNextTry) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("missing-folder/QZmemo.txt"));
  QString lastCur, lastAtt;
  const QString cur = BuildSummary(data, RowKind::Current);
  // The folder does not exist, so the append fails. The last-written cells must stay empty so that
  // the next request writes the full block again.
  const MemoPlan plan = PlanMemo(QStringLiteral("h"), cur, cur, lastCur, lastAtt, false);
  const SaveResult r = WriteMemo(path, plan, cur, cur, lastCur, lastAtt);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.message.isEmpty());
  EXPECT_TRUE(lastCur.isEmpty());
  EXPECT_TRUE(lastAtt.isEmpty());
}

TEST(RankingLogs, MissingTimeLogsReadAsNoRecord) {
  QTemporaryDir dir;
  RecordFileRead read;
  const auto logs = ReadTimeLogs(dir.path(), read);
  EXPECT_TRUE(read.readable);
  EXPECT_TRUE(read.message.isEmpty());
  // With no log files every mode reads as no record, and the read is not reported as an error.
  for (const TimeLog& log : logs) EXPECT_EQ(UserTimesOf(log).current, kNoRecordTime);
}

// A time log that is there but cannot be read is named by both readers of the four logs, not read
// as a mode without a record.
TEST(RankingLogs, OneThatCannotBeReadIsNamedByEachReader) {
  // Both readers of the four logs meet the same unreadable log, the one at index 2, which the
  // message calls TimeKNJ.log.
  const struct {
    const char* reader;
    std::function<QString(const QString& folder)> read;
  } cases[] = {
      {"ranking view", [](const QString& f) { RecordFileRead r; ReadTimeLogs(f, r); return r.readable ? QString() : r.message; }},
      {"entry form", [](const QString& f) { RecordFileRead r; ReadEntryLogs(f, r); return r.readable ? QString() : r.message; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reader);
    QTemporaryDir dir;
    const QString path = TimeLogPath(dir.path(), 2);
    TimeLog log;
    log[0].Time = 61;
    ASSERT_TRUE(ReplaceFileContents(path, log.toBytes()).ok);
    // Folder and file permissions are narrowed so that a process without root cannot read the log.
    // Root could still read it, hence the check below runs as another user.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7711)));
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    const QString message = QStringLiteral("TimeKNJ.log を読み込めませんでした。（読み込みの許可がありません）");
    bool couldDrop = false;
    const bool named = testing_fixture::AsUserWithoutRoot([&] { return c.read(dir.path()) == message; }, couldDrop);
    // Without another user to run as, the refusal cannot be shown and the test is skipped.
    if (!couldDrop) GTEST_SKIP() << "cannot run as another user";
    EXPECT_TRUE(named);
    // Permissions are restored and the bytes compared, so neither reader replaced the unreadable
    // log, as ReadEntryLogs does for a missing one.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadWholeFile(path), log.toBytes());
  }
}

}  // namespace
}  // namespace kt
