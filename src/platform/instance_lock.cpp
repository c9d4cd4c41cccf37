#include "platform/instance_lock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kt {

InstanceLock::InstanceLock(const QString& path) : path_(path) {
  const QByteArray name = QFile::encodeName(path);
  // A holder that is ending removes the file while it still holds it: a lock won on that removed
  // file guards nothing, so it is taken again on the file now at the path.
  for (int attempt = 0; attempt < 8; ++attempt) {
    // Without blocking: a named pipe at the lock's name would hold the start for good.
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) return;
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd_);
      fd_ = -1;
      return;
    }
    int result;
    do {
      result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
      state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
      ::close(fd_);
      fd_ = -1;
      return;
    }
    struct stat held {}, atPath {};
    if (::fstat(fd_, &held) == 0 && ::stat(name.constData(), &atPath) == 0 && held.st_dev == atPath.st_dev &&
        held.st_ino == atPath.st_ino) {
      state_ = State::Held;
      return;
    }
    ::close(fd_);
    fd_ = -1;
  }
  state_ = State::HeldElsewhere;
}

InstanceLock::~InstanceLock() {
  if (fd_ < 0) return;
  // Removed while still held, so that no one takes the lock on a file that is about to go.
  QFile::remove(path_);
  ::close(fd_);
}

}  // namespace kt
