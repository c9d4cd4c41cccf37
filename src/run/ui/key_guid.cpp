/*
 * A small always-on-top window of guide keys that never takes focus, so typing stays with the main
 * window. The constructor builds one button per guide key in its design colour, lays the buttons
 * out for the display size and records those colours in the shared state. SetLights repaints only
 * the keys whose lit state changed. The destructor clears KeyGuideShown and calls Unloaded.
 */
#include "run/ui/key_guid.h"

#include <QPushButton>

#include "core/shared_state.h"
#include "layouts/key_guide_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/twips.h"

namespace kt {

namespace {

constexpr uint32_t kLit = 0x0000FF;  // pure red

void SetButtonColor(QPushButton* button, uint32_t bgr) {
  QPalette pal = button->palette();
  pal.setColor(QPalette::Button, ColorFromBgr(bgr));
  button->setPalette(pal);
}

}  // namespace

KeyGuid::KeyGuid(SharedState& state, QWidget* mainWindow, QPoint topLeft)
    : QWidget(mainWindow, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint | Qt::WindowDoesNotAcceptFocus),
      state_(state) {
  setObjectName(QStringLiteral("KeyGuid"));
  setWindowTitle(QStringLiteral("キーのガイド"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  const QFont font = SpecFont(kPGothicFont.toString(), 9);
  for (int i = 0; i < kGuideKeyCount; ++i) {
    auto* key = new QPushButton(KeyGuideCaption(i).toString(), this);
    key->setObjectName(QStringLiteral("Key_%1").arg(i));
    key->setFocusPolicy(Qt::NoFocus);  // typing stays with the main window
    key->setFont(font);
    SetButtonColor(key, KeyGuideDesignColor(i));
    Key[size_t(i)] = key;
  }
  const WindowFrame frame{state_.FrameWidth, state_.FrameHeight};
  // Order: the designed layout, then the fixed client size, then the layout for the current
  // display size, which is applied last.
  ApplyLayout(this, KeyGuideDesignedLayout(), frame);
  setFixedSize(TwipsToPixels(kKeyGuideClientWidth), TwipsToPixels(kKeyGuideClientHeight));
  ApplyLayout(this, LayoutForSize(KeyGuideLayout(), state_.DisplaySize(), WindowLayoutContext(this, frame)), frame);
  move(topLeft);
  // The colours a restore goes back to, saved as the window opens.
  for (int i = 0; i < kGuideKeyCount; ++i) state_.KeyGuideColors[size_t(i)] = QString::number(KeyGuideDesignColor(i));
}

KeyGuid::~KeyGuid() {
  // Runs when the window closes, because of WA_DeleteOnClose; Unloaded is called only if it is
  // set.
  state_.KeyGuideShown = false;
  if (Unloaded) Unloaded();
}

void KeyGuid::Paint(int key, bool lit) {
  // An unlit key returns to the colour kept in KeyGuideColors as a decimal string; key must be
  // below kGuideKeyCount.
  SetButtonColor(Key[size_t(key)], lit ? kLit : uint32_t(state_.KeyGuideColors[size_t(key)].toLongLong()));
}

void KeyGuid::SetLights(GuideLights lit) {
  // XOR with the previous lights: lit_ 0b0110 and lit 0b0011 give 0b0101, so only keys 0 and 2 are
  // repainted.
  const GuideLights changed = lit ^ lit_;
  if (changed.none()) return;
  for (int i = 0; i < kGuideKeyCount; ++i)
    if (changed.test(size_t(i))) Paint(i, lit.test(size_t(i)));
  lit_ = lit;
}

}  // namespace kt
