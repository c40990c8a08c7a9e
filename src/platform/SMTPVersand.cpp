// SMTPVersand: the worker thread, the libcurl transfer and posting the outcome to the GUI thread.
#include "platform/SMTPVersand.h"

#include <curl/curl.h>

#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace ziru {

namespace {

struct Lesestand {
  const std::string& text;
  std::size_t position = 0;
};

// libcurl pulls the message through this, a buffer at a time.
std::size_t NachrichtLesen(char* puffer, std::size_t groesse, std::size_t anzahl, void* daten) {
  auto& stand = *static_cast<Lesestand*>(daten);
  const std::size_t n = std::min(groesse * anzahl, stand.text.size() - stand.position);
  std::memcpy(puffer, stand.text.data() + stand.position, n);
  stand.position += n;
  return n;
}

// curl_easy_setopt is a variadic macro; this keeps the check of each result short.
class Optionssetzer {
 public:
  explicit Optionssetzer(CURL* curl) : curl_(curl) {}
  template <typename T>
  void operator()(CURLoption option, T wert) {
    if (ok_ && curl_easy_setopt(curl_, option, wert) != CURLE_OK) ok_ = false;
  }
  bool Ok() const { return ok_; }

 private:
  CURL* curl_;
  bool ok_ = true;
};

}  // namespace

// How the overall limit is shared. libcurl waits for the answer to the QUIT that closes the
// connection after its overall limit (CURLOPT_TIMEOUT) has ended the transfer, bounded only by its
// limit for each single answer of the server (CURLOPT_SERVER_RESPONSE_TIMEOUT, whole seconds,
// 120 s unless set). So each answer gets a quarter of the overall limit (at least the one second
// libcurl can express, at most 30 s: a server that thinks longer than that is taken as gone) and
// the transfer the rest, and transfer and farewell together end within the overall limit. Only a
// limit under two seconds, as tests use, leaves the transfer half of it and the farewell its
// second.
SMTPFristen FristenTeilen(const SMTPVersandOptionen& optionen) {
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  const milliseconds gesamt = optionen.Gesamtfrist;
  const seconds antwort =
      std::clamp(std::chrono::duration_cast<seconds>(gesamt / 4), seconds(1), seconds(30));
  return {optionen.Verbindungsfrist,
          std::max(milliseconds(gesamt - antwort), milliseconds(gesamt / 2)), antwort};
}

namespace {

Versandergebnis Uebertragen(const Versandauftrag& auftrag, const SMTPVersandOptionen& optionen) {
  // Checked again here, whoever prepared the order: a recipient or sender with a line break
  // would write SMTP commands of its own, a server name with "/" or "@" another URL.
  if (!VersandauftragGueltig(auftrag)) return Versandergebnis::Fehlgeschlagen;
  const SMTPEinstellungen& einstellungen = auftrag.Einstellungen;

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return Versandergebnis::Fehlgeschlagen;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> empfaenger(
      curl_slist_append(nullptr, ("<" + auftrag.Empfaenger + ">").c_str()), curl_slist_free_all);
  if (!empfaenger) return Versandergebnis::Fehlgeschlagen;

  const std::string url = "smtps://" + einstellungen.Server + ":" + std::to_string(optionen.Port);
  const std::string absender = "<" + einstellungen.Konto + ">";
  Lesestand stand{auftrag.Nachricht};

  Optionssetzer setzen(curl.get());
  setzen(CURLOPT_URL, url.c_str());
  setzen(CURLOPT_PROTOCOLS_STR, "smtps");
  setzen(CURLOPT_REDIR_PROTOCOLS_STR, "smtps");
  setzen(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  setzen(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  setzen(CURLOPT_SSL_VERIFYPEER, 1L);
  setzen(CURLOPT_SSL_VERIFYHOST, 2L);
  // The mail goes straight to its server, never through a proxy from the environment.
  setzen(CURLOPT_PROXY, "");
  setzen(CURLOPT_NOSIGNAL, 1L);
  const SMTPFristen fristen = FristenTeilen(optionen);
  setzen(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(fristen.Verbindung.count()));
  setzen(CURLOPT_TIMEOUT_MS, static_cast<long>(fristen.Uebertragung.count()));
  setzen(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(fristen.Antwort.count()));
  setzen(CURLOPT_USERNAME, einstellungen.Konto.c_str());
  setzen(CURLOPT_PASSWORD, einstellungen.Passwort.c_str());
  setzen(CURLOPT_MAIL_FROM, absender.c_str());
  setzen(CURLOPT_MAIL_RCPT, empfaenger.get());
  setzen(CURLOPT_UPLOAD, 1L);
  setzen(CURLOPT_READFUNCTION, NachrichtLesen);
  setzen(CURLOPT_READDATA, &stand);
  setzen(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(auftrag.Nachricht.size()));
  // Extra trusted certificates add to the system's: Debian's libcurl keeps its CA folder when a
  // CA file is set.
  if (!einstellungen.Zertifikat.empty()) setzen(CURLOPT_CAINFO, einstellungen.Zertifikat.c_str());
  if (!setzen.Ok()) return Versandergebnis::Fehlgeschlagen;

  return curl_easy_perform(curl.get()) == CURLE_OK ? Versandergebnis::Versandt
                                                   : Versandergebnis::Fehlgeschlagen;
}

struct Auftragseintrag {
  Versandauftrag auftrag;
  Mailversand::Rueckmeldung fertig;
};

}  // namespace

struct SMTPVersand::Zustand {
  SMTPVersandOptionen optionen;
  // Lives on the GUI thread; outcomes are posted to it, and die with it.
  std::unique_ptr<QObject> empfangsstelle = std::make_unique<QObject>();
  std::mutex mutex;
  std::condition_variable signal;
  std::deque<Auftragseintrag> warteschlange;
  bool beschaeftigt = false;
  bool ende = false;
  std::thread arbeiter;

  void Arbeiten() {
    std::unique_lock sperre(mutex);
    for (;;) {
      signal.wait(sperre, [this] { return ende || !warteschlange.empty(); });
      if (warteschlange.empty()) return;
      Auftragseintrag eintrag = std::move(warteschlange.front());
      warteschlange.pop_front();
      beschaeftigt = true;
      sperre.unlock();

      Versandergebnis ergebnis = Versandergebnis::Fehlgeschlagen;
      try {
        ergebnis = Uebertragen(eintrag.auftrag, optionen);
      } catch (...) {
        // Out of memory in the transfer: a failed mail, never an escaped exception.
      }
      QMetaObject::invokeMethod(
          empfangsstelle.get(),
          [fertig = std::move(eintrag.fertig), ergebnis] {
            if (fertig) fertig(ergebnis);
          },
          Qt::QueuedConnection);

      sperre.lock();
      beschaeftigt = false;
      signal.notify_all();
    }
  }
};

namespace {

void CurlEinrichten() {
  // Before any worker thread exists; libcurl's global set-up is not safe to race.
  static std::once_flag einmal;
  std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

SMTPVersand::SMTPVersand() : SMTPVersand(SMTPVersandOptionen{}) {}

SMTPVersand::SMTPVersand(SMTPVersandOptionen optionen) : zustand_(std::make_unique<Zustand>()) {
  CurlEinrichten();
  zustand_->optionen = optionen;
  zustand_->arbeiter = std::thread([z = zustand_.get()] { z->Arbeiten(); });
}

SMTPVersand::~SMTPVersand() {
  {
    std::lock_guard sperre(zustand_->mutex);
    zustand_->ende = true;
  }
  zustand_->signal.notify_all();
  zustand_->arbeiter.join();
}

void SMTPVersand::Senden(Versandauftrag auftrag, Rueckmeldung fertig) {
  {
    std::lock_guard sperre(zustand_->mutex);
    zustand_->warteschlange.push_back({std::move(auftrag), std::move(fertig)});
  }
  zustand_->signal.notify_all();
}

void SMTPVersand::Abwarten() {
  std::unique_lock sperre(zustand_->mutex);
  zustand_->signal.wait(
      sperre, [this] { return zustand_->warteschlange.empty() && !zustand_->beschaeftigt; });
}

}  // namespace ziru
