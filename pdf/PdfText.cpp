#include "pdf/PdfText.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "base/NumberText.h"

namespace qv {
namespace {

// Windows-1252 bytes 0x80-0x9F and the code points they stand for; 0 marks the five unused bytes.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

thread_local UnshownCharacters* innermostUnshown = nullptr;

char winAnsiByte(char32_t cp) {
  if (cp <= 0xFF) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == cp) return static_cast<char>(0x80 + i);
  }
  if (innermostUnshown) innermostUnshown->keep(cp);
  return '?';
}

// The largest single below PDF's integer limit 2^31: beyond it readers need not cope, and it
// keeps every product below safely inside 64-bit integers.
constexpr double kLargestPdfNumber = 2147483520.0;

}  // namespace

namespace {

// The code point of the sequence that starts at text[i] and its length in bytes; a byte that
// does not begin a valid sequence stands for itself.
std::pair<char32_t, std::size_t> nextCodePoint(std::string_view text, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) return {c, 1};
  std::size_t len = 0;
  char32_t cp = 0;
  if (c >= 0xC2 && c <= 0xDF) len = 2, cp = c & 0x1F;
  else if (c >= 0xE0 && c <= 0xEF) len = 3, cp = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4) len = 4, cp = c & 0x07;
  bool ok = len > 0 && i + len <= text.size();
  for (std::size_t k = 1; ok && k < len; ++k) {
    unsigned char cc = static_cast<unsigned char>(text[i + k]);
    if ((cc & 0xC0) != 0x80) ok = false;
    else cp = (cp << 6) | (cc & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if (ok && ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
             (cp >= 0xD800 && cp <= 0xDFFF)))
    ok = false;
  if (ok) return {cp, len};
  return {c, 1};
}

}  // namespace

std::u32string decodeUtf8Lenient(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto [cp, len] = nextCodePoint(text, i);
    out.push_back(cp);
    i += len;
  }
  return out;
}

void appendUtf8AsBytes(std::string_view text, std::vector<std::uint8_t>& out) {
  const std::size_t start = out.size();
  out.insert(out.end(), text.begin(), text.end());
  out.resize(start + utf8AsBytesInPlace(reinterpret_cast<char*>(out.data() + start), text.size()));
}

std::size_t utf8AsBytesInPlace(char* data, std::size_t size) {
  const std::string_view text(data, size);
  std::size_t to = 0, i = 0;
  while (i < size) {
    // Runs of ASCII, which page content almost wholly is, stay as they are; they are found eight
    // bytes at a time, and moved only once a sequence before them has come out shorter.
    std::size_t run = i;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    for (std::uint64_t word; run + 8 <= size; run += 8) {
      std::memcpy(&word, data + run, 8);
      if ((word & kHighBits) != 0) break;
    }
    while (run < size && static_cast<unsigned char>(data[run]) < 0x80) ++run;
    if (run > i) {
      if (to != i) std::memmove(data + to, data + i, run - i);
      to += run - i;
      i = run;
      continue;
    }
    const auto [cp, len] = nextCodePoint(text, i);
    data[to++] = static_cast<char>(cp & 0xFF);
    i += len;
  }
  return to;
}

std::string encodeUtf8(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

UnshownCharacters::UnshownCharacters() : previous_(std::exchange(innermostUnshown, this)) {}

UnshownCharacters::~UnshownCharacters() { innermostUnshown = previous_; }

void UnshownCharacters::keep(char32_t character) {
  if (kept_.find(character) == std::u32string::npos) kept_ += character;
}

std::string UnshownCharacters::listed() const {
  std::string out;
  for (const char32_t c : kept_) out += (out.empty() ? "\"" : ", \"") + encodeUtf8(c) + "\"";
  return out;
}

std::string UnshownCharacters::note(const std::string& holder) const {
  return "On " + holder + ", the printing's fonts have no letter for " + listed() + "; each is printed as \"?\".";
}

std::string toWinAnsi(std::string_view text) {
  // Plain ASCII is by far the most common line: pass it through without decoding.
  bool ascii = true;
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : decodeUtf8Lenient(text)) out += winAnsiByte(cp);
  return out;
}

char32_t winAnsiCodePoint(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char32_t cp = kCp1252High[byte - 0x80];
  return cp == 0 ? byte : cp;
}

std::string bytesAsText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) out += encodeUtf8(static_cast<unsigned char>(c));
  return out;
}

std::string escapePdfName(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::string_view kDelimiters = "()<>[]{}/%#";
  std::string out;
  out.reserve(name.size());
  for (char ch : name) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x21 || c > 0x7E || kDelimiters.find(ch) != std::string_view::npos) {
      out += '#';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

std::string escapePdfString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '(': out += "\\("; break;
      case ')': out += "\\)"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

std::string toPdfTextString(std::string_view text) {
  bool plain = true;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if ((c < 0x20 || c > 0x7E) && c != '\t' && c != '\r' && c != '\n') {
      plain = false;
      break;
    }
  }
  if (plain) return std::string(text);
  std::string out = "\xFE\xFF";
  auto unit = [&out](char32_t u) {
    out += static_cast<char>(u >> 8);
    out += static_cast<char>(u & 0xFF);
  };
  for (char32_t cp : decodeUtf8Lenient(text)) {
    if (cp < 0x10000) {
      unit(cp);
    } else {
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    }
  }
  return out;
}

float roundPdfNumber(float value) {
  if (!std::isfinite(value)) return 0.0f;
  double x = value;
  if (x > kLargestPdfNumber) x = kLargestPdfNumber;
  if (x < -kLargestPdfNumber) x = -kLargestPdfNumber;
  // t goes through single precision on purpose: that decides the last digit of values held
  // just below a half, and the written files have always been rounded this way.
  if (x >= 0) {
    float t = static_cast<float>(x * 1000.0 + 0.5);
    double n = std::floor(static_cast<double>(t));
    return static_cast<float>(n * 0.001);
  }
  float t = static_cast<float>(-x * 1000.0 + 0.5);
  double n = std::floor(static_cast<double>(t));
  float r = static_cast<float>((0.0 - n) * 0.001);
  return r == 0.0f ? 0.0f : r;
}

std::string formatPdfNumber(float value) {
  float r = roundPdfNumber(value);
  // The multiple of 0.001 nearest to the rounded single.
  long long thousandths = std::llround(static_cast<double>(r) * 1000.0);
  if (thousandths == 0) return "0";
  bool negative = thousandths < 0;
  unsigned long long a = negative ? static_cast<unsigned long long>(-thousandths)
                                  : static_cast<unsigned long long>(thousandths);
  std::string text = integerToText(static_cast<std::int64_t>(a / 1000));
  unsigned frac = static_cast<unsigned>(a % 1000);
  if (frac != 0) {
    char digits[4] = {static_cast<char>('0' + frac / 100), static_cast<char>('0' + frac / 10 % 10),
                      static_cast<char>('0' + frac % 10), 0};
    std::string d(digits);
    while (!d.empty() && d.back() == '0') d.pop_back();
    text += '.';
    text += d;
  }
  return negative ? "-" + text : text;
}

std::string escapeXmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : decodeUtf8Lenient(text)) {
    if (cp == '&') out += "&amp;";
    else if (cp == '<') out += "&lt;";
    else if (cp < 0x20 && cp != '\t' && cp != '\r' && cp != '\n') continue;
    else if (cp == 0xFFFE || cp == 0xFFFF) continue;
    else out += encodeUtf8(cp);
  }
  return out;
}

}  // namespace qv
