// The main window's menu bar and popup roots, built from the menu table, and the handlers of the
// items that belong to the main window itself.
#include "run/ui/frm_main_menus.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "core/mode_table.h"
#include "core/shared_state.h"
#include "history/ui/frm_reference.h"
#include "history/ui/frm_rome_betu.h"
#include "history/ui/frm_sougou.h"
#include "history/ui/frm_all_rireki.h"
#include "history/ui/frm_kidou.h"
#include "history/ui/frm_rireki.h"
#include "history/ui/frm_nigate.h"
#include "platform/shell.h"
#include "platform/twips.h"
#include "platform/ui/message_box.h"
#include "ranking/ui/frm_webrkg.h"
#include "records/mode_records.h"
#include "ranking/ui/form_soufu.h"
#include "records/ui/detail_window_open.h"
#include "records/ui/form_t.h"
#include "records/ui/top99_report_menu.h"
#include "run/ui/frm_indicator.h"
#include "run/ui/frm_keika_time.h"
#include "run/ui/frm_main.h"
#include "run/ui/frm_miss.h"
#include "run/ui/frm_niga_settei.h"
#include "run/ui/frm_setting.h"
#include "run/ui/key_guid.h"
#include "run/window_placement.h"

namespace kt {

// ---- MainMenus ----

MainMenus::MainMenus(QMainWindow& window, WindowRunner runner) : window_(window), runner_(std::move(runner)) {
  // Each row of the menu table becomes one Entry, in table order. A row's parent is looked up
  // among the entries already built, so a parent row has to come before its children (the assert
  // checks this). Entries are held by unique_ptr so their addresses stay fixed while entries_
  // grows, because byName_, the copies lists and the connected lambdas all keep raw pointers or
  // references to them.
  for (const MenuRow& row : MainMenuTable()) {
    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    e.row = &row;
    const QString name = QLatin1String(row.name);
    const QString caption = QString::fromUtf16(row.caption);
    // An empty parent name marks a top-level row, which gets no parent entry.
    Entry* parent = *row.parent ? Find(QLatin1String(row.parent)) : nullptr;
    Q_ASSERT(!*row.parent || (parent && parent->menu));
    QMenu* parentMenu = parent ? parent->menu : nullptr;

    // A menu row under a parent becomes a submenu. With no parent and kHidden it becomes a
    // stand-alone popup owned by the window. Otherwise it is added to the menu bar. Its entry's
    // action is the menu's own action, so enabling and hiding work the same way as for items.
    if (row.kind == MenuKind::Menu) {
      if (parentMenu) {
        e.menu = parentMenu->addMenu(caption);
      } else if (row.start & kHidden) {
        // A popup root: never in the menu bar.
        e.menu = new QMenu(caption, &window_);
      } else {
        e.menu = window_.menuBar()->addMenu(caption);
      }
      e.menu->setObjectName(name);
      e.action = e.menu->menuAction();
    } else if (row.kind == MenuKind::Separator) {
      e.action = parentMenu->addSeparator();
    } else {
      // Item and Window rows both become plain actions; Run decides by the row's kind whether a
      // command or a window follows.
      e.action = parentMenu->addAction(caption);
      // Qt keeps the shortcut of a disabled or hidden item, or of one under a disabled or hidden menu,
      // dead, so that the key goes on to the focused control (the READY button in compact mode).
      e.action->setShortcut(QKeySequence(QLatin1String(row.shortcut), QKeySequence::PortableText));
      // The lambda captures the Entry by reference. It stays valid because the entry lives in
      // entries_ until the destructor, and the destructor disconnects these signals.
      QObject::connect(e.action, &QAction::triggered, &window_, [this, &e] { Run(e); });
    }
    e.action->setObjectName(name);
    if (row.start & kCheckable) {
      e.action->setCheckable(true);
      e.action->setChecked((row.start & kChecked) == kChecked);
    }
    // Only actions under a parent are hidden here; a hidden root menu is kept out of the menu bar
    // simply by never being added to it.
    if (parentMenu && (row.start & kHidden)) e.action->setVisible(false);
    // wanted is the state the table or a caller asks for. ApplyEnabled enables the action only
    // when it is also handled, so a newly built item stays grey until its command or window is
    // registered.
    e.wanted = !(row.start & kDisabled);

    byName_[name] = &e;
    entries_.push_back(std::move(entry));
  }
  // This second pass runs after every entry exists, so a copy may name an original that comes
  // later in the table.
  for (auto& e : entries_) {
    if (*e->row->copyOf) {
      Entry* original = Find(QLatin1String(e->row->copyOf));
      Q_ASSERT(original);
      original->copies.push_back(e.get());
    }
  }
  // The enabled state is applied first, and only then is each action watched for enabled changes
  // made from outside the class.
  for (auto& e : entries_) {
    Entry& entry = *e;
    ApplyEnabled(entry);
    QObject::connect(entry.action, &QAction::enabledChanged, &window_, [this, &entry] { OnEnabledChanged(entry); });
  }
}

// Every lambda connected per entry used window_ as its context object, so disconnecting by that
// receiver removes both the triggered and the enabledChanged connections.
MainMenus::~MainMenus() {
  // The actions die with the window after this object; their signals must not reach it.
  for (auto& e : entries_) QObject::disconnect(e->action, nullptr, &window_, nullptr);
}

// An unknown name gives null; Action and Menu pass that null on, and Menu is also null for entries
// that are not menus.
MainMenus::Entry* MainMenus::Find(const QString& name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

QAction* MainMenus::Action(const QString& name) const {
  const Entry* e = Find(name);
  return e ? e->action : nullptr;
}

QMenu* MainMenus::Menu(const QString& name) const {
  const Entry* e = Find(name);
  return e ? e->menu : nullptr;
}

// Menus and separators need no handler. An Item row needs a registered command of its row's
// command name, and a Window row needs a registered loader.
bool MainMenus::Handled(const Entry& e) const {
  switch (e.row->kind) {
    case MenuKind::Item: return commands_.count(QLatin1String(e.row->command)) > 0;
    case MenuKind::Window: return windows_.count(QLatin1String(e.row->command)) > 0;
    default: return true;
  }
}

// applying_ is saved and restored rather than simply cleared, so the enabledChanged signals raised
// by setEnabled inside a nested call are not mistaken for outside changes. A copy takes the
// original's wanted state but keeps its own handler check: an original wanted on with an
// unregistered copy leaves the copy grey.
void MainMenus::ApplyEnabled(Entry& e) {
  const bool was = applying_;
  applying_ = true;
  e.action->setEnabled(e.wanted && Handled(e));
  for (Entry* copy : e.copies) {
    copy->wanted = e.wanted;
    copy->action->setEnabled(copy->wanted && Handled(*copy));
  }
  applying_ = was;
}

// While applying_ is set, the change came from ApplyEnabled itself and is ignored, which keeps
// this slot from recursing.
void MainMenus::OnEnabledChanged(Entry& e) {
  // A hidden action is disabled by Qt itself and gets its own state back when shown.
  if (!applying_ && e.action->isVisible()) {
    // Someone set the action directly: that is the wanted state; the slot still has the last word.
    e.wanted = e.action->isEnabled();
    // Re-applying can undo the direct change: an action enabled directly while its handler is
    // missing goes grey again. Copies of this entry follow the new wanted state.
    ApplyEnabled(e);
  }
}

// A second registration of the same name replaces the earlier handler. Every Item row that uses
// the command is re-applied, so several rows can share one command and tell themselves apart by
// their row's arg.
void MainMenus::SetCommand(const QString& command, Command handler) {
  commands_[command] = std::move(handler);
  for (auto& e : entries_)
    if (e->row->kind == MenuKind::Item && command == QLatin1String(e->row->command)) ApplyEnabled(*e);
}

// As with SetCommand, but for Window rows and their loaders.
void MainMenus::SetWindow(const QString& window, WindowLoader load) {
  windows_[window] = std::move(load);
  for (auto& e : entries_)
    if (e->row->kind == MenuKind::Window && window == QLatin1String(e->row->command)) ApplyEnabled(*e);
}

bool MainMenus::HasCommand(const QString& command) const { return commands_.count(command) > 0; }
bool MainMenus::HasWindow(const QString& window) const { return windows_.count(window) > 0; }

// The result is null when no loader is registered under that name.
const MainMenus::WindowLoader* MainMenus::Window(const QString& window) const {
  const auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

// The result is false only when no handler exists; otherwise the handler runs with arg and the
// result is true, whatever the handler does.
bool MainMenus::RunCommand(const QString& command, int arg) {
  const auto it = commands_.find(command);
  if (it == commands_.end()) return false;
  it->second(arg);
  return true;
}

// Only Item and Window actions are connected here. A Window row with no loader does nothing; any
// other row runs its command with the row's arg.
void MainMenus::Run(const Entry& e) {
  const QString command = QLatin1String(e.row->command);
  if (e.row->kind == MenuKind::Window) {
    const auto it = windows_.find(command);
    if (it != windows_.end()) runner_(*e.row, it->second);
  } else {
    RunCommand(command, e.row->arg);
  }
}

// Unknown names, disabled actions, menus and separators are refused, so a call can never run an
// item the menus currently show grey. trigger() emits triggered, which reaches Run; on a checkable
// action Qt also toggles its check.
bool MainMenus::Trigger(const QString& name) {
  const Entry* e = Find(name);
  if (!e || !e->action->isEnabled() || e->row->kind == MenuKind::Menu || e->row->kind == MenuKind::Separator)
    return false;
  e->action->trigger();
  return true;
}

// Unknown names assert in debug builds and are ignored otherwise. The stored wanted state outlasts
// later handler registrations.
void MainMenus::SetEnabled(const QString& name, bool enabled) {
  Entry* e = Find(name);
  Q_ASSERT(e);
  if (!e) return;
  e->wanted = enabled;
  ApplyEnabled(*e);
}

// Checks this item as in a radio group: every other checkable entry with the same parent name is
// unchecked. Top-level entries share the empty parent name, so they count as siblings of each
// other.
void MainMenus::CheckOnly(const QString& name) {
  Entry* e = Find(name);
  Q_ASSERT(e);
  if (!e) return;
  for (auto& other : entries_)
    if (other.get() != e && std::strcmp(other->row->parent, e->row->parent) == 0 && other->action->isCheckable())
      other->action->setChecked(false);
  e->action->setChecked(true);
}

// Unlike SetEnabled, unknown names are silently ignored here and in SetVisible.
void MainMenus::SetChecked(const QString& name, bool checked) {
  if (QAction* a = Action(name)) a->setChecked(checked);
}

void MainMenus::SetVisible(const QString& name, bool visible) {
  if (QAction* a = Action(name)) a->setVisible(visible);
}

// A menu entry's title is changed; any other entry's action text is changed.
void MainMenus::SetCaption(const QString& name, const QString& caption) {
  Entry* e = Find(name);
  if (!e) return;
  if (e->menu) e->menu->setTitle(caption);
  else e->action->setText(caption);
}

// ---- frmMain: building and the main window's own items ----

namespace {

// Position i holds the item of mode index i, both in the menu bar and in the popup.
// SyncMenusAtReset checks the item at the mode index it is given.
const char* const kModeItems[kModeCount] = {"mnuKiso1500", "mnuKakuchouA", "mnuKakuchouH", "mnuKakuchouO"};
const char* const kModePopupItems[kModeCount] = {"mnuKiso1500P", "mnuKakuchouAP", "mnuKakuchouHP", "mnuKakuchouOP"};

// The option pairs: the command, its variable, and the items for false and for true.
struct OptionPair {
  // The command sets the variable from its row's arg (nonzero means true), and the item for the
  // new value is then checked. For example, SoundOff with arg 1 sets SoundOff to true and checks
  // mnuOtoN.
  const char* command;
  // A pointer to a bool member of SharedState, so one lambda serves every pair.
  bool SharedState::*variable;
  const char* whenFalse;
  const char* whenTrue;
};
const OptionPair kOptionPairs[] = {
    {"FlowingCharsOff", &SharedState::FlowingCharsOff, "mnuBigY", "mnuBigN"},
    {"NoDetailAfterRun", &SharedState::NoDetailAfterRun, "mnuHyoujiAri", "mnuHyoujiNshi"},
    {"GuideMissOnly", &SharedState::GuideMissOnly, "mnuZenbuGuide", "mnuMissGuide"},
    {"SoundOff", &SharedState::SoundOff, "mnuOtoY", "mnuOtoN"},
    {"SaveInterrupted", &SharedState::SaveInterrupted, "mnuEscN", "mnuEscY"},
    {"Top99PerDate", &SharedState::Top99PerDate, "mnuUwagaki", "mnuHiduke"},
};

// Each pixel figure is converted to twips on its own; width and height are converted directly
// rather than derived from the converted edges.
TwipsWindowRect TwipsOf(const QRect& r) {
  return {float(PixelsToTwips(r.left())), float(PixelsToTwips(r.top())), float(PixelsToTwips(r.width())),
          float(PixelsToTwips(r.height()))};
}

}  // namespace

// The menus are built first, and the window's pointers are then fetched by name, so a name missing
// from the table leaves its pointer null. Each registration after that enables the items that use
// it. Window rows go through OpenMenuWindow.
void frmMain::BuildMenus() {
  menus_ = std::make_unique<MainMenus>(
      *this, [this](const MenuRow& row, const MainMenus::WindowLoader& load) { OpenMenuWindow(row, load); });
  MainMenus& m = *menus_;

  mnuFile = m.Menu(QStringLiteral("mnuFile"));
  mnuTrial = m.Menu(QStringLiteral("mnuTrial"));
  mnuMokuhyou = m.Menu(QStringLiteral("mnuMokuhyou"));
  mnuShousai = m.Menu(QStringLiteral("mnuShousai"));
  mnuOption = m.Menu(QStringLiteral("mnuOption"));
  mnuSekai = m.Menu(QStringLiteral("mnuSekai"));
  mnuHelp = m.Menu(QStringLiteral("mnuHelp"));
  mnuTimea = m.Menu(QStringLiteral("mnuTimea"));
  mnuEscape = m.Menu(QStringLiteral("mnuEscape"));
  mnuYarinaoshi = m.Action(QStringLiteral("mnuYarinaoshi"));
  for (int i = 0; i < kModeCount; ++i) mnuMode[size_t(i)] = m.Action(QLatin1String(kModeItems[i]));
  const char* countItems[] = {"mnu3", "mnu2", "mnu1", "mnu0"};
  for (int i = 0; i < 4; ++i) mnuCount[size_t(i)] = m.Action(QLatin1String(countItems[i]));
  mnuOnce = m.Action(QStringLiteral("mnuOnce"));
  mnuConti = m.Action(QStringLiteral("mnuConti"));

  m.SetCommand(QStringLiteral("Yarinaoshi"), [this](int) { Stop(RunStop::Escape); });
  m.SetCommand(QStringLiteral("End"), [this](int) { close(); });
  // The row's arg is the mode index; it is stored before the reload, which then dresses the window
  // for that mode.
  m.SetCommand(QStringLiteral("Mode"), [this](int mode) {
    state_.ModeIndex = uint8_t(mode);
    LoadModeAndReset();
  });
  m.SetCommand(QStringLiteral("Countdown"), [this](int choice) { ChooseCountdown(choice); });
  m.SetCommand(QStringLiteral("EndAfterNext"), [this](int once) { SetEndAfterNext(once != 0); });
  m.SetCommand(QStringLiteral("Nothing"), [](int) {});
  for (const OptionPair& pair : kOptionPairs) {
    // pair is captured by reference, which stays valid because kOptionPairs is a static array.
    m.SetCommand(QLatin1String(pair.command), [this, &pair](int value) {
      state_.*pair.variable = value != 0;
      SyncOptionChecks();
    });
  }
  m.SetCommand(QStringLiteral("DisplaySize"), [this](int size) { ChooseDisplaySize(size, false); });
  m.SetCommand(QStringLiteral("DisplaySizeP"), [this](int size) { ChooseDisplaySize(size, true); });
  m.SetCommand(QStringLiteral("Font"), [this](int item) { ChooseFont(item); });
  m.SetCommand(QStringLiteral("ToggleCompact"), [this](int) { ToggleCompact(); });
  m.SetCommand(QStringLiteral("ToggleKeyGuide"), [this](int) { ToggleKeyGuide(); });
  m.SetCommand(QStringLiteral("OpenReadMe"), [this](int) { OpenReadMe(); });
  m.SetCommand(QStringLiteral("WriteTop99Report"), [this](int) { ShowTop99Report(this, state_, clock_); });
  m.SetWindow(QStringLiteral("FormSoufu"), [this](QWidget* main) {
    // Its frame top just above the band below the menu bar.
    const int top = mapToGlobal(QPoint(0, menuBar()->height())).y() + 1 - Label5->height();
    FormSoufuHooks hooks;
    hooks.closeKeyGuide = [this] {
      if (keyGuide_) keyGuide_->close();
    };
    return LoadFormSoufu(main, state_, top, std::move(hooks));
  });
  m.SetWindow(QStringLiteral("FormD"), [this](QWidget* main) -> std::unique_ptr<QDialog> { return LoadFormD(main, state_); });
  m.SetWindow(QStringLiteral("FormT"), [this](QWidget* main) { return LoadFormT(main, state_); });
  m.SetWindow(QStringLiteral("frmReference"), [this](QWidget* main) { return LoadFrmReference(main, state_); });
  m.SetWindow(QStringLiteral("frmRomeBetu"), [this](QWidget* main) { return LoadFrmRomeBetu(main, state_); });
  m.SetWindow(QStringLiteral("frmSougou"), [this](QWidget* main) { return LoadFrmSougou(main, state_); });
  m.SetWindow(QStringLiteral("frmRireki"), [this](QWidget* main) { return LoadFrmRireki(main, state_); });
  m.SetWindow(QStringLiteral("frmAllRireki"),
              [this](QWidget* main) { return LoadFrmAllRireki(main, state_, clock_); });
  m.SetWindow(QStringLiteral("frmNigate"), [this](QWidget* main) { return LoadFrmNigate(main, state_); });
  m.SetWindow(QStringLiteral("frmKidou"), [this](QWidget* main) { return LoadFrmKidou(main, state_, clock_); });
  m.SetCommand(QStringLiteral("OpenRankingSite"),
               [this](int) { OpenOrShowWhere(this, QLatin1String(kRankingSiteAddress)); });
  // The option dialogs.
  m.SetWindow(QStringLiteral("frmMiss"), [this](QWidget*) { return std::make_unique<frmMiss>(*this, state_); });
  m.SetWindow(QStringLiteral("frmKeikaTime"),
              [this](QWidget*) { return std::make_unique<frmKeikaTime>(*this, state_); });
  m.SetWindow(QStringLiteral("frmIndicator"),
              [this](QWidget*) { return std::make_unique<frmIndicator>(*this, state_); });
  m.SetWindow(QStringLiteral("frmNigaSettei"),
              [this](QWidget*) { return std::make_unique<frmNigaSettei>(*this, state_); });
  m.SetWindow(QStringLiteral("frmSetting"), [this](QWidget*) { return std::make_unique<frmSetting>(*this, state_); });
  m.SetWindow(QStringLiteral("frmWebrkg"), [this](QWidget* main) -> std::unique_ptr<QDialog> {
    auto view = std::make_unique<frmWebrkg>(state_, main);
    // When Load fails the loader gives null, and OpenMenuWindow then shows nothing.
    if (!view->Load(main)) return nullptr;
    return view;
  });
  // Brings the option items' checks in line with the state once, at start-up.
  SyncOptionChecks();
}

// For each pair, the item matching the variable's current value is checked and its siblings are
// unchecked.
void frmMain::SyncOptionChecks() {
  for (const OptionPair& pair : kOptionPairs)
    menus_->CheckOnly(QLatin1String(state_.*pair.variable ? pair.whenTrue : pair.whenFalse));
}

void frmMain::OpenReadMe() {
  // The ReadMe is looked for in the program's folder; if it is missing the user gets a message
  // instead.
  const QString path = state_.ProgramFolder + QStringLiteral("/ReadMe.txt");
  if (!QFileInfo(path).isFile()) {
    ShowMessage(this, QStringLiteral("ReadMe.txtが見つかりません。"));
    return;
  }
  OpenOrShowWhere(this, path);
}

void frmMain::SyncMenusAtReset(int modeIndex) {
  MainMenus& m = *menus_;
  for (int i = 0; i < kModeCount; ++i) {
    m.SetChecked(QLatin1String(kModeItems[i]), i == modeIndex);
    m.SetChecked(QLatin1String(kModePopupItems[i]), i == modeIndex);
  }
  // The caption is prefixed with the mode's caption name, so ModeTable must have an entry at
  // modeIndex.
  const QString caption = ModeTable()[size_t(modeIndex)].ModeCaptionName;
  m.SetCaption(QStringLiteral("mnuTopL"), caption + QStringLiteral("トップ15(&T)"));
  m.SetCaption(QStringLiteral("mnuTop99"), caption + QStringLiteral("トップ99出力(&Q)"));

  // With no records loaded, every item below is disabled. The top lists and the romaji item need a
  // best run, and each detail item needs a time above zero in its slot. All of these go through
  // SetEnabled, so the state is kept as the wanted one.
  const ModeRecords* loaded = records_.Loaded();
  const bool best = loaded && loaded->Time.hasBestRun();
  for (const char* item : {"mnuTopL", "mnuTop99", "mnuRom"}) m.SetEnabled(QLatin1String(item), best);
  const std::pair<const char*, int> details[] = {{"mnuKako10", DetailLog::kLastRunSlot},
                                                 {"mnuBest", DetailLog::kBestSlot},
                                                 {"mnuNoMiss", DetailLog::kNoMissBestSlot},
                                                 {"mnuFewMiss", DetailLog::kFewMissBestSlot}};
  for (const auto& [item, slot] : details) m.SetEnabled(QLatin1String(item), loaded && loaded->Detail[slot].Time > 0);
  SyncOptionChecks();
}

void frmMain::SetTopMenusEnabled(bool enabled) {
  for (const char* name : kRunDisabledMenus) menus_->SetEnabled(QLatin1String(name), enabled);
}

void frmMain::ChooseCountdown(int countdownChoice) {
  // A choice outside 0..2 becomes item 3 (start at once), and that clamped item is what gets
  // stored. The delay is 4 minus the item: choice 0 (3 s) gives 4, choice 2 (1 s) gives 2, and -1
  // gives 1.
  const int item = countdownChoice >= 0 && countdownChoice <= 2 ? countdownChoice : 3;
  for (int i = 0; i < 4; ++i) mnuCount[size_t(i)]->setChecked(i == item);
  run_.CountdownDelay = 4 - item;
  state_.CountdownChoice = uint8_t(item);
}

// The two items are kept as opposites of each other, with no call to CheckOnly.
void frmMain::SetEndAfterNext(bool endAfterNext) {
  endAfterNext_ = endAfterNext;
  mnuOnce->setChecked(endAfterNext);
  mnuConti->setChecked(!endAfterNext);
}

void frmMain::OpenMenuWindow(const MenuRow& row, const MainMenus::WindowLoader& load) {
  // Before the window is loaded, the row may set a state flag the window reads, or reset the run.
  switch (row.before) {
    case MenuBefore::TopListFromMenu: state_.TopListFromMenu = true; break;
    case MenuBefore::DetailKind: state_.DetailKind = row.arg; break;
    case MenuBefore::ResetIfRunning:
      // The run is dropped without an interrupted-run line.
      if (!Start->isEnabled()) LoadModeAndReset();
      break;
    case MenuBefore::None: break;
  }
  std::unique_ptr<QDialog> window = load(this);
  // A loader may return null, and then nothing is shown and the main window is not reactivated.
  if (!window) return;
  // A window not shown yet has no frame of its own: it is taken to be the main window's, so that
  // the frame is placed, not the part inside it.
  QRect outer = window->frameGeometry();
  // For example, a 300×200 dialog on a main window whose frame is 640×480 around a 632×450 inside
  // gets an outer size of 308×230.
  if (!window->isVisible()) outer.setSize(window->size() + frameGeometry().size() - size());
  TwipsWindowRect rect = TwipsOf(outer);
  const TwipsWindowRect main = TwipsOf(frameGeometry());
  if (row.placement == MenuPlacement::AtMain) rect = PlaceAtMainWindow(rect, main);
  else if (row.placement == MenuPlacement::CentreOnMain) rect = CentreOnMainWindow(rect, main);
  if (row.start & kKeepOnScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    rect = KeepOnScreen(rect, float(PixelsToTwips(screen.width())), float(PixelsToTwips(screen.height())));
  }
  // With Own placement and no kKeepOnScreen, the window stays wherever it was created.
  if (row.placement != MenuPlacement::Own || row.start & kKeepOnScreen)
    window->move(TwipsToPixels(rect.left), TwipsToPixels(rect.top));
  // exec is modal and returns when the window closes; the window is then destroyed before the main
  // window takes activation back.
  window->exec();
  window.reset();
  activateWindow();
  // Focus goes back to the READY button only when it is both usable and visible.
  if (Start->isEnabled() && Start->isVisible()) Start->setFocus();
}

}  // namespace kt
