// The program: the main window frmKaku and the event loop.
#include <QApplication>
#include <memory>

#include "dialogs/message_boxes.h"
#include "render/fonts.h"
#include "ui/batch_export.h"
#include "ui/dialog_window_actions.h"
#include "ui/main_window.h"

namespace {

// Real message boxes, modal to the main window once it exists (the start-up of the window
// may already need one, before it can be named as the parent).
class MainWindowMessages final : public kaznel::MessageService {
 public:
  using MessageService::ShowMessage;
  int ShowMessage(const std::string& text, int style, const std::string& title) override {
    return kaznel::QtMessageService(parent).ShowMessage(text, style, title);
  }
  QWidget* parent = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (kaznel::WantsBatch(argc, argv)) return kaznel::BatchMain(argc, argv);
  QApplication app(argc, argv);
  kaznel::InstallFontSubstitutions();
  MainWindowMessages messages;
  kaznel::DialogWindowActions actions;
  kaznel::MainWindow window(messages, actions,
                            QCoreApplication::applicationDirPath().toStdString());
  messages.parent = &window;
  window.show();
  return QApplication::exec();
}
