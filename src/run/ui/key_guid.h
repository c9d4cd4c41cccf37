#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "run/key_guide.h"

class QPushButton;

namespace kt {

struct SharedState;

// The key guide: a keyboard of 52 buttons in finger colours, kept on top beside the main window,
// that never takes the keyboard focus. Loading it lays it out for the display size, sizes and places
// it, and saves the buttons' colours; closing it, by any means, unloads it.
class KeyGuid : public QWidget {
  Q_OBJECT
 public:
  // topLeft: where the main window puts it, in screen pixels.
  KeyGuid(SharedState& state, QWidget* mainWindow, QPoint topLeft);
  ~KeyGuid() override;

  // The buttons in red that `lit` names and every other one in its saved colour; only the buttons
  // that change are repainted.
  void SetLights(GuideLights lit);
  GuideLights Lights() const { return lit_; }

  // Called as the guide unloads.
  std::function<void()> Unloaded;

  std::array<QPushButton*, kGuideKeyCount> Key{};

 private:
  void Paint(int key, bool lit);

  SharedState& state_;
  GuideLights lit_;
};

}  // namespace kt
