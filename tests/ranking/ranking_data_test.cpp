#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "ranking/ranking_data.h"

namespace kt {
namespace {

// Four participants per section; KHJY has a tie among participants, KTKN nobody with a record,
// KNJ two equal times (no spread), KTWZ a tail of "999".
const char16_t kFixture[] =
    u"24/03/01 updated\r\n"
    u"Alpha,900000,XX\r\n"
    u"Beta,424000,SA\r\n"
    u"Current,421754,SB\r\n"
    u"Delta,100000,-\r\n"
    u"--\r\n"
    u"Alpha,45.000,ZE\r\n"
    u"Beta,46.000,XB\r\n"
    u"Current,46.000,XB\r\n"
    u"Delta,50.000,XG\r\n"
    u"--\r\n"
    u"Alpha,999,-\r\n"
    u"Beta,999,-\r\n"
    u"Current,999,-\r\n"
    u"Delta,999,-\r\n"
    u"--\r\n"
    u"Alpha,30.000,ZJ\r\n"
    u"Beta,30.000,ZJ\r\n"
    u"--\r\n"
    u"Alpha,60.000,SB\r\n"
    u"Beta,61.000,SC\r\n"
    u"Current,62.000,SC\r\n"
    u"Delta,999,-\r\n"
    u"-- end\r\n";

UserTimes User() {
  UserTimes t;
  t.current = {45.123f, 999, 999, 999};
  t.attainable = {44.0f, 999, 999, 999};
  return t;
}

RankingData Fixture() { return ParseRanking(ToCp932(QString::fromUtf16(kFixture)), User()); }

TEST(RankingPoints, PointsOfTimes) {
  EXPECT_EQ(ModePoints(45.123f, 0), 421754);
  EXPECT_EQ(ModePoints(255.5f, 0), 1000);
  EXPECT_EQ(ModePoints(255.5f, 1), 500);
  EXPECT_EQ(ModePoints(256.0f, 2), 0);
  EXPECT_EQ(ModePoints(999.0f, 3), 0);
  EXPECT_EQ(TotalPoints({45.123f, 999, 999, 999}), 421754);
}

TEST(RankingFile, TablesListsRanksAndCaption) {
  RankingData data = Fixture();
  ASSERT_TRUE(data.ok) << data.message.toStdString();
  EXPECT_EQ(data.ParticipantCount, 4);
  EXPECT_EQ(RankingCaption(data),
            QStringLiteral("全国ランキング　24/03/01現在　参加者4名  [F1]：成績メモ  [F2]：タイム⇔偏差値切替"));
  EXPECT_EQ(data.CurrentTotalPoints, 421754);
  EXPECT_EQ(data.AttainableTotalPoints, 424000);

  // The user's rows stand above the participants with equal points; a participant named
  // "Current" stays a participant.
  const RankingList overall = OverallList(data);
  const std::vector<QString> overallLines = {
      QStringLiteral("   1  900000 XX Alpha"),
      QStringLiteral("*** 到達可位置（ 424000点  -    2位）***"),
      QStringLiteral("   2  424000 SA Beta"),
      QStringLiteral("*** 現在の位置（ 421754点  -    3位）***"),
      QStringLiteral("   3  421754 SB Current"),
      QStringLiteral("   4  100000  - Delta"),
  };
  EXPECT_EQ(overall.lines, overallLines);
  EXPECT_EQ(RankingData::UserRow(data.overall, false), 4);
  EXPECT_EQ(data.overall[5].RowName, QStringLiteral("Current"));
  EXPECT_FALSE(data.overall[5].user);

  const RankingList khjy = ModeList(data, 0);
  const std::vector<QString> khjyLines = {
      QStringLiteral("*** 到達可位置（ 44.000秒 XF    1位）***"),
      QStringLiteral("   1  45.000 ZE Alpha"),
      QStringLiteral("*** 現在の位置（ 45.123秒 XF    2位）***"),
      QStringLiteral("   2  46.000 XB Beta"),
      QStringLiteral("   2  46.000 XB Current"),
      QStringLiteral("   4  50.000 XG Delta"),
  };
  EXPECT_EQ(khjy.lines, khjyLines);
  EXPECT_EQ(khjy.histogram.counts[38], 1);  // ZE counts as ZF+
  EXPECT_TRUE(khjy.histogram.zfPlus);

  const RankingList ktkn = ModeList(data, 1);
  EXPECT_EQ(ktkn.lines[0], QStringLiteral("*** 到達可位置（    -   秒  -    1位）***"));
  EXPECT_EQ(ktkn.lines[2], QStringLiteral("   1    -     - Alpha"));
  EXPECT_EQ(ktkn.lines[5], QStringLiteral("   1    -     - Delta"));
  EXPECT_EQ(ktkn.histogram.counts[0], 4);

  const RankingList ktwz = ModeList(data, 3);
  EXPECT_EQ(ktwz.lines[3], QStringLiteral("*** 到達可位置（    -   秒  -    4位）***"));
  EXPECT_EQ(ktwz.lines[5], QStringLiteral("   4    -     - Delta"));
}

TEST(RankingFile, StatisticsAndDeviationWithoutDivisionByZero) {
  const RankingData data = Fixture();
  EXPECT_EQ(data.stats[0].n, 4);
  EXPECT_NEAR(data.stats[0].mean, 514.2028985507246, 1e-9);
  EXPECT_NEAR(data.stats[0].sd, 20.30641146450667, 1e-9);
  EXPECT_NEAR(*data.stats[0].DeviationScore(45.123f), 58.705, 1e-3);
  EXPECT_EQ(data.stats[1].n, 0);  // everybody "999"
  EXPECT_FALSE(data.stats[1].DeviationScore(45.0f).has_value());
  EXPECT_EQ(data.stats[2].sd, 0.0);  // all equal times
  EXPECT_FALSE(data.stats[2].DeviationScore(30.0f).has_value());
  EXPECT_NEAR(data.stats[3].mean, 393.51313238145605, 1e-9);
}

TEST(RankingFile, HistogramScaling) {
  std::array<int, 39> counts{};
  counts[1] = 4;
  counts[20] = 2;
  HistogramLayout h = ScaleHistogram(counts);
  EXPECT_EQ(h.bars[1].height, 465);
  EXPECT_EQ(h.bars[20].height, 232);
  EXPECT_EQ(h.bars[20].top, 600 - 232);
  EXPECT_FALSE(h.bars[5].visible);
  EXPECT_FALSE(h.breakMarks);
  counts[0] = 9;  // bar "-" outgrows the rest: cut, with the break marks
  h = ScaleHistogram(counts);
  EXPECT_EQ(h.bars[0].height, 465);
  EXPECT_EQ(h.bars[0].top, 150);
  EXPECT_TRUE(h.breakMarks);
  // Nobody but "-": no division by an empty largest bar.
  std::array<int, 39> onlyDash{};
  onlyDash[0] = 3;
  h = ScaleHistogram(onlyDash);
  EXPECT_TRUE(h.bars[0].visible);
  EXPECT_TRUE(h.breakMarks);
  h = ScaleHistogram(std::array<int, 39>{});
  EXPECT_FALSE(h.bars[0].visible);
}

TEST(RankingFile, RanksPastNineThousandNineHundredNinetyNine) {
  QString text = QStringLiteral("date    \r\n");
  for (int i = 0; i < 10001; ++i) text += QStringLiteral("p%1,%2,J\r\n").arg(i).arg(200000 - i);
  text += QStringLiteral("--\r\n--\r\n--\r\n--\r\n--\r\n");
  RankingData data = ParseRanking(ToCp932(text), UserTimes{});
  ASSERT_TRUE(data.ok);
  const RankingList list = OverallList(data);
  EXPECT_TRUE(list.lines[9998].startsWith(QStringLiteral("9999  ")));
  EXPECT_TRUE(list.lines[9999].startsWith(QStringLiteral("0000  ")));
  EXPECT_TRUE(list.lines[10000].startsWith(QStringLiteral("0001  ")));
  EXPECT_EQ(list.lines[10001], QStringLiteral("*** 到達可位置（      0点  -10002位）***"));
}

TEST(RankingFile, MalformedAndHostileFiles) {
  // An embedded NUL: the length comes from the array, not from strlen.
  static constexpr char kGarbage[] = "\x81\xff\x00,,\n--\n\xfc\xfc,,,\n--\n--\n--\n--\n";
  struct Case {
    const char* name;
    QByteArray bytes;
    bool ok;
    int participants;
  };
  const Case cases[] = {
      {"empty", QByteArray(), false, 0},
      {"header only", "24/03/01\r\n", false, 0},
      {"ends before the fifth end line", "d\r\nA,1,J\r\n--\r\nA,45,XA\r\n--\r\n", false, 1},
      {"rows without two commas and values without numbers are left out",
       "d\r\nA,1,J\r\nnocomma\r\nB;2;J\r\nC,abc,J\r\nD,0,J\r\n--\r\nA,0,J\r\nB,x,J\r\nC,45,XA\r\n--\r\n--\r\n--\r\n--\r\n",
       true, 2},
      {"level with commas", "d\r\nA,5,J,extra\r\n--\r\n--\r\n--\r\n--\r\n--\r\n", true, 1},
      {"binary garbage", QByteArray(kGarbage, sizeof kGarbage - 1), true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RankingData data = ParseRanking(c.bytes, UserTimes{});
    EXPECT_EQ(data.ok, c.ok);
    EXPECT_EQ(data.message.isEmpty(), c.ok);
    EXPECT_EQ(data.ParticipantCount, c.participants);
  }
  const RankingData extra = ParseRanking("d\r\nA,5,J,extra\r\n--\r\n--\r\n--\r\n--\r\n--\r\n", UserTimes{});
  EXPECT_EQ(extra.overall[1].RowLevel, QStringLiteral("J,extra"));
}

TEST(RankingMemo, SummariesAndTheBlocksOfAFirstAndSecondF1) {
  RankingData data = Fixture();
  OverallList(data);
  const QString current = BuildPositionText(data, false);
  const QString attainable = BuildPositionText(data, true);
  // Without a record the user stands above every "999" row and behind every participant with a time.
  EXPECT_EQ(current, QStringLiteral(" ( 421754点  -    3位) ( 45.123秒 XF    2位)(   -   秒  -    1位)(   -   秒  -    "
                                    "3位)(   -   秒  -    4位)"));
  EXPECT_EQ(current.size(), 97);
  EXPECT_EQ(attainable.size(), 97);
  const QDate today(2024, 3, 2);
  const QString first = MemoBlock(data, current, attainable, QString(), QString(), false, today);
  EXPECT_EQ(first, QStringLiteral("\r\n-------- ランキング更新日：24/03/01、参加者：   4名、出力日：24.03.02 ") + QString(45, u'-') +
                       QStringLiteral("\r\nカレント") + current + QStringLiteral("\r\n到達可能") + attainable +
                       QStringLiteral("\r\n"));
  EXPECT_EQ(MemoBlock(data, current, attainable, current, attainable, true, today), QString());
  // The memo deleted meanwhile: a whole block again.
  EXPECT_EQ(MemoBlock(data, current, attainable, current, attainable, false, today), first);
  // Only the current summary moved: the header and its line.
  const QString onlyCurrent = MemoBlock(data, current, attainable, QStringLiteral("old"), attainable, true, today);
  EXPECT_TRUE(onlyCurrent.contains(QStringLiteral("カレント")));
  EXPECT_FALSE(onlyCurrent.contains(QStringLiteral("到達可能")));
}

}  // namespace
}  // namespace kt
