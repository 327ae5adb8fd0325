#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

namespace kaznel::testing {

// The user that permission tests switch to when they run as root ("nobody" on Debian).
inline constexpr uid_t kOrdinaryUid = 65534;
inline constexpr gid_t kOrdinaryGid = 65534;

inline bool RunningAsRoot() { return ::geteuid() == 0; }

// Runs `body` as a user without the rights of root, for checks that root's rights would
// hide (root may write any file). Not as root: `body` runs here. As root: it runs in a
// forked child that has switched to kOrdinaryUid/kOrdinaryGid; the child's failed
// expectations are printed by the child and fail the test here. Files the child works on
// must be reachable by that user. False (nothing ran) when the switch is impossible, for
// example in a container without that user's ids.
inline bool RunAsOrdinaryUser(const std::function<void()>& body) {
  if (!RunningAsRoot()) {
    body();
    return true;
  }
  constexpr int kCannotSwitch = 77;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return true;
  }
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kOrdinaryGid) != 0 ||
        ::setuid(kOrdinaryUid) != 0 || ::geteuid() == 0) {
      ::_exit(kCannotSwitch);
    }
    body();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotSwitch) return false;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the part run as an ordinary user failed (its messages are printed above)";
  return true;
}

}  // namespace kaznel::testing
