#pragma once

#include "app/program_logic.h"

namespace kaznel {

// The session manager's side of a log-out or shut-down (the program wraps QSessionManager;
// tests record the calls).
class SessionEnd {
 public:
  virtual ~SessionEnd() = default;
  // Asks leave to talk to the user; true when granted, and the session waits until Release.
  virtual bool AllowsInteraction() = 0;
  // The same for telling the user of a problem; managers grant it more readily.
  virtual bool AllowsErrorInteraction() = 0;
  // The talk is over; the session goes on (or stops, after Cancel).
  virtual void Release() = 0;
  // Asks the manager to stop the log-out; where it may no longer be stopped, the manager at
  // least learns that this program's data were not saved.
  virtual void Cancel() = 0;
};

// The program's answer to a session that is about to end. With nothing unsaved it does
// nothing (the end of the session then closes the window as usual). Otherwise it asks the
// quit question (ProgramLogic::AskBeforeLosingWork) where the session lets it talk to the
// user, and stops the session after Cancel or a save that wrote nothing. Where it may not talk
// to the user, it stops the session (or reports the unsaved list to the manager), so that the
// list is never dropped silently. The session waits for the answer, so the boxes here must be
// modal. Returns true when the program is to end now: the user agreed (No, or a written list).
bool AnswerSessionEnd(SessionEnd& session, ProgramLogic& logic);

}  // namespace kaznel
