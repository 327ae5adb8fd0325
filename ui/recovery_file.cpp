/*
 * Keeps a recovery copy of the formula list on disk from a background thread and finds copies left
 * by runs that ended. Keep and Forget only store the newest bytes under the mutex and wake the
 * writer. Run writes or removes the copy outside the lock, so callers never wait on the disk,
 * while Flush, Seal and ReturnLeftover wait for the writer to go idle. Each run holds an flock on
 * its own lock file, so TakeLeftover can tell a live run from an ended one.
 */
#include "ui/recovery_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "files/file_replace.h"

namespace kaznel {
namespace {

constexpr const char* kPrefix = "recovery-";

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

RecoveryFile::RecoveryFile(std::string folder, std::string run) : folder_(std::move(folder)) {
  // Without a run name the process id names the files, e.g. recovery-4242.usd and
  // recovery-4242.lock.
  if (run.empty()) run = std::to_string(::getpid());
  std::error_code ignored;
  // Errors are ignored here; mode 0700 limits the folder to its owner.
  std::filesystem::create_directories(folder_, ignored);
  ::chmod(folder_.c_str(), 0700);
  const std::string base = folder_ + "/" + kPrefix + run;
  copy_ = base + ".usd";
  lock_ = base + ".lock";
  lockFd_ = ::open(lock_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // The lock lasts the whole run through the open descriptor; a failed open leaves lockFd_
  // negative and the run unlocked.
  if (lockFd_ >= 0) ::flock(lockFd_, LOCK_EX | LOCK_NB);
  // The writer starts last, once copy_ and lock_ are set, since Run uses them.
  writer_ = std::thread([this] { Run(); });
}

RecoveryFile::~RecoveryFile() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, so the writer cannot miss the wake between its check and its wait.
    stopping_ = true;
  }
  wake_.notify_all();
  // Run writes any pending bytes before it returns, so the join ends only after the last Keep has
  // reached the disk.
  writer_.join();
  if (lockFd_ >= 0) {
    // A kept copy outlives the run on purpose (the program was not told to forget it, as
    // after a crash it could not be); only the lock goes.
    std::error_code ignored;
    if (!std::filesystem::exists(copy_, ignored)) std::filesystem::remove(lock_, ignored);
    ::close(lockFd_);
  }
}

void RecoveryFile::Keep(const std::string& bytes) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // After Seal, Keep and Forget do nothing, so the state Seal waited for stays on disk.
    if (sealed_) return;
    // A newer list replaces one not yet written.
    pending_ = bytes;
  }
  wake_.notify_all();
}

void RecoveryFile::Forget() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (sealed_) return;
    // An empty string, not nullopt, is the pending request to delete the copy.
    pending_ = std::string();
  }
  wake_.notify_all();
}

void RecoveryFile::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void RecoveryFile::Seal() {
  std::unique_lock<std::mutex> lock(mutex_);
  sealed_ = true;
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void RecoveryFile::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || pending_; });
    // Only reached with stopping_ set and nothing pending, so no request is lost.
    if (!pending_) return;
    // Only the newest list matters: what was kept meanwhile is written in one go.
    const std::string bytes = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    // The disk work runs unlocked, so Keep can queue a newer list meanwhile.
    lock.unlock();
    if (bytes.empty()) {
      std::error_code ignored;
      std::filesystem::remove(copy_, ignored);
    } else {
      ReplaceFileContent(copy_, bytes);
    }
    lock.lock();
    busy_ = false;
    idle_.notify_all();
    // When stopping, the loop goes on only if a Keep or Forget came during the write.
    if (stopping_ && !pending_) return;
  }
}

std::optional<std::string> RecoveryFile::TakeLeftover() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    // Only recovery-*.lock files count, and the run's own lock is skipped below.
    if (name.rfind(kPrefix, 0) != 0 || entry.path().extension() != ".lock") continue;
    const std::string lockPath = entry.path().string();
    if (lockPath == lock_) continue;
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) continue;
    // A lock that can be taken belongs to a run that has ended.
    const bool ended = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (ended) {
      std::filesystem::path copy = entry.path();
      // recovery-77.lock pairs with recovery-77.usd.
      copy.replace_extension(".usd");
      std::error_code ignored;
      std::optional<std::string> bytes;
      if (std::filesystem::exists(copy, ignored)) {
        bytes = ReadWhole(copy.string());
        // The copy is this run's from now on.
        std::filesystem::rename(copy, copy_, ignored);
      }
      // The ended run's lock is removed whether or not its copy existed.
      std::filesystem::remove(lockPath, ignored);
      ::close(fd);
      // An empty or missing copy is passed over and the search moves on; the first copy with
      // content is returned.
      if (bytes && !bytes->empty()) return bytes;
      continue;
    }
    ::close(fd);
  }
  return std::nullopt;
}

void RecoveryFile::ReturnLeftover() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The writer must be idle first, so the file renamed is the last one written.
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
  if (sealed_) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // Adds a steady-clock count to the run's base, e.g. recovery-4242-returned-123456789.usd, so
  // returns made at different moments get different names.
  const std::string base = copy_.substr(0, copy_.size() - std::string_view(".usd").size()) +
                           "-returned-" + std::to_string(now.count());
  std::error_code error;
  std::filesystem::rename(copy_, base + ".usd", error);
  // With no copy to rename, no lock is made either.
  if (error) return;
  // The copy before its lock: a start that finds a lock without a copy removes the lock.
  const int fd = ::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // Closed at once, the new lock is free, so a later TakeLeftover treats it as a run that ended.
  if (fd >= 0) ::close(fd);
}

}  // namespace kaznel
