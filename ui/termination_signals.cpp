/*
 * The handler writes each signal as one byte into a nonblocking socket pair kept at file scope,
 * and a notifier on the other end reads the bytes back on the event loop.
 */
#include "ui/termination_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace kaznel {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};
// [0] is written by the handler, [1] read by the notifier.
int pipeEnds[2] = {-1, -1};

extern "C" void OnSignal(int signal) {
  // The write may change errno, and the code the signal interrupted may be about to read it.
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  // A full pipe already holds a request to end; losing this one loses nothing.
  [[maybe_unused]] const ssize_t ignored = ::write(pipeEnds[0], &number, 1);
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> received, QObject* parent)
    : QObject(parent), received_(std::move(received)) {
  // Nonblocking, so the handler never stalls on a full buffer and Read's loop ends once the socket
  // is drained.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) {
    pipeEnds[0] = pipeEnds[1] = -1;
    return;
  }
  notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  // The handlers go back to their defaults before the ends close, so no signal writes to a closed
  // descriptor.
  for (const int signal : kSignals) std::signal(signal, SIG_DFL);
  for (int& end : pipeEnds) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

void TerminationSignals::Read() {
  unsigned char number = 0;
  while (::read(pipeEnds[1], &number, 1) == 1) received_(number);
}

}  // namespace kaznel
