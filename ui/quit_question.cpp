#include "ui/quit_question.h"

namespace kaznel {

bool MayEndProgram(const SharedState& state, const ListBox& lstShiki, MessageService& messages,
                   const std::function<void()>& saveCommand) {
  if (!state.Modified) return true;
  switch (messages.ShowMessage("ファイルに保存しますか", msg::kYesNoCancel, "確認")) {
    case msg::kNo:
      return true;
    case msg::kYes:
      saveCommand();
      // An empty list has nothing to lose; the save command has said so in its box.
      return !state.Modified || lstShiki.Count() == 0;
    default:
      return false;
  }
}

bool AnswerSessionEnd(SessionEnd& session, const SharedState& state, const ListBox& lstShiki,
                      MessageService& messages, const std::function<void()>& saveCommand) {
  if (!state.Modified) return false;
  if (!session.AllowsInteraction() && !session.AllowsErrorInteraction()) {
    session.Cancel();
    return false;
  }
  const bool mayEnd = MayEndProgram(state, lstShiki, messages, saveCommand);
  if (!mayEnd) session.Cancel();
  session.Release();
  return mayEnd;
}

}  // namespace kaznel
