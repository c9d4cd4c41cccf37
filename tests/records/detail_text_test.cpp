/*
 * Tests that DetailText turns a detail record into its per-keystroke text dump and that
 * WriteDetailText puts that dump on disk. The recorded run must match the stored text fixture byte
 * for byte, letter case follows the romaji-case argument, the title follows the mode index, and an
 * empty record still yields every line.
 */
#include "records/detail_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "records/detail_log.h"
#include "records/record_files.h"
#include "records/record_fixture.h"

namespace kt {
namespace {

using testing_fixture::Cp932Lines;
using testing_fixture::RecordFixture;

TEST(DetailText, TheRecordedRunByteForByte) {
  const DetailLog log = DetailLog::FromBytes(RecordFixture("DtldKNJ.log"));
  EXPECT_EQ(DetailText(log[0], 2, 0), RecordFixture("DetailKNJ.txt"));
}

TEST(DetailText, LettersKeepTheirCaseOnlyWithLowerCaseRomaji) {
  DetailLog log = DetailLog::FromBytes(RecordFixture("DtldKNJ.log"));
  // A dash has no case, so its line must come out the same in both renderings.
  log[0].KeyLetter.set(1, u"-");
  const QStringList upper = Cp932Lines(DetailText(log[0], 2, 0));
  const QStringList lower = Cp932Lines(DetailText(log[0], 2, 1));
  // Position i is on line i + 2, after the title and a second line.
  ASSERT_EQ(upper.size(), 416);  // 415 lines, each ended by CR LF
  EXPECT_EQ(upper[2], QStringLiteral("K    100    35 漢字"));
  EXPECT_EQ(lower[2], QStringLiteral("k    100    35 漢字"));
  EXPECT_EQ(lower[3], QStringLiteral("-    107     0 "));
  EXPECT_EQ(lower[10], QStringLiteral("     156     0 "));  // a gap
  EXPECT_EQ(lower[11], QStringLiteral("k    163     0 仮名"));
  for (int i = 3; i < 402; ++i) EXPECT_EQ(upper[i], lower[i].left(1).toUpper() + lower[i].mid(1)) << i;
}

TEST(DetailText, TitleByModeAndAnEmptyRecord) {
  // A default record has zero intervals and counts and no letters or word texts.
  const DetailRecord empty;
  const QStringList lines = Cp932Lines(DetailText(empty, 3, 0));
  EXPECT_EQ(lines[0], QStringLiteral("カナトビ慣用句・ことわざ"));
  EXPECT_EQ(lines[2], QStringLiteral("       0     0 "));
  EXPECT_EQ(lines[3], QStringLiteral("       0     0 "));  // every later position follows no gap
  EXPECT_EQ(lines[402], QStringLiteral("       0     0"));
  EXPECT_EQ(lines[404], QStringLiteral("Lap 1    0.000"));
  EXPECT_EQ(lines[412], QStringLiteral("Total    0.000"));
  EXPECT_EQ(lines[413], QStringLiteral("MsNo.        0"));
  EXPECT_EQ(Cp932Lines(DetailText(empty, 0, 0))[0], QStringLiteral("カナトビ基本常用語"));
}

TEST(WriteDetailText, RewritesTheFileFromTheSlotThatDetailKindNames) {
  QTemporaryDir dir;
  SharedState state;
  state.ProgramFolder = dir.path();
  state.ModeIndex = 2;
  const DetailLog log = DetailLog::FromBytes(RecordFixture("DtldKNJ.log"));
  // The old file is 20000 filler bytes that only its owner may read; the written file must still
  // equal the fixture exactly, so no filler stays behind.
  ASSERT_TRUE(ReplaceFileContents(DetailTextPath(dir.path()), QByteArray(20000, 'x')).ok);
  QFile::setPermissions(DetailTextPath(dir.path()), QFile::ReadOwner);
  ASSERT_TRUE(WriteDetailText(state, log).ok);
  EXPECT_EQ(*ReadWholeFile(DetailTextPath(dir.path())), RecordFixture("DetailKNJ.txt"));
}

}  // namespace
}  // namespace kt
