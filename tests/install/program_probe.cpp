// A probe that the install test loads into the installed program with LD_PRELOAD, so that the
// program under test is exactly the installed binary. Once the program's QApplication exists,
// the probe watches its windows, answers its boxes and works it through its controls by their
// names, as a pupil would with the mouse, and writes what it saw to a report:
//   KAZNEL_PROBE_REPORT=FILE  the report, one "key=value" line per observation (required)
//   KAZNEL_PROBE_UNIT=N       click lesson unit N (from 0) before saving
//   KAZNEL_PROBE_SAVE_AS=NAME save the formula list under NAME with the save dialog
//   KAZNEL_PROBE_PRINT=1      then print: the options as offered, the preview closed
// Then it ends the program with exit code 0, or 3 when the program did not get that far.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include "support/loaded_libraries.h"

namespace {

class Probe final : public QObject {
 public:
  explicit Probe(QObject* parent)
      : QObject(parent), report_(qEnvironmentVariable("KAZNEL_PROBE_REPORT")) {
    report_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    out_.setDevice(&report_);
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    poll_.start(50);
    // A timer does not fire again while its own handler waits in a modal window's loop, so
    // the modal windows that a step opens are answered by a timer of their own.
    connect(&modalPoll_, &QTimer::timeout, this, [this] { AnswerModal(); });
    modalPoll_.start(50);
    QTimer::singleShot(30000, this, [this] { Finish("timeout", 3); });
  }

 private:
  enum class Step { WaitForWindow, Settle, Report, Unit, Save, Print, Done };

  void Write(const QString& key, const QString& value) {
    out_ << key << '=' << value << '\n';
    out_.flush();
  }

  void Finish(const QString& how, int code) {
    Write(QStringLiteral("end"), how);
    poll_.stop();
    modalPoll_.stop();
    QCoreApplication::exit(code);
  }

  QWidget* Window() const {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == QLatin1String("frmKaku") && w->isVisible()) return w;
    }
    return nullptr;
  }

  // "loaded" where a library whose path holds `part` is in the program now. Qt's printing
  // library comes with the print module, at the first print; no image plugin is needed at
  // start, the program's pictures being PNG.
  static QString Loaded(const char* part) {
    return kaznel::testing::LibraryLoaded(part) ? QStringLiteral("loaded")
                                                : QStringLiteral("not loaded");
  }

  template <typename T>
  T* Child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QString::fromLatin1(name));
  }

  void ReportWindow(QWidget* window) {
    auto* units = Child<QListWidget>(window, "lstTangen");
    Write(QStringLiteral("units"), QString::number(units->count()));
    for (int i = 0; i < units->count(); ++i) Write(QStringLiteral("unit"), units->item(i)->text());
    auto* formulas = Child<QListWidget>(window, "lstShiki");
    Write(QStringLiteral("formulas"), QString::number(formulas->count()));
    for (int i = 0; i < formulas->count(); ++i) {
      Write(QStringLiteral("formula"), formulas->item(i)->text());
    }
    Write(QStringLiteral("file"), Child<QLabel>(window, "lblFileName")->text());
    Write(QStringLiteral("printing"), Loaded("libQt6PrintSupport"));
    Write(QStringLiteral("image plugins"), Loaded("/imageformats/"));
  }

  // Boxes are answered with their default button, the save dialog is filled in: whatever the
  // program shows modally while a step runs.
  void AnswerModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      Write(QStringLiteral("box"), box->text());
      QAbstractButton* answer = box->defaultButton();
      if (answer == nullptr) answer = box->buttons().front();
      answer->click();
      return;
    }
    if (modal->objectName() == QLatin1String("frmPaperOptions")) {
      modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      return;
    }
    if (QLatin1String(modal->metaObject()->className()) == QLatin1String("QPrintPreviewDialog")) {
      Write(QStringLiteral("preview"), QStringLiteral("shown"));
      modal->close();
      return;
    }
    if (modal->objectName() == QLatin1String("frmSave") && !modal->property("probed").toBool()) {
      modal->setProperty("probed", true);
      Write(QStringLiteral("savedir"), Child<QLabel>(modal, "lblPath")->text());
      Child<QLineEdit>(modal, "txtFileName")->setText(qEnvironmentVariable("KAZNEL_PROBE_SAVE_AS"));
      QTest::mouseClick(Child<QAbstractButton>(modal, "cmdOK"), Qt::LeftButton);
    }
  }

  void Poll() {
    if (QApplication::activeModalWidget() != nullptr) return;
    QWidget* window = Window();
    if (window == nullptr) return;
    switch (step_) {
      case Step::WaitForWindow:
        // Work queued at start (a file named on the command line) runs first.
        settleUntil_ = QDateTime::currentMSecsSinceEpoch() + 500;
        step_ = Step::Settle;
        break;
      case Step::Settle:
        if (QDateTime::currentMSecsSinceEpoch() >= settleUntil_) step_ = Step::Report;
        break;
      case Step::Report:
        ReportWindow(window);
        step_ = Step::Unit;
        break;
      case Step::Unit:
        if (qEnvironmentVariableIsSet("KAZNEL_PROBE_UNIT")) {
          auto* units = Child<QListWidget>(window, "lstTangen");
          const int row = qEnvironmentVariableIntValue("KAZNEL_PROBE_UNIT");
          QTest::mouseClick(units->viewport(), Qt::LeftButton, {},
                            units->visualItemRect(units->item(row)).center());
          ReportWindow(window);
        }
        step_ = Step::Save;
        break;
      case Step::Save:
        if (qEnvironmentVariableIsSet("KAZNEL_PROBE_SAVE_AS")) {
          QTest::mouseClick(Child<QAbstractButton>(window, "cmdSave"), Qt::LeftButton);
          ReportWindow(window);
        }
        step_ = Step::Print;
        break;
      case Step::Print:
        if (qEnvironmentVariableIsSet("KAZNEL_PROBE_PRINT")) {
          Child<QAction>(window, "mnuPrint")->trigger();
          ReportWindow(window);
        }
        step_ = Step::Done;
        break;
      case Step::Done:
        Finish(QStringLiteral("done"), 0);
        break;
    }
  }

  QFile report_;
  QTextStream out_;
  QTimer poll_;
  QTimer modalPoll_;
  Step step_ = Step::WaitForWindow;
  qint64 settleUntil_ = 0;
};

// Runs inside the QApplication's constructor; a QCoreApplication (--help, --version) has no
// windows to watch.
void StartProbe() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  if (!qEnvironmentVariableIsSet("KAZNEL_PROBE_REPORT")) return;
  // Owned by the application, so it goes with it and leak checks stay quiet.
  new Probe(QCoreApplication::instance());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
