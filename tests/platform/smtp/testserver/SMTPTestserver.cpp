// SMTPTestserver: certificates, starting and ending the server process, reading what it stored.
#include "SMTPTestserver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

extern char** environ;

namespace ziru::test {

namespace {

// Python, the TLS handshake and aiosmtpd's import take well under a second; this is for a
// machine under full load with the sanitizers on.
constexpr auto kStartfrist = std::chrono::seconds(60);

// Builds a null-terminated argv whose pointers point into the caller's strings, so `argumente`
// must outlive the spawn. The child's stdin reads /dev/null, and stdout is appended to `ausgabe`,
// which is created with mode 0600. It returns the pid at once without waiting, and throws only
// when posix_spawn itself fails. argv[0] must be a full path, because posix_spawn does not search
// PATH.
pid_t Starten(const std::vector<std::string>& argumente, const std::filesystem::path& ausgabe) {
  std::vector<char*> argv;
  for (const auto& a : argumente)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&aktionen, 1, ausgabe.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0600);
  // File actions run in the order they were added, so fd 1 is already the log when stderr is
  // duplicated from it. Both streams therefore end up in the same file.
  posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
  pid_t pid = -1;
  const int fehler = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&aktionen);
  if (fehler != 0) throw std::runtime_error("cannot start " + argumente[0]);
  return pid;
}

// Runs a program to its end. The loop calls waitpid again for as long as it reports an error, for
// example when a signal interrupts it, until it returns the child's status.
void Ausfuehren(const std::vector<std::string>& argumente, const std::filesystem::path& ausgabe) {
  const pid_t pid = Starten(argumente, ausgabe);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  // A nonzero exit or a death by signal both throw, and the message carries the whole log with
  // stdout and stderr together.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(argumente[0] + " failed: " + DateiInhalt(ausgabe));
}

// Writes `name`.pem and an unencrypted (-nodes) P-256 key `name`.key into `ordner`. The
// certificate is self-signed for localhost in both CN and subjectAltName and is valid for two
// days. Every call appends to the same openssl.log.
void ZertifikatMachen(const std::filesystem::path& ordner, const std::string& name) {
  Ausfuehren({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
              "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj", "/CN=localhost",
              "-addext", "subjectAltName=DNS:localhost", "-keyout",
              (ordner / (name + ".key")).string(), "-out", (ordner / (name + ".pem")).string()},
             ordner / "openssl.log");
}

}  // namespace

// Reads the bytes unchanged. A missing file opens as a failed stream and yields an empty string,
// which both the port poll and Nachrichten use as "not there yet".
std::string DateiInhalt(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

SMTPTestserver::SMTPTestserver(Verstummen verstummen, std::chrono::milliseconds verzoegerung) {
  std::string muster = (std::filesystem::temp_directory_path() / "ziru-smtp-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, which is why the template is a mutable std::string
  // rather than a path.
  if (mkdtemp(muster.data()) == nullptr) throw std::runtime_error("no temporary folder");
  ordner_ = muster;
  ZertifikatMachen(ordner_, "server");
  ZertifikatMachen(ordner_, "fremd");
  // The script path comes from ZIRU_SMTP_TESTSERVER. The stall mode is passed as "daten", "quit"
  // or "nie", and the delay is passed as a whole number of milliseconds.
  pid_ = Starten(
      {"/usr/bin/python3", "-I", ZIRU_SMTP_TESTSERVER, "--ordner", ordner_.string(), "--zertifikat",
       Zertifikat().string(), "--schluessel", (ordner_ / "server.key").string(), "--konto", kKonto,
       "--passwort", kPasswort, "--eltern", std::to_string(getpid()), "--stumm",
       verstummen == Verstummen::NachDerNachricht ? "daten"
       : verstummen == Verstummen::BeimAbschied   ? "quit"
                                                  : "nie",
       "--verzoegerung", std::to_string(verzoegerung.count())},
      ordner_ / "server.log");
  const auto frist = std::chrono::steady_clock::now() + kStartfrist;
  // The server announces its port by writing the file "port", and this loop polls for it every 20
  // ms. On a machine under load that allows about 3000 tries before kStartfrist runs out.
  while (port_ == 0) {
    const std::string port = DateiInhalt(ordner_ / "port");
    if (!port.empty()) {
      // std::stoi reads the leading digits, so a trailing newline in the file does not matter.
      port_ = std::stoi(port);
      break;
    }
    int status = 0;
    // The child has already been reaped here, so pid_ becomes -1 and no later code signals or
    // waits for that pid again.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      throw std::runtime_error("SMTP test server ended: " + DateiInhalt(ordner_ / "server.log"));
    }
    if (std::chrono::steady_clock::now() > frist)
      throw std::runtime_error("SMTP test server did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// SIGTERM is followed by a blocking waitpid, so the child is reaped before its folder is removed.
// The error_code overload keeps a failed removal from throwing out of the destructor.
SMTPTestserver::~SMTPTestserver() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  std::error_code fehler;
  std::filesystem::remove_all(ordner_, fehler);
}

std::vector<nlohmann::json> SMTPTestserver::Nachrichten() const {
  std::vector<nlohmann::json> nachrichten;
  // Reads 1.json, 2.json and so on up to the first missing or empty file, so a gap in the
  // numbering ends the list. Malformed JSON makes nlohmann::json::parse throw.
  for (int n = 1;; ++n) {
    const std::string text = DateiInhalt(ordner_ / (std::to_string(n) + ".json"));
    if (text.empty()) break;
    nachrichten.push_back(nlohmann::json::parse(text));
  }
  return nachrichten;
}

std::string SMTPTestserver::Anhang(int nummer) const {
  return DateiInhalt(ordner_ / (std::to_string(nummer) + ".anhang"));
}

std::string SMTPTestserver::Ereignisse() const {
  return DateiInhalt(ordner_ / "ereignisse.log");
}

BelegterPort::BelegterPort(bool zuhoeren, int port) {
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  adresse.sin_port = htons(static_cast<std::uint16_t>(port));
  socklen_t laenge = sizeof adresse;
  // A port asked for by number is taken again at once, while closed connections of an earlier
  // run still linger on it.
  const int ja = 1;
  // The || chain stops at the first failing call, and errno is saved right after it, before close
  // can change it. getsockname fills in the port the system chose when `port` is 0.
  if (socket_ < 0 ||
      (port != 0 && ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja) != 0) ||
      ::bind(socket_, reinterpret_cast<sockaddr*>(&adresse), laenge) != 0 ||
      (zuhoeren && ::listen(socket_, 4) != 0) ||
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&adresse), &laenge) != 0) {
    const int fehler = errno;
    if (socket_ >= 0) ::close(socket_);
    throw std::system_error(
        fehler, std::generic_category(),
        port == 0 ? "no free port on 127.0.0.1" : "port " + std::to_string(port) + " on 127.0.0.1");
  }
  // For example, `port` 0 yields whichever ephemeral port the system bound, and that number is
  // what Port() reports.
  port_ = ntohs(adresse.sin_port);
}

BelegterPort::~BelegterPort() {
  if (socket_ >= 0) ::close(socket_);
}

}  // namespace ziru::test
