// The speed graph's dots, the replay's schedule, the speeds under the pointer and the place among
// the history files, for the typed fixture run (typed_run_fixture.h).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "core/level.h"
#include "platform/cp932.h"
#include "records/detail_graph.h"
#include "records/detail_history_place.h"
#include "records/typed_run_fixture.h"

namespace kt {
namespace {

const DetailAnalysis& Fixture() {
  static const DetailAnalysis a = *AnalyseDetail(testing_fixture::TypedRun());
  return a;
}

TEST(DetailGraph, ColumnsSkipTwoAfterEachLap) {
  EXPECT_EQ(KeyColumn(0), 0);
  EXPECT_EQ(KeyColumn(50), 52);
  EXPECT_EQ(KeyColumn(300), 312);
  EXPECT_EQ(KeyColumn(399), 413);
  EXPECT_TRUE(IsGapColumn(50));
  EXPECT_TRUE(IsGapColumn(363));
  EXPECT_FALSE(IsGapColumn(52));
  EXPECT_FALSE(IsGapColumn(413));
  EXPECT_EQ(NextColumn(49), 52);
  EXPECT_EQ(NextColumn(12), 13);
  for (int i = 0; i < 400; ++i) EXPECT_EQ(KeystrokeOfColumn(KeyColumn(i)), i);
  EXPECT_EQ(KeystrokeOfColumn(51), -1);
  EXPECT_EQ(KeystrokeOfColumn(414), -1);
}

TEST(DetailGraph, FrameCurvesAndPaceLineAtDesignedSize) {
  const DetailAnalysis& a = Fixture();
  const GraphScale g{1, 4, 0x800000};
  std::vector<GraphDot> frame;
  AppendFrameDots(a, g, frame);
  // 390 columns from 10: grey top border at 150, black axis at 1500, silver average from column 19.
  auto count = [](const std::vector<GraphDot>& dots, uint32_t color) {
    return std::count_if(dots.begin(), dots.end(), [&](const GraphDot& d) { return d.color == color; });
  };
  EXPECT_EQ(count(frame, 0x808080), 390);
  EXPECT_EQ(count(frame, 0x000000), 390);
  EXPECT_EQ(count(frame, 0xC0C0C0), 390 - 9);
  EXPECT_EQ(frame.front().x, 420);  // column 10: 10 * 15 + 270
  EXPECT_EQ(frame.front().y, 150);
  // The average line and the meter's marker show the same speed, 24000 / 65.9.
  const int averageY = int(std::lround(1500 - (24000 / 65.9 - 150) * 1350 / 350));
  EXPECT_TRUE(std::any_of(frame.begin(), frame.end(), [&](const GraphDot& d) { return d.color == 0xC0C0C0 && d.y == averageY; }));

  std::vector<GraphDot> curves;
  AppendCurveDots(a, g, curves);
  // An even 150 ms pace draws nothing until the speed first changes: keystroke 99 (column 101, x 1785)
  // runs towards the slower window that ends at 100. The slowest window (100..119) touches the axis.
  const auto first = std::min_element(curves.begin(), curves.end(), [](auto& l, auto& r) { return l.x < r.x; });
  EXPECT_EQ(first->x, 1785);
  EXPECT_TRUE(std::any_of(curves.begin(), curves.end(), [](const GraphDot& d) { return d.color == 0x0000FF && d.y == 1500; }));
  // Equal speeds on consecutive keys draw nothing at the first: keys 140..160 all at 150 ms windows.
  EXPECT_TRUE(std::none_of(curves.begin(), curves.end(), [](const GraphDot& d) { return d.color == 0x0000FF && d.x == KeyColumn(150) * 15 + 270; }));
  // No extra dots at size 4; at size 1 there are.
  EXPECT_TRUE(std::all_of(curves.begin(), curves.end(), [](const GraphDot& d) { return (d.x - 270) % 15 == 0; }));

  std::vector<GraphDot> pace;
  AppendPaceLine(a, g, 300, 0xFF00FF, pace);
  EXPECT_EQ(pace.front().x, 312 * 15 + 270);
  EXPECT_EQ(pace.back().x, 412 * 15 + 270 - 7);
  EXPECT_EQ(pace.size(), size_t(2 * (412 - 312 + 1 - 2)));  // columns 312..412 without 362, 363
  pace.clear();
  AppendPaceLine(a, g, 399, 0xFF00FF, pace);
  EXPECT_EQ(pace.size(), 2u);
}

TEST(DetailGraph, ReplayScheduleAtChosenTimes) {
  const DetailAnalysis& a = Fixture();
  struct Case {
    int64_t elapsed;
    int revealed;
    int laps;
    bool finished;
  };
  const Case cases[] = {
      {0, 0, 0, false},
      {150, 0, 0, false},       // keystroke 0 ends at 150: revealed once more has passed
      {151, 1, 0, false},
      {7500, 49, 0, false},     // keystroke 49 closes lap 1 at 7500
      {7501, 50, 1, false},
      {65900, 399, 7, false},
      {65901, 400, 8, true},
  };
  for (const Case& c : cases) {
    const ReplayState r = ReplayAt(a, c.elapsed);
    EXPECT_EQ(r.revealed, c.revealed) << c.elapsed;
    EXPECT_EQ(r.lapsShown, c.laps) << c.elapsed;
    EXPECT_EQ(r.finished, c.finished) << c.elapsed;
  }
}

TEST(DetailGraph, SpeedsUnderThePointer) {
  const DetailAnalysis& a = Fixture();
  // Keystroke 19: the first full window, 20 keys of 150 ms.
  KeystrokeSpeeds k = SpeedsAt(a, 19);
  EXPECT_DOUBLE_EQ(k.instant, 400);
  EXPECT_DOUBLE_EQ(k.average, 400);
  EXPECT_EQ(k.instantLevel, LevelFor(60).code);
  // Keystroke 119 ends the slowest window; the running average counts all 120 keys.
  k = SpeedsAt(a, 119);
  EXPECT_DOUBLE_EQ(k.instant, 150);
  EXPECT_DOUBLE_EQ(k.average, 60000.0 * 120 / (100 * 150 + 20 * 400));
  // The pointer at x maps back to the column drawn there.
  const GraphScale g{1.357, 1, 0};
  for (int c : {19, 100, 413}) EXPECT_EQ(ColumnAtX(g.X(c), g), c);
  EXPECT_EQ(ColumnAtX(g.X(18), g), -1);
  EXPECT_EQ(ColumnAtX(g.X(414), g), -1);
}

void WriteHistory(const QString& folder, const QString& name, const QStringList& lines) {
  QFile f(folder + u'/' + name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  for (const QString& line : lines) f.write(ToCp932(line) + "\r\n");
}

// A finished-run line: date, clock, mode, total and the rest padded to 120 characters.
QString Line(const QString& mode, const char* total) {
  QString line = QStringLiteral("Dec.14.26, 09:30:00, ") + mode + QStringLiteral(",") +
                 QString::fromLatin1(total).rightJustified(8) + QStringLiteral(", SC,");
  return line.leftJustified(120, u' ');
}

TEST(DetailHistoryPlace, TiesMalformedLinesAndOtherModes) {
  QTemporaryDir dir;
  const QString kh = QStringLiteral("基本常用");
  WriteHistory(dir.path(), QStringLiteral("261201t.txt"),
               {Line(kh, "61.000"), Line(kh, "65.900"), Line(QStringLiteral("カタカナ"), "50.000"), QStringLiteral("short line")});
  WriteHistory(dir.path(), QStringLiteral("261202t.txt"),
               {Line(kh, "65.900"), Line(kh, "70.250"), Line(kh, "  x.yz "), Line(kh, "59.999")});
  // Interrupted runs are not counted.
  WriteHistory(dir.path(), QStringLiteral("261202e.txt"), {Line(kh, "10.000")});

  HistoryPlace p = PlaceAmongHistory(dir.path(), kh, 65.9f);
  EXPECT_EQ(p.place, 3);  // 59.999 and 61.000 are faster; the two 65.900 share the place
  EXPECT_EQ(p.runs, 5);
  EXPECT_EQ(p.skippedLines, 2);
  EXPECT_FALSE(p.overflow);
  EXPECT_EQ(PlaceAmongHistory(dir.path(), kh, 99).place, 6);   // slower than all: count + 1
  EXPECT_EQ(PlaceAmongHistory(dir.path(), kh, 50).place, 1);
  EXPECT_TRUE(PlaceAmongHistory(dir.path(), QStringLiteral("慣用こと"), 50).overflow);
  EXPECT_TRUE(PlaceAmongHistory(dir.path() + QStringLiteral("/none"), kh, 50).overflow);
}

}  // namespace
}  // namespace kt
