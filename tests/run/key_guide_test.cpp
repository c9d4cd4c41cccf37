/*
 * Tests the keyboard guide. KeyOfChar maps characters to GuideKey and GuideShiftKey on the shared
 * state. NextKeyLights and MissedKeyLights choose which keys light for a run position under the
 * GuideMissOnly and MissNeedsBackspace modes. The design colors and captions are also checked per
 * key.
 */
#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "run/key_guide.h"

namespace kt {
namespace {

TEST(KeyOfChar, MapsTheKeyboardAndKeepsThePreviousForOthers) {
  struct Case {
    char16_t ch;
    int key, shift;
  };
  const Case cases[] = {
      {u'q', 13, 99}, {u'p', 22, 99}, {u'a', 25, 99}, {u'l', 33, 99}, {u'z', 37, 99}, {u'm', 43, 99},
      {u'1', 0, 99},  {u'9', 8, 99},  {u'0', 9, 99},  {u'-', 10, 99}, {u',', 44, 99}, {u'.', 45, 99},
      {u'_', 50, 99}, {u'A', 25, 49}, {u'Z', 37, 49}, {u'T', 17, 49}, {u'H', 30, 48}, {u'Y', 18, 48},
      {u'U', 19, 48}, {u'$', 3, 49},  {u'\'', 6, 48},
  };
  SharedState state;
  // The same state is reused across cases, and each case overwrites both fields.
  for (const Case& c : cases) {
    KeyOfChar(state, QChar(c.ch));
    EXPECT_EQ(state.GuideKey, c.key) << char(c.ch);
    EXPECT_EQ(state.GuideShiftKey, c.shift) << char(c.ch);
  }
  // These characters change nothing, so the expected 6 and 48 are the values left by the
  // apostrophe, the last mapped case.
  for (char16_t other : {u'^', u'@', u';', u'/', u' ', u'\0', u'あ'}) {
    KeyOfChar(state, QChar(other));
    EXPECT_EQ(state.GuideKey, 6);
    EXPECT_EQ(state.GuideShiftKey, 48);
  }
}

TEST(KeyGuideLights, NextKeyMissedKeyAndTheGuideModes) {
  SharedState state;
  RunText text;
  text.RunRomaji[0] = 'k';
  text.RunRomaji[1] = '_';
  text.RunRomaji[2] = '-';
  // The bits match KeyOfChar's numbers for '_' (50) and '-' (10).
  EXPECT_EQ(NextKeyLights(state, text, 0), GuideLights().set(32));
  EXPECT_EQ(NextKeyLights(state, text, 1), GuideLights().set(50));
  EXPECT_EQ(NextKeyLights(state, text, 2), GuideLights().set(10));
  // Position 400 lies past the run's positions and lights no key.
  EXPECT_TRUE(NextKeyLights(state, text, 400).none());
  // Guiding every character, a miss adds nothing; with Backspace needed it lights BS.
  EXPECT_EQ(MissedKeyLights(state, text, 0, GuideLights().set(32)), GuideLights().set(32));
  // Bit 51 is the key whose caption is BS.
  state.MissNeedsBackspace = true;
  EXPECT_EQ(MissedKeyLights(state, text, 0, GuideLights().set(32)), GuideLights().set(32).set(51));
  // Guiding missed characters only: nothing until the miss, then its key.
  state.GuideMissOnly = true;
  state.MissNeedsBackspace = false;
  EXPECT_TRUE(NextKeyLights(state, text, 0).none());
  // With an empty lights set passed in, only the key of the character at the position lights.
  EXPECT_EQ(MissedKeyLights(state, text, 0, {}), GuideLights().set(32));
}

TEST(KeyGuideColors, FingersBackspaceAndTheSystemFace) {
  EXPECT_EQ(KeyGuideDesignColor(0), 0xBAF0F3u);
  EXPECT_EQ(KeyGuideDesignColor(4), 0xD3BA89u);
  EXPECT_EQ(KeyGuideDesignColor(47), 0xCEADFCu);
  EXPECT_EQ(KeyGuideDesignColor(51), 0xFFFFFFu);
  EXPECT_EQ(KeyGuideDesignColor(50), 0x8000000Fu);
  // Key 12's caption is a single backslash, and key 47 has no caption.
  EXPECT_EQ(KeyGuideCaption(12), QStringLiteral("\\"));
  EXPECT_EQ(KeyGuideCaption(51), QStringLiteral("BS"));
  EXPECT_TRUE(KeyGuideCaption(47).isEmpty());
}

}  // namespace
}  // namespace kt
