// Satzbytes: helpers for tests that spell records out byte by byte.
#pragma once

#include <initializer_list>
#include <string>

namespace ziru::testhilfe {

// Raw bytes written in a test, so that records can be given from their tables instead of by our
// own writers. Texts are appended as string literals between the byte groups.
inline std::string Bytes(std::initializer_list<unsigned char> bytes) {
  std::string daten;
  for (const unsigned char b : bytes)
    daten.push_back(static_cast<char>(b));
  return daten;
}

}  // namespace ziru::testhilfe
