// Plain text helpers for writing PDF syntax, shared by every family of the writer and by
// whatever else writes PDF text. They hold no state and need no document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The code points of UTF-8 text. A byte that does not begin a valid sequence stands for itself
// (read as Latin-1), so raw bytes that were never UTF-8 survive a round trip.
std::u32string decodeUtf8Lenient(std::string_view text);
// Appends the low byte of each code point of text (read as decodeUtf8Lenient reads it) to out:
// the single-byte form of writer text, without building the code points first.
void appendUtf8AsBytes(std::string_view text, std::vector<std::uint8_t>& out);
// The same where the text stands: its single-byte form, which is never longer, takes the text's
// place at its start. Returns the form's length.
std::size_t utf8AsBytesInPlace(char* text, std::size_t size);
std::string encodeUtf8(char32_t codePoint);

// Writer text to Windows-1252 bytes: ASCII and Latin-1 as they are, the typographic characters
// of 0x80-0x9F (euro, dashes, quotes, ...) to their single bytes, "?" for anything else.
// The C1 code points U+0080-U+009F map to the byte of the same value, so a byte string carried
// as Latin-1 text (see bytesAsText) comes out unchanged.
std::string toWinAnsi(std::string_view text);

// While one lives, each character that toWinAnsi had no byte for, and so wrote as "?", is kept
// here once, in the order met: a print job names them in its notes. Scopes nest; the innermost
// one keeps them.
class UnshownCharacters {
 public:
  UnshownCharacters();
  ~UnshownCharacters();
  UnshownCharacters(const UnshownCharacters&) = delete;
  UnshownCharacters& operator=(const UnshownCharacters&) = delete;

  bool empty() const { return kept_.empty(); }
  // Each character in double quotes, joined by ", ": "ł", "≤".
  std::string listed() const;
  // The note naming them for where they stood: holder is "the pages of log B-1", "the fence sheet", ...
  std::string note(const std::string& holder) const;
  void keep(char32_t character);

 private:
  std::u32string kept_;
  UnshownCharacters* previous_;
};
// The character a Windows-1252 byte stands for; the five unused bytes stand for themselves.
char32_t winAnsiCodePoint(unsigned char byte);

// Raw bytes carried inside writer text: each byte becomes the code point of the same value.
// toWinAnsi turns it back into exactly these bytes.
std::string bytesAsText(std::string_view bytes);

// A name for PDF syntax, without the leading slash: bytes outside 0x21-0x7E, "#" and the
// delimiters ( ) < > [ ] { } / % are written as "#" and two upper-case hex digits. A name that is
// already regular comes out unchanged. Used for every name that comes from outside the writer.
std::string escapePdfName(std::string_view name);

// The inside of a PDF literal string: backslash doubled, "(" and ")" preceded by a backslash, CR
// and LF written as \r and \n. Nothing else changes.
std::string escapePdfString(std::string_view text);

// The bytes of a PDF text string (a document property, or any string a reader shows as text).
// Printable ASCII, tab, CR and LF mean the same in PDFDocEncoding and stay as they are; any other
// text becomes the byte order mark FE FF and UTF-16BE, because readers take single bytes from
// 0x80 up as PDFDocEncoding, which is not Windows-1252. Bytes that are not UTF-8 are read as
// Latin-1.
std::string toPdfTextString(std::string_view text);

// The writer's number rounding: three decimals, halves away from zero, through single
// precision, never negative zero; non-finite values give 0 and huge values are clamped to
// the largest integer a PDF reader must accept.
float roundPdfNumber(float value);
// The text of a number for PDF syntax: roundPdfNumber's value, "." as decimal point, no
// trailing zeros, no exponent, never "-0", whatever the locale.
std::string formatPdfNumber(float value);

// Character data for an XML element: "&" and "<" become entity references; characters that
// XML 1.0 cannot hold (control characters other than tab, CR and LF) are left out; bytes that
// are not UTF-8 are read as Latin-1. The result is valid UTF-8.
std::string escapeXmlText(std::string_view text);

}  // namespace qv
