// The ways out of the program: the end command, the close box and the end of the session.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>

#include "ui/main_window.h"
#include "ui/qt_list_box.h"
#include "ui/quit_question.h"
#include "ui/window_actions.h"

namespace kaznel {
namespace {

class QtSessionEnd final : public SessionEnd {
 public:
  explicit QtSessionEnd(QSessionManager& manager) : manager_(manager) {}
  bool AllowsInteraction() override { return manager_.allowsInteraction(); }
  bool AllowsErrorInteraction() override { return manager_.allowsErrorInteraction(); }
  void Release() override { manager_.release(); }
  void Cancel() override { manager_.cancel(); }

 private:
  QSessionManager& manager_;
};

}  // namespace

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box, the system menu and the end of the application all come here: the window
  // closes only once QuitProgram has let the program end.
  if (!logic_->Ending()) QuitProgram();
  if (logic_->Ending()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::CommitSessionData(SessionEnd& session) {
  if (logic_->Ending()) return;
  if (AnswerSessionEnd(session, *logic_)) logic_->EndNow();
}

void MainWindow::ConnectSessionEnd() {
  // Without this the question would come only once the session manager is ending the
  // program, too late to stop the log-out and with no one obliged to wait for the answer.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    QtSessionEnd session(manager);
    CommitSessionData(session);
  });
}

}  // namespace kaznel
