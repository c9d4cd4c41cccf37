// The main window's display sizes, compact mode and font pairs.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "core/shared_state.h"
#include "layouts/main_window_layout.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/ui/whole_text.h"
#include "run/run_colors.h"
#include "run/ui/frm_main.h"

namespace kt {

using namespace run_colors;

namespace {

// The items of the main popup that exist only in compact mode.
constexpr std::string_view kCompactPopupItems[] = {"mnubb", "mnucc", "mnudd", "mnuee", "mnuhh", "mnuShousaiP", "mnuSizeP"};
// The windows without layouts: greyed at size 5.
constexpr std::string_view kSmallSizeItems[] = {"mnuZenrireki", "mnuKidou", "mnuZenkoku"};

struct FontPair {
  QStringView kana;
  QStringView romaji;
};
constexpr FontPair kFontPairs[] = {
    {kPGothicFont, kGothicFont}, {u"ＭＳ Ｐ明朝", u"ＭＳ 明朝"}, {kUiGothicFont, kUiGothicFont}};

QAction* FindAction(const QWidget* window, ControlId id) {
  return window->findChild<QAction*>(QString::fromStdString(id.ObjectName()));
}

void SetPalette(QWidget* w, uint32_t text, uint32_t back) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, ColorFromBgr(text));
  pal.setColor(QPalette::Window, ColorFromBgr(back));
  w->setPalette(pal);
}

// A font of the stored name at the size the layout gave the control.
template <class W>
void SetFamily(W* w, const QString& storedName, bool bold = false) {
  const QFont font = SpecFont(storedName, w->font().pointSizeF(), bold);
  if (w->font() != font) w->setFont(font);
}

void SetBold(QWidget* w, bool bold) {
  QFont font = w->font();
  if (font.bold() == bold) return;
  font.setBold(bold);
  w->setFont(font);
}

}  // namespace

void frmMain::BuildCompactControls() {
  lblBack = new QLabel(client_);
  lblBack->setObjectName(QStringLiteral("lblBack"));
  lblBack->setFrameShape(QFrame::Box);
  lblBack->hide();
  for (int k = 0; k < 8; ++k) {
    speSuii[size_t(k)] = new QFrame(client_);
    speSuii[size_t(k)]->setObjectName(QStringLiteral("speSuii_%1").arg(k));
    speSuii[size_t(k)]->setFrameShape(QFrame::Box);
    speSuii[size_t(k)]->setAutoFillBackground(true);
    SetPalette(speSuii[size_t(k)], kBlack, 0xFFFFFF);
    speSuii[size_t(k)]->hide();
  }
}

WindowFrame frmMain::Frame() const { return {state_.FrameWidth, state_.FrameHeight}; }

void frmMain::ApplyMainLayout(std::vector<Assignment> assignments) {
  ApplyLayout(this, assignments, Frame());
  // The miss count's box begins inside "Miss": held clear of that caption, a count of two or three
  // digits is narrowed instead of running into it.
  Fit(lblMissNo, {.left = Label13->x() + LabelTextRoom(Label13) + 2});
  // A sync switches a romaji cell between these two; the layout has just set their size.
  const QString romaji = state_.RomajiFont().isEmpty() ? kGothicFont.toString() : state_.RomajiFont();
  mojiFont_ = SpecFont(romaji, lblMoji[0]->font().pointSizeF());
  mojiBoldFont_ = SpecFont(romaji, lblMoji[0]->font().pointSizeF(), true);
  // The layout has put every romaji cell back in the grid or parked it: none is in the box now.
  for (int p = 0; p < RunText::RunLength; ++p) {
    if (boxShown_[size_t(p)] >= 0) lblMoji[size_t(p)]->setAutoFillBackground(true);
    boxShown_[size_t(p)] = -1;
  }
}

void frmMain::LayoutForSize() {
  LayoutContext context = WindowLayoutContext(this, Frame());
  context.compact = state_.CompactMode() != 0;
  context.romajiUiGothic = state_.RomajiFont() == kUiGothicFont;
  ApplyMainLayout(kt::LayoutForSize(MainWindowLayout(), state_.DisplaySize(), context));
}

void frmMain::SetNormalMenusVisible(bool visible) {
  for (QMenu* menu : {mnuFile, mnuTrial, mnuMokuhyou, mnuShousai, mnuOption, mnuSekai, mnuHelp})
    menu->menuAction()->setVisible(visible);
  // With every top menu hidden the window has no menu bar.
  menuBar()->setVisible(visible);
  for (std::string_view item : kCompactPopupItems)
    if (QAction* action = FindAction(this, {item})) action->setVisible(!visible);
}

void frmMain::LayoutCompact() {
  SetNormalMenusVisible(false);
  for (int k = 1; k <= 5; ++k)
    if (QAction* item = FindAction(this, {"mnuPointP", k})) item->setChecked(k == state_.DisplaySize());
  LayoutContext context = WindowLayoutContext(this, Frame());
  context.compact = true;
  context.romajiUiGothic = state_.RomajiFont() == kUiGothicFont;
  ApplyMainLayout(kt::LayoutForSize(MainCompactLayout(), state_.DisplaySize(), context));
  SetBold(KeikaTime, false);
  KeikaTime->setFrameShape(QFrame::NoFrame);
  if (state_.HideElapsedTime() == 0) SetPalette(KeikaTime, kButtonText, kWindowBack);
  else SetPalette(KeikaTime, kButtonFace, kButtonFace);
  Start->setText(QStringLiteral("ready"));
  SetBold(Start, false);
  Picture1->raise();
  lblBack->raise();
  Start->raise();
}

void frmMain::HideAllControls() {
  std::vector<Assignment> list;
  for (const ControlRange& range : MainRunDisplayControls())
    for (int i = range.first; i <= range.last; ++i) {
      list.push_back({{range.name, i}, Prop::Visible, 0});
      if (range.name == "lblMoji") list.push_back({{range.name, i}, Prop::Top, -3000});
    }
  ApplyLayout(this, list, Frame());
}

void frmMain::ShowAllControls() {
  std::vector<Assignment> list;
  for (const ControlRange& range : MainRunDisplayControls())
    for (int i = range.first; i <= range.last; ++i) list.push_back({{range.name, i}, Prop::Visible, 1});
  ApplyLayout(this, list, Frame());
}

void frmMain::ToggleCompact() {
  if (state_.CompactMode() == 0) {
    state_.CompactMode() = 1;
    run_.Reset();
    LayoutCompact();
    SyncDisplay();
    return;
  }
  state_.CompactMode() = 0;
  SetNormalMenusVisible(true);
  for (int k = 1; k <= 5; ++k)
    if (QAction* item = FindAction(this, {"mnuPoint", k})) item->setChecked(k == state_.DisplaySize());
  for (std::string_view item : kSmallSizeItems)
    if (QAction* action = FindAction(this, {item})) action->setEnabled(true);
  // The panel hides and returns to its READY place; the romaji cells are opaque in the mode's colour.
  run_.Reset();
  LayoutForSize();
  lblBack->hide();
  for (QFrame* mark : speSuii) mark->hide();
  Start->setText(QStringLiteral("READY"));
  SetBold(Start, true);
  SetBold(KeikaTime, true);
  KeikaTime->setFrameShape(QFrame::Box);
  if (state_.HideElapsedTime() == 0) SetPalette(KeikaTime, kButtonText, kWindowBack);
  else SetPalette(KeikaTime, kButtonFace, kButtonFace);
  SyncDisplay();
}

void frmMain::ChooseDisplaySize(int displaySize, bool fromPopup) {
  if (displaySize < 1 || displaySize > 5) return;
  const std::string_view menu = fromPopup ? "mnuPointP" : "mnuPoint";
  state_.DisplaySize() = displaySize;
  for (std::string_view item : kSmallSizeItems)
    if (QAction* action = FindAction(this, {item})) action->setEnabled(true);
  for (int k = 1; k <= 5; ++k)
    if (QAction* item = FindAction(this, {menu, k})) item->setChecked(k == displaySize);
  if (!fromPopup) {
    LayoutForSize();
    return;
  }
  // The size layout and the strip in one step, so nothing of the normal display shows between them.
  LayoutContext context = WindowLayoutContext(this, Frame());
  context.compact = state_.CompactMode() != 0;
  context.romajiUiGothic = state_.RomajiFont() == kUiGothicFont;
  std::vector<Assignment> list = kt::LayoutForSize(MainWindowLayout(), displaySize, context);
  const std::vector<Assignment> strip = kt::LayoutForSize(MainCompactLayout(), displaySize, context);
  list.insert(list.end(), strip.begin(), strip.end());
  SetNormalMenusVisible(false);
  ApplyMainLayout(std::move(list));
  run_.Reset();
  LayoutCompact();
  SyncDisplay();
}

void frmMain::ChooseFont(int item) {
  if (item < 0 || item > 2) return;
  state_.KanaFont() = kFontPairs[item].kana.toString();
  state_.RomajiFont() = kFontPairs[item].romaji.toString();
  for (int k = 0; k <= 2; ++k)
    if (QAction* action = FindAction(this, {"mnuFontA", k})) action->setChecked(k == item);
  LayoutForSize();
  LoadModeAndReset();
}

void frmMain::SyncSizeAndFontMenus() {
  for (int k = 1; k <= 5; ++k)
    if (QAction* item = FindAction(this, {"mnuPoint", k})) item->setChecked(k == state_.DisplaySize());
  // Mincho and UI Gothic only where the desktop can draw them; the pair in use is checked.
  for (int k = 0; k <= 2; ++k) {
    QAction* item = FindAction(this, {"mnuFontA", k});
    if (!item) continue;
    if (k > 0) item->setEnabled(IsFontInstalled(kFontPairs[k].kana.toString()));
    item->setChecked(state_.KanaFont() == kFontPairs[k].kana);
  }
}

void frmMain::ApplyRunFonts() {
  const QString kana = state_.KanaFont().isEmpty() ? kPGothicFont.toString() : state_.KanaFont();
  const QString romaji = state_.RomajiFont().isEmpty() ? kGothicFont.toString() : state_.RomajiFont();
  mojiFont_ = SpecFont(romaji, lblMoji[0]->font().pointSizeF());
  mojiBoldFont_ = SpecFont(romaji, lblMoji[0]->font().pointSizeF(), true);
  for (PaintedCell* cell : lblMoji)
    if (cell->font() != mojiFont_) cell->setFont(mojiFont_);
  for (PaintedCell* cell : lblKana) SetFamily(cell, kana);
  for (int j = 0; j < RunDisplay::kBigCount; ++j) SetFamily(lblBig[size_t(j)], kana, j == 3);
}

// The reset's part of the layout: the fonts of the cells, the compact strip afresh.
void frmMain::ResetLayoutForReady() {
  ApplyRunFonts();
  if (state_.CompactMode() == 0) return;
  Start->show();
  LayoutCompact();
}

void frmMain::SyncCompactStrip() {
  if (state_.CompactMode() == 0) return;
  for (int k = 0; k < 8; ++k) {
    const uint32_t fill = run_.labels.lapMarks[size_t(k)] ? kBlack : 0xFFFFFF;
    if (speSuii[size_t(k)]->palette().color(QPalette::Window) != ColorFromBgr(fill))
      SetPalette(speSuii[size_t(k)], kBlack, fill);
  }
}

// Compact mode: a romaji cell shown in the box after a miss, or parked above the window again.
void frmMain::PlaceBoxCell(int p, int slot) {
  if (boxShown_[size_t(p)] == slot) return;
  boxShown_[size_t(p)] = slot;
  PaintedCell* cell = lblMoji[size_t(p)];
  if (slot < 0) {
    cell->move(cell->x(), TwipsToPixels(-3000));
    cell->setAutoFillBackground(true);
    return;
  }
  const QRect box = lblBack->geometry();
  cell->move(box.x() + TwipsToPixels(kCompactBoxInsetLeft) + slot * cell->width(),
             box.y() + TwipsToPixels(kCompactBoxInsetTop));
  cell->setAutoFillBackground(false);
  cell->raise();
}

}  // namespace kt
