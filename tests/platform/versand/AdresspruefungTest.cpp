// Adresspruefung: which addresses and host names count as one plain value.
#include "platform/versand/Adresspruefung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace ziru {
namespace {

// One table row: `name` becomes the test's name, `text` is the input, and `erwartet` is the
// expected verdict.
struct Fall {
  const char* name;
  std::string text;
  bool erwartet;
};

// Prints only the name, so a failure report shows a readable label instead of raw text that may
// hold CR, LF, NUL or hundreds of characters.
void PrintTo(const Fall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class MailAdresseTest : public ::testing::TestWithParam<Fall> {};

TEST_P(MailAdresseTest, IsOnePlainAddress) {
  EXPECT_EQ(IstEinfacheMailAdresse(GetParam().text), GetParam().erwartet);
}

// Longest is 241 + 1 + 12 = 254 characters and must pass, while TooLong at 255 must fail. Nul is
// built with an explicit length of 25 so the string keeps the NUL and the 'x' after the
// 23-character address.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MailAdresseTest,
    ::testing::Values(Fall{"Plain", "beratung@schule.example", true},
                      Fall{"WithPlusAndDots", "laufbahn.beratung+q1@gym-nord.schule.example", true},
                      Fall{"Empty", "", false}, Fall{"NoAt", "beratung.schule.example", false},
                      Fall{"TwoAts", "a@b@schule.example", false},
                      Fall{"NothingBeforeAt", "@schule.example", false},
                      Fall{"NothingAfterAt", "beratung@", false},
                      Fall{"LineBreak", "beratung@schule.example\r\nBcc: opfer@example.org", false},
                      Fall{"TrailingNewline", "beratung@schule.example\n", false},
                      Fall{"Blank", "beratung @schule.example", false},
                      Fall{"Tab", "beratung@schule.example\t", false},
                      Fall{"List", "beratung@schule.example,opfer@example.org", false},
                      Fall{"SemicolonList", "beratung@schule.example;opfer@example.org", false},
                      Fall{"DisplayName", "Beratung <beratung@schule.example>", false},
                      Fall{"AngleBrackets", "<beratung@schule.example>", false},
                      Fall{"QuotedLocalPart", "\"x\"@schule.example", false},
                      Fall{"Comment", "beratung(x)@schule.example", false},
                      Fall{"NonAscii", "beratung@schüle.example", false},
                      Fall{"Nul", std::string("beratung@schule.example\0x", 25), false},
                      Fall{"Longest", std::string(241, 'a') + "@schule.examp", true},
                      Fall{"TooLong", std::string(242, 'a') + "@schule.examp", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A DNS name of `laenge` characters: labels of 63 letters, the last one shorter, joined by dots.
std::string DNSName(std::size_t laenge) {
  // Starts with a label of up to 63 letters and then appends "." plus up to 63 more until the
  // length is reached. For 252 this traces 63, 127, 191, and then 252 - 191 - 1 = 60 letters,
  // giving labels 63, 63, 63 and 60. Lengths 253 and 254 end in 61 and 62.
  std::string name(std::min<std::size_t>(laenge, 63), 'a');
  while (name.size() < laenge)
    name += "." + std::string(std::min<std::size_t>(laenge - name.size() - 1, 63), 'a');
  return name;
}

class ServernameTest : public ::testing::TestWithParam<Fall> {};

TEST_P(ServernameTest, IsAHostNameAndNothingMore) {
  EXPECT_EQ(IstServername(GetParam().text), GetParam().erwartet);
}

// The boundary cases place the limit at 253 characters in total. A dotted IPv4 address counts as a
// host name, while a user part, a port, a path or a query does not.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ServernameTest,
    ::testing::Values(
        Fall{"HostName", "mail.schule-nord.example", true}, Fall{"Localhost", "localhost", true},
        Fall{"IPv4", "127.0.0.1", true}, Fall{"Empty", "", false},
        Fall{"Path", "mail.example/pfad", false}, Fall{"UserPart", "ich@mail.example", false},
        Fall{"Port", "mail.example:25", false}, Fall{"Query", "mail.example?x", false},
        Fall{"Blank", "mail example", false}, Fall{"LineBreak", "mail.example\r\n", false},
        Fall{"LeadingDash", "-mail.example", false}, Fall{"LeadingDot", ".mail.example", false},
        Fall{"OneBelowTheLongest", DNSName(252), true}, Fall{"Longest", DNSName(253), true},
        Fall{"TooLong", DNSName(254), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ziru
