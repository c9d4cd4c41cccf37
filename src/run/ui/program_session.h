#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "run/ui/frm_main.h"

class QWidget;

namespace kt {

struct SharedState;
class InstanceLock;
class WallClock;

// One session of the program, from start-up to the start-log line at shut-down.
class ProgramSession {
 public:
  struct Options {
    QString programFolder;
    QStringList arguments;  // after the program's name
    const WallClock* clock = nullptr;  // null: the system clock
    MainWindowServices services;
    // Opens a start-up entry; the shell by default.
    std::function<void(const QString&)> openEntry;
    // The romaji display settings dialog, modal over the main window; null until it exists.
    std::function<void(QWidget* mainWindow, SharedState& state)> romajiSetup;
    // The record-detail window on a detail log given on the command line; null until it exists.
    std::function<void(QWidget* mainWindow, SharedState& state)> viewer;
  };
  enum class Outcome {
    Running,  // the main window waits in READY: run the event loop
    Refused,  // another copy runs in this folder; nothing was touched
    Ended,    // viewer mode is over; the program ends without the shut-down steps
  };

  ProgramSession(SharedState& state, Options options);
  ~ProgramSession();

  Outcome Start();
  frmMain* window() const { return window_.get(); }
  bool rankingFilePresent() const { return rankingFilePresent_; }

 private:
  void OpenAutoEntries();
  void PlaceWindow();
  void ShutDown();

  SharedState& state_;
  Options options_;
  std::unique_ptr<WallClock> ownClock_;
  const WallClock* clock_;
  std::unique_ptr<InstanceLock> lock_;
  std::unique_ptr<frmMain> window_;
  bool rankingFilePresent_ = false;
};

// The lock file that keeps a second copy from starting in the same program folder.
inline constexpr char16_t kInstanceLockName[] = u"kanatobi.lock";

}  // namespace kt
