// Zertifikatpruefung: a certificate file judged by OpenSSL, the TLS library behind libcurl.
#include "platform/versand/Zertifikatpruefung.h"

#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <memory>
#include <system_error>

namespace ziru {

namespace {

struct SpeicherFreigabe {
  void operator()(X509_STORE* speicher) const { X509_STORE_free(speicher); }
};

struct ZertifikatlisteFreigabe {
  void operator()(STACK_OF(X509) * liste) const { sk_X509_pop_free(liste, X509_free); }
};

}  // namespace

bool IstZertifikatdatei(const std::filesystem::path& datei) {
  // OpenSSL would open a FIFO and wait for a writer, and read a folder as an empty file.
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(datei, fehler)) return false;
  const std::unique_ptr<X509_STORE, SpeicherFreigabe> speicher(X509_STORE_new());
  if (!speicher) return false;
  // The same call with which libcurl loads its CA file: what fails here fails there. It also
  // succeeds on a file of revocation lists alone, which trusts nothing; so a certificate must be
  // among what it loaded.
  const bool geladen = X509_STORE_load_file(speicher.get(), datei.c_str()) == 1;
  // A refused file leaves its reasons on this thread's error queue; they must not pass for the
  // cause of whatever OpenSSL call comes next.
  ERR_clear_error();
  if (!geladen) return false;
  const std::unique_ptr<STACK_OF(X509), ZertifikatlisteFreigabe> zertifikate(
      X509_STORE_get1_all_certs(speicher.get()));
  return zertifikate && sk_X509_num(zertifikate.get()) > 0;
}

}  // namespace ziru
