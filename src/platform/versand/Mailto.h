// Mailto: the "mailto:" link that opens the user's own mail program on a new mail.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ziru {

// "mailto:" + address + "?subject=" + subject, percent-encoded as RFC 6068 describes: the
// address keeps only unreserved characters and "@", the subject only unreserved characters, so
// neither can add a recipient, a header field or a body. Control characters are dropped from the
// subject. No link when the address is not one plain address.
std::optional<std::string> MailtoLink(std::string_view adresse, std::string_view betreff);

}  // namespace ziru
