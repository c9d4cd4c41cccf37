/*
 * Maps characters of the run text onto the on-screen keyboard guide. Fixed tables, in row order,
 * give each key's caption and design colour. KeyOfChar stores a character's key and Shift in
 * SharedState, and Light turns those stored values into the bitset of lit keys. NextKeyLights
 * lights the next letter unless the guide shows missed characters only. MissedKeyLights adds the
 * missed letter in that mode, and Backspace when a miss waits for it. Because the key is kept in
 * SharedState, a character without a key leaves the previous one lit.
 */
#include "run/key_guide.h"

#include "core/shared_state.h"

namespace kt {

namespace {

constexpr uint32_t kLeftLittle = 0xBAF0F3, kLeftRing = 0xA7F1C1, kLeftMiddle = 0xCDE191, kLeftIndex = 0xD3BA89;
constexpr uint32_t kRightIndex = 0xF4AEDE, kRightMiddle = 0x80C0FF, kRightRing = 0xA7B6EF, kRightLittle = 0xCEADFC;
constexpr uint32_t kWhite = 0xFFFFFF, kFace = 0x8000000F;

// By row, as on the keyboard: 0..12 and BS, 13..24, 25..36, 37..47 with the two Shifts, the space bar.
constexpr std::array<uint32_t, kGuideKeyCount> kColors{
    kLeftLittle, kLeftRing, kLeftMiddle, kLeftIndex, kLeftIndex, kRightIndex, kRightIndex, kRightMiddle, kRightRing,
    kRightLittle, kRightLittle, kRightLittle, kRightLittle,
    kLeftLittle, kLeftRing, kLeftMiddle, kLeftIndex, kLeftIndex, kRightIndex, kRightIndex, kRightMiddle, kRightRing,
    kRightLittle, kRightLittle, kRightLittle,
    kLeftLittle, kLeftRing, kLeftMiddle, kLeftIndex, kLeftIndex, kRightIndex, kRightIndex, kRightMiddle, kRightRing,
    kRightLittle, kRightLittle, kRightLittle,
    kLeftLittle, kLeftRing, kLeftMiddle, kLeftIndex, kLeftIndex, kRightIndex, kRightIndex, kRightMiddle, kRightRing,
    kRightLittle, kRightLittle,
    kFace, kFace, kFace, kWhite};

// Indexes 47 to 50 have empty captions, and 51 is BS, which matches kGuideBackspace.
constexpr const char16_t* kCaptions[kGuideKeyCount] = {
    u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"0", u"-", u"^", u"\\",
    u"Q", u"W", u"E", u"R", u"T", u"Y", u"U", u"I", u"O", u"P", u"@", u"[",
    u"A", u"S", u"D", u"F", u"G", u"H", u"J", u"K", u"L", u";", u":", u"]",
    u"Z", u"X", u"C", u"V", u"B", u"N", u"M", u",", u".", u"/", u"",
    u"", u"", u"", u"BS"};

// The button of each letter on the keyboard, a..z.
constexpr int kLetterKey[26] = {25, 41, 39, 27, 15, 28, 29, 30, 20, 31, 32, 33, 43,
                                42, 21, 22, 13, 16, 26, 17, 19, 40, 14, 38, 18, 37};

// Lights the stored key. Its Shift is lit only when it is one of the two Shift indexes, so
// kGuideNoShift adds nothing.
void Light(GuideLights& lit, const SharedState& state) {
  lit.set(size_t(state.GuideKey));
  if (state.GuideShiftKey == kGuideLeftShift || state.GuideShiftKey == kGuideRightShift)
    lit.set(size_t(state.GuideShiftKey));
}

}  // namespace

// An out-of-range key gives an empty view instead of indexing the table.
QStringView KeyGuideCaption(int key) { return key >= 0 && key < kGuideKeyCount ? QStringView(kCaptions[key]) : QStringView(); }

// An out-of-range key gets the face colour.
uint32_t KeyGuideDesignColor(int key) { return key >= 0 && key < kGuideKeyCount ? kColors[size_t(key)] : kFace; }

void KeyOfChar(SharedState& state, QChar ch) {
  const char16_t c = ch.unicode();
  int key = -1;
  // Every mapped character without Shift resets the stored Shift to kGuideNoShift.
  int shift = kGuideNoShift;
  if (c >= u'a' && c <= u'z') {
    key = kLetterKey[c - u'a'];
  } else if (c >= u'1' && c <= u'9') {
    // Digits 1 to 9 are keys 0 to 8 of the top row, and 0 follows them as key 9.
    key = c - u'1';
  } else if (c == u'0') {
    key = 9;
  } else if (c == u'-') {
    key = 10;
  } else if (c == u',') {
    key = 44;
  } else if (c == u'.') {
    key = 45;
  } else if (c == u'_') {
    // Underscore maps to key 50, which has an empty caption.
    key = 50;
  } else if (c >= u'A' && c <= u'Z') {
    key = kLetterKey[c - u'A'];
    // The Shift of the other hand: letters typed with the left hand take the right Shift.
    shift = QStringView(u"HIJKLMNOPUY").contains(QChar(c)) ? kGuideLeftShift : kGuideRightShift;
  } else if (c == u'$') {
    // '$' is the key captioned 4 with the right Shift. The apostrophe is the key captioned 7 with
    // the left Shift.
    key = 3;
    shift = kGuideRightShift;
  } else if (c == u'\'') {
    key = 6;
    shift = kGuideLeftShift;
  }
  // An unmapped character returns before any write, so the stored key and Shift keep their
  // previous values.
  if (key < 0) return;
  state.GuideKey = uint8_t(key);
  state.GuideShiftKey = shift;
}

GuideLights NextKeyLights(SharedState& state, const RunText& text, int position) {
  GuideLights lit;
  // Missed-only mode and positions outside the run, including the completed position 400, return
  // nothing lit. KeyOfChar is not called in those cases.
  if (state.GuideMissOnly || position < 0 || position >= RunText::RunLength) return lit;
  KeyOfChar(state, QChar::fromLatin1(text.RunRomaji[size_t(position)]));
  Light(lit, state);
  return lit;
}

GuideLights MissedKeyLights(SharedState& state, const RunText& text, int position, GuideLights lit) {
  // The incoming lights are kept and added to. The missed letter is looked up only in missed-only
  // mode.
  if (state.GuideMissOnly && position >= 0 && position < RunText::RunLength) {
    KeyOfChar(state, QChar::fromLatin1(text.RunRomaji[size_t(position)]));
    Light(lit, state);
  }
  // Backspace is lit whenever the setting demands it, whatever the position.
  if (state.MissNeedsBackspace) lit.set(kGuideBackspace);
  return lit;
}

}  // namespace kt
