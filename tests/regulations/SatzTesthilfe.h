// Shared checks for the record tests: writing a record to bytes and reading cut-off records.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "regulations/Datenstrom.h"

namespace ziru::testhilfe {

// The bytes that x's writer produces.
template <typename T>
std::string Geschrieben(const T& x) {
  Datenstrom strom;
  x.Speichern(strom);
  return strom.Daten();
}

// Every proper prefix of a record leaves the stream failed after reading, and the whole record
// reads to its end without failing.
template <typename T>
void ErwarteFehlerBeiJederKuerzung(const std::string& bytes) {
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    SCOPED_TRACE("cut after " + std::to_string(n) + " bytes");
    Datenstrom strom(bytes.substr(0, n));
    const T gelesen(strom);
    EXPECT_TRUE(strom.Fehlerhaft());
  }
  Datenstrom strom(bytes);
  const T gelesen(strom);
  EXPECT_FALSE(strom.Fehlerhaft());
  EXPECT_TRUE(strom.AmEnde());
}

}  // namespace ziru::testhilfe
