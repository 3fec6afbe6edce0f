#include "base/TextUtil.h"

#include <algorithm>

namespace qv {
namespace {

// Folds the text in place, byte lengths kept: ASCII letters and the Latin-1 letters encoded as
// C3 80..9E / C3 A0..BE (except the multiplication and division signs) are folded.
std::string fold(std::string_view text, bool lower) {
  std::string out(text);
  const std::size_t n = out.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c < 0x80) {
      if (lower && c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 32);
      if (!lower && c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && i + 1 < n) {
      const auto d = static_cast<unsigned char>(out[++i]);
      if (lower && d >= 0x80 && d <= 0x9E && d != 0x97) out[i] = static_cast<char>(d + 0x20);
      else if (!lower && d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i] = static_cast<char>(d - 0x20);
    }
  }
  return out;
}

bool isTrimmed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

std::string toLowerCase(std::string_view text) { return fold(text, true); }
std::string toUpperCase(std::string_view text) { return fold(text, false); }

namespace {

// Yields the bytes of the lower-cased text one at a time, exactly as toLowerCase would write
// them, so comparisons need not build folded copies (they run for every attribute lookup).
class FoldedBytes {
 public:
  explicit FoldedBytes(std::string_view text) : text_(text) {}
  bool done() const { return i_ >= text_.size(); }
  unsigned char next() {
    unsigned char c = static_cast<unsigned char>(text_[i_++]);
    if (afterLead_) {
      afterLead_ = false;
      return (c >= 0x80 && c <= 0x9E && c != 0x97) ? static_cast<unsigned char>(c + 0x20) : c;
    }
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
    if (c == 0xC3 && i_ < text_.size()) afterLead_ = true;
    return c;
  }

 private:
  std::string_view text_;
  std::size_t i_ = 0;
  bool afterLead_ = false;
};

}  // namespace

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  // Folding keeps byte lengths.
  if (a.size() != b.size()) return false;
  // ASCII, as nearly every name and keyword is, is compared here byte by byte; a byte beyond it
  // hands the whole comparison to the folding one.
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if ((x | y) >= 0x80) return compareIgnoreCase(a, b) == 0;
    if (x == y) continue;
    const unsigned lower = x | 0x20u;  // equal only as the two cases of one letter
    if (lower != (y | 0x20u) || lower < 'a' || lower > 'z') return false;
  }
  return true;
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
  FoldedBytes fa(a), fb(b);
  while (!fa.done() && !fb.done()) {
    unsigned char x = fa.next(), y = fb.next();
    if (x != y) return x < y ? -1 : 1;
  }
  if (fa.done() && fb.done()) return 0;
  return fa.done() ? -1 : 1;
}

bool lessIgnoreCase(std::string_view a, std::string_view b) { return compareIgnoreCase(a, b) < 0; }

std::size_t findIgnoreCase(std::string_view haystack, std::string_view needle, std::size_t start) {
  if (start > haystack.size()) return std::string_view::npos;
  // Folding keeps byte lengths, so offsets in the folded text are offsets in the original.
  std::string h = toLowerCase(haystack), n = toLowerCase(needle);
  return h.find(n, start);
}

bool containsIgnoreCase(std::string_view haystack, std::string_view needle) {
  return findIgnoreCase(haystack, needle) != std::string_view::npos;
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && equalsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string trim(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && isTrimmed(text[b])) ++b;
  while (e > b && isTrimmed(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

bool isBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), isTrimmed); }

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  if (separator.empty()) {
    parts.emplace_back(text);
    return parts;
  }
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = text.find(separator, pos);
    if (hit == std::string_view::npos) {
      parts.emplace_back(text.substr(pos));
      return parts;
    }
    parts.emplace_back(text.substr(pos, hit - pos));
    pos = hit + separator.size();
  }
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out.append(separator);
    out.append(parts[i]);
  }
  return out;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out;
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

}  // namespace qv
