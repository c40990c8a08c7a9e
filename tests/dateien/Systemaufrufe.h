// Systemaufrufe: a piece of work run in a thread of its own whose system calls the test refuses or
// holds up, so that the system's own failures and interleavings happen on purpose (a disk that
// refuses the flush, a file system that refuses ACL calls, a name swapped just before a rename).
#pragma once

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace ziru::testhilfe {

#if defined(__x86_64__)
constexpr std::uint32_t kAufrufArchitektur = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kAufrufArchitektur = AUDIT_ARCH_AARCH64;
#else
#error "Systemaufrufe.h kennt die Architektur dieses Rechners nicht"
#endif

namespace intern {

// A filter for the calling thread alone: the listed calls get `antwort`, every other call goes
// through. The descriptor of its listener where the answer hands the call to one, else 0; -1 when
// the system refused the filter.
inline int FilterSetzen(const std::vector<long>& aufrufe, std::uint32_t antwort) {
  std::vector<sock_filter> programm = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAufrufArchitektur, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  for (const long aufruf : aufrufe) {
    programm.push_back(
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(aufruf), 0, 1));
    programm.push_back(BPF_STMT(BPF_RET | BPF_K, antwort));
  }
  programm.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog fprog{static_cast<unsigned short>(programm.size()), programm.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
  const bool zuhoeren = (antwort & SECCOMP_RET_ACTION_FULL) == SECCOMP_RET_USER_NOTIF;
  return static_cast<int>(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER,
                                    zuhoeren ? SECCOMP_FILTER_FLAG_NEW_LISTENER : 0, &fprog));
}

}  // namespace intern

// Runs `arbeit` in a thread of its own in which the listed system calls fail with `fehler`, as a
// disk or a file system would refuse them; its result.
inline bool MitVerweigertenAufrufen(const std::vector<long>& aufrufe, int fehler,
                                    const std::function<bool()>& arbeit) {
  bool gesetzt = false;
  bool ergebnis = false;
  std::thread([&] {
    gesetzt =
        intern::FilterSetzen(aufrufe, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(fehler)) == 0;
    if (gesetzt) ergebnis = arbeit();
  }).join();
  EXPECT_TRUE(gesetzt) << "das System nimmt keinen Filter für Systemaufrufe an";
  return ergebnis;
}

// Where a piece of work is held up: at the `Nummer`-th of the calls `Vor`, counted from the first
// of the calls `Nach` on (from the start where `Nach` is empty). A call of `Nach` has run when the
// next call is held.
struct Haltestelle {
  std::vector<long> Vor;
  int Nummer = 1;
  std::vector<long> Nach = {};
};

struct Halt {
  bool Ergebnis = false;
  // Whether the system took the filter, and whether the work came to the call.
  bool Gefiltert = false;
  bool Angehalten = false;
};

namespace intern {

// The calls of `stelle`, those that hold the work and those it counts from.
inline std::vector<long> Gefiltert(const Haltestelle& stelle) {
  std::vector<long> aufrufe = stelle.Vor;
  aufrufe.insert(aufrufe.end(), stelle.Nach.begin(), stelle.Nach.end());
  return aufrufe;
}

// Answers the filtered calls that arrive at the listener `fd` until `beendet`, letting each go on
// as the work made it; at the call `stelle` names `dazwischen` runs first, as another process
// would in that moment.
inline void Bedienen(int fd, const Haltestelle& stelle, const std::function<void()>& dazwischen,
                     const std::atomic<bool>& beendet, Halt& halt) {
  const auto unter = [](const std::vector<long>& liste, long aufruf) {
    return std::ranges::find(liste, aufruf) != liste.end();
  };
  bool gezaehlt = stelle.Nach.empty();
  int gesehen = 0;
  while (!beendet) {
    pollfd warten{fd, POLLIN, 0};
    if (::poll(&warten, 1, 20) <= 0 || (warten.revents & POLLIN) == 0) continue;
    seccomp_notif aufruf{};
    if (::ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &aufruf) != 0) continue;
    const long nummer = aufruf.data.nr;
    if (gezaehlt && !halt.Angehalten && unter(stelle.Vor, nummer) && ++gesehen == stelle.Nummer) {
      dazwischen();
      halt.Angehalten = true;
    }
    gezaehlt = gezaehlt || unter(stelle.Nach, nummer);
    seccomp_notif_resp weiter{};
    weiter.id = aufruf.id;
    weiter.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    ::ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &weiter);
  }
}

}  // namespace intern

// Runs `arbeit` in a thread of its own and holds it up at the call `stelle` names, before the
// system acts on it: `dazwischen` runs then, as another process would in that moment, and the call
// goes on as the work made it. Reports through its result only, so that a child process may use it.
inline Halt AnhaltenBei(const Haltestelle& stelle, const std::function<bool()>& arbeit,
                        const std::function<void()>& dazwischen) {
  std::atomic<int> zuhoerer{-2};
  Halt halt;
  std::thread arbeiter([&] {
    const int fd = intern::FilterSetzen(intern::Gefiltert(stelle), SECCOMP_RET_USER_NOTIF);
    zuhoerer = fd;
    if (fd >= 0) halt.Ergebnis = arbeit();
  });
  // The thread's calls are answered until it has ended, not only until its work is done: its own
  // end makes listed calls too (the sanitizers' checks close descriptors), which would otherwise
  // wait for an answer for ever.
  std::atomic<bool> beendet{false};
  std::thread waechter([&] {
    arbeiter.join();
    beendet = true;
  });
  while (zuhoerer == -2)
    std::this_thread::yield();
  const int fd = zuhoerer;
  halt.Gefiltert = fd >= 0;
  if (fd >= 0) intern::Bedienen(fd, stelle, dazwischen, beendet, halt);
  waechter.join();
  if (fd >= 0) ::close(fd);
  return halt;
}

// The same with `arbeit` on the calling thread, for work that must run there (a window's
// handler, which only the main thread may run). The filter stays on the thread for good: for a
// child process alone, which ends after the work. Its listed calls fail (ENOSYS) once the work is
// done, none of them waits.
inline Halt HierAnhaltenBei(const Haltestelle& stelle, const std::function<bool()>& arbeit,
                            const std::function<void()>& dazwischen) {
  Halt halt;
  std::atomic<int> zuhoerer{-2};
  std::atomic<bool> beendet{false};
  // Started before the filter, so that its own calls go through.
  std::thread bediener([&] {
    while (zuhoerer == -2)
      std::this_thread::yield();
    if (zuhoerer >= 0) intern::Bedienen(zuhoerer, stelle, dazwischen, beendet, halt);
  });
  const int fd = intern::FilterSetzen(intern::Gefiltert(stelle), SECCOMP_RET_USER_NOTIF);
  halt.Gefiltert = fd >= 0;
  zuhoerer = fd;
  if (fd >= 0) halt.Ergebnis = arbeit();
  beendet = true;
  bediener.join();
  if (fd >= 0) ::close(fd);
  return halt;
}

// AnhaltenBei at the first of the listed calls, its failures the test's own; the work's result.
inline bool VorDemAufruf(std::initializer_list<long> aufrufe, const std::function<bool()>& arbeit,
                         const std::function<void()>& dazwischen) {
  const Halt halt = AnhaltenBei({aufrufe}, arbeit, dazwischen);
  EXPECT_TRUE(halt.Gefiltert) << "das System nimmt keinen Filter für Systemaufrufe an";
  EXPECT_TRUE(halt.Angehalten) << "die Arbeit kam nicht an den Aufruf";
  return halt.Ergebnis;
}

}  // namespace ziru::testhilfe
