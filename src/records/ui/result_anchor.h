#pragma once
#include <QRect>
#include <QString>
#include <functional>

namespace kt {

// What the result dialogs take from the main window: where to stand and what it shows.
struct ResultAnchor {
  QRect mainFrame;        // the main window's outer geometry on the screen, pixels
  QRect mainClient;       // its client area (menu bar included) on the screen
  int indicatorBottom = 0;  // screen y just below the first target-indicator block
  int panelBottom = 0;      // screen y of the bottom of the flowing-characters panel
  QString levelCaption;   // Label10: the run's level code
  QString missCaption;    // lblMissNo: the run's misses
  std::function<void()> hidePanel;  // hides the flowing-characters panel
};

}  // namespace kt
