// Textkodierung: the text encodings that keep names from changing a mail or a link.
#pragma once

#include <string>
#include <string_view>

namespace ziru::Textkodierung {

// The text as valid UTF-8 without control characters (U+0000 to U+001F, U+007F to U+009F); an
// invalid byte becomes U+FFFD. A name cleaned so can no longer end a header line or a link.
std::string OhneSteuerzeichen(std::string_view text);

// The text for insertion into HTML: control characters removed, then &, <, >, " and ' written as
// entities, so that a name shows as text and never adds markup.
std::string HtmlMaskiert(std::string_view text);

// Every byte other than the URI's unreserved characters (letters, digits, "-", ".", "_", "~")
// and those in `auchErlaubt` written as "%" and two upper-case hex digits.
std::string Prozentkodiert(std::string_view text, std::string_view auchErlaubt = {});

// Base64 of the bytes; with `zeilen` broken after every 76 characters by CR LF, as mail bodies
// need, the last line ending with CR LF as well.
std::string Base64(std::string_view bytes, bool zeilen);

}  // namespace ziru::Textkodierung
