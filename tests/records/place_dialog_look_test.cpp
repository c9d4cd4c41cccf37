/*
 * Checks the pure logic behind the place dialog and its compact counterpart. Each test calls a
 * helper and compares its result by value: how a place becomes labels, shifts and an animation,
 * whether a typed name fits 12 bytes of code page 932, how star and trail animations step, the
 * compact texts, and the dialog layout scaled per size. Most tests are table-driven, with the
 * failing case named in the message.
 */
#include "records/place_dialog_look.h"

#include <gtest/gtest.h>

#include "layouts/place_dialog_layout.h"

namespace kt {
namespace {

using Animation = PlaceDialogLook::Animation;

// The shown place is juni + 1 without a tie (40 shows "41") and juni - tieCount + 1 with one (16
// with 2 shows "15"). Juni 100 is outside the list, and juni 0 is a new record whose label2 shift
// depends on size (-165, -120, -90 at sizes 1, 3, 5).
TEST(PlaceDialogLook, TheFourKindsOfResult) {
  struct Case {
    int juni, tieCount;
    bool tie;
    int size;
    const char* label1;
    const char* label2;
    const char* label3;
    bool entry, stars;
    Animation animation;
    int shift1, shift2, shift3, star0, star1;
  };
  const Case cases[] = {
      {100, 0, false, 4, "100", "位以内に入らず", "残念でした。", false, false, Animation::None, 60, 60, -180, 0, 0},
      {40, 0, false, 4, "41", "位でした。", "がんばってください", false, true, Animation::None, 360, 360, 90, 90, -90},
      {15, 1, true, 4, "15", "位タイでした。", "がんばってください", false, true, Animation::None, 120, 120, 90, 90, -90},
      {16, 2, true, 4, "15", "位タイでした。", "がんばってください", false, true, Animation::None, 120, 120, 90, 90, -90},
      {2, 0, false, 4, "3", "位にランクイン！", "おめでとうございます", true, true, Animation::StarBlink, 0, 0, 0, 0, 0},
      {1, 1, true, 4, "1", "位タイ！！", "おめでとうございます", true, true, Animation::StarBlink, 360, 360, 0, 0, 0},
      {0, 0, false, 1, "1", "新記録樹立！", "おめでとうございます", true, true, Animation::NewRecord, 0, -165, 0, 0, 0},
      {0, 0, false, 3, "1", "新記録樹立！", "おめでとうございます", true, true, Animation::NewRecord, 0, -120, 0, 0, 0},
      {0, 0, false, 5, "1", "新記録樹立！", "おめでとうございます", true, true, Animation::NewRecord, 0, -90, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const PlaceDialogLook l = PlaceDialogLookFor(c.juni, c.tieCount, c.tie, c.size);
    // Names the juni and size of a failing case, since one loop checks every case.
    const std::string at = "JuniIndex " + std::to_string(c.juni) + " size " + std::to_string(c.size);
    // At a new record label1 is hidden, so only its visibility is asserted there, not its text.
    if (c.juni != 0) {
      EXPECT_EQ(l.label1, QString::fromUtf8(c.label1)) << at;
    }
    EXPECT_EQ(l.label1Visible, c.juni != 0) << at;
    EXPECT_EQ(l.label2, QString::fromUtf8(c.label2)) << at;
    EXPECT_EQ(l.label3, QString::fromUtf8(c.label3)) << at;
    EXPECT_EQ(l.nameEntry, c.entry) << at;
    EXPECT_EQ(l.starsVisible, c.stars) << at;
    EXPECT_EQ(l.animation, c.animation) << at;
    EXPECT_EQ(l.label1Shift, c.shift1) << at;
    EXPECT_EQ(l.label2Shift, c.shift2) << at;
    EXPECT_EQ(l.label3Shift, c.shift3) << at;
    EXPECT_EQ(l.star0Shift, c.star0) << at;
    EXPECT_EQ(l.star1Shift, c.star1) << at;
    // Only a new record, juni 0, sets label2 in bold.
    EXPECT_EQ(l.label2Bold, c.juni == 0) << at;
  }
}

// Half-width characters count one byte and full-width two, so 12 half-width or 6 full-width
// characters fit and one more is too long. A character without a code page 932 mapping is refused
// whatever the length.
TEST(PlaceDialogName, TwelveBytesOfCodePage932AndNothingItCannotCarry) {
  struct Case {
    const char* name;
    NameCheck check;
  };
  const Case cases[] = {
      {"", NameCheck::Fits},
      {"abcdefghijkl", NameCheck::Fits},         // 12 half-width
      {"abcdefghijklm", NameCheck::TooLong},     // 13
      {"六文字の名前", NameCheck::Fits},           // 6 full-width = 12 bytes
      {"七文字の長い名", NameCheck::TooLong},      // 14 bytes
      {"ﾀﾛｳ?", NameCheck::Fits},                 // a typed question mark is a character like any
      {"名前😀", NameCheck::NotInCodePage},      // outside code page 932
      {"Ünïcode", NameCheck::NotInCodePage},
      {"〜－②", NameCheck::Fits},                // code page 932's own mappings
  };
  for (const Case& c : cases) EXPECT_EQ(CheckEntryName(QString::fromUtf8(c.name)), c.check) << c.name;
  EXPECT_EQ(NameRefusal(NameCheck::TooLong), QStringLiteral("半角12文字以内で入力してください。"));
  EXPECT_FALSE(NameRefusal(NameCheck::NotInCodePage).isEmpty());
  // A name that fits has no refusal text; each refused check has a non-empty one.
  EXPECT_TRUE(NameRefusal(NameCheck::Fits).isEmpty());
}

// The index advances by one call per blink, and the palette colour alternates from the third step
// onward, returning to white.
TEST(PlaceDialogAnimation, StarsBlinkWhiteThenNavy) {
  int index = 0;
  index = NextStarColorIndex(index);
  EXPECT_EQ(PaletteColor(index), 0xFFFFFFu);
  index = NextStarColorIndex(index);
  EXPECT_EQ(PaletteColor(index), 0x800000u);
  index = NextStarColorIndex(index);
  EXPECT_EQ(PaletteColor(index), 0xFFFFFFu);
}

TEST(PlaceDialogAnimation, TrailsFanOutAndCycleTheirColours) {
  // Size 4: seven points a trail, then a new colour and a restart 60 further out.
  TrailState trail;
  // At size 4 the trails start 30 out from their anchors (765 and 2370 across, 930 down), left and
  // right moving apart.
  TrailDots first = TrailTick(trail, 4, 1.0);
  EXPECT_EQ(first.left, QPoint(765 - 30, 930 - 30));
  EXPECT_EQ(first.right, QPoint(2370 + 30, 930 - 30));
  EXPECT_EQ(first.colorIndex, 0);  // the first trail is black
  // Seven ticks in all end a trail: step wraps to 0, the restart moves 60 further out and the
  // colour advances.
  for (int i = 0; i < 6; ++i) TrailTick(trail, 4, 1.0);
  EXPECT_EQ(trail.step, 0);
  EXPECT_EQ(trail.restart, 60);
  EXPECT_EQ(trail.colorIndex, 11);
  const TrailDots next = TrailTick(trail, 4, 1.0);
  // The new trail starts at 765 - 30 - 60 = 675, the old start shifted by the restart offset.
  EXPECT_EQ(next.left, QPoint(765 - 30 - 60, 900));
  // The colours then run 11, 14, 10, 13, 9, 12, 15, 11 ...
  std::vector<int> colours;
  for (int trailNo = 0; trailNo < 8; ++trailNo) {
    // Seven ticks complete one trail, so the colour is read once per trail and the seven-colour
    // cycle repeats after 11.
    for (int i = 0; i < 7; ++i) TrailTick(trail, 4, 1.0);
    colours.push_back(trail.colorIndex);
  }
  EXPECT_EQ(colours, (std::vector<int>{14, 10, 13, 9, 12, 15, 11, 14}));

  // Size 5: a restart every five ticks, the offset cycling 0, 60, 120.
  TrailState small;
  std::vector<int> restarts;
  // At size 5 a trail lasts five ticks, so 20 ticks give four restarts, the offset stepping 60,
  // 120, 0, 60.
  for (int i = 0; i < 20; ++i) {
    TrailTick(small, 5, 0.925);
    if (small.step == 0) restarts.push_back(small.restart);
  }
  EXPECT_EQ(restarts, (std::vector<int>{60, 120, 0, 60}));
}

TEST(CompactResultBox, Texts) {
  EXPECT_EQ(CompactBoxCaption(2), QStringLiteral("漢　字　成績"));
  EXPECT_EQ(CompactPlaceText(0, 0, false), QStringLiteral("新記録！"));
  EXPECT_EQ(CompactPlaceText(4, 0, false), QStringLiteral("    5 位"));
  // A tie shows its shared place, 6 - 3 + 1 = 4, with no tie mark.
  EXPECT_EQ(CompactPlaceText(6, 3, true), QStringLiteral("    4 位"));  // the shared place, no mark
  EXPECT_EQ(CompactPlaceText(100, 0, false), QStringLiteral("100 位外"));
  EXPECT_EQ(CompactMissText(QStringLiteral("3")), QStringLiteral("Ms: 3"));
  // The miss count is right-aligned in two characters after "Ms:".
  EXPECT_EQ(CompactMissText(QStringLiteral("12")), QStringLiteral("Ms:12"));
}

TEST(PlaceDialogLayout, ScaledToFifteenTwipsAtEverySize) {
  // The last rectangle and font the layout gives a control at a size.
  struct Placed {
    // A property the layout never assigns stays at kKeep, and a font never set stays 0.
    std::array<int, 4> rect{kKeep, kKeep, kKeep, kKeep};
    double font = 0;
  };
  const auto find = [](int size, std::string_view name) {
    Placed p;
    for (const Assignment& a : LayoutForSize(PlaceDialogLayout(), size, {})) {
      // Only the single control of that name counts, not elements of a control array.
      if (a.control.name != name || a.control.index != -1) continue;
      if (a.prop == Prop::FontSize) p.font = a.value;
      else if (int(a.prop) <= int(Prop::Height)) p.rect[size_t(a.prop)] = int(a.value);
    }
    return p;
  };
  EXPECT_EQ(find(1, "Text1").rect, (std::array<int, 4>{495, 1710, 3270, 405}));
  EXPECT_EQ(find(1, "Command1").rect, (std::array<int, 4>{6195, 1665, 1485, 510}));
  EXPECT_EQ(find(1, "Frame1").rect, (std::array<int, 4>{4275, 270, 3480, 1140}));
  EXPECT_EQ(find(1, "Label1").font, 20);
  EXPECT_EQ(find(1, "Command1").font, 12);
  EXPECT_EQ(find(5, "Text1").rect, (std::array<int, 4>{330, 1170, 2250, 285}));
  EXPECT_EQ(find(5, "Command1").rect, (std::array<int, 4>{4230, 1140, 1020, 345}));
  EXPECT_EQ(find(5, "Frame1").rect, (std::array<int, 4>{2925, 180, 2385, 780}));
  EXPECT_EQ(find(5, "Label1").font, 12);
  // Size 4 is the designed geometry with the designed fonts.
  EXPECT_EQ(find(4, "Text1").rect, (std::array<int, 4>{360, 1260, 2415, 300}));
  // Size 4 keeps the designed fonts, so no font assignment is made and the value stays 0.
  EXPECT_EQ(find(4, "Text1").font, 0);
  EXPECT_DOUBLE_EQ(LayoutFactor(PlaceDialogLayout(), 1), 1.355);
  EXPECT_DOUBLE_EQ(LayoutFactor(PlaceDialogLayout(), 5), 0.925);
  // Every control ends inside the client area, Label4 the rightmost: 330, 315, 273, 255, 210 short.
  const int margins[] = {330, 315, 273, 255, 210};
  // The expected rectangles are all multiples of 15.
  for (int size = 1; size <= 5; ++size) {
    const Placed label4 = find(size, "Label4");
    // The client width scales with the factor, so at size 1 it is 6000 × 1.355 = 8130, and Label4
    // must end about 330 short of that.
    const double client = 6000 * LayoutFactor(PlaceDialogLayout(), size);
    EXPECT_NEAR(client - (label4.rect[0] + label4.rect[2]), margins[size - 1], 1) << size;
  }
}

}  // namespace
}  // namespace kt
