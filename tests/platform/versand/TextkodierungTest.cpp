// Textkodierung: control characters, HTML escaping, percent-encoding and Base64.
#include "platform/versand/Textkodierung.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

using namespace Textkodierung;

// Carriage return, line feed, tab and DEL vanish without a trace, while the two-byte UTF-8 letter
// ü passes through unchanged.
TEST(TextkodierungTest, ControlCharactersAreDroppedAndBadBytesReplaced) {
  EXPECT_EQ(OhneSteuerzeichen("Mül\r\nler\t\x7F"), "Müller");
  // U+0085 (next line) and U+009B (a terminal's escape) are control characters as well.
  EXPECT_EQ(OhneSteuerzeichen("a\xC2\x85"
                              "b\xC2\x9B"
                              "c"),
            "abc");
  // The explicit length 3 is needed so that the NUL byte reaches the function; a plain literal
  // would end at "a".
  EXPECT_EQ(OhneSteuerzeichen(std::string("a\0b", 3)), "ab");
  // A lone 0xFF is no valid UTF-8 byte, so it is replaced by EF BF BD, the replacement character
  // U+FFFD, rather than dropped.
  EXPECT_EQ(OhneSteuerzeichen("a\xFF"
                              "b"),
            "a\xEF\xBF\xBD"
            "b");
  // U+00A0 (C2 A0) lies just above the C1 range that ends at U+009F, so it must survive.
  EXPECT_EQ(OhneSteuerzeichen("ß\xC2\xA0é"), "ß\xC2\xA0é");
}

TEST(TextkodierungTest, HtmlEscapingLeavesNoMarkup) {
  // The trailing newline is missing from the expected text, so escaping drops it as well.
  EXPECT_EQ(HtmlMaskiert("<b>\"Jörg\" & 'Ute'</b>\n"),
            "&lt;b&gt;&quot;Jörg&quot; &amp; &#39;Ute&#39;&lt;/b&gt;");
  // An existing entity is escaped again: the text is never taken as ready-made markup.
  EXPECT_EQ(HtmlMaskiert("&szlig;"), "&amp;szlig;");
}

TEST(TextkodierungTest, PercentEncodingKeepsOnlyUnreservedAndAllowed) {
  EXPECT_EQ(Prozentkodiert("Laufbahn von Müller, Jörg"),
            "Laufbahn%20von%20M%C3%BCller%2C%20J%C3%B6rg");
  // Besides letters and digits, only - . _ and ~ pass. A literal % becomes %25, so already encoded
  // text cannot be decoded twice.
  EXPECT_EQ(Prozentkodiert("a-b.c_d~e?f&g=h#i%j\r\n"), "a-b.c_d~e%3Ff%26g%3Dh%23i%25j%0D%0A");
  // The second argument names extra characters to keep: @ stays, while ? and = are still encoded.
  EXPECT_EQ(Prozentkodiert("x@y.example?cc=z", "@"), "x@y.example%3Fcc%3Dz");
}

TEST(TextkodierungTest, Base64AsRfc4648) {
  // FF FE is 16 bits, filled to 18 as 111111 111111 111000, that is 63, 63 and 56. This gives
  // "//4" and one "=" for the missing byte.
  const std::pair<const char*, const char*> faelle[] = {{"", ""},
                                                        {"f", "Zg=="},
                                                        {"fo", "Zm8="},
                                                        {"foo", "Zm9v"},
                                                        {"foob", "Zm9vYg=="},
                                                        {"fooba", "Zm9vYmE="},
                                                        {"foobar", "Zm9vYmFy"},
                                                        {"\xFF\xFE", "//4="}};
  // false asks for one unbroken line with no CR LF.
  for (const auto& [roh, kodiert] : faelle)
    EXPECT_EQ(Base64(roh, false), kodiert) << roh;
}

TEST(TextkodierungTest, Base64BodyLinesHoldSeventySixCharacters) {
  const std::string kodiert = Base64(std::string(100, 'x'), true);
  // 100 bytes give 136 characters: a full line and one of 60, each ending with CR LF.
  ASSERT_EQ(kodiert.size(), 136u + 4u);
  EXPECT_EQ(kodiert.find("\r\n"), 76u);
  EXPECT_EQ(kodiert.substr(kodiert.size() - 2), "\r\n");
  // 57 bytes give exactly 76 characters, one full line with a single CR LF and no empty line after
  // it.
  EXPECT_EQ(Base64(std::string(57, 'x'), true).size(), 76u + 2u);
  EXPECT_EQ(Base64("", true), "");
}

}  // namespace
}  // namespace ziru
