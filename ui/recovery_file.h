#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/recovery.h"

namespace kaznel {

// The desktop's copy of unsaved formulas: "recovery-PID.usd" in `folder` (the user's state
// folder, made 0700 when missing), written through the careful file replacement on a thread of
// its own, so that a click never waits for the disk. Each running copy of the program holds an
// flock on its "recovery-PID.lock" for as long as it runs; a copy whose lock is free belongs to
// a run that has ended, and TakeLeftover takes it over. Failures are silent: the copy is a
// safety net, not a save.
class RecoveryFile final : public RecoveryStore {
 public:
  // `run` names this run's files; the process id unless a test gives two runs in one process.
  explicit RecoveryFile(std::string folder, std::string run = {});
  ~RecoveryFile() override;
  RecoveryFile(const RecoveryFile&) = delete;
  RecoveryFile& operator=(const RecoveryFile&) = delete;

  void Keep(const std::string& bytes) override;
  void Forget() override;
  std::optional<std::string> TakeLeftover() override;
  // Moves this run's copy to "recovery-PID-returned-N.usd" beside a lock that nobody holds,
  // which the next start finds as an ended run's.
  void ReturnLeftover() override;

  // Waits until everything kept so far is on the disk (tests, and the end of the program).
  void Flush();
  // Flushes, and from then on keeps the copy as it is: for an end that was not the user's
  // choice (SIGTERM, SIGHUP), whatever the program does on its way out.
  void Seal();
  const std::string& CopyPath() const { return copy_; }

 private:
  void Run();

  std::string folder_;
  std::string copy_;
  std::string lock_;
  int lockFd_ = -1;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<std::string> pending_;  // bytes to write; empty string: remove the copy
  bool busy_ = false;
  bool stopping_ = false;
  bool sealed_ = false;
  std::thread writer_;
};

}  // namespace kaznel
