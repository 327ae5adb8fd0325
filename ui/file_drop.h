#pragma once

#include <QObject>
#include <functional>
#include <string>

class QMimeData;

namespace kaznel {

// The formula file that a drag carries: one local file named *.usd or *.dat (in any letter
// case), as an absolute path; empty for anything else (several files, other names, text).
std::string DroppedFormulaFile(const QMimeData* data);

// Lets a window take a formula file dropped on it: accepts the drag only for such a file and
// only while no modal window is open, and hands the file's path to `open` once the drop has been
// answered. Install it on the window, which must also accept drops.
class FileDropFilter final : public QObject {
  Q_OBJECT

 public:
  FileDropFilter(QObject* parent, std::function<void(const std::string&)> open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const std::string&)> open_;
};

}  // namespace kaznel
