/*
 * Checks that the start-up sweep deletes the temporaries left beside the program's own save files,
 * in the folder and its two subfolders, and touches nothing else.
 */
#include "records/save_temporaries.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/file_store.h"

namespace kt {
namespace {

// A folder as a kill mid-save leaves it: the start-up sweep takes the temporaries of the program's
// own files, and leaves the files themselves and everything else alone.
TEST(SaveTemporaries, StartUpRemovesThoseOfTheProgramsOwnSaves) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("QZTOP99")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("QZ全履歴")));
  // Each leftover is an own file's name plus a six-character suffix; the extension's case does not
  // matter.
  const char* leftovers[] = {"TimeKNJ.log.tfkdmV", "ComQZ.kzb.Ab12xZ", "Past.Log.000000", "PoorKTWZ.log.zzzzzz",
                             "QZTOP99/KHJYTP99.txt.q1w2e3", "QZTOP99/KTKN141231.txt.AAAAAA", "QZ全履歴/2612150.kzb.k3Jd9Q",
                             "QZ全履歴/2612153.KZB.000001"};
  // These survive: other suffix lengths, unknown base names, near-miss names in the subfolders,
  // and the real files themselves.
  const char* kept[] = {"TimeKNJ.log", "ComQZ.kzb", "ReadMe.txt.abcdef", "TimeKNJ.log.old", "QZlkg.csv.backup",
                        "QZTOP99/notes.txt.abcdef", "QZTOP99/KHJY14123.txt.abcdef", "QZTOP99/KHJY14123x.txt.abcdef",
                        "QZTOP99/KHJYTP99.csv.abcdef", "QZTOP99/KHJYTP99.txt",
                        "QZ全履歴/2612150.kzb", "QZ全履歴/261215t.txt.abcdef", "QZ全履歴/2612154.kzb.abcdef",
                        "QZ全履歴/old0.kzb.abcdef"};
  for (const char* name : leftovers) ASSERT_TRUE(ReplaceFileContents(dir.filePath(QString::fromUtf8(name)), "new").ok);
  // Kept files hold "old" so the read below proves they were left unchanged.
  for (const char* name : kept) ASSERT_TRUE(ReplaceFileContents(dir.filePath(QString::fromUtf8(name)), "old").ok);

  // The sweep returns how many files it removed.
  EXPECT_EQ(RemoveLeftoverSaveTemporaries(dir.path()), int(std::size(leftovers)));
  for (const char* name : leftovers) EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromUtf8(name)))) << name;
  for (const char* name : kept) EXPECT_EQ(ReadWholeFile(dir.filePath(QString::fromUtf8(name))), "old") << name;
  // A second sweep finds nothing left to remove.
  EXPECT_EQ(RemoveLeftoverSaveTemporaries(dir.path()), 0);
}

}  // namespace
}  // namespace kt
