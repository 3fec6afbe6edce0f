/*
 * Converts text between UTF-8 and a font's single-byte encoding. The two public functions pick a
 * path by the encoding number; the WinAnsi path leans on the helpers of PdfText.h, while the
 * MacRoman path uses one table in both directions, indexed by byte when reading and searched by
 * character when writing. Nothing is kept between calls.
 */
#include "pdf/TextEncoding.h"

#include <array>

#include "pdf/PdfText.h"

namespace qv {
namespace {

// Characters of the codes 0x80 to 0xFF in the PDF's MacRomanEncoding, which keeps the currency
// sign at 0xDB where later Mac systems put the euro.
constexpr std::array<char32_t, 128> kMacRomanHigh = {
    0xC4,   0xC5,   0xC7,   0xC9,   0xD1,   0xD6,   0xDC,   0xE1,   0xE0,   0xE2,   0xE4,   0xE3,
    0xE5,   0xE7,   0xE9,   0xE8,   0xEA,   0xEB,   0xED,   0xEC,   0xEE,   0xEF,   0xF1,   0xF3,
    0xF2,   0xF4,   0xF6,   0xF5,   0xFA,   0xF9,   0xFB,   0xFC,   0x2020, 0xB0,   0xA2,   0xA3,
    0xA7,   0x2022, 0xB6,   0xDF,   0xAE,   0xA9,   0x2122, 0xB4,   0xA8,   0x2260, 0xC6,   0xD8,
    0x221E, 0xB1,   0x2264, 0x2265, 0xA5,   0xB5,   0x2202, 0x2211, 0x220F, 0x3C0,  0x222B, 0xAA,
    0xBA,   0x3A9,  0xE6,   0xF8,   0xBF,   0xA1,   0xAC,   0x221A, 0x192,  0x2248, 0x2206, 0xAB,
    0xBB,   0x2026, 0xA0,   0xC0,   0xC3,   0xD5,   0x152,  0x153,  0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0xF7,   0x25CA, 0xFF,   0x178,  0x2044, 0xA4, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0xB7,   0x201A, 0x201E, 0x2030, 0xC2,   0xCA,   0xC1,   0xCB,   0xC8,   0xCD,   0xCE,
    0xCF,   0xCC,   0xD3,   0xD4,   0xF8FF, 0xD2,   0xDA,   0xDB,   0xD9,   0x131,  0x2C6,  0x2DC,
    0xAF,   0x2D8,  0x2D9,  0x2DA,  0xB8,   0x2DD,  0x2DB,  0x2C7};

// ASCII maps to itself; above it the position found in the table is the byte less 0x80, so U+00E9
// at index 14 gives 0x8E. A character missing from the table gives "?".
char macRomanByte(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  for (std::size_t i = 0; i < kMacRomanHigh.size(); ++i) {
    if (kMacRomanHigh[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

std::string fromWinAnsi(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Without the unsigned cast a byte from 0x80 up could turn negative where char is signed.
  for (char b : bytes) out += encodeUtf8(winAnsiCodePoint(static_cast<unsigned char>(b)));
  return out;
}

std::string toMacRoman(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  for (char32_t c : decodeUtf8Lenient(utf8)) {
    // A stray byte (one that starts no UTF-8 character) passes through as it is, as in WinAnsi.
    const std::string encoded = encodeUtf8(c);
    // Encoding the character again and comparing it with the source tells real characters from
    // stray bytes: a lone 0xE9 decodes to U+00E9, whose two-byte form is not what stands at pos.
    // So pos has to advance by exactly the source bytes used, one for a stray.
    const bool stray = utf8.compare(pos, encoded.size(), encoded) != 0;
    out += stray ? static_cast<char>(c) : macRomanByte(c);
    pos += stray ? 1 : encoded.size();
  }
  return out;
}

std::string fromMacRoman(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    const auto code = static_cast<unsigned char>(b);
    // Codes from 0x80 to 0xFF index the table from 0 to 127.
    out += encodeUtf8(code >= 0x80 ? kMacRomanHigh[code - 0x80] : char32_t{code});
  }
  return out;
}

}  // namespace

std::string toFontEncoding(std::string_view utf8, std::int64_t encoding) {
  return encoding == 1 ? toMacRoman(utf8) : toWinAnsi(utf8);
}

std::string fromFontEncoding(std::string_view bytes, std::int64_t encoding) {
  return encoding == 1 ? fromMacRoman(bytes) : fromWinAnsi(bytes);
}

}  // namespace qv
