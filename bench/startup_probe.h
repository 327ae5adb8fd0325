#pragma once

// Start-up probe shared by the start-up benchmark programs: on the first paint of any widget
// it prints the wall-clock time (nanoseconds since the epoch) as "first-paint <ns>" and ends
// the program a little later, once the first frame has settled, so that the peak memory of a
// full start-up is measured. Where KAZNEL_STARTUP_SMAPS names a file, the process's memory
// map (/proc/self/smaps) is copied there as it ends, to see where the memory went.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace kaznel::bench {

class FirstPaintProbe final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint) {
      seen_ = true;
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::printf("first-paint %lld\n",
                  static_cast<long long>(
                      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
      std::fflush(stdout);
      QTimer::singleShot(300, qApp, [] {
        if (const char* copy = std::getenv("KAZNEL_STARTUP_SMAPS")) {
          std::ofstream(copy) << std::ifstream("/proc/self/smaps").rdbuf();
        }
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace kaznel::bench
