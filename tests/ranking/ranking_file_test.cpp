/*
 * Tests for ParseRankingFile and ReadRankingFile on a header line holding the ranking date and
 * five sections of name, value and level rows, each closed by a "--" line. A parse either yields
 * every row or fails with a message that names the line or the cause. ReadRankingFile adds the
 * messages for a missing file and for one that cannot be read.
 */
#include "ranking/ranking_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "other_user.h"
#include "special_files.h"
#include "ranking_fixture.h"

namespace kt {
namespace {

TEST(RankingFile, ReadsHeaderAndFiveSections) {
  const RankingParse parse = ParseRankingFile(test::RankingFixtureBytes());
  ASSERT_TRUE(parse.ok) << parse.message.toStdString();
  const RankingFile& f = parse.file;
  EXPECT_EQ(f.RankingDate, u"26.12.01");
  EXPECT_EQ(f.ParticipantCount(), 4);
  const size_t sizes[] = {4, 4, 4, 4, 2};
  for (size_t s = 0; s < 5; ++s) EXPECT_EQ(f.Sections[s].size(), sizes[s]) << s;
  EXPECT_EQ(f.Sections[3][0].RowName, u"アリス");
  EXPECT_EQ(f.Sections[1][1].RowValue, u"45.123");
  EXPECT_EQ(f.Sections[4][0].RowLevel, u"ZE");
}

TEST(RankingFile, FieldsAreSplitAtTheFirstTwoCommasAndNeverTrimmed) {
  // Bare LF line ends. The row has three commas but only the first two split, leaving " X,Y" with
  // its spaces as the level.
  const RankingParse parse = ParseRankingFile("d\n a ,100, X,Y\n--\n--\n--\n--\n--\n");
  ASSERT_TRUE(parse.ok) << parse.message.toStdString();
  const RankingRow& row = parse.file.Sections[0][0];
  EXPECT_EQ(row.RowName, u" a ");
  EXPECT_EQ(row.RowValue, u"100");
  EXPECT_EQ(row.RowLevel, u" X,Y");
  // Bare LF line ends and a short header read too.
  EXPECT_EQ(parse.file.RankingDate, u"d");
}

TEST(RankingFile, LeadingNumber) {
  // whole is true only when the text, apart from surrounding spaces, is one number. The exponent
  // in "1e5" is not read, so it yields 1.
  struct Case {
    const char* text;
    double value;
    bool whole;
  } cases[] = {
      {"45.123", 45.123, true}, {" 999 ", 999, true}, {"12ab", 12, false}, {"abc", 0, false},
      {"", 0, false},           {"-3", -3, true},     {".5", 0.5, true},  {"1e5", 1, false},
  };
  for (const Case& c : cases) {
    bool whole = false;
    EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.text), &whole), c.value) << c.text;
    EXPECT_EQ(whole, c.whole) << c.text;
  }
}

// Damaged, truncated and hostile files are refused with a message that names the line; none
// crashes and none yields rows.
TEST(RankingFile, RefusesMalformedFiles) {
  // Embedded NULs: the length comes from the array, not from strlen.
  static constexpr char kNuls[] = "d\r\nA,1\0\0,X\r\n--\r\n";
  // Each reason is a piece the message must contain: a line number or the cause. A time of 0 in a
  // mode section is refused at its line. A mode section with more rows than the overall one fails
  // for the missing "--".
  struct Case {
    const char* name;
    QByteArray bytes;
    const char16_t* reason;
  } cases[] = {
      {"empty", "", u"1行目"},
      {"header only", "26.12.01\r\n", u"2行目"},
      {"no second comma", "d\r\nA,100\r\n--\r\n--\r\n--\r\n--\r\n--\r\n", u"2行目"},
      {"not a number", "d\r\nA,lots,X\r\n--\r\n--\r\n--\r\n--\r\n--\r\n", u"数値ではありません"},
      {"mode time zero", "d\r\nA,100,X\r\n--\r\nA,0,X\r\n--\r\n--\r\n--\r\n--\r\n", u"4行目"},
      {"mode section too long", "d\r\nA,100,X\r\n--\r\nA,40,X\r\nB,41,X\r\n--\r\n--\r\n--\r\n--\r\n",
       u"区切りの「--」がありません"},
      {"fifth end missing", "d\r\nA,100,X\r\n--\r\n--\r\n--\r\n--\r\nA,40,X\r\n", u"途中で終わっています"},
      {"nul bytes", QByteArray(kNuls, sizeof kNuls - 1), u"数値ではありません"},
  };
  for (const Case& c : cases) {
    const RankingParse parse = ParseRankingFile(c.bytes);
    EXPECT_FALSE(parse.ok) << c.name;
    EXPECT_TRUE(parse.message.contains(QStringView(c.reason))) << c.name << ": " << parse.message.toStdString();
  }
}

TEST(RankingFile, RefusesMoreParticipantsThanTheTablesHold) {
  QByteArray bytes = "d\r\n";
  // One row more than kMaxParticipants in the overall section.
  for (int i = 0; i <= RankingFile::kMaxParticipants; ++i) bytes += "p,100,A\r\n";
  bytes += "--\r\n--\r\n--\r\n--\r\n--\r\n";
  const RankingParse parse = ParseRankingFile(bytes);
  EXPECT_FALSE(parse.ok);
  EXPECT_TRUE(parse.message.contains(u"参加者が多すぎます"));
}

TEST(RankingFile, ReadsFromTheProgramFolderAndReportsAMissingFile) {
  QTemporaryDir dir;
  RankingParse missing = ReadRankingFile(dir.path());
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.message.contains(u"見つかりません"));
  test::WriteFixtureFolder(dir.path(), test::RankingFixtureBytes());
  EXPECT_TRUE(ReadRankingFile(dir.path()).ok);
}

// One that is there but cannot be read is no missing one: the user is told why.
TEST(RankingFile, OneThatCannotBeReadIsNamedWithItsCause) {
  using namespace testing_fixture;
  // Each kind of non-file at the ranking file's path gives the read failure message with its own
  // cause, not the missing-file message.
  for (NoFile kind : AllNoFiles()) {
    SCOPED_TRACE(NameOf(kind));
    QTemporaryDir other;
    ASSERT_TRUE(MakeNoFile(kind, other.filePath(QString::fromUtf16(kNetRankingFileName))));
    EXPECT_EQ(ReadRankingFile(other.path()).message,
              QStringLiteral("QZlkg.csv を読み込めませんでした。（%1）").arg(WhyNotRead(kind)));
  }
  QTemporaryDir dir;
  // Permissions are set on the folder and then cleared on the file, so the read below fails at the
  // file itself.
  QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755));
  test::WriteFixtureFolder(dir.path(), test::RankingFixtureBytes());
  const QString path = dir.filePath(QString::fromUtf16(kNetRankingFileName));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
  bool couldDrop = false;
  // Run as a user without root, because root could read the file despite its permissions. The test
  // is skipped when that cannot be done.
  const bool named = testing_fixture::AsUserWithoutRoot(
      [&] {
        const RankingParse parse = ReadRankingFile(dir.path());
        return !parse.ok && parse.message == QStringLiteral("QZlkg.csv を読み込めませんでした。（読み込みの許可がありません）");
      },
      couldDrop);
  if (!couldDrop) GTEST_SKIP() << "the test cannot run as a user without root";
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace kt
