#include "base/TextUtil.h"

#include <algorithm>

namespace qv {
namespace {

// Folds one character starting at text[i]; advances i. ASCII letters and the Latin-1 letters
// encoded as C3 80..9E / C3 A0..BE (except the multiplication and division signs) are folded.
void appendFolded(std::string_view text, std::size_t& i, std::string& out, bool lower) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) {
    if (lower && c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    if (!lower && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    out.push_back(static_cast<char>(c));
    ++i;
    return;
  }
  if (c == 0xC3 && i + 1 < text.size()) {
    unsigned char d = static_cast<unsigned char>(text[i + 1]);
    if (lower && d >= 0x80 && d <= 0x9E && d != 0x97) d = static_cast<unsigned char>(d + 0x20);
    else if (!lower && d >= 0xA0 && d <= 0xBE && d != 0xB7) d = static_cast<unsigned char>(d - 0x20);
    out.push_back(static_cast<char>(c));
    out.push_back(static_cast<char>(d));
    i += 2;
    return;
  }
  out.push_back(static_cast<char>(c));
  ++i;
}

std::string fold(std::string_view text, bool lower) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) appendFolded(text, i, out, lower);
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
  return a.size() == b.size() && compareIgnoreCase(a, b) == 0;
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

bool isBlank(std::string_view text) { return trim(text).empty(); }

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
