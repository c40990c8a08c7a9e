// SMTPTestserver: a real SMTP server with implicit TLS for one test, and what it received.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ziru::test {

// Where a stalling server stops answering; it takes the mail in either case.
enum class Verstummen {
  Nie,
  // The end of the message is never answered.
  NachDerNachricht,
  // The QUIT that closes the connection is never answered.
  BeimAbschied,
};

// Starts smtp-testserver.py with /usr/bin/python3 on 127.0.0.1, on a port the system picks, with
// a throw-away certificate for localhost made by openssl; ends it again in the destructor. Every
// test gets its own server, folder and port, so tests run side by side.
class SMTPTestserver {
 public:
  static constexpr const char* kKonto = "laufbahn@schule.example";
  static constexpr const char* kPasswort = "ge=heim #1;x";

  // Each answer to MAIL, RCPT and DATA comes `verzoegerung` late. Throws std::runtime_error when
  // the server does not come up within its time.
  explicit SMTPTestserver(Verstummen verstummen = Verstummen::Nie,
                          std::chrono::milliseconds verzoegerung = {});
  ~SMTPTestserver();
  SMTPTestserver(const SMTPTestserver&) = delete;
  SMTPTestserver& operator=(const SMTPTestserver&) = delete;

  int Port() const { return port_; }
  // A folder of this test's own, removed with the server.
  const std::filesystem::path& Ordner() const { return ordner_; }
  // The server's certificate, to be trusted through SMTPZertifikat.
  std::filesystem::path Zertifikat() const { return ordner_ / "server.pem"; }
  // Another self-signed certificate for localhost, which the server does not use.
  std::filesystem::path FremdesZertifikat() const { return ordner_ / "fremd.pem"; }

  // The summaries of the mails received, in the order received.
  std::vector<nlohmann::json> Nachrichten() const;
  // The attachment of mail `nummer` (from 1), as the server decoded it.
  std::string Anhang(int nummer) const;
  // One line per connection ("VERBINDUNG"), login ("ANMELDUNG angenommen|abgelehnt"), recipient
  // ("EMPFAENGER address"), accepted mail ("NACHRICHT n") and farewell ("QUIT").
  std::string Ereignisse() const;

 private:
  std::filesystem::path ordner_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// The whole content of a file; empty when it is not there.
std::string DateiInhalt(const std::filesystem::path& datei);

// A TCP port on 127.0.0.1 that stays taken while the object lives: with `zuhoeren` the system
// completes connections but nobody ever answers, without it every connection is refused. Port 0
// lets the system pick a free one; a port that cannot be taken throws std::system_error with the
// cause (taken by another program, or below 1024 without the right to bind there).
class BelegterPort {
 public:
  explicit BelegterPort(bool zuhoeren, int port = 0);
  ~BelegterPort();
  BelegterPort(const BelegterPort&) = delete;
  BelegterPort& operator=(const BelegterPort&) = delete;
  int Port() const { return port_; }
  // The bound socket, for a test that takes the connections itself.
  int Socket() const { return socket_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace ziru::test
