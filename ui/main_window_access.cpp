// The window without a mouse or without sight: the grid's keys and keyboard cursor, the focus
// ring and the Tab order, and what a screen reader is told (names, the strip's text, the list's
// entries, the announcements after each key or press on the grid).
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>

#include "app/control_names.h"
#include "render_qt/surface_widget.h"
#include "ui/key_names.h"
#include "ui/main_window.h"
#include "widgets/focus_ring.h"
#include "widgets/picture_button.h"

namespace kaznel {
namespace {

// The picture boxes as a screen reader sees them: the grid as a diagram the user works on, the
// strip as text, the legend as a picture.
class SurfaceAccessible final : public QAccessibleWidget {
 public:
  SurfaceAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

QAccessibleInterface* SurfaceAccessibleFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(SurfaceWidget::staticMetaObject.className()) ||
      !object->isWidgetType()) {
    return nullptr;
  }
  auto* widget = static_cast<QWidget*>(object);
  const QString name = widget->objectName();
  if (name == QLatin1String("pctCood")) return new SurfaceAccessible(widget, QAccessible::Canvas);
  if (name == QLatin1String("pctShiki")) {
    return new SurfaceAccessible(widget, QAccessible::StaticText);
  }
  return new SurfaceAccessible(widget, QAccessible::Graphic);
}

// The grid's keys, forwarded to the logic, which reads them in the key table; every key that
// the table gives no meaning on the grid goes on as before, Tab too.
// Each repaint of the grid may have shown or hidden a curve, which the list's entries read.
class GridKeys final : public QObject {
 public:
  GridKeys(QObject* parent, ProgramLogic& logic, std::function<void()> repainted)
      : QObject(parent), logic_(logic), repainted_(std::move(repainted)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) repainted_();
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (logic_.GridKeyInput(KeyOf(*key), key->modifiers().testFlag(Qt::ShiftModifier),
                            key->isAutoRepeat())) {
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  ProgramLogic& logic_;
  std::function<void()> repainted_;
};

}  // namespace

void MainWindow::SetUpAccess() {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(SurfaceAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
  for (const ControlName& control : ControlNames()) {
    if (auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(control.control))) {
      widget->setAccessibleName(QString::fromUtf8(control.name));
    }
  }
  gridCursor_ = new CursorOverlay(pctCood_, gridSurface_->Width());
  focusRing_ = new FocusRing(form_);
  for (const auto& [option, label] : {std::pair{optZeniki_, lblZeniki_},
                                      {optChuou_, lblChuou_},
                                      {optHanbun_, lblHanbun_},
                                      {optChouten_, lblChouten_}}) {
    focusRing_->Join(option, label);
  }
  pctCood_->installEventFilter(new GridKeys(this, *logic_, [this] { ReadListEntries(); }));
}

void MainWindow::SetTabOrder() {
  QWidget* previous = nullptr;
  for (const char* name : TabOrderNames()) {
    QWidget* control = form_->findChild<QWidget*>(QString::fromLatin1(name));
    if (previous != nullptr) setTabOrder(previous, control);
    previous = control;
  }
}

void MainWindow::ShowGridCursor(bool shown, float x, float y) {
  gridCursor_->ShowAt(shown, QPointF(x, y));
}

void MainWindow::ShowStripText(const std::string& text, const std::string& spoken) {
  pctShiki_->setAccessibleName(QString::fromUtf8(text));
  pctShiki_->setAccessibleDescription(QString::fromUtf8(spoken));
}

void MainWindow::Announce(const std::string& text) {
  // Read as soon as it changes while the grid has the focus; the grid keeps it for a reader
  // that asks again.
  pctCood_->setAccessibleDescription(QString::fromUtf8(text));
  // Also when the text is the same as before (a key at the grid's edge): it is heard again.
  QAccessibleEvent event(pctCood_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
  ReadListEntries();
}

void MainWindow::ReadListEntries() {
  const int count = lstShiki_->count();
  for (int i = 0; i < count; ++i) {
    QListWidgetItem* item = lstShiki_->item(i);
    const QString spoken = QString::fromUtf8(logic_->SpeakListEntry(i));
    if (item->data(Qt::AccessibleTextRole).toString() != spoken) {
      item->setData(Qt::AccessibleTextRole, spoken);
    }
  }
}

}  // namespace kaznel
