#include "ui/program.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "dialogs/message_boxes.h"
#include "render_qt/fonts.h"
#include "ui/dialog_window_actions.h"
#include "ui/main_window.h"
#include "ui/program_folders.h"
#include "ui/recovery_file.h"
#include "ui/termination_signals.h"
#include "widgets/program_style.h"

namespace kaznel {

namespace {

// The font of the main window's controls, which the fonts module maps to IPA P Gothic.
constexpr const char* kProgramFontFamily = "ＭＳ Ｐゴシック";

// Real message boxes, modal to the main window once it exists (the start-up of the window
// may already need one, before it can be named as the parent).
class MainWindowMessages final : public MessageService {
 public:
  using MessageService::ShowMessage;
  void ShowMessage(const std::string& text, int style, const std::string& title,
                   Answered answered) override {
    QtMessageService(parent).ShowMessage(text, style, title, std::move(answered));
  }
  QWidget* parent = nullptr;
};

}  // namespace

QTranslator* InstallQtJapanese(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

namespace {

// The program's Gothic as installed; where none of its faces is, whatever Qt draws the name with.
QString ProgramFontFamily() {
  const QString name = QString::fromUtf8(kProgramFontFamily);
  const QString installed = InstalledFamily(name);
  return installed != name ? installed : QFontInfo(QFont(name)).family();
}

}  // namespace

void UseOneFontFamily() {
  const QString family = ProgramFontFamily();
  QFont font = QApplication::font();
  // A platform theme may give these classes fonts of their own; the others follow the default.
  for (const char* name : {"QMenu", "QMenuBar", "QAbstractSpinBox", "QComboBox", "QLineEdit",
                           "QMessageBox", "QToolButton", "QTipLabel", "QHeaderView"}) {
    QFont own = QApplication::font(name);
    if (own == font) continue;
    own.setFamily(family);
    QApplication::setFont(own, name);
  }
  font.setFamily(family);
  QApplication::setFont(font);
}

Program::Program()
    : programDirectory_(QCoreApplication::applicationDirPath().toStdString()),
      materialDirectory_(FindMaterialDirectory(programDirectory_)) {
  InstallQtJapanese(*QCoreApplication::instance());
  InstallFontSubstitutions();
  QApplication::setStyle(new ProgramStyle);
  UseOneFontFamily();
  // The desktop entry that the windows belong to (Wayland's app id, the taskbar's icon); on
  // X11 the entry's StartupWMClass matches the window class, the executable's name.
  QGuiApplication::setDesktopFileName(QStringLiteral(KAZNEL_APP_ID));
  auto messages = std::make_unique<MainWindowMessages>();
  MainWindowMessages& boxes = *messages;
  messages_ = std::move(messages);
  actions_ = std::make_unique<DialogWindowActions>(
      [this] { return PupilFilesDirectory(programDirectory_, materialDirectory_); });
  recovery_ = std::make_unique<RecoveryFile>(RecoveryFolder());
  window_ = std::make_unique<MainWindow>(*messages_, *actions_, materialDirectory_, nullptr,
                                         recovery_.get());
  boxes.parent = window_.get();
  // The copy already holds every change; it only has to reach the disk, and stay there
  // whatever the open boxes answer as their loops end.
  signals_ = std::make_unique<TerminationSignals>([this](int) {
    recovery_->Seal();
    QCoreApplication::exit(0);
  });
}

Program::~Program() = default;

}  // namespace kaznel
