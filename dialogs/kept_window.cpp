/*
 * A modal dialog with only a title bar and close box that swallows Esc and Enter and deletes
 * itself after an accepted close.
 */
#include "dialogs/kept_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace kaznel {

KeptWindow::KeptWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setModal(true);
}

void KeptWindow::keyPressEvent(QKeyEvent* event) {
  // Swallowed so that QDialog neither rejects on Esc nor presses a default button on Enter.
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
      event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void KeptWindow::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  if (event->isAccepted()) deleteLater();
}

}  // namespace kaznel
