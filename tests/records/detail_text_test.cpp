#include "records/detail_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "records/detail_log.h"
#include "records/record_files.h"

namespace kt {
namespace {

QByteArray Fixture(const char* name) {
  auto bytes = ReadWholeFile(QStringLiteral(KT_TEST_DATA_DIR "/records/") + QLatin1String(name));
  EXPECT_TRUE(bytes.has_value()) << name;
  return bytes.value_or(QByteArray());
}

QStringList Lines(const QByteArray& bytes) { return FromCp932(bytes).split(QStringLiteral("\r\n")); }

TEST(DetailText, TheRecordedRunByteForByte) {
  const DetailLog log = DetailLog::FromBytes(Fixture("DtldKNJ.log"));
  EXPECT_EQ(DetailText(log[0], 2, 0), Fixture("DetailKNJ.txt"));
}

TEST(DetailText, LettersKeepTheirCaseOnlyWithLowerCaseRomaji) {
  DetailLog log = DetailLog::FromBytes(Fixture("DtldKNJ.log"));
  log[0].KeyLetter[1] = QStringLiteral("-");
  const QStringList upper = Lines(DetailText(log[0], 2, 0));
  const QStringList lower = Lines(DetailText(log[0], 2, 1));
  ASSERT_EQ(upper.size(), 416);  // 415 lines, each ended by CR LF
  EXPECT_EQ(upper[2], QStringLiteral("K    100    35 漢字"));
  EXPECT_EQ(lower[2], QStringLiteral("k    100    35 漢字"));
  EXPECT_EQ(lower[3], QStringLiteral("-    107     0 "));
  EXPECT_EQ(lower[10], QStringLiteral("     156     0 "));  // a gap
  EXPECT_EQ(lower[11], QStringLiteral("k    163     0 仮名"));
  for (int i = 3; i < 402; ++i) EXPECT_EQ(upper[i], lower[i].left(1).toUpper() + lower[i].mid(1)) << i;
}

TEST(DetailText, TitleByModeAndAnEmptyRecord) {
  const DetailRecord empty;
  const QStringList lines = Lines(DetailText(empty, 3, 0));
  EXPECT_EQ(lines[0], QStringLiteral("カナトビ慣用句・ことわざ"));
  EXPECT_EQ(lines[2], QStringLiteral("       0     0 "));
  EXPECT_EQ(lines[3], QStringLiteral("       0     0 "));  // every later position follows no gap
  EXPECT_EQ(lines[402], QStringLiteral("       0     0"));
  EXPECT_EQ(lines[404], QStringLiteral("Lap 1    0.000"));
  EXPECT_EQ(lines[412], QStringLiteral("Total    0.000"));
  EXPECT_EQ(lines[413], QStringLiteral("MsNo.        0"));
  EXPECT_EQ(Lines(DetailText(empty, 0, 0))[0], QStringLiteral("カナトビ基本常用語"));
}

TEST(WriteDetailText, RewritesTheFileFromTheSlotThatDetailKindNames) {
  QTemporaryDir dir;
  SharedState state;
  state.ProgramFolder = dir.path();
  state.ModeIndex = 2;
  const DetailLog log = DetailLog::FromBytes(Fixture("DtldKNJ.log"));
  ASSERT_TRUE(ReplaceFileContents(DetailTextPath(dir.path()), QByteArray(20000, 'x')).ok);
  QFile::setPermissions(DetailTextPath(dir.path()), QFile::ReadOwner);
  ASSERT_TRUE(WriteDetailText(state, log).ok);
  EXPECT_EQ(*ReadWholeFile(DetailTextPath(dir.path())), Fixture("DetailKNJ.txt"));
}

}  // namespace
}  // namespace kt
