/*
 * Decides whether a session end with unsaved work lets the program quit, asking the user only when
 * the manager permits it.
 */
#include "ui/quit_question.h"

namespace kaznel {

bool AnswerSessionEnd(SessionEnd& session, ProgramLogic& logic) {
  if (!logic.State().Modified) return false;
  if (!session.AllowsInteraction() && !session.AllowsErrorInteraction()) {
    session.Cancel();
    return false;
  }
  bool mayEnd = false;
  logic.AskBeforeLosingWork([&mayEnd](bool proceed) { mayEnd = proceed; });
  if (!mayEnd) session.Cancel();
  session.Release();
  return mayEnd;
}

}  // namespace kaznel
