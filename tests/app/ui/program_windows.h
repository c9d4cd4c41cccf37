#pragma once
// Every window of the program, each opened as the program opens it over the main window, for the
// tests that go through all of them. A new window is one line in ProgramWindows()
// (program_windows.cpp): its name, how it opens on the desk, and the controls that close it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "core/shared_state.h"
#include "platform/wall_clock.h"
#include "records/ui/result_anchor.h"
#include "run/run_fixture.h"
#include "run/ui/frm_main.h"

namespace kt::testing_fixture {

// What the records of a desk hold.
enum class DeskFiles {
  Fixture,  // the kanji fixture logs and a ranking file
  // Every text the files and settings hold for people to read (names, dates, words, levels)
  // carries markup instead, as a hostile file would.
  Markup,
  // A year of records with the widest figures the fields hold: six-digit run totals, four-digit
  // speeds, times of 100 s and more, 100 % figures, twelve-byte names.
  Wide,
};

// The program's folder with records in every file a window reads, the settings of a user at a
// display size, and the main window every other window opens over.
struct Desk {
  explicit Desk(DeskFiles files = DeskFiles::Fixture, int displaySize = 4);

  // Keeps a window for the desk's life and shows it.
  template <class W>
  QWidget* Show(std::unique_ptr<W> window) {
    window->show();
    windows.push_back(std::move(window));
    return windows.back().get();
  }
  ResultAnchor Anchor() const;

  const DeskFiles files;
  QStringList handedOver;  // whatever a window would hand to the desktop is only noted

  QTemporaryDir dir;
  SharedState state;
  FakeTicks ticks;
  FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  MainWindowServices services;
  std::unique_ptr<frmMain> main;
  std::vector<std::unique_ptr<QWidget>> windows;
};

// The markup a hostile file puts into its texts, and what is left of it in a shortened text.
inline const QString kMarkup = QStringLiteral("<b>x</b>");
inline const QString kMarkupStart = QStringLiteral("<b>");

struct WindowCase {
  const char* name;
  std::function<QWidget*(Desk&)> open;
  std::set<QString> closers;  // object names of the controls that close the window
};
inline void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

const std::vector<WindowCase>& ProgramWindows();

// Closes menus and every modal box or window that opens over the windows being clicked.
class StrayCloser {
 public:
  explicit StrayCloser(std::function<bool(QWidget*)> keep);
  void CloseStrays();

 private:
  std::function<bool(QWidget*)> keep_;
  QTimer timer_;
};

// A press, a small move and a release through the window system on each control of the window in
// turn, calling `afterEach` after every click. A window closed by a control is opened again, and
// must be closed only by its closers. Returns the window as it stands at the end.
QWidget* PressMoveReleaseEach(const WindowCase& c, Desk& desk, QWidget* window,
                              const std::function<void(QWidget* window)>& afterEach = {});

}  // namespace kt::testing_fixture
