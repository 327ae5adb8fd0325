#include "ui/file_drop.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace kaznel {

std::string DroppedFormulaFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QFileInfo file(url.toLocalFile());
  const QString suffix = file.suffix().toLower();
  if (suffix != QStringLiteral("usd") && suffix != QStringLiteral("dat")) return {};
  return file.absoluteFilePath().toStdString();
}

FileDropFilter::FileDropFilter(QObject* parent, std::function<void(const std::string&)> open)
    : QObject(parent), open_(std::move(open)) {}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      // While a dialog is open the main window takes no input, dropped files included.
      if (QApplication::activeModalWidget() == nullptr &&
          !DroppedFormulaFile(drag->mimeData()).empty()) {
        drag->acceptProposedAction();
      } else {
        drag->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::string path = DroppedFormulaFile(drop->mimeData());
      if (path.empty() || QApplication::activeModalWidget() != nullptr) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      // Loading may show boxes and redraws for a while; the program that dragged the file
      // gets its answer first.
      QMetaObject::invokeMethod(
          this, [this, path] { open_(path); }, Qt::QueuedConnection);
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace kaznel
