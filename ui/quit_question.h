#pragma once

#include <functional>

#include "core/list_box.h"
#include "core/message_service.h"
#include "core/shared_state.h"

namespace kaznel {

// The question that stands between unsaved formulas and the end of the program: when
// state.Modified is set, asks "ファイルに保存しますか" with Yes, No and Cancel (title "確認").
// Returns true when the program may end: nothing unsaved, the answer No, or Yes and then a
// `saveCommand` that wrote the list (it clears Modified) or found no formula to save. Returns
// false, with everything as it was, after Cancel (or a box closed without an answer) and
// after a save that wrote nothing (the dialog cancelled, the write failed).
bool MayEndProgram(const SharedState& state, const ListBox& lstShiki, MessageService& messages,
                   const std::function<void()>& saveCommand);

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
// quit question where the session lets it talk to the user, and stops the session after
// Cancel or a save that wrote nothing. Where it may not talk to the user, it stops the session
// (or reports the unsaved list to the manager), so that the list is never dropped silently.
// Returns true when the program is to end now: the user agreed (No, or a written list).
bool AnswerSessionEnd(SessionEnd& session, const SharedState& state, const ListBox& lstShiki,
                      MessageService& messages, const std::function<void()>& saveCommand);

}  // namespace kaznel
