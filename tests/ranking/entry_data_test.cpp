/*
 * Tests for the entry form's data. ComputeEntryData turns four mode time logs into points,
 * per-mode time and level texts, an overall level, the latest date and a three-part check number.
 * EntryText and EntryPreview then format that data as the mail text and its on-screen preview.
 * CheckEntry decides whether an entry may be sent. TakeStoredHandleName and the settings file
 * writer carry the handle name from a time log, through the shared state, to disk. Logs are built
 * in memory by Best or read from recorded fixtures, and ReadEntryLogs is checked against an empty
 * folder.
 */
#include "ranking/entry_data.h"

#include <gtest/gtest.h>

#include <limits>

#include <QFile>
#include <QTemporaryDir>

#include "core/settings_file.h"
#include "core/shared_state.h"
#include "platform/file_store.h"
#include "records/record_files.h"

namespace kt {
namespace {

// Reads a recorded time log from the test data folder. A missing file fails the expectation, then
// an empty byte array is parsed so the calling test can still run.
TimeLog Fixture(const char* name) {
  auto bytes = ReadWholeFile(QStringLiteral(KT_TEST_DATA_DIR "/records/") + QLatin1String(name));
  EXPECT_TRUE(bytes.has_value()) << name;
  return TimeLog::FromBytes(bytes.value_or(QByteArray()));
}

// Builds a log whose only run is place 0. All 100 places are first marked empty so that no default
// time counts as a run. The marker goes into the Misses field of the kNewBestMarker slot.
TimeLog Best(float time, const char16_t* date, int32_t marker) {
  TimeLog log;
  for (int i = 0; i < 100; ++i) log[i].Time = TimeLog::kEmptyPlaceTime;
  log[0].Time = time;
  log[0].Date = QString::fromUtf16(date);
  log[TimeLog::kNewBestMarker].Misses = marker;
  return log;
}

// Four modes with runs; the kanji log is the recorded fixture with its marker and a " *" date.
EntryLogs FourModes() {
  return {Best(150.25f, u"14.01.05", 1), Best(180.5f, u"13.12.31", 0), Fixture("TimeKNJ.log"),
          Best(128.90125f, u"14.01.20", 1)};
}

TEST(EntryText, FourTimeLogsByteForByteWithTheManualMailLine) {
  // The points fit (256 − time) × 1000 per mode, with the first mode doubled: 211500 + 75500 +
  // 203655 + 127098.75 for these four times.
  const EntryData data = ComputeEntryData(FourModes());
  EXPECT_EQ(data.Points, 617754);  // 617753.754: a truncating sum gives 617753
  const QString expected = QStringLiteral(
      "------------　<　新規参加　>  ------------\r\n"
      "◆掲載名（ハンドルネーム） :  山田ﾀﾛｳ\r\n"
      "\r\n"
      "【カナトビ】ver2.2.3\r\n"
      "★総合ポイント : 617754 ☆総合レベル : G\r\n"
      "◇基本常用語 : 150.250秒 H\r\n"
      "◇カタカナ語 : 180.500秒 I\r\n"
      "◇漢　字 : 52.345秒 XJ\r\n"
      "◇慣用句・ことわざ : 128.901秒 F\r\n"
      "◆達成日 : 14.01.20 ◆チェックNO.573237\r\n"
      "※チェックNO．は記録の認証に使用します。\r\n"
      "------------　<　新規参加　>  ------------\r\n"
      "送付先 Address : entry@kanatobi.example");
  // Argument 0 with true gives the new-entry header and the trailing address line. The text uses
  // CRLF between lines and has no final CRLF.
  EXPECT_EQ(EntryText(data, QStringLiteral("山田ﾀﾛｳ"), 0, true), expected);

  // An update sent by the mailer: both headers change, no address line.
  const QString update = EntryText(data, QStringLiteral(" x"), 1, false);
  EXPECT_TRUE(update.startsWith(QStringLiteral("------------　<　記録更新　>  ------------\r\n◆掲載名（ハンドルネーム） :   x\r\n")));
  EXPECT_TRUE(update.endsWith(QStringLiteral("使用します。\r\n------------　<　記録更新　>  ------------")));

  // The preview uses a shorter name label and repeats CRLF fields 3 to 8 of the mail text. It
  // masks the check number as XXXXXX.
  EXPECT_EQ(EntryPreview(data, QStringLiteral("山田ﾀﾛｳ")),
            QStringLiteral("◆掲載名（ハンドルネーム）: 山田ﾀﾛｳ\r\n\r\n") + expected.section(u"\r\n"_qs, 3, 8) +
                QStringLiteral("\r\n◆達成日 : 14.01.20 ◆チェックNO.XXXXXX\r\n"));
}

TEST(EntryData, ModesWithoutRunsAndTheCeiling) {
  // The second mode has no run at all. 256 s and 300.5 s are runs that earn nothing, so their time
  // text shows but their level stays '-'. The last log has an empty date.
  EntryLogs logs{Best(60, u"14.02.01", 7), TimeLog{}, Best(256, u"14.02.03", 0), Best(300.5f, u"", 3)};
  const EntryData data = ComputeEntryData(logs);
  // A mode without a run shows "- " with a trailing space, unlike its level "-".
  EXPECT_EQ(data.ModeTimeText, (std::array<QString, 4>{u"60.000"_qs, u"- "_qs, u"256.000"_qs, u"300.500"_qs}));
  EXPECT_EQ(data.ModeLevel, (std::array<QString, 4>{u"SC"_qs, u"-"_qs, u"-"_qs, u"-"_qs}));
  EXPECT_EQ(data.OverallLevel, u"-"_qs);
  EXPECT_EQ(data.Points, 392000);  // the basic mode twice; 256 s and slower add nothing
  // The latest of the dated logs wins; the fourth log's empty date is not taken.
  EXPECT_EQ(data.LatestDate, u"14.02.03"_qs);
  EXPECT_EQ(data.CheckNumber, (std::array<QString, 3>{u"62"_qs, u"38"_qs, u"88"_qs}));
  EXPECT_TRUE(data.HasRecord());

  // With no logs there is no record and the preview becomes the no-record message. The check
  // number still comes out 11, 11, 11, as in the all-zero case of ComputeCheckNumber.
  const EntryData none = ComputeEntryData(EntryLogs{});
  EXPECT_FALSE(none.HasRecord());
  EXPECT_EQ(none.LatestDate, QString());
  EXPECT_EQ(EntryPreview(none, u"x"_qs), u"記録がありません。"_qs);
  EXPECT_EQ(none.CheckNumber, (std::array<QString, 3>{u"11"_qs, u"11"_qs, u"11"_qs}));
}

// A damaged time log's best time that no run can take counts as no run everywhere: a NaN or a
// huge negative time overflowed the points.
TEST(EntryData, ATimeNoRunCanTakeIsNoTime) {
  // Reference result with the first mode empty: a bad first-mode time must add exactly what no run
  // adds.
  const EntryData sane = ComputeEntryData({TimeLog{}, Best(60, u"14.02.01", 7), TimeLog{}, TimeLog{}});
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(), -1e30f, -1.0f, 1e30f}) {
    SCOPED_TRACE(bad);
    const EntryData data = ComputeEntryData({Best(bad, u"14.02.01", 7), Best(60, u"14.02.01", 7), TimeLog{}, TimeLog{}});
    EXPECT_EQ(data.ModeTimeText[0], u"- "_qs);
    EXPECT_EQ(data.ModeLevel[0], u"-"_qs);
    EXPECT_EQ(data.OverallLevel, u"-"_qs);
    EXPECT_EQ(data.Points, sane.Points);
    // entryPoints on the raw times must agree, so the rejection holds for bare times as well as
    // for logs.
    EXPECT_EQ(entryPoints({bad, 60, 0, 0}), sane.Points);
  }
}

TEST(ComputeCheckNumber, PartsStayWithinTwoDigitsWhateverTheMarkers) {
  struct Case {
    EntryTimes times;
    int32_t points;
    std::array<int32_t, 4> markers;
    std::array<QString, 3> parts;
  };
  const Case cases[] = {
      {{150.25f, 180.5f, 52.345001f, 128.90125f}, 617754, {1, 0, 20140112, 1}, {u"57"_qs, u"32"_qs, u"37"_qs}},
      {{60, 0, 256, 300.5f}, 392000, {7, 0, 0, 3}, {u"62"_qs, u"38"_qs, u"88"_qs}},
      {{0, 0, 0, 0}, 0, {0, 0, 0, 0}, {u"11"_qs, u"11"_qs, u"11"_qs}},
      // Markers from a damaged file: their last digit only, and one wrap past 99.
      {{1, 0, 0, 0}, 510000, {-19, 9, 9, 9}, {u"38"_qs, u"24"_qs, u"46"_qs}},
  };
  // The first two cases are the inputs of the ComputeEntryData tests above, so they give check
  // number 573237 and parts 62, 38, 88 there.
  for (const Case& c : cases) EXPECT_EQ(ComputeCheckNumber(c.times, c.points, c.markers), c.parts);
  // CheckTable must be a permutation of 0..99: every entry is in range and none repeats, so each
  // of the 100 values appears once.
  std::array<bool, 100> seen{};
  for (int v = 0; v < 100; ++v) {
    const int entry = CheckTable(v);
    ASSERT_TRUE(entry >= 0 && entry < 100);
    EXPECT_FALSE(seen[size_t(entry)]) << v;
    seen[size_t(entry)] = true;
  }
}

TEST(CheckEntry, TheNameRule) {
  const EntryData data = ComputeEntryData(FourModes());
  struct Case {
    QString typed;
    EntryRefusal refusal;
  };
  const Case cases[] = {
      {u""_qs, EntryRefusal::NoName},
      {u"   "_qs, EntryRefusal::NoName},
      {u"  ﾀﾛｳ"_qs, EntryRefusal::None},            // sent with its leading spaces
      {u"ABCDEFGHIJKLMNO"_qs, EntryRefusal::None},  // 15 characters
      {u"ta\"ro"_qs, EntryRefusal::None},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckEntry(c.typed, data), c.refusal) << c.typed.toStdString();
  // A valid name is still refused when no mode has a record.
  EXPECT_EQ(CheckEntry(u"ﾀﾛｳ"_qs, ComputeEntryData(EntryLogs{})), EntryRefusal::NoRecord);
}

TEST(EntryHandleName, TakenFromTheBasicLogOnlyWhenEmptyAndKeptWholeInTheSettingsFile) {
  QTemporaryDir dir;
  SharedState state;
  state.ProgramFolder = dir.path();
  TimeLog basic;
  basic[TimeLog::kTopLap10].Name = u"ﾊﾅｺ"_qs;
  basic[TimeLog::kTopLap10].Misses = 1;
  // The state's name starts empty, so the name is taken from the kTopLap10 slot of the basic log,
  // and that slot's Misses becomes the entry kind.
  TakeStoredHandleName(state, basic);
  EXPECT_EQ(state.EntryHandleName(), u"ﾊﾅｺ"_qs);
  EXPECT_EQ(state.EntryKind(), 1);
  state.EntryKind() = 0;
  // The name is now set, so a second call leaves the entry kind as the state holds it.
  TakeStoredHandleName(state, basic);
  EXPECT_EQ(state.EntryKind(), 0);

  // A quote or a line break in the name must not shift the settings file's lines.
  state.EntryHandleName() = u"ta\"ro\r\nx"_qs;
  state.KanaFont() = u"ＭＳ ゴシック"_qs;
  state.MissLimit() = 12;
  ASSERT_TRUE(WriteSettingsFile(state).ok);
  SharedState read;
  // Decoding by a fixed line count would put the font and the miss limit into the wrong fields if
  // the name had spilled onto extra lines.
  DecodeSettings(*ReadWholeFile(dir.filePath(SettingsFileName())), kSettingsLineCount, read);
  EXPECT_EQ(read.KanaFont(), u"ＭＳ ゴシック"_qs);
  EXPECT_EQ(read.MissLimit(), 12);
  EXPECT_FALSE(read.EntryHandleName().contains(u'\n'));
  EXPECT_TRUE(read.EntryHandleName().startsWith(u"ta"_qs));
}

// A name with line breaks (from a damaged time log, a settings line with a lone CR, or pasted) is
// one line everywhere: in the mail text, the preview, the state and the settings file alike.
TEST(EntryHandleName, OneLineInTheMailTextAndTheSettingsAlike) {
  const QString broken = u"ﾊﾅ\r\nｺ\u2028x\ry"_qs;
  const QString oneLine = u"ﾊﾅ  ｺ x y"_qs;
  // Each break character (CR, LF or the Unicode line separator) becomes one space, so a CRLF gives
  // two spaces.
  EXPECT_EQ(OneLineName(broken), oneLine);

  const EntryData data = ComputeEntryData({Best(60, u"14.02.01", 7), TimeLog{}, TimeLog{}, TimeLog{}});
  const QStringList mail = EntryText(data, broken, 0, true).split(u"\r\n"_qs);
  // The flattened name keeps the mail at its 13 lines, address line included.
  ASSERT_EQ(mail.size(), 13);
  EXPECT_EQ(mail[1], u"◆掲載名（ハンドルネーム） :  "_qs + oneLine);
  EXPECT_EQ(EntryPreview(data, broken).split(u"\r\n"_qs)[0], u"◆掲載名（ハンドルネーム）: "_qs + oneLine);

  QTemporaryDir dir;
  SharedState state;
  state.ProgramFolder = dir.path();
  TimeLog basic;
  basic[TimeLog::kTopLap10].Name = broken;
  // The name is flattened before it is stored, and the settings file keeps the flattened form
  // unchanged.
  TakeStoredHandleName(state, basic);
  EXPECT_EQ(state.EntryHandleName(), oneLine);
  ASSERT_TRUE(WriteSettingsFile(state).ok);
  SharedState read;
  DecodeSettings(*ReadWholeFile(dir.filePath(SettingsFileName())), kSettingsLineCount, read);
  EXPECT_EQ(read.EntryHandleName(), oneLine);
}

TEST(ReadEntryLogs, MissingLogsAreCreatedEmpty) {
  QTemporaryDir dir;
  RecordFileRead read;
  const EntryLogs logs = ReadEntryLogs(dir.path(), read);
  EXPECT_TRUE(read.readable);
  EXPECT_TRUE(read.message.isEmpty());
  for (int m = 0; m < 4; ++m) {
    // Each of the four logs is written to disk as an empty log: place 0 is empty and the marker is
    // 0.
    EXPECT_TRUE(QFile::exists(TimeLogPath(dir.path(), m)));
    EXPECT_EQ(logs[size_t(m)][0].Time, TimeLog::kEmptyPlaceTime);
    EXPECT_EQ(logs[size_t(m)][TimeLog::kNewBestMarker].Misses, 0);
  }
}

}  // namespace
}  // namespace kt
