#pragma once
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "run/menu_table.h"

class QAction;
class QDialog;
class QMainWindow;
class QMenu;
class QWidget;

namespace kt {

// The main window's menus, built from the menu table, with one handler slot per command.
//
// Owners of a window or an action fill its slot (SetWindow / SetCommand); every item of that
// command then works. An item whose slot is empty stays disabled, whatever else enables it, so no
// item is ever a silent no-op.
class MainMenus {
 public:
  using Command = std::function<void(int arg)>;
  // Loads a window (its own load sizes it) without showing it; null when it cannot open.
  using WindowLoader = std::function<std::unique_ptr<QDialog>(QWidget* mainWindow)>;
  // Runs a window item: its before step, the load, the placement and the modal show.
  using WindowRunner = std::function<void(const MenuRow& row, const WindowLoader& load)>;

  MainMenus(QMainWindow& window, WindowRunner runner);
  ~MainMenus();
  MainMenus(const MainMenus&) = delete;
  MainMenus& operator=(const MainMenus&) = delete;

  // An item or separator, or a menu's own action; nullptr for an unknown name.
  QAction* Action(const QString& name) const;
  QMenu* Menu(const QString& name) const;

  // Fills a slot. A window slot may also be one that no menu item names (the reference chart).
  void SetCommand(const QString& command, Command handler);
  void SetWindow(const QString& window, WindowLoader load);
  bool HasCommand(const QString& command) const;
  bool HasWindow(const QString& window) const;
  const WindowLoader* Window(const QString& window) const;

  // Runs a command slot directly (the READY keys); false when the slot is empty.
  bool RunCommand(const QString& command, int arg = 0);
  // Runs an item as its click does; false when it is disabled.
  bool Trigger(const QString& name);

  // The item's wanted state; it shows enabled only while its slot is filled. Popup copies follow.
  // Setting QAction::setEnabled directly has the same effect.
  void SetEnabled(const QString& name, bool enabled);
  // Checks the item and unchecks its checkable siblings.
  void CheckOnly(const QString& name);
  void SetChecked(const QString& name, bool checked);
  void SetVisible(const QString& name, bool visible);
  void SetCaption(const QString& name, const QString& caption);

 private:
  struct Entry {
    const MenuRow* row = nullptr;
    QAction* action = nullptr;  // for a menu: its menu action
    QMenu* menu = nullptr;
    bool wanted = true;
    std::vector<Entry*> copies;
  };

  Entry* Find(const QString& name) const;
  bool Handled(const Entry& e) const;
  void ApplyEnabled(Entry& e);
  void OnEnabledChanged(Entry& e);
  void Run(const Entry& e);

  QMainWindow& window_;
  WindowRunner runner_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::map<QString, Entry*> byName_;
  std::map<QString, Command> commands_;
  std::map<QString, WindowLoader> windows_;
  bool applying_ = false;
};

}  // namespace kt
