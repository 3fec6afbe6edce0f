// Reads what the writer needs of a TrueType font file: the advance widths of the single-byte
// codes 0 to 255 and the values of a PDF font descriptor. Every read is checked against the
// file's length, so a damaged file is refused before anything is built from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

struct TrueTypeMetrics {
  std::array<std::int64_t, 256> widths{};  // thousandths of an em, by code
  std::int64_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::int64_t avgWidth = 0, ascent = 0, descent = 0, maxWidth = 0, missingWidth = 0;
  std::int64_t weight = 0;
  float italicAngle = 0;
  bool fixedPitch = false;
  bool symbolic = false;
  std::string name;  // the full font name without white space; empty when there is none
};

class TrueTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Big-endian integer of 2 or 4 bytes at offset; any other byte count gives 0. Reads outside the
// data throw TrueTypeError.
std::int64_t readBigEndian(const std::vector<std::uint8_t>& data, std::int64_t offset, int bytes, bool isUnsigned);

// The metrics of a font file. winAnsi asks for the codes 128 to 159 to take the characters that
// Windows-1252 gives them (the font is then written with WinAnsiEncoding); codes up to 255 are
// otherwise looked up as the Unicode characters of the same code. Throws TrueTypeError when the
// file is not a TrueType font this reader can use.
TrueTypeMetrics readTrueTypeMetrics(const std::vector<std::uint8_t>& data, bool winAnsi);

}  // namespace qv
