// KonfigJson: a configuration file as a JSON document and back, for people who edit the data.
#pragma once

#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ziru::KonfigJson {

// Objects keep their fields in the order of the records, so a document reads like the file.
using Json = nlohmann::ordered_json;

// A file or a document that cannot be converted. The message is German and names the field's
// path in the document, such as "regelwerk.faecher[3].kuerzel".
class Fehler : public std::runtime_error {
 public:
  explicit Fehler(const std::string& meldung) : std::runtime_error(meldung) {}
};

// Every field of the file, both forms: names and the mail address in plain text, sets as lists
// of their elements, rule texts as strings. The file is read by the program's own loader, so a
// file that it would refuse is refused here with its message. Throws Fehler.
Json NachJson(std::string_view tvlBytes);

// The configuration file that the document describes. Each record is written by its own class,
// and the result is read back by the program's loader and written again, so what comes out is
// exactly what the program loads. Throws Fehler naming the field.
std::string NachTvl(const Json& dokument);
// The same from the document's text; text that is not JSON is refused with line and column.
std::string NachTvl(std::string_view jsonText);

// The document as text: two blanks of indent, UTF-8 unescaped, a line end at the end.
std::string JsonText(const Json& dokument);

// The command line "nach-json IN.tvl OUT.json" or "nach-tvl IN.json OUT.tvl", without the
// program name. Messages go to `meldungen`; the result is the exit status: 0 done, 1 refused or
// not written (the output file is then left as it was), 2 a wrong call. "pruefen ..." runs the
// check mode (Pruefmodus.h), whose report goes to `bericht`; the first form sends it to
// `meldungen` as well.
int Ausfuehren(std::span<const std::string> argumente, std::ostream& meldungen);
int Ausfuehren(std::span<const std::string> argumente, std::ostream& bericht,
               std::ostream& meldungen);
}  // namespace ziru::KonfigJson
