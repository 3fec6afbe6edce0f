// Small compatibility routines used by the PDF writer and a few others: byte positions in
// binary files, byte strings, in-place text writes and a handful of numeric helpers.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace vbRoutines {

inline const std::string vbCR = "\r";
inline const std::string vbCRLF = "\r\n";
inline const std::string vbLF = "\n";
inline const std::string vbNullChar = std::string(1, '\0');

// ---- binary streams (positions are 1-based; 0 or less reads where the stream stands) ----

// Reads as many bytes as the array holds (fewer at the end) and replaces it by what was read.
void Get(std::istream& stream, std::int64_t position, std::vector<std::uint8_t>& bytes);
// One byte; at the end of the stream value is left unchanged.
void Get(std::istream& stream, std::int64_t position, std::uint8_t& value);
// A signed 16-bit integer, sign-extended; at the end of the stream the missing bytes read as 0.
void Get(std::istream& stream, std::int64_t position, std::int64_t& value, bool littleEndian);
// count bytes (0: as many as text holds) as a byte string.
void Get(std::istream& stream, std::int64_t position, std::string& text, std::int64_t count);
std::int64_t Seek(std::istream& stream);
void Seek(std::istream& stream, std::int64_t position);

// ---- byte strings and texts ----

// A byte string holding the bytes, one character per byte. The mode is not looked at.
std::string strConv(const std::vector<std::uint8_t>& bytes, std::string_view mode);
// One byte per character of UTF-8 text: the low 8 bits of its code point.
std::vector<std::uint8_t> strConv(std::string_view text, std::string_view mode);

// =Mid: keeps the first offset characters, writes the first length characters of replacement
// (length 0 or less: all of it), then the characters after offset + length.
void Mid(std::string& text, std::int64_t offset, std::int64_t length, std::string_view replacement);
// =MidB: the same in bytes.
void MidB(std::string& text, std::int64_t offset, std::int64_t length, std::string_view replacement);
std::uint8_t cByte(std::int64_t value);
std::string Space(std::int64_t count);
std::string StringRepeat(std::int64_t count, std::string_view text);
// 1-based character position of the last occurrence of search at or before start (-1: the
// end), 0 when there is none. Comparison 0 is byte for byte, the only one callers use.
std::int64_t InStrRev(std::string_view text, std::string_view search, std::int64_t start = -1,
                      std::int64_t compare = 0);
bool FileExists(const std::string& path);

// ---- numbers, geometry, system ----

// Angle of the vector (run, rise) in radians, 0 up to 2*pi, with the twelve-digit constants
// the stored drawings were made with.
double ArcTangent(double rise, double run);
// Foot of the perpendicular from (px, py) on the line through (x1, y1) and (x2, y2).
std::array<double, 2> getIntersection(double x1, double y1, double x2, double y2, double px, double py);
// The largest whole number not above the value (2.5 gives 2, -2.5 gives -3).
std::int64_t Fix(double value);
std::int64_t Fix(std::string_view text);

// value * 10^places rounded to a whole number (half away from zero), divided by 10^places.
// places may be negative: -2 rounds to hundreds.
double Round2(double value, std::int64_t places);

// A whole number as a 64-bit integer; a fractional value loses its fraction (rounds toward
// negative infinity, which is what the callers' non-negative values need); NaN gives 0 and
// values beyond the 64-bit range are clamped.
std::int64_t Int(double value);
// A text holding a number: its leading number, as above; a text without one gives 0.
std::int64_t Int(std::string_view text);

template <typename T>
T Iif(bool condition, T ifTrue, T ifFalse) {
  return condition ? ifTrue : ifFalse;
}

// The system's name and version, "name major.minor.patch".
std::string GetOS();
// The name the version numbers give on the system the program was first written for.
std::string GetOS(std::int64_t major, std::int64_t minor, std::int64_t patch);

// (value AND mask) / divisor, cut toward zero; a divisor of 0 gives 0.
std::int64_t returnPDFCompression(std::int64_t value, std::int64_t mask, std::int64_t divisor);

}  // namespace vbRoutines
