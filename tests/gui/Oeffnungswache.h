// Oeffnungswache: holds the first open of a file, by any thread, until a step of the test has run,
// through a fanotify permission event, so that what happens between two file accesses of the
// program can be fixed in place instead of hoped for.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "dateien/Deskriptor.h"

namespace ziru::guitest {

// While it lives, every open of `datei` waits for the watch's answer, which a thread of its own
// gives: the first open only once `schritt` has run in that thread, every later one at once.
// Needs CAP_SYS_ADMIN (root); Verfuegbar() is false where the system refuses fanotify. The step
// must not open `datei` itself: the thread that would allow it is the one that waits.
// Ending the watch wakes the thread, joins it and closes the descriptors; the kernel then lets an
// open still held go through, so a failed assertion leaves nothing behind.
class Oeffnungswache {
 public:
  Oeffnungswache(const std::filesystem::path& datei, std::function<void()> schritt)
      : zFanotify(::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY)),
        zHalt(::eventfd(0, EFD_CLOEXEC)),
        zSchritt(std::move(schritt)) {
    if (*zFanotify < 0) return;
    if (*zHalt < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
    if (::fanotify_mark(*zFanotify, FAN_MARK_ADD, FAN_OPEN_PERM, AT_FDCWD, datei.c_str()) != 0)
      throw std::system_error(errno, std::generic_category(), "fanotify_mark " + datei.string());
    zLauscher = std::thread([this] { Lauschen(); });
  }

  ~Oeffnungswache() {
    if (zLauscher.joinable()) {
      const std::uint64_t eins = 1;
      [[maybe_unused]] const ssize_t geschrieben = ::write(*zHalt, &eins, sizeof eins);
      zLauscher.join();
    }
  }

  Oeffnungswache(const Oeffnungswache&) = delete;
  Oeffnungswache& operator=(const Oeffnungswache&) = delete;

  bool Verfuegbar() const { return *zFanotify >= 0; }
  // The opens held so far.
  int Oeffnungen() const { return zOeffnungen.load(); }
  // The step threw instead of ending.
  bool SchrittFehlgeschlagen() const { return zSchrittFehlgeschlagen.load(); }

 private:
  void Lauschen() {
    for (;;) {
      pollfd warten[2] = {{*zFanotify, POLLIN, 0}, {*zHalt, POLLIN, 0}};
      if (::poll(warten, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (warten[1].revents != 0) return;
      alignas(fanotify_event_metadata) char puffer[4096];
      const ssize_t gelesen = ::read(*zFanotify, puffer, sizeof puffer);
      if (gelesen <= 0) {
        if (gelesen < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return;
      }
      auto* ereignis = reinterpret_cast<fanotify_event_metadata*>(puffer);
      for (ssize_t rest = gelesen; FAN_EVENT_OK(ereignis, rest);
           ereignis = FAN_EVENT_NEXT(ereignis, rest))
        Beantworten(*ereignis);
    }
  }

  // Runs the step for the first open, then always allows it: an open left unanswered would hold
  // the test's thread for good.
  void Beantworten(const fanotify_event_metadata& ereignis) {
    if (ereignis.fd < 0) return;
    const Dateien::Deskriptor geoeffnet(ereignis.fd);
    if ((ereignis.mask & FAN_OPEN_PERM) == 0) return;
    if (zOeffnungen.fetch_add(1) == 0) {
      try {
        zSchritt();
      } catch (...) {
        zSchrittFehlgeschlagen = true;
      }
    }
    const fanotify_response antwort{ereignis.fd, FAN_ALLOW};
    [[maybe_unused]] const ssize_t geschrieben = ::write(*zFanotify, &antwort, sizeof antwort);
  }

  Dateien::Deskriptor zFanotify;
  Dateien::Deskriptor zHalt;
  std::function<void()> zSchritt;
  std::atomic<int> zOeffnungen{0};
  std::atomic<bool> zSchrittFehlgeschlagen{false};
  // Last, so that the thread starts once all it uses stands, and is joined before any of it goes.
  std::thread zLauscher;
};

}  // namespace ziru::guitest
