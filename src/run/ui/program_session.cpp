#include "run/ui/program_session.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include "core/settings_file.h"
#include "core/shared_state.h"
#include "platform/file_store.h"
#include "platform/instance_lock.h"
#include "platform/shell.h"
#include "platform/twips.h"
#include "platform/ui/message_box.h"
#include "platform/wall_clock.h"
#include "records/detail_text.h"
#include "records/save_temporaries.h"
#include "run/session_log.h"
#include "run/startup_steps.h"

namespace kt {
namespace {

constexpr char16_t kViewerMissingMessage[] =
    u"記録の詳細表示はこの版ではまだ使えません。ファイルを開かずに終了します。";

}  // namespace

ProgramSession::ProgramSession(SharedState& state, Options options)
    : state_(state),
      options_(std::move(options)),
      ownClock_(options_.clock ? nullptr : std::make_unique<SystemClock>()),
      clock_(options_.clock ? options_.clock : ownClock_.get()) {
  if (!options_.services.clock) options_.services.clock = clock_;
  if (!options_.openEntry) options_.openEntry = [](const QString& entry) { OpenWithShell(entry); };
}

ProgramSession::~ProgramSession() = default;

ProgramSession::Outcome ProgramSession::Start() {
  const QString folder = options_.programFolder;
  state_.ProgramFolder = folder;

  // One copy per program folder; a refused start touches nothing.
  lock_ = std::make_unique<InstanceLock>(JoinPath(folder, QString::fromUtf16(kInstanceLockName)));
  if (lock_->state() == InstanceLock::State::HeldElsewhere) {
    ShowMessage(nullptr, QString::fromUtf16(kAlreadyRunningMessage));
    return Outcome::Refused;
  }

  // Before anything is read: a save killed half way left its temporary files beside the records.
  RemoveLeftoverSaveTemporaries(folder);
  RepairReadOnlyFiles(folder);
  PrepareFolders(folder);
  StampSessionStart(state_, clock_->now());
  rankingFilePresent_ = RankingFilePresent(folder);
  const SaveResult settings = LoadSettingsAtStartup(state_);
  OpenAutoEntries();
  const bool offerRomajiSetup = ApplyStartupCorrections(state_);

  // The window measures its frame, applies the layout of the display size, sets its menus from
  // the options and loads the mode (READY).
  window_ = std::make_unique<frmMain>(state_, options_.services);
  window_->AfterShutDownSave = [this] { ShutDown(); };
  window_->SetRankingMenuVisible(rankingFilePresent_);
  PlaceWindow();
  window_->show();
  // What start-up could not read, in one box: the settings, then the mode's records.
  QString unread = settings.ok ? QString() : settings.message;
  AddMessage(unread, window_->TakeStartMessage());
  if (!unread.isEmpty()) ShowMessage(window_.get(), unread);

  if (offerRomajiSetup && options_.romajiSetup) {
    state_.RomajiSetupShown = true;
    options_.romajiSetup(window_.get(), state_);
  }

  const CommandLine command = ClassifyCommandLine(options_.arguments);
  switch (command.request) {
    case CommandLineRequest::None:
      break;
    case CommandLineRequest::TwoFiles:
      ShowMessage(window_.get(), QString::fromUtf16(kTwoFilesMessage));
      break;
    case CommandLineRequest::Viewer:
      state_.ReplayFilePath = command.path;
      state_.DetailKind = 1;
      if (options_.viewer) options_.viewer(window_.get(), state_);
      else ShowMessage(window_.get(), QString::fromUtf16(kViewerMissingMessage));
      // Viewer mode ends with its window: no save, no start-log line.
      window_->AfterShutDownSave = nullptr;
      window_->hide();
      return Outcome::Ended;
  }
  return Outcome::Running;
}

void ProgramSession::OpenAutoEntries() {
  for (const QString& entry : AutoOpenEntries(state_)) {
    // A relative file is taken from the program's folder; addresses go as they are.
    const bool relativeFile = !IsWebAddress(entry) && QDir::isRelativePath(entry.trimmed());
    options_.openEntry(relativeFile ? QDir(options_.programFolder).absoluteFilePath(entry.trimmed()) : entry);
  }
}

void ProgramSession::PlaceWindow() {
  const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize screenTwips(int(PixelsToTwips(area.width())), int(PixelsToTwips(area.height())));
  const QSize frame = window_->frameGeometry().size();
  const QSize windowTwips(int(PixelsToTwips(frame.width())), int(PixelsToTwips(frame.height())));
  const QPoint at = PlaceMainWindow(state_.MainTop, state_.MainLeft, screenTwips, windowTwips);
  window_->move(area.left() + TwipsToPixels(at.x()), area.top() + TwipsToPixels(at.y()));
}

void ProgramSession::ShutDown() {
  const QDateTime now = clock_->now();
  const BootLineFields line = EndSession(state_, now);
  const SaveResult saved = AppendBootLine(state_.ProgramFolder, now.date(), line);
  if (!saved.ok) ShowMessage(window_.get(), saved.message);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  RemoveDetailText(state_.ProgramFolder);
}

}  // namespace kt
