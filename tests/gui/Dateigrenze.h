// Dateigrenze: a file-size limit on the test's own process while it lives, so that writes fail
// halfway as on a full disk, whoever runs the test.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace ziru::guitest {

// Files of this process may grow to no more than a few bytes (or `bytes`) while it lives, so that
// every write past them fails: a file-size limit binds root as well. The signal that passing it
// sends is ignored, so the write fails (EFBIG) instead of ending the test.
class Dateigrenze {
 public:
  explicit Dateigrenze(rlim_t bytes = 64) {
    getrlimit(RLIMIT_FSIZE, &zAlt);
    rlimit eng = zAlt;
    eng.rlim_cur = bytes;
    zSignal = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &eng);
  }
  ~Dateigrenze() {
    setrlimit(RLIMIT_FSIZE, &zAlt);
    signal(SIGXFSZ, zSignal);
  }
  Dateigrenze(const Dateigrenze&) = delete;
  Dateigrenze& operator=(const Dateigrenze&) = delete;

 private:
  rlimit zAlt{};
  sighandler_t zSignal;
};

}  // namespace ziru::guitest
