// The program holds text as UTF-8; the standard fonts are written with a single-byte encoding,
// one byte per character. These turn text into the bytes a font's encoding gives it and back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Windows-1252 (the PDF's WinAnsiEncoding): characters up to code 255 keep their code (Latin-1
// is unchanged), the typographic characters above it (quotes, dashes, ellipsis, euro, ...)
// take their Windows-1252 byte, and anything else becomes "?". A byte that does not start a
// valid UTF-8 sequence is taken as the character of that code, so bytes already in the encoding
// pass through.
std::string toWinAnsi(std::string_view utf8);
// The inverse: each byte as the character Windows-1252 gives it (unassigned codes keep their
// code), so toWinAnsi(fromWinAnsi(b)) == b for any bytes b.
std::string fromWinAnsi(std::string_view bytes);

// The same pair for MacRoman (the fonts' MacRoman variant).
std::string toMacRoman(std::string_view utf8);
std::string fromMacRoman(std::string_view bytes);

// The bytes for a font's encoding variant: 1 MacRoman, anything else WinAnsi.
std::string toFontEncoding(std::string_view utf8, std::int64_t encoding);
std::string fromFontEncoding(std::string_view bytes, std::int64_t encoding);

// One UTF-8 character read at text[pos]; pos moves past it. An invalid or cut-off sequence
// gives its first byte's value and moves one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& pos);
void appendUtf8(std::string& out, char32_t c);

}  // namespace qv
