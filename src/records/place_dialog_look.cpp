/*
 * Works out everything the place dialog and the compact result box show for a finished run.
 * PlaceDialogLookFor turns the run's place, tie and any reason for no place into labels,
 * visibility flags, shifts and an animation. Fixed tables then give the dialog's scale, the
 * palette colours and the compact box's sizes, all indexed by the shown display size.
 * CheckEntryName and NameRefusal judge a typed name and word its refusal. TrailTick advances a
 * TrailState that the caller keeps between ticks, so each call moves both dot trails one step from
 * where the last call left them.
 */
#include "records/place_dialog_look.h"

#include <array>

#include "core/shared_state.h"
#include "platform/cp932.h"

namespace kt {
namespace {

constexpr int kNotPlaced = 100;
constexpr int kNamedPlaces = 15;
constexpr int kNameBytes = 12;

// A tied run shares the place of the first equal time: juniIndex 5 with tieCount 2 shows 4, while
// juniIndex 5 without a tie shows 6.
int ShownPlace(int juniIndex, int tieCount, bool tieFlag) {
  return tieFlag ? juniIndex - tieCount + 1 : juniIndex + 1;
}

}  // namespace

PlaceDialogLook PlaceDialogLookFor(int juniIndex, int tieCount, bool tieFlag, int displaySize,
                                   const QString& noPlaceReason) {
  PlaceDialogLook look;
  // A reason for no place overrides any place: the number is hidden and the reason replaces the
  // greeting, with no stars and no distances.
  if (!noPlaceReason.isEmpty()) {
    look.label1Visible = false;
    look.label2 = QStringLiteral("順位はつきません");
    look.label3 = noPlaceReason;
    look.starsVisible = false;
    look.distances = false;
    return look;
  }
  look.label2 = QStringLiteral("位にランクイン！");
  look.label3 = QStringLiteral("おめでとうございます");
  const QString place = QString::number(ShownPlace(juniIndex, tieCount, tieFlag));
  // From index 100 there is no place to show, so the label holds the fixed limit instead of the
  // computed place.
  if (juniIndex >= kNotPlaced) {
    look.label1 = QStringLiteral("100");
    look.label2 = QStringLiteral("位以内に入らず");
    look.label3 = QStringLiteral("残念でした。");
    look.starsVisible = false;
    look.label3Shift = -180;
    look.label1Shift = look.label2Shift = 60;
  } else if (juniIndex >= kNamedPlaces) {
    look.label1 = place;
    look.label2 = tieFlag ? QStringLiteral("位タイでした。") : QStringLiteral("位でした。");
    look.label3 = QStringLiteral("がんばってください");
    look.star0Shift = 90;
    look.star1Shift = -90;
    look.label3Shift = 90;
    look.label1Shift = look.label2Shift = tieFlag ? 120 : 360;
  } else if (juniIndex >= 1) {
    look.label1 = place;
    if (tieFlag) {
      look.label2 = QStringLiteral("位タイ！！");
      look.label1Shift = look.label2Shift = 360;
    }
    look.nameEntry = true;
    look.animation = PlaceDialogLook::Animation::StarBlink;
  } else {
    look.label1Visible = false;
    look.label1 = place;
    look.label2 = QStringLiteral("新記録樹立！");
    look.label2Bold = true;
    look.label2Recolored = true;
    look.nameEntry = true;
    look.animation = PlaceDialogLook::Animation::NewRecord;
    // Display size 1 gives -165, 3 gives -120, and any other size -90.
    look.label2Shift = displaySize == 1 ? -165 : displaySize == 3 ? -120 : -90;
  }
  return look;
}

double PlaceDialogFactor(int displaySize) {
  static constexpr std::array<double, 5> kFactors{1.355, 1.285, 1.138, 1, 0.925};
  // ShownDisplaySize must return 1..5 to index the table's 0..4; a shown size of 3 gives 1.138.
  return kFactors[size_t(ShownDisplaySize(displaySize) - 1)];
}

NameCheck CheckEntryName(const QString& name) {
  const QByteArray bytes = ToCp932(name);
  // The conversion writes "?" for what it cannot carry; any "?" beyond the typed ones is such a loss.
  if (bytes.count('?') != name.count(u'?')) return NameCheck::NotInCodePage;
  // The limit counts bytes, so a double-byte character of code page 932 uses two of the 12.
  if (bytes.size() > kNameBytes) return NameCheck::TooLong;
  return NameCheck::Fits;
}

// Fits, and any value outside the enum, fall through to an empty string.
QString NameRefusal(NameCheck check) {
  switch (check) {
    case NameCheck::TooLong:
      return QStringLiteral("半角12文字以内で入力してください。");
    case NameCheck::NotInCodePage:
      return QStringLiteral("記録できない文字が含まれています。");
    case NameCheck::Fits:
      break;
  }
  return {};
}

uint32_t PaletteColor(int index) {
  static constexpr std::array<uint32_t, 16> kPalette{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                     0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                     0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  // An index outside 0..15 gives 0.
  return index >= 0 && index < 16 ? kPalette[size_t(index)] : 0;
}

// 15 goes to 1, and every other index goes to 15.
int NextStarColorIndex(int index) { return index == 15 ? 1 : 15; }

// Each call adds 30 to step. When step reaches the size's limit it returns to 0, restart grows by
// 60 and the colour moves along 9, 12, 15, 11, 14, 10, 13 and back to 9. Any colour outside that
// cycle, including the initial 0, goes to 11.
TrailDots TrailTick(TrailState& trail, int displaySize, double factor) {
  struct Offsets {
    int dxL, dxR, dy, limit;
  };
  static constexpr std::array<Offsets, 5> kOffsets{
      {{-30, 30, 45, 270}, {30, -15, -15, 210}, {15, 0, 15, 210}, {0, 0, 0, 210}, {0, 15, 0, 150}}};
  const Offsets o = kOffsets[size_t(ShownDisplaySize(displaySize) - 1)];

  trail.step += 30;
  if (trail.step == o.limit) {
    trail.step = 0;
    trail.restart += 60;
    switch (trail.colorIndex) {
      case 9: trail.colorIndex = 12; break;
      case 10: trail.colorIndex = 13; break;
      case 11: trail.colorIndex = 14; break;
      case 12: trail.colorIndex = 15; break;
      case 13: trail.colorIndex = 9; break;
      case 14: trail.colorIndex = 10; break;
      default: trail.colorIndex = 11; break;
    }
  }
  // Restart only steps in 60s, so it wraps only because each limit plus 30 is a multiple of 60:
  // with limit 210 it runs 60, 120, 180, then 240 resets to 0.
  if (trail.restart == o.limit + 30) trail.restart = 0;

  // With factor 1, offsets {0,0,0,210}, step 30 and restart 0, y is 900, left x is 735 and right x
  // is 2400.
  const int y = int(930 * factor) - trail.step + o.dy;
  TrailDots dots;
  dots.left = QPoint(int(765 * factor) - trail.step - trail.restart + o.dxL, y);
  dots.right = QPoint(int(2370 * factor) + trail.step + trail.restart + o.dxR, y);
  dots.colorIndex = trail.colorIndex;
  return dots;
}

QString CompactBoxCaption(int modeIndex) {
  static const std::array<QString, 4> kCaptions{QStringLiteral("基本常用語　成績"), QStringLiteral("カタカナ語　成績"),
                                                QStringLiteral("漢　字　成績"), QStringLiteral("慣用句・ことわざ　成績")};
  // A mode index outside 0..3 gives an empty caption.
  return modeIndex >= 0 && modeIndex < 4 ? kCaptions[size_t(modeIndex)] : QString();
}

QString CompactPlaceText(int juniIndex, int tieCount, bool tieFlag, bool noPlace) {
  if (noPlace) return QStringLiteral("順位なし");
  if (juniIndex == 0) return QStringLiteral("新記録！");
  if (juniIndex >= kNotPlaced) return QStringLiteral("100 位外");
  // The place is padded on the left to 5 columns, as in "   23 位"; a longer number is not cut.
  return QString::number(ShownPlace(juniIndex, tieCount, tieFlag)).rightJustified(5, u' ') + QStringLiteral(" 位");
}

QString CompactMissText(const QString& missCaption) {
  // The caption is padded to 2 columns and never cut.
  return QStringLiteral("Ms:") + missCaption.rightJustified(2, u' ');
}

CompactBoxSizes CompactBoxSizesFor(int displaySize) {
  // One row per shown display size, each in CompactBoxSizes field order.
  static constexpr std::array<CompactBoxSizes, 5> kSizes{{{14, 315, 420, 12, 1095, 450, 300},
                                                          {12, 270, 360, 11, 1035, 420, 390},
                                                          {11, 255, 330, 10, 930, 375, 270},
                                                          {10, 225, 300, 9, 810, 330, 240},
                                                          {9, 210, 270, 8, 750, 300, 300}}};
  return kSizes[size_t(ShownDisplaySize(displaySize) - 1)];
}

}  // namespace kt
