#pragma once
// A user who may not read what root made: a record file restored by root, or one made unreadable
// by hand, is only unreadable to someone without root's rights.
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace kt::testing_fixture {

inline constexpr unsigned kNobody = 65534;

// Runs `check` as a user who may not read what root made; true when it held. Root reads every
// file: it runs the check in a child that drops to nobody. couldDrop is false when it could not.
inline bool AsUserWithoutRoot(const std::function<bool()>& check, bool& couldDrop) {
  couldDrop = true;
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
  couldDrop = WEXITSTATUS(status) != 2;
  return WEXITSTATUS(status) == 0;
}

}  // namespace kt::testing_fixture
