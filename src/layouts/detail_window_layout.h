#pragma once
#include <QString>
#include <array>
#include <vector>

#include "layouts/main_window_layout.h"

namespace kt {

// The record-detail window's geometry for one display size, in twips, each control relative to the
// frame or picture that holds it. Font sizes are whole points at sizes 1, 2, 3 and 5; at size 4 they
// are 0 and the window keeps its designed fonts (9, 9.75 for the slow-romaji cells, 11.25 for the
// grid).
struct DetailWindowLayout {
  int clientWidth = 9840;
  int clientHeight = 5430;
  double sizeScale = 1;  // the window's own factor for what it draws and moves itself

  GridGeometry grid;        // Label1(0..399), 8 rows of 50
  GridGeometry lap;         // lblLap(0..7)
  GridGeometry rekidai;     // lblRekidai(0..7)
  std::array<TwipsLine, 8> line1{};  // row separators, x1 on the right
  GridGeometry lapLevel;    // Label27(0..7), in Frame5
  GridGeometry mojinarabi;  // lblMojinarabi(0..7), in Frame3
  GridGeometry bw, badTime, loss;  // rows of Frame2(1)
  GridGeometry gw, goodTime;       // rows of Frame2(0)

  // Every other control by object name ("Label4_2" for Label4(2)).
  std::vector<PlacedControl> controls;

  const PlacedControl* Find(const char* name) const;
};

// The layout of display size 1..5; any other size gives the designed geometry.
DetailWindowLayout DetailWindowLayoutFor(int displaySize, const QString& romajiFont);

// The factor the window scales what it draws by: 1.357, 1.286, 1.144, 1, 0.929.
double DetailSizeScale(int displaySize);

}  // namespace kt
