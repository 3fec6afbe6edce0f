// PDF syntax of imported object texts, read token by token: where the indirect references
// stand, and the strings, so that a copied object can be renumbered and, in a protected output,
// have its strings enciphered. Plain functions on byte strings; they need no document.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// White space of PDF syntax: NUL, tab, LF, form feed, CR and blank.
bool isPdfWhiteSpace(unsigned char c);
// The delimiters ( ) < > [ ] { } / %.
bool isPdfDelimiter(unsigned char c);

struct ReferenceSpan {
  std::size_t begin = 0;  // first digit of the object number
  std::size_t end = 0;    // just behind the R
  std::int64_t number = 0;
};

// Every "n g R" (or "n g r") of the text outside strings and comments, whatever the generation
// and the white space between the parts, in the order they stand.
std::vector<ReferenceSpan> findReferences(std::string_view text);

// Where the first dictionary of text (an object's, a trailer's) holds the key (its name without
// the slash, matched whole and without regard to case): the position of the key's "/" at or
// after from, or npos. Only the dictionary's own keys count: not a name inside one of its values
// (a nested dictionary, an array, a string), nor a name that is itself a value (/Type /Font), nor
// a longer name that begins with the key.
std::size_t findDictionaryKey(std::string_view text, std::string_view key, std::size_t from = 0);

// The bytes a literal string stands for; text starts just behind its "(", and end receives the
// position just behind the closing ")" (the text's length when it is not closed).
std::string decodeLiteralString(std::string_view text, std::size_t start, std::size_t& end);
// The bytes a hexadecimal string stands for; start is just behind its "<".
std::string decodeHexString(std::string_view text, std::size_t start, std::size_t& end);

// The text with every string replaced by a hexadecimal string of what transform makes of its
// bytes. Everything else stays as it is.
std::string transformStrings(std::string_view text, const std::function<std::string(const std::string&)>& transform);

}  // namespace qv
