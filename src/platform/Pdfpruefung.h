// Pdfpruefung: whether the bytes of a PDF file are whole, as its writer meant them.
#pragma once

#include <string_view>

namespace ziru::plattform {

// True when the file ends as a PDF ends ("startxref", the cross-reference's offset, "%%EOF" and a
// line end) and
// every object that the cross-reference table lists stands at its offset, the table itself too.
// The writer counts the offsets from the bytes it hands over, so a write that was lost anywhere
// (a full disk, a quota, a file-size limit) moves what follows it and is seen here; a file cut
// short lacks its end.
bool PdfVollstaendig(std::string_view pdf);

}  // namespace ziru::plattform
