// Text helpers used everywhere: the program compares texts without regard to letter case
// (equality, ordering and searching), and these are the only functions that do it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Lower-cases ASCII letters and the Latin-1 letters of UTF-8 text; other characters are kept.
std::string toLowerCase(std::string_view text);
std::string toUpperCase(std::string_view text);

bool equalsIgnoreCase(std::string_view a, std::string_view b);
// <0, 0 or >0, comparing the case-folded texts byte by byte.
int compareIgnoreCase(std::string_view a, std::string_view b);
bool lessIgnoreCase(std::string_view a, std::string_view b);
// Byte offset of the first occurrence of needle in haystack at or after start, or npos.
std::size_t findIgnoreCase(std::string_view haystack, std::string_view needle, std::size_t start = 0);
bool containsIgnoreCase(std::string_view haystack, std::string_view needle);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool endsWithIgnoreCase(std::string_view text, std::string_view suffix);

// Removes blanks, tabs and line-end characters at both ends.
std::string trim(std::string_view text);
bool isBlank(std::string_view text);

// Splits at every occurrence of the separator; empty fields are kept.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return lessIgnoreCase(a, b); }
};

}  // namespace qv
