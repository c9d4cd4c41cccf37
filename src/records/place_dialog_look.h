#pragma once
#include <QPoint>
#include <QString>
#include <cstdint>

namespace kt {

// What the place dialog shows for one result, before its timers run. Shifts are twips to add to a
// control's Left, still to be multiplied by the dialog's factor.
struct PlaceDialogLook {
  enum class Animation { None, StarBlink, NewRecord };

  bool label1Visible = true;
  QString label1;  // the place number
  QString label2;  // the place message
  bool label2Bold = false;
  bool label2Recolored = false;  // new record: navy and bold
  QString label3;                // the greeting
  bool nameEntry = false;        // the name box is enabled and its hint shown (else the distances)
  bool distances = true;         // without a place there is nothing to measure, and its reason takes the room
  bool starsVisible = true;
  Animation animation = Animation::None;
  int label1Shift = 0;
  int label2Shift = 0;
  int label3Shift = 0;
  int star0Shift = 0;
  int star1Shift = 0;
};

// noPlaceReason: why the run has no place at all (SharedState::NoPlaceReason), shown instead of one.
PlaceDialogLook PlaceDialogLookFor(int juniIndex, int tieCount, bool tieFlag, int displaySize,
                                   const QString& noPlaceReason = {});

// The dialog's scale by display size (1.355 .. 0.925); 1 for a size outside 1..5.
double PlaceDialogFactor(int displaySize);

// The name stored for a place 1..15 goes into the time log as code page 932 text of at most 12
// bytes; anything else is refused with a message in place of the hint.
enum class NameCheck { Fits, TooLong, NotInCodePage };
NameCheck CheckEntryName(const QString& name);
QString NameRefusal(NameCheck check);
inline constexpr uint32_t kNameRefusalColor = 0x0000C0;

// The 16-colour palette as colour numbers (&HBBGGRR).
uint32_t PaletteColor(int index);

// The stars blink between white (15) and navy (1), starting white.
int NextStarColorIndex(int index);

// The new-record dot trails: every 50 ms two more points fan out from both ends of the message.
struct TrailState {
  int step = 0;
  int restart = 0;
  int colorIndex = 0;
};
struct TrailDots {
  QPoint left;   // twips on the dialog's surface
  QPoint right;
  int colorIndex = 0;
};
TrailDots TrailTick(TrailState& trail, int displaySize, double factor);

// The compact result box: caption by mode, the place text and the miss count.
QString CompactBoxCaption(int modeIndex);
QString CompactPlaceText(int juniIndex, int tieCount, bool tieFlag, bool noPlace = false);
QString CompactMissText(const QString& missCaption);

// Fonts and sizes of the compact box by display size.
struct CompactBoxSizes {
  int labelFont;
  int lbl3Height, lbl3Width;
  int buttonFont;
  int buttonWidth, buttonHeight;
  int gap;
};
CompactBoxSizes CompactBoxSizesFor(int displaySize);

}  // namespace kt
