/*
 * Checks that TerminationSignals delivers each raised signal to its callback later, through the Qt
 * event loop rather than inside the handler. It also checks that destroying the watcher restores
 * the default action. SIGTERM and then SIGHUP are raised in turn, and each must arrive in that
 * order.
 */
#include "ui/termination_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <vector>

namespace kaznel {
namespace {

TEST(TerminationSignalsTest, EachSignalArrivesOnTheEventLoop) {
  int argc = 0;
  QCoreApplication app(argc, nullptr);
  std::vector<int> received;
  {
    TerminationSignals watch([&received](int signal) { received.push_back(signal); });
    for (const int signal : {SIGTERM, SIGHUP}) {
      const std::size_t before = received.size();
      ASSERT_EQ(std::raise(signal), 0);
      EXPECT_EQ(received.size(), before) << "the handler itself calls nothing";
      QElapsedTimer waited;
      waited.start();
      // Waits at most five seconds per signal, blocking up to 50 ms on each pass of the event
      // loop.
      while (received.size() == before && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
      }
    }
  }
  EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGHUP}));
  // By now the watcher's scope has ended, so its destructor has run.
  struct sigaction restored {};
  ::sigaction(SIGTERM, nullptr, &restored);
  EXPECT_EQ(restored.sa_handler, SIG_DFL) << "the default action is back";
}

}  // namespace
}  // namespace kaznel
