#pragma once

#include <optional>
#include <string>

namespace kaznel {

// Where the program keeps a copy of formulas that were never saved, so that a killed program,
// a power cut or a closed tab loses nothing: a file in the user's state folder on the desktop,
// the browser's storage on the page. The copy is a formula file's bytes.
class RecoveryStore {
 public:
  virtual ~RecoveryStore() = default;
  // Keeps `bytes` in place of this run's earlier copy. Called after each change of the list;
  // it must not make the user wait for a slow disk.
  virtual void Keep(const std::string& bytes) = 0;
  // Drops this run's copy: the list was saved or is the file it came from, or the program ends
  // normally.
  virtual void Forget() = 0;
  // A copy that an earlier run left and that no running copy of the program owns, if any.
  // Taking it makes it this run's own: kept or forgotten from now on like this run's.
  virtual std::optional<std::string> TakeLeftover() = 0;
  // Gives the copy taken last with TakeLeftover back, as a copy that no run owns: the pupil
  // closed the question about it without an answer, so the next start offers it again. This
  // run keeps nothing until its next Keep.
  virtual void ReturnLeftover() = 0;
};

}  // namespace kaznel
