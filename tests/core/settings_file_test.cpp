#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/settings_file.h"
#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "special_files.h"

namespace kt {
namespace {

QStringList LinesOf(const QString& path) {
  QString text = FromCp932(ReadWholeFile(path).value_or(QByteArray()));
  EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
  QStringList lines = text.split(QStringLiteral("\r\n"));
  lines.removeLast();
  return lines;
}

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.ProgramFolder = dir_.path();
  }
  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir_;
  SharedState state_;
};

TEST_F(SettingsFileTest, FixtureRoundTripsByteForByte) {
  const QByteArray fixture = *ReadWholeFile(QStringLiteral(KT_TEST_DATA_DIR "/settings/ComQZ.kzb"));
  DecodeSettings(fixture, kSettingsLineCount, state_);
  EXPECT_EQ(state_.ModeIndex, 2);
  EXPECT_EQ(state_.MainLeft, -300);
  EXPECT_FLOAT_EQ(state_.WeakThreshold, 0.25f);
  EXPECT_EQ(state_.MissLimit(), 17);
  EXPECT_EQ(state_.EntryHandleName(), QStringLiteral("タイパー～②"));
  EXPECT_EQ(state_.SettingNum[150], -42);
  EXPECT_EQ(state_.SettingStr[150], QStringLiteral("unused cell"));
  EXPECT_EQ(EncodeSettings(state_), fixture);
}

TEST_F(SettingsFileTest, FirstStartCreatesTheFileThenTheFirstSaveHoldsTheCorrections) {
  ASSERT_TRUE(LoadSettingsAtStartup(state_).ok);
  QStringList created = LinesOf(path("ComQZ.kzb"));
  ASSERT_EQ(created.size(), 436);
  EXPECT_EQ(created[0], QStringLiteral("\"\""));
  EXPECT_EQ(created[1], QStringLiteral("#FALSE#"));
  EXPECT_EQ(created[2], QStringLiteral("0"));
  EXPECT_EQ(created[12], QStringLiteral("0"));
  EXPECT_EQ(created[435], QStringLiteral("\"\""));

  EXPECT_TRUE(ApplyStartupCorrections(state_));  // the romaji settings open on the first start
  EXPECT_FALSE(state_.RomajiSetupShown);         // until the dialog has really been shown
  state_.RomajiSetupShown = true;                // as start-up does once it has shown it
  ASSERT_TRUE(WriteSettingsFile(state_).ok);
  QStringList saved = LinesOf(path("ComQZ.kzb"));
  EXPECT_EQ(saved[12], QStringLiteral(".15"));
  EXPECT_EQ(saved[13], QStringLiteral(".5"));
  EXPECT_EQ(saved[14], QStringLiteral("1"));
  EXPECT_EQ(saved[29], QStringLiteral("#TRUE#"));
  EXPECT_EQ(saved[31], QStringLiteral("#TRUE#"));
  EXPECT_EQ(saved[34], QStringLiteral("#TRUE#"));
  EXPECT_EQ(saved[36 + 2 * 1], QStringLiteral("99"));                  // MissLimit
  EXPECT_EQ(saved[37 + 2 * 1], QStringLiteral("\"ＭＳ Ｐゴシック\""));  // KanaFont
  EXPECT_EQ(saved[37 + 2 * 2], QStringLiteral("\"ＭＳ ゴシック\""));    // RomajiFont
  EXPECT_EQ(saved[36 + 2 * 102], QStringLiteral("4"));                  // DisplaySize
  EXPECT_EQ(saved[25], QStringLiteral("1"));                            // SpellJa forced

  // A second start no longer opens the romaji settings, and two saves write the same bytes.
  SharedState again;
  again.ProgramFolder = dir_.path();
  ASSERT_TRUE(LoadSettingsAtStartup(again).ok);
  EXPECT_FALSE(ApplyStartupCorrections(again));
  EXPECT_EQ(EncodeSettings(again), *ReadWholeFile(path("ComQZ.kzb")));
}

TEST_F(SettingsFileTest, LegacyFileIsImportedOnceAndRemoved) {
  // An existing settings file loses its cells to the import.
  state_.SettingNum[150] = 5;
  ASSERT_TRUE(WriteSettingsFile(state_).ok);
  state_ = SharedState{};
  state_.ProgramFolder = dir_.path();

  QStringList legacy(36, QStringLiteral("0"));
  legacy[0] = QStringLiteral("\"old\"");
  legacy[2] = QStringLiteral("3");
  legacy[31] = QStringLiteral("#TRUE#");  // MissLimit already given its first value
  legacy << QStringLiteral("ignored line");
  QFile file(path("CommonQZ.kzb"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(ToCp932(legacy.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  file.close();

  ASSERT_TRUE(LoadSettingsAtStartup(state_).ok);
  EXPECT_FALSE(QFile::exists(path("CommonQZ.kzb")));
  EXPECT_EQ(state_.ModeIndex, 3);
  EXPECT_EQ(state_.SettingNum[150], 0);
  QStringList written = LinesOf(path("ComQZ.kzb"));
  ASSERT_EQ(written.size(), 436);
  EXPECT_EQ(written[0], QStringLiteral("\"old\""));
  EXPECT_EQ(written[36 + 2 * 150], QStringLiteral("0"));

  ApplyStartupCorrections(state_);
  EXPECT_EQ(state_.MissLimit(), 0);  // an imported true flag leaves the limit at 0
  EXPECT_EQ(state_.DisplaySize(), 4);
}

TEST_F(SettingsFileTest, LegacyNameThatIsNoReadableFileIsReportedAndNotImported) {
  state_.SettingNum[150] = 5;
  state_.ModeIndex = 2;
  ASSERT_TRUE(WriteSettingsFile(state_).ok);
  const QByteArray before = *ReadWholeFile(path("ComQZ.kzb"));
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("CommonQZ.kzb")));

  SharedState loaded;
  loaded.ProgramFolder = dir_.path();
  const SaveResult result = LoadSettingsAtStartup(loaded);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.message.contains(QStringLiteral("CommonQZ.kzb")));
  EXPECT_EQ(loaded.ModeIndex, 2);  // the settings file was read as usual
  EXPECT_EQ(loaded.SettingNum[150], 5);
  EXPECT_EQ(*ReadWholeFile(path("ComQZ.kzb")), before);
  EXPECT_TRUE(QFileInfo(path("CommonQZ.kzb")).isDir());
}

// A named pipe at the settings file's name held the start before the window appeared; a link to a
// device read until memory ran out. Either is reported as unreadable and left where it is.
TEST_F(SettingsFileTest, SettingsNameThatIsNoFileIsReportedAndLeftAlone) {
  using namespace testing_fixture;
  for (NoFile kind : AllNoFiles()) {
    SCOPED_TRACE(NameOf(kind));
    QTemporaryDir dir;
    SharedState loaded;
    loaded.ProgramFolder = dir.path();
    const QString settings = dir.filePath(SettingsFileName());
    ASSERT_TRUE(MakeNoFile(kind, settings));
    const SaveResult result = LoadSettingsAtStartup(loaded);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, QStringLiteral("ComQZ.kzb を読み込めませんでした。（%1）").arg(WhyNotRead(kind)));
    EXPECT_FALSE(WriteSettingsFile(loaded).ok);
    EXPECT_TRUE(StillThere(kind, settings));
  }
}

// What the program writes, and a short file, are well formed; garbage, control characters, a
// line of the wrong form and another encoding are not.
TEST_F(SettingsFileTest, WellFormedIsTheProgramsOwnForm) {
  const QByteArray fixture = *ReadWholeFile(QStringLiteral(KT_TEST_DATA_DIR "/settings/ComQZ.kzb"));
  state_.KanaFont() = QStringLiteral("ＭＳ Ｐゴシック");
  state_.EntryHandleName() = QStringLiteral("ﾃｽﾄ \"太郎\"");
  state_.WeakThreshold = 0.15f;
  const QByteArray written = EncodeSettings(state_);
  const QString text = FromCp932(written);
  QByteArray wrongForm = written;
  wrongForm.replace(wrongForm.indexOf("#FALSE#"), 7, "#MAYBE#");
  const struct {
    const char* name;
    QByteArray bytes;
    bool wellFormed;
  } cases[] = {
      {"fixture", fixture, true},
      {"written", written, true},
      {"short", written.left(written.indexOf("\r\n", 200) + 2), true},
      {"empty", QByteArray(), true},
      {"a boolean line that is no boolean", wrongForm, false},
      {"a string line without quotes", QByteArray("abc\r\n"), false},
      {"a control character", QByteArray("\"\x1b\"\r\n"), false},
      {"UTF-8", text.toUtf8(), false},
      {"UTF-8 with its mark", "\xef\xbb\xbf" + written, false},
      {"UTF-16", QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2), false},
  };
  for (const auto& c : cases) EXPECT_EQ(WellFormedSettings(c.bytes, kSettingsLineCount), c.wellFormed) << c.name;

  // A damaged file leaves every value as it was and is reported with the copy that keeps it; a
  // damaged legacy file is neither imported nor removed.
  ASSERT_TRUE(ReplaceFileContents(path("ComQZ.kzb"), text.toUtf8()).ok);
  ASSERT_TRUE(ReplaceFileContents(path("CommonQZ.kzb"), QByteArray(100, '\x02')).ok);
  SharedState loaded;
  loaded.ProgramFolder = dir_.path();
  loaded.ModeIndex = 1;
  const SaveResult result = LoadSettingsAtStartup(loaded);
  const QStringList kept = QDir(dir_.path()).entryList({QStringLiteral("ComQZ_壊れていた控え_*.kzb")}, QDir::Files);
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(result.message, QStringLiteral("CommonQZ.kzb を読み込めませんでした。\nComQZ.kzb には読めない部分がありました。"
                                           "元のファイルは「%1」として同じフォルダーに残しました。").arg(kept[0]));
  EXPECT_EQ(loaded.ModeIndex, 1);
  EXPECT_TRUE(loaded.KanaFont().isEmpty());
  EXPECT_TRUE(QFile::exists(path("CommonQZ.kzb")));
}

TEST_F(SettingsFileTest, DamagedFilesReadWithoutShiftingOrCrashing) {
  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"short", QByteArray("\"x\"\r\n#TRUE#\r\n9\r\n")},
      {"garbage", QByteArray("\xFF\xFE\x00\x81\r\n\"\r\nabc\r\n#MAYBE#\r\n1e400\r\n", 27)},
      {"no line ends", QByteArray(5000, 'x')},
  };
  for (const Case& c : cases) {
    SharedState state;
    state.MissLimit() = 42;
    DecodeSettings(c.bytes, kSettingsLineCount, state);
    EXPECT_LE(state.ModeIndex, 3) << c.name;
    EXPECT_EQ(state.MissLimit(), 42) << c.name;  // a missing item keeps its value
  }
  SharedState state;
  DecodeSettings(QByteArray("\"x\"\r\n#TRUE#\r\n9\r\n"), kSettingsLineCount, state);
  EXPECT_EQ(state.ModeIndex, 3);  // clamped to the last mode

  QStringList lines(436, QStringLiteral("0"));
  lines[16] = QStringLiteral("300");                 // SpellJi, a Byte of 0..1
  lines[36 + 2] = QStringLiteral("100000");          // MissLimit
  lines[36 + 2 * 102] = QStringLiteral("-7");        // DisplaySize
  SharedState clamped;
  DecodeSettings(ToCp932(lines.join(QStringLiteral("\r\n"))), kSettingsLineCount, clamped);
  EXPECT_EQ(clamped.SpellJi, 1);
  EXPECT_EQ(clamped.MissLimit(), 99);
  EXPECT_EQ(clamped.DisplaySize(), 0);

  // Singles keep 0 (start-up gives it the default) and are otherwise held to what the dialogs allow.
  lines[12] = QStringLiteral("-3");     // WeakThreshold, 0.01..0.5
  lines[13] = QStringLiteral("1E+30");  // IndicatorStepAhead, 0.1..2
  lines[14] = QStringLiteral(".125");   // IndicatorStepBehind, within its range
  SharedState singles;
  DecodeSettings(ToCp932(lines.join(QStringLiteral("\r\n"))), kSettingsLineCount, singles);
  EXPECT_FLOAT_EQ(singles.WeakThreshold, 0.01f);
  EXPECT_FLOAT_EQ(singles.IndicatorStepAhead, 2.0f);
  EXPECT_FLOAT_EQ(singles.IndicatorStepBehind, 0.125f);
  lines[12] = QStringLiteral("0");
  SharedState zero;
  DecodeSettings(ToCp932(lines.join(QStringLiteral("\r\n"))), kSettingsLineCount, zero);
  EXPECT_EQ(zero.WeakThreshold, 0.0f);
}

TEST_F(SettingsFileTest, TypedStringsNeverShiftOtherLines) {
  state_.EntryHandleName() = QStringLiteral("a\"b\r\nc😀");
  state_.SettingStr[1] = QStringLiteral("font");
  state_.MissLimit() = 7;
  ASSERT_TRUE(WriteSettingsFile(state_).ok);
  QStringList lines = LinesOf(path("ComQZ.kzb"));
  ASSERT_EQ(lines.size(), 436);

  SharedState read;
  read.ProgramFolder = dir_.path();
  ASSERT_TRUE(LoadSettingsAtStartup(read).ok);
  EXPECT_EQ(read.EntryHandleName(), QStringLiteral("a＂b  c??"));
  EXPECT_EQ(read.SettingStr[1], QStringLiteral("font"));
  EXPECT_EQ(read.MissLimit(), 7);
}

// Cells another program or a text editor wrote keep their very bytes through every save, even
// where code page 932 text would not round-trip; a cell the program changes is written anew.
TEST_F(SettingsFileTest, CellsNotChangedAreSavedWithTheBytesTheyWereReadWith) {
  QList<QByteArray> lines = EncodeSettings(SharedState{}).split('\n');
  lines.removeLast();
  const struct {
    int line;  // 0-based
    QByteArray item;
  } kept[] = {
      {0, QByteArray("\"\xED\x40\"")},                                // a duplicate code of one kanji
      {37 + 2 * 150, QByteArray("\"a\tb\"")},                           // a tab
      {37 + 2 * 151, QByteArray("\"\x85\x40\x7A\"")},                   // a pair no character has
      {37 + 2 * 152, QByteArray("\"\xB6\xC5\xC4\xCB\xDE\"")},             // half-width katakana
      {37 + 2 * 153, QByteArray("\"\xFA\x57 \x81\x60\"")},               // characters written anew the same
      {37 + 2 * 0, QByteArray("\"\x83\x6E\x83\x93\x83\x68\x83\x8B\"")},  // the handle name, changed below
  };
  for (const auto& k : kept) lines[k.line] = k.item + '\r';
  const QByteArray file = lines.join('\n') + '\n';
  ASSERT_TRUE(ReplaceFileContents(path("ComQZ.kzb"), file).ok);

  ASSERT_TRUE(LoadSettingsAtStartup(state_).ok);
  EXPECT_EQ(state_.SettingStr[150], QStringLiteral("a\tb"));
  EXPECT_EQ(state_.SettingStr[152], QStringLiteral("ｶﾅﾄﾋﾞ"));
  ASSERT_TRUE(WriteSettingsFile(state_).ok);
  EXPECT_EQ(ReadWholeFile(path("ComQZ.kzb")), file);

  ApplyStartupCorrections(state_);
  state_.EntryHandleName() = QStringLiteral("新\t\"名\"");
  ASSERT_TRUE(WriteSettingsFile(state_).ok);
  const QList<QByteArray> saved = ReadWholeFile(path("ComQZ.kzb"))->split('\n');
  for (const auto& k : kept) {
    if (k.line == 37) continue;
    EXPECT_EQ(saved[k.line], k.item + '\r') << k.line;
  }
  EXPECT_EQ(FromCp932(saved[37]), QStringLiteral("\"新\t＂名＂\"\r"));
}

TEST_F(SettingsFileTest, ReadOnlyFileIsReadAndSavedAndAFailedSaveIsReported) {
  state_.MissLimit() = 12;
  ASSERT_TRUE(WriteSettingsFile(state_).ok);
  QFile::setPermissions(path("ComQZ.kzb"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  SharedState read;
  read.ProgramFolder = dir_.path();
  ASSERT_TRUE(LoadSettingsAtStartup(read).ok);
  EXPECT_EQ(read.MissLimit(), 12);
  EXPECT_TRUE(QFileInfo(path("ComQZ.kzb")).isWritable());
  EXPECT_TRUE(WriteSettingsFile(read).ok);

  SharedState lost;
  lost.ProgramFolder = dir_.filePath(QStringLiteral("no/such/folder"));
  SaveResult failed = WriteSettingsFile(lost);
  EXPECT_FALSE(failed.ok);
  EXPECT_TRUE(failed.message.contains(QStringLiteral("ComQZ.kzb")));
}

TEST_F(SettingsFileTest, AnUnreadableFileIsReportedAndNeverOverwritten) {
  // A folder where the file should be cannot be read, even by root.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ComQZ.kzb")));
  SaveResult loaded = LoadSettingsAtStartup(state_);
  EXPECT_FALSE(loaded.ok);
  EXPECT_TRUE(loaded.message.contains(QStringLiteral("ComQZ.kzb")));
  EXPECT_TRUE(QFileInfo(path("ComQZ.kzb")).isDir());
}

TEST(SettingsItems, SinglesUseTheShortestForm) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{0, "0"},          {0.15f, ".15"},     {0.5f, ".5"},     {1, "1"},
               {1.5f, "1.5"},     {-0.5f, "-.5"},     {12.25f, "12.25"}, {100000, "100000"},
               {1e-5f, ".00001"}, {-1e-5f, "-.00001"}, {0.01f, ".01"}};
  for (const Case& c : cases) EXPECT_EQ(WriteSingleItem(c.value).toStdString(), c.text);
}

}  // namespace
}  // namespace kt
