// Seeded robustness loops over the settings file: random and mutated bytes must read without a
// crash into values within their ranges, and whatever was read must write and read back the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "core/settings_file.h"
#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/file_store.h"

namespace kt {
namespace {

using Random = std::mt19937_64;

// Both ends are included, so Draw(random, 0, 4) picks one of five edits.
int Draw(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

QByteArray RandomBytes(Random& random, int maxLength) {
  // The length can be 0, so empty input is read too.
  QByteArray bytes(Draw(random, 0, maxLength), '\0');
  for (char& b : bytes) b = char(Draw(random, 0, 255));
  return bytes;
}

// Pieces that damage a settings file in the ways that matter: quotes, line ends, item forms,
// cut double-byte characters.
QByteArray RandomPiece(Random& random) {
  // The NUL piece is built with an explicit length, since a char pointer alone stops at its first
  // zero byte and would give an empty array.
  static const QByteArray pieces[] = {
      "\"", "\r\n", "\n", "\r", "#TRUE#", "#FALSE#", "-1", "300", "1E+30", "nan", "-inf", ".5", "\x82",
      "\x81\x60", "99999999999", ",", "#", " ", QByteArray("\0", 1),
  };
  return pieces[Draw(random, 0, int(std::size(pieces)) - 1)];
}

QByteArray Mutate(QByteArray bytes, Random& random) {
  const int edits = Draw(random, 1, 8);
  for (int e = 0; e < edits; ++e) {
    // An empty array still takes edits: only the inserts at 0 change it, and case 0 skips it.
    const int at = bytes.isEmpty() ? 0 : Draw(random, 0, int(bytes.size()) - 1);
    switch (Draw(random, 0, 4)) {
      case 0: if (!bytes.isEmpty()) bytes[at] = char(Draw(random, 0, 255)); break;
      case 1: bytes.insert(at, RandomPiece(random)); break;
      case 2: bytes.remove(at, Draw(random, 1, 40)); break;
      // Truncating at 0 empties the file, so the later edits of that round start from nothing.
      case 3: bytes.truncate(at); break;
      // Copies up to 60 bytes from anywhere, even from the end, where mid gives an empty piece, so
      // lines and items get repeated.
      case 4: bytes.insert(at, bytes.mid(Draw(random, 0, int(bytes.size())), Draw(random, 1, 60))); break;
    }
  }
  return bytes;
}

void ExpectWithinRanges(const SharedState& s, const std::string& what) {
  EXPECT_LE(s.ModeIndex, 3) << what;
  EXPECT_LE(s.SpellJi, 1) << what;
  EXPECT_LE(s.SpellFu, 1) << what;
  EXPECT_LE(s.SpellSha, 1) << what;
  EXPECT_LE(s.SpellWho, 2) << what;
  EXPECT_LE(s.SpellNn, 1) << what;
  EXPECT_LE(s.SpellKa, 1) << what;
  EXPECT_LE(s.SpellJa, 2) << what;
  EXPECT_LE(s.SpellCha, 2) << what;
  EXPECT_LE(s.CountdownChoice, 3) << what;
  // The accessors are called on a copy so that s can stay const.
  SharedState copy = s;
  EXPECT_TRUE(copy.MissLimit() >= 0 && copy.MissLimit() <= 99) << what;
  EXPECT_TRUE(copy.DisplaySize() >= 0 && copy.DisplaySize() <= 5) << what;
  EXPECT_TRUE(copy.CompactMode() >= 0 && copy.CompactMode() <= 1) << what;
  for (float v : {s.WeakThreshold, s.IndicatorStepAhead, s.IndicatorStepBehind}) EXPECT_TRUE(std::isfinite(v)) << what;
  // Zero is allowed besides the range; IndicatorStepBehind is only required to be finite.
  EXPECT_TRUE(s.WeakThreshold == 0 || (s.WeakThreshold >= 0.01f && s.WeakThreshold <= 0.5f)) << what;
  EXPECT_TRUE(s.IndicatorStepAhead == 0 || (s.IndicatorStepAhead >= 0.1f && s.IndicatorStepAhead <= 2.0f)) << what;
}

// What was read writes 436 lines, and reading those back changes nothing.
void ExpectStableFile(const SharedState& s, const std::string& what) {
  const QByteArray written = EncodeSettings(s);
  EXPECT_EQ(written.count("\r\n"), kSettingsLineCount) << what;
  EXPECT_TRUE(written.endsWith("\r\n")) << what;
  SharedState again;
  DecodeSettings(written, kSettingsLineCount, again);
  // A second write equal to the first shows that one read and one write reach a fixed point.
  EXPECT_EQ(EncodeSettings(again), written) << what;
}

TEST(SettingsFileFuzz, RandomBytesReadWithinRangesAndWriteStably) {
  // A fixed seed keeps each round the same from run to run; odd rounds give up to 200 bytes, even
  // ones up to 12000.
  Random random(20261214);
  for (int round = 0; round < 400; ++round) {
    const QByteArray bytes = RandomBytes(random, round % 2 ? 200 : 12000);
    SharedState state;
    DecodeSettings(bytes, kSettingsLineCount, state);
    const std::string what = "random round " + std::to_string(round);
    ExpectWithinRanges(state, what);
    ExpectStableFile(state, what);
  }
}

TEST(SettingsFileFuzz, MutatedFilesReadWithinRangesAndWriteStably) {
  const QByteArray fixture = *ReadWholeFile(QStringLiteral(KT_TEST_DATA_DIR "/settings/ComQZ.kzb"));
  Random random(436);
  for (int round = 0; round < 600; ++round) {
    const QByteArray bytes = Mutate(fixture, random);
    // Each mutated file is read both with the legacy item count and with the current one, and both
    // reads must write the current line count.
    for (int items : {kLegacySettingsLineCount, kSettingsLineCount}) {
      SharedState state;
      DecodeSettings(bytes, items, state);
      const std::string what = "mutation round " + std::to_string(round);
      ExpectWithinRanges(state, what);
      ExpectStableFile(state, what);
    }
  }
}

// Values that any window may leave in memory: strings typed by the user and every float.
TEST(SettingsFileFuzz, RandomStatesKeepTheirLinesAndValues) {
  Random random(99);
  const char16_t alphabet[] = u"a\"\r\n\t,#漢ｶ〜②－😀\u00e9 ";
  for (int round = 0; round < 300; ++round) {
    SharedState state;
    for (int i = 0; i < SharedState::kCellCount; ++i) {
      QString text;
      // std::size counts the array's closing zero, hence the minus 2; each pick is one UTF-16
      // unit, so a text may hold only half of the emoji's surrogate pair.
      for (int n = Draw(random, 0, 6); n > 0; --n) text += QChar(alphabet[Draw(random, 0, int(std::size(alphabet)) - 2)]);
      state.SettingStr[size_t(i)] = text;
      state.SettingNum[size_t(i)] = int32_t(random());
    }
    // SettingReserved1 takes cell 7's random text, so it is checked with the same characters.
    state.SettingReserved1 = state.SettingStr[7];
    uint32_t bits = uint32_t(random());
    // Any 32-bit pattern becomes the float, denormals included; infinities and NaNs are replaced
    // by 0.
    std::memcpy(&state.WeakThreshold, &bits, 4);
    if (!std::isfinite(state.WeakThreshold)) state.WeakThreshold = 0;
    state.MainTop = int32_t(random());

    const QByteArray written = EncodeSettings(state);
    ASSERT_EQ(written.count("\r\n"), kSettingsLineCount) << round;
    SharedState read;
    DecodeSettings(written, kSettingsLineCount, read);
    EXPECT_EQ(read.MainTop, state.MainTop);
    EXPECT_EQ(read.SettingNum[150], state.SettingNum[150]);
    // SafeSettingString gives what a string becomes once written, so the text read back is
    // compared with it rather than with what was set.
    EXPECT_EQ(read.SettingStr[150].size(), SafeSettingString(state.SettingStr[150]).size()) << round;
    EXPECT_EQ(read.SettingStr[150], SafeSettingString(state.SettingStr[150])) << round;
    EXPECT_EQ(read.SettingReserved1, SafeSettingString(state.SettingReserved1)) << round;
    ExpectStableFile(read, "state round " + std::to_string(round));
  }
}

// Every float that a Single item can hold reads back bit for bit from its written form.
TEST(SettingsFileFuzz, SinglesRoundTripExactly) {
  Random random(13);
  // EXPECT_EQ compares the floats exactly, so every finite pattern must survive its text form;
  // only the sign of zero escapes the check, as -0 equals 0.
  for (int round = 0; round < 20000; ++round) {
    uint32_t bits = uint32_t(random());
    float value;
    std::memcpy(&value, &bits, 4);
    if (!std::isfinite(value)) continue;
    const QString text = WriteSingleItem(value);
    bool ok = false;
    const float back = float(text.toDouble(&ok));
    ASSERT_TRUE(ok) << text.toStdString();
    EXPECT_EQ(back, value) << text.toStdString();
  }
}

}  // namespace
}  // namespace kt
