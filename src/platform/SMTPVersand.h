// SMTPVersand: the mail client on libcurl: SMTP over TLS from the first byte, on a worker thread.
#pragma once

#include <chrono>
#include <memory>

#include "platform/Mailversand.h"

namespace ziru {

struct SMTPVersandOptionen {
  // SMTP with TLS from the first byte ("smtps").
  int Port = 465;
  // Name lookup, TCP and TLS handshakes and the server's greeting.
  std::chrono::milliseconds Verbindungsfrist{15'000};
  // The whole mail, from the first connect to the server's answer to the farewell that closes
  // the connection: no send, delivered or failed, takes longer (from two seconds up; below, the
  // farewell may add up to a second). Each single answer of the server gets a quarter of it, at
  // most 30 s.
  std::chrono::milliseconds Gesamtfrist{120'000};
};

// The time limits a send with these options hands libcurl.
struct SMTPFristen {
  // Name lookup, TCP and TLS handshakes and the server's greeting (CURLOPT_CONNECTTIMEOUT_MS):
  // the options' Verbindungsfrist.
  std::chrono::milliseconds Verbindung;
  // The transfer, connecting included, up to the server's answer to the message
  // (CURLOPT_TIMEOUT_MS).
  std::chrono::milliseconds Uebertragung;
  // Each single answer of the server (CURLOPT_SERVER_RESPONSE_TIMEOUT), the one to the farewell
  // after the transfer's end as well; whole seconds.
  std::chrono::seconds Antwort;
};

// The options' limits as a send sets them, Gesamtfrist shared between the transfer and the
// answers; it depends on the options alone.
SMTPFristen FristenTeilen(const SMTPVersandOptionen& optionen);

// Connects to "smtps://" + SMTPServer + port, with TLS 1.2 or later, the server's certificate and
// host name always verified (against the system's trusted certificates and, when SMTPZertifikat
// names a PEM file, its certificates as well), logs in with SMTPKonto and SMTPPasswort and sends
// the message from SMTPKonto to the one recipient. No proxy is used; nothing is logged.
// Create it on the GUI thread once the Qt application object exists: outcomes are posted to
// that thread's event loop.
class SMTPVersand final : public Mailversand {
 public:
  SMTPVersand();
  explicit SMTPVersand(SMTPVersandOptionen optionen);
  // Waits for every queued mail (at most their time limits), then drops undelivered outcomes.
  ~SMTPVersand() override;

  SMTPVersand(const SMTPVersand&) = delete;
  SMTPVersand& operator=(const SMTPVersand&) = delete;

  void Senden(Versandauftrag auftrag, Rueckmeldung fertig) override;
  void Abwarten() override;

 private:
  struct Zustand;
  std::unique_ptr<Zustand> zustand_;
};

}  // namespace ziru
