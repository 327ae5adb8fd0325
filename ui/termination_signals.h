#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace kaznel {

// SIGTERM and SIGHUP (a shutdown, a closed terminal, `kill`) as a call on the Qt event loop.
// A signal handler may do almost nothing safely, so it only writes the signal's number into a
// pipe; a notifier on the pipe's other end makes the call. One instance at a time; the default
// actions come back when it goes.
class TerminationSignals final : public QObject {
 public:
  explicit TerminationSignals(std::function<void(int signal)> received, QObject* parent = nullptr);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  void Read();

  std::function<void(int)> received_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kaznel
