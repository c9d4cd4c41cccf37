#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace kt {

// Geometry in twips, relative to the client area of the window or of the panel holding the control.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// One control placed by a layout; fontPoints 0 leaves the control's font size alone.
struct PlacedControl {
  const char* name;
  TwipsRect rect;
  int fontPoints = 0;
};

// A control array laid out in rows and columns: Left = pitchX * (i mod columns) + originX,
// Top = pitchY * (i div columns) + originY.
struct GridGeometry {
  int pitchX = 0;
  int originX = 0;
  int pitchY = 0;
  int originY = 0;
  int width = 0;
  int height = 0;
  int columns = 1;
  int fontPoints = 0;

  TwipsRect CellRect(int i) const {
    return {pitchX * (i % columns) + originX, pitchY * (i / columns) + originY, width, height};
  }
};

// A horizontal line from (x1, y) to (x2, y).
struct TwipsLine {
  int x1 = 0;
  int y = 0;
  int x2 = 0;
};

// The main window's geometry for one display size. The client area excludes the frame; callers add
// FrameWidth and FrameHeight where a window's outer size is meant.
struct MainWindowLayout {
  int clientWidth = 0;   // the window's Width less FrameWidth
  int clientHeight = 0;  // the window's Height less FrameHeight

  GridGeometry moji;         // lblMoji(0..399), 8 rows of 50
  GridGeometry kana;         // lblKana(0..263), 6 rows of 44
  TwipsRect kanaSpare;       // lblKana(264..280), all at one spot below the visible grid
  GridGeometry rowBars;      // Label1(0..5), one column
  GridGeometry indicator;    // Indicator(0..19), one row
  GridGeometry lapTime;      // LapTime(0..7), one column
  GridGeometry big;          // lblBig(0..14) inside Picture1
  int bigCurrentTop = 0;     // lblBig(3) stands a little higher than the others

  TwipsRect picture1;
  PlacedControl start;       // the READY button
  TwipsRect cover;           // lblMoji(400)
  TwipsRect spareMoji;       // lblMoji(401)
  std::array<TwipsLine, 2> line1;
  std::array<TwipsRect, 2> shape1;  // left and right edges of the frame
  std::array<TwipsRect, 2> shape2;  // top and bottom edges of the frame

  // Label2..Label13, lblMissNo and KeikaTime. Label7's Left is computed: it is centred.
  std::vector<PlacedControl> labels;

  // Label7 is centred on the window's outer width.
  int CentredLeft(int outerWidth, int width) const { return (outerWidth - width) / 2; }
};

// The layout of a display size 1..5. Only the designed size 4 is built so far; every other size
// gives the size-4 geometry until its table is added. romajiUiGothic: the romaji font is
// "MS UI Gothic", which takes one font size smaller.
MainWindowLayout MainWindowLayoutFor(int displaySize, bool romajiUiGothic);

// The run-abort warning box at one display size, normal or compact.
struct WarningBoxLayout {
  int messageLeft = 0;
  int messageTop = 0;       // normal mode; compact mode centres it
  int messageWidth = 0;
  int messageHeight = 0;
  int messageFontPoints = 0;
  int buttonFontPoints = 0;
  TwipsRect button;         // compact mode: left/width/height; normal: top/width/height
  int boxWidth = 0;         // normal mode; compact mode takes the main window's width
  int boxHeightAboveFrame = 0;  // the box's Height less FrameHeight (normal mode)
};

WarningBoxLayout WarningBoxLayoutFor(int displaySize, bool compact);

// Where the flowing-characters panel stands at READY and how the run clock lifts it in the second
// half of a run, per display size.
struct PanelTravel {
  int topAtReady;
  int limit;  // moves while its top is greater than this
  int step;
};
PanelTravel PanelTravelFor(int displaySize);

}  // namespace kt
