// The program holds text as UTF-8; the standard fonts are written with a single-byte encoding,
// one byte per character. These turn text into the bytes a font's encoding gives it and back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The bytes for a font's encoding variant: 1 MacRoman, anything else WinAnsi (Windows-1252).
// WinAnsi keeps every character up to code 255 (Latin-1 is unchanged) and gives the typographic
// characters above it (quotes, dashes, ellipsis, euro, ...) their Windows-1252 byte; MacRoman
// gives each of its characters its byte. Anything else becomes "?". A byte that does not start a
// valid UTF-8 sequence stands for itself, so bytes already in the encoding pass through.
std::string toFontEncoding(std::string_view utf8, std::int64_t encoding);
// The inverse: each byte as the character the encoding gives it (unassigned codes keep their
// code), so toFontEncoding(fromFontEncoding(b, e), e) == b for any bytes b.
std::string fromFontEncoding(std::string_view bytes, std::int64_t encoding);

}  // namespace qv
