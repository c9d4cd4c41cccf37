#include "platform/shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace kt {

bool IsWebAddress(const QString& text) {
  const QString t = text.trimmed().toLower();
  return t.startsWith(u"http://") || t.startsWith(u"https://") || t.startsWith(u"mailto:");
}

QString CannotOpenMessage(const QString& fileOrUrl, OpenOutcome why) {
  const QString target = fileOrUrl.trimmed();
  if (target.toLower().startsWith(u"mailto:"))
    return QStringLiteral("メールソフトを起動できませんでした。次のアドレスへメールを送ってください。\n") + target.mid(7);
  if (IsWebAddress(target))
    return QStringLiteral("ブラウザーを起動できませんでした。次のアドレスを開いてください。\n") + target;
  return (why == OpenOutcome::NoOpener ? QStringLiteral("このファイルを開くプログラムが見つかりませんでした。")
                                        : QStringLiteral("このファイルを開けませんでした。")) +
         QStringLiteral("次のファイルを開いてください。\n") + QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath());
}

namespace {

// The opener's argument: an address as a well-formed URL, a file as its absolute path, so that
// neither can be read as an option. Empty when there is nothing sound to hand over.
QString OpenerArgument(const QString& target) {
  if (target.isEmpty()) return {};
  if (IsWebAddress(target)) {
    const QUrl url(target, QUrl::StrictMode);
    return url.isValid() ? url.toString(QUrl::FullyEncoded) : QString();
  }
  return QFileInfo(target).absoluteFilePath();
}

constexpr char kTaken = 'T';
constexpr char kFailed = 'F';

int64_t MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The watcher, a child forked from a threaded program: only calls that are safe there until it
// ends. It starts the opener as its own child in a session of its own, with nothing of ours open,
// tells `report` whether the opener failed within `limitMs`, and ends; an opener still running is
// left to the system, which reaps it, so that quitting the program never waits for it or ends it.
[[noreturn]] void Watch(const char* opener, char* const argv[], int report, int64_t limitMs) {
  const int high = fcntl(report, F_DUPFD, 10);
  const int null = open("/dev/null", O_RDWR);
  if (high < 0 || null < 0) _exit(1);
  for (int fd = 0; fd <= 2; ++fd) dup2(null, fd);
  dup2(high, 3);  // not inherited by the opener: its close-on-exec flag is set below
  // The instance lock and every file of ours.
  if (close_range(4, ~0U, 0) != 0)
    for (int fd = 4; fd < 1024; ++fd) close(fd);
  fcntl(3, F_SETFD, FD_CLOEXEC);
  report = 3;
  setsid();
  // Every signal at its default, as for a program the desktop starts: one ignored here (SIGPIPE, or
  // SIGHUP under nohup) would stay ignored in the opener through exec, and the program's SIGCHLD
  // handler, which watches other children, is not the watcher's.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, &plain, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);

  const int64_t start = MonotonicMs();
  const pid_t child = fork();
  if (child == 0) {
    execv(opener, argv);
    _exit(127);
  }
  char outcome = child > 0 ? kTaken : kFailed;
  while (child > 0) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) {
      outcome = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kTaken : kFailed;
      break;
    }
    if (ended < 0 || MonotonicMs() - start >= limitMs) break;
    const timespec step{0, 10 * 1000 * 1000};
    nanosleep(&step, nullptr);
  }
  while (write(report, &outcome, 1) < 0 && errno == EINTR) {
  }
  _exit(0);
}

// The program's end of one watcher: reads its word, then reaps it. Parented to the application, so
// that one still pending at the end holds nothing up.
class WatcherReport final : public QObject {
 public:
  WatcherReport(pid_t watcher, int fd, std::function<void(OpenOutcome)> report)
      : QObject(QCoreApplication::instance()), watcher_(watcher), fd_(fd), report_(std::move(report)) {
    notifier_ = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WatcherReport::Read);
  }
  ~WatcherReport() override {
    if (fd_ >= 0) close(fd_);
  }

 private:
  void Read() {
    notifier_->setEnabled(false);
    char outcome = kFailed;
    ssize_t n = 0;
    do n = read(fd_, &outcome, 1);
    while (n < 0 && errno == EINTR);
    close(fd_);
    fd_ = -1;
    // It ends right after its word (or has ended, when there was none).
    while (waitpid(watcher_, nullptr, 0) < 0 && errno == EINTR) {
    }
    report_(n == 1 && outcome == kTaken ? OpenOutcome::Opened : OpenOutcome::Failed);
    deleteLater();
  }

  pid_t watcher_;
  int fd_;
  std::function<void(OpenOutcome)> report_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace

void OpenWithShell(const QString& fileOrUrl, QObject* context, std::function<void(OpenOutcome)> done,
                   std::chrono::milliseconds failureLimit) {
  // Always from the event loop, never from inside the caller: what `done` shows may be modal.
  auto report = [guarded = context != nullptr, context = QPointer<QObject>(context),
                 done = std::move(done)](OpenOutcome outcome) {
    QTimer::singleShot(0, [=] {
      if (done && (!guarded || context)) done(outcome);
    });
  };
  const QString argument = OpenerArgument(fileOrUrl.trimmed());
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!argument.isEmpty() && opener.isEmpty()) return report(OpenOutcome::NoOpener);
  int pipe[2] = {-1, -1};
  if (argument.isEmpty() || pipe2(pipe, O_CLOEXEC) != 0) return report(OpenOutcome::Failed);
  // Everything the watcher needs is made before it is forked.
  QByteArray program = QFile::encodeName(opener);
  QByteArray handed = QFile::encodeName(argument);
  char* const argv[] = {program.data(), handed.data(), nullptr};
  const pid_t watcher = fork();
  if (watcher == 0) Watch(program.constData(), argv, pipe[1], failureLimit.count());
  close(pipe[1]);
  if (watcher < 0) {
    close(pipe[0]);
    return report(OpenOutcome::Failed);
  }
  new WatcherReport(watcher, pipe[0], std::move(report));
}

}  // namespace kt
