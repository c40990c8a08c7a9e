// Testzertifikat: a CA certificate and a revocation list in PEM form, for certificate files.
#pragma once

#include <string_view>

namespace ziru::test {

// Made once with the openssl tool (EC P-256, "CN=Testschule CA", valid until 2126); only loaded,
// never used to verify a server, so its key is not kept.
inline constexpr std::string_view kTestzertifikat =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBhzCCAS2gAwIBAgIUefWkXgjkdFrHTjQDaTIX+u3sL64wCgYIKoZIzj0EAwIw\n"
    "GDEWMBQGA1UEAwwNVGVzdHNjaHVsZSBDQTAgFw0yNjEyMTUwODQxMDdaGA8yMTI2\n"
    "MTEyMTA4NDEwN1owGDEWMBQGA1UEAwwNVGVzdHNjaHVsZSBDQTBZMBMGByqGSM49\n"
    "AgEGCCqGSM49AwEHA0IABO7jHDmWa2SF4gbFdldw2lpTyVdaAmd0xfMsVpt4FCj4\n"
    "tdoeGnpqDCUQBKT7gfN/9lm+DAf/+4PCrAMpUh4JLQ6jUzBRMB0GA1UdDgQWBBTA\n"
    "mDZX/AAqDSdtcpBBEptoZlMMUTAfBgNVHSMEGDAWgBTAmDZX/AAqDSdtcpBBEpto\n"
    "ZlMMUTAPBgNVHRMBAf8EBTADAQH/MAoGCCqGSM49BAMCA0gAMEUCIQDwxn3hDbEM\n"
    "HOWHL7NOB3tbLJcU5a6gnzq1rvlRulaiawIgdignzF2j91+1IjTcvAjMSSLc7FeY\n"
    "Yycp6FDKsU1OW+M=\n"
    "-----END CERTIFICATE-----\n";

// A revocation list alone, no certificate: OpenSSL loads it without complaint, yet it trusts
// nothing. Made the same way, by another key.
inline constexpr std::string_view kTestsperrliste =
    "-----BEGIN X509 CRL-----\n"
    "MIGxMFkCAQEwCgYIKoZIzj0EAwIwGDEWMBQGA1UEAwwNVGVzdHNjaHVsZSBDQRcN\n"
    "MjYxMjE1MDg0MjI3WhgPMjEyNjExMjEwODQyMjdaoA4wDDAKBgNVHRQEAwIBATAK\n"
    "BggqhkjOPQQDAgNIADBFAiBFZGElOHcj78bkBnwBRWFsMMROHtzyafKgWolv6HJQ\n"
    "7gIhAM67dieHBX+uKRnjC72IFgUjhaDSh+e/gZyRHkZEM9v4\n"
    "-----END X509 CRL-----\n";

}  // namespace ziru::test
