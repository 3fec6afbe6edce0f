/*
 * Turns 1-based file positions into stream offsets, edits text in place and supplies small numeric
 * helpers, with no state kept between calls. The Get overloads go through position, which revives
 * the stream before moving it, so a short read does not block the next one. Mid and InStrRev
 * decode UTF-8 and count code points, while MidB counts bytes, so their offsets agree just for
 * ASCII text. Fix and Int on a text parse it first and then share the floor and clamping of
 * Int(double).
 */
#include "pdf/vbRoutines.h"

#include <sys/utsname.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "base/NumberText.h"
#include "pdf/PdfText.h"

namespace vbRoutines {
namespace {

// The clear has to come first: a fail flag left by an earlier short read would make seekg do
// nothing. Position 1 is offset 0.
void position(std::istream& stream, std::int64_t p) {
  stream.clear();
  if (p > 0) stream.seekg(static_cast<std::streamoff>(p - 1));
}

std::string utf8Of(const std::u32string& cps, std::size_t from, std::size_t count) {
  std::string out;
  for (std::size_t i = from; i < cps.size() && i < from + count; ++i) out += qv::encodeUtf8(cps[i]);
  return out;
}

}  // namespace

// The array's size is the request and shrinks after a short read, so a caller reusing the array
// must size it again before asking for a full block.
void Get(std::istream& stream, std::int64_t p, std::vector<std::uint8_t>& bytes) {
  position(stream, p);
  std::size_t n = bytes.size();
  std::vector<std::uint8_t> read(n);
  if (n > 0) stream.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(n));
  read.resize(n > 0 ? static_cast<std::size_t>(stream.gcount()) : 0);
  bytes = std::move(read);
}

void Get(std::istream& stream, std::int64_t p, std::uint8_t& value) {
  position(stream, p);
  char c = 0;
  if (stream.get(c)) value = static_cast<std::uint8_t>(c);
}

void Get(std::istream& stream, std::int64_t p, std::int64_t& value, bool littleEndian) {
  position(stream, p);
  unsigned char b[2] = {0, 0};
  stream.read(reinterpret_cast<char*>(b), 2);
  std::uint16_t raw = littleEndian ? static_cast<std::uint16_t>(b[0] | (b[1] << 8))
                                   : static_cast<std::uint16_t>((b[0] << 8) | b[1]);
  // The cast through 16 signed bits gives the sign: bytes FF FE read as 0xFEFF, or -257, in
  // little-endian order and as 0xFFFE, or -2, otherwise.
  value = static_cast<std::int16_t>(raw);
}

void Get(std::istream& stream, std::int64_t p, std::string& text, std::int64_t count) {
  position(stream, p);
  // The length taken from the text counts its code points, not its bytes. A negative count clears
  // the text and reads nothing.
  if (count == 0) count = static_cast<std::int64_t>(qv::decodeUtf8Lenient(text).size());
  if (count < 1) {
    text.clear();
    return;
  }
  std::string read(static_cast<std::size_t>(count), '\0');
  stream.read(read.data(), static_cast<std::streamsize>(count));
  read.resize(static_cast<std::size_t>(stream.gcount()));
  text = std::move(read);
}

// tellg gives -1 on a stream in a failed state, as after a short read; the result is then 1.
std::int64_t Seek(std::istream& stream) {
  std::streamoff pos = stream.tellg();
  return pos < 0 ? 1 : static_cast<std::int64_t>(pos) + 1;
}

// Unlike the Get overloads, a position of 0 or less goes to the start of the stream.
void Seek(std::istream& stream, std::int64_t p) {
  stream.clear();
  stream.seekg(static_cast<std::streamoff>(p > 0 ? p - 1 : 0));
}

std::string strConv(const std::vector<std::uint8_t>& bytes, std::string_view) {
  return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> strConv(std::string_view text, std::string_view) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size());
  // Code points above 255 lose their high bits: U+00E9 becomes E9, but U+20AC becomes AC.
  for (char32_t cp : qv::decodeUtf8Lenient(text)) out.push_back(static_cast<std::uint8_t>(cp & 0xFF));
  return out;
}

void Mid(std::string& text, std::int64_t offset, std::int64_t length, std::string_view replacement) {
  std::u32string t = qv::decodeUtf8Lenient(text);
  std::u32string r = qv::decodeUtf8Lenient(replacement);
  if (length <= 0) length = static_cast<std::int64_t>(r.size());
  if (offset < 0) offset = 0;
  std::size_t keep = std::min(static_cast<std::size_t>(offset), t.size());
  std::size_t take = std::min(static_cast<std::size_t>(length), r.size());
  // The tail starts after offset + length even when the replacement is shorter, so the text can
  // shrink: "abcdef" with offset 2, length 3 and "XY" gives "abXYf". An offset past the end
  // appends without padding.
  std::size_t rest = static_cast<std::size_t>(offset) + static_cast<std::size_t>(length);
  std::string out = utf8Of(t, 0, keep) + utf8Of(r, 0, take);
  if (rest < t.size()) out += utf8Of(t, rest, t.size() - rest);
  text = std::move(out);
}

void MidB(std::string& text, std::int64_t offset, std::int64_t length, std::string_view replacement) {
  if (length <= 0) length = static_cast<std::int64_t>(replacement.size());
  if (offset < 0) offset = 0;
  std::size_t keep = std::min(static_cast<std::size_t>(offset), text.size());
  std::size_t take = std::min(static_cast<std::size_t>(length), replacement.size());
  std::size_t rest = static_cast<std::size_t>(offset) + static_cast<std::size_t>(length);
  std::string out = text.substr(0, keep);
  out.append(replacement.substr(0, take));
  if (rest < text.size()) out.append(text, rest, std::string::npos);
  // Assigned last, so that replacement may be a view into text itself.
  text = std::move(out);
}

std::uint8_t cByte(std::int64_t value) { return static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) & 0xFF); }

std::string Space(std::int64_t count) { return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string(); }

std::string StringRepeat(std::int64_t count, std::string_view text) {
  std::string out;
  for (std::int64_t i = 0; i < count; ++i) out.append(text);
  return out;
}

std::int64_t InStrRev(std::string_view text, std::string_view search, std::int64_t start, std::int64_t) {
  std::u32string t = qv::decodeUtf8Lenient(text);
  std::u32string s = qv::decodeUtf8Lenient(search);
  std::int64_t len = static_cast<std::int64_t>(t.size());
  if (len < static_cast<std::int64_t>(s.size())) return 0;
  if (start < -1 || start == 0 || start > len) return 0;
  // The search runs backward from start, which limits where a match begins, not where it ends. An
  // empty search matches at once, at start.
  std::int64_t n = start == -1 ? len : start;
  for (; n >= 1; --n) {
    if (t.compare(static_cast<std::size_t>(n - 1), s.size(), s) == 0) return n;
  }
  return 0;
}

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  // The error_code form reports a failed lookup as false instead of throwing. A directory counts
  // as existing.
  return std::filesystem::exists(std::filesystem::path(path), ec);
}

double ArcTangent(double rise, double run) {
  if (run == 0) return rise > 0 ? 1.570796326795 : 4.7123889803850005;
  double t = std::atan(rise / run);
  // atan covers just the right half-plane, so the left half is shifted by pi: rise 1, run -1 gives
  // -0.785 + 3.142 = 2.356.
  if (run < 0) return 3.14159265359 + t;
  if (rise < 0) return 6.28318530718 + t;
  return t;
}

std::array<double, 2> getIntersection(double x1, double y1, double x2, double y2, double px, double py) {
  // A vertical line has no finite slope, so it is answered before the division. Otherwise the line
  // (0,0) to (2,2) and the point (2,0) give m = 1 and the foot (1,1).
  if (x1 == x2) return {x1, py};
  double m = (y2 - y1) / (x2 - x1);
  double x = (m * py + px + m * m * x1 - m * y1) / (1 + m * m);
  double y = m * (x - x1) + y1;
  return {x, y};
}

std::int64_t Fix(double value) { return Int(value); }

std::int64_t Fix(std::string_view text) { return Int(qv::parseNumber(text)); }

double Round2(double value, std::int64_t places) {
  if (!std::isfinite(value)) return value;
  double scale = std::pow(10.0, static_cast<double>(places));
  // Extreme places make the scale 0 or infinite; the value then comes back unrounded. Normally
  // 1.25 to one place goes through 12.5 and 13 to 1.3.
  if (scale == 0 || !std::isfinite(scale)) return value;
  double scaled = value * scale;
  if (!std::isfinite(scaled)) return value;
  return std::round(scaled) / scale;
}

std::int64_t Int(double value) {
  if (std::isnan(value)) return 0;
  double f = std::floor(value);
  // Casting an out-of-range double is undefined, so both ends are tested first. The bound is 2^63:
  // it does not fit itself, hence >=, while -2^63 does, hence the strict test below.
  if (f >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (f < -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(f);
}

std::int64_t Int(std::string_view text) { return Int(qv::parseNumber(text)); }

std::string GetOS(std::int64_t major, std::int64_t minor, std::int64_t patch) {
  std::string name = "Mac OS";
  if (major == 10) {
    static constexpr const char* kNames[] = {"Mac OSX Chetaah", "Mac OSX Puma",    "Mac OSX Jaguar",
                                             "Mac OSX Panther", "Mac OSX Tiger",   "Mac OSX Leopard",
                                             "Mac OSX Snow Leopard"};
    name = minor >= 0 && minor <= 6 ? kNames[minor] : "Mac OSX";
  }
  return name + " " + qv::integerToText(major) + "." + qv::integerToText(minor) + "." + qv::integerToText(patch);
}

std::string GetOS() {
  // On this platform the kernel's name and release stand in for the system's version.
  struct utsname info {};
  std::int64_t numbers[3] = {0, 0, 0};
  std::string name = "Linux";
  if (uname(&info) == 0) {
    name = info.sysname;
    std::string_view release = info.release;
    for (int i = 0; i < 3 && !release.empty(); ++i) {
      numbers[i] = qv::parseInteger(release);
      std::size_t dot = release.find_first_not_of("0123456789");
      // A part not followed by a dot ends the loop, leaving later numbers 0: the release "5-rc"
      // sets just the first.
      if (dot == std::string_view::npos || release[dot] != '.') break;
      release.remove_prefix(dot + 1);
    }
  }
  return name + " " + qv::integerToText(numbers[0]) + "." + qv::integerToText(numbers[1]) + "." +
         qv::integerToText(numbers[2]);
}

std::int64_t returnPDFCompression(std::int64_t value, std::int64_t mask, std::int64_t divisor) {
  if (divisor == 0) return 0;
  // With the mask's lowest bit as divisor this extracts a bit field: 52 masked by 48 is 48, and
  // divided by 16 gives 3.
  return (value & mask) / divisor;
}

}  // namespace vbRoutines
