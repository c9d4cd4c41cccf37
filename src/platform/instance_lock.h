#pragma once
#include <QString>

namespace kt {

// A lock on a file that one holder at a time can have. The system releases it when the process
// ends, however it ends, so a killed copy leaves nothing that has to be judged stale; and taking it
// writes nothing and waits for no disk.
class InstanceLock {
 public:
  enum class State {
    Held,           // this object has the lock
    HeldElsewhere,  // another holder has it
    Unavailable,    // the file cannot be opened or locked here (a missing or read-only folder)
  };

  explicit InstanceLock(const QString& path);
  ~InstanceLock();  // a held lock's file goes with it
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }

 private:
  QString path_;
  int fd_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace kt
