#include "pdf/ImportSyntax.h"

namespace qv {

bool isPdfWhiteSpace(unsigned char c) { return c == 0 || c == 9 || c == 10 || c == 12 || c == 13 || c == 32; }

bool isPdfDelimiter(unsigned char c) {
  switch (c) {
    case '(': case ')': case '<': case '>': case '[': case ']': case '{': case '}': case '/': case '%':
      return true;
    default:
      return false;
  }
}

namespace {

bool isRegular(unsigned char c) { return !isPdfWhiteSpace(c) && !isPdfDelimiter(c); }

int hexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Walks the tokens of a text. Strings are reported to onString with their extent; every other
// token to onToken with its extent, names and brackets included.
template <class OnString, class OnToken>
void walkTokens(std::string_view text, OnString onString, OnToken onToken) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (isPdfWhiteSpace(c)) {
      ++i;
    } else if (c == '%') {
      while (i < n && text[i] != '\r' && text[i] != '\n') ++i;
    } else if (c == '(') {
      std::size_t end = 0;
      std::string bytes = decodeLiteralString(text, i + 1, end);
      onString(i, end, bytes);
      i = end;
    } else if (c == '<' && i + 1 < n && text[i + 1] == '<') {
      onToken(i, i + 2);
      i += 2;
    } else if (c == '<') {
      std::size_t end = 0;
      std::string bytes = decodeHexString(text, i + 1, end);
      onString(i, end, bytes);
      i = end;
    } else if (c == '>' && i + 1 < n && text[i + 1] == '>') {
      onToken(i, i + 2);
      i += 2;
    } else if (c == '/') {
      std::size_t j = i + 1;
      while (j < n && isRegular(static_cast<unsigned char>(text[j]))) ++j;
      onToken(i, j);
      i = j;
    } else if (isPdfDelimiter(c)) {
      onToken(i, i + 1);
      ++i;
    } else {
      std::size_t j = i;
      while (j < n && isRegular(static_cast<unsigned char>(text[j]))) ++j;
      onToken(i, j);
      i = j;
    }
  }
}

bool isUnsignedInteger(std::string_view token) {
  if (token.empty() || token.size() > 18) return false;
  for (char ch : token)
    if (ch < '0' || ch > '9') return false;
  return true;
}

}  // namespace

std::string decodeLiteralString(std::string_view text, std::size_t start, std::size_t& end) {
  std::string out;
  int depth = 1;
  std::size_t i = start;
  const std::size_t n = text.size();
  while (i < n) {
    const char c = text[i++];
    if (c == '\\') {
      if (i >= n) break;
      const char e = text[i++];
      switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case '\r':
          if (i < n && text[i] == '\n') ++i;  // a line continued: the line end is no byte
          break;
        case '\n': break;
        default:
          if (e >= '0' && e <= '7') {
            int value = e - '0';
            for (int k = 0; k < 2 && i < n && text[i] >= '0' && text[i] <= '7'; ++k) value = value * 8 + (text[i++] - '0');
            out += static_cast<char>(value & 0xFF);
          } else {
            out += e;  // \( \) \\ and an unknown escape's character
          }
      }
    } else if (c == '(') {
      ++depth;
      out += c;
    } else if (c == ')') {
      if (--depth == 0) break;
      out += c;
    } else if (c == '\r') {
      // Any line end inside a string stands for one LF.
      if (i < n && text[i] == '\n') ++i;
      out += '\n';
    } else {
      out += c;
    }
  }
  end = i;
  return out;
}

std::string decodeHexString(std::string_view text, std::size_t start, std::size_t& end) {
  std::string out;
  int high = -1;
  std::size_t i = start;
  while (i < text.size() && text[i] != '>') {
    const int v = hexValue(static_cast<unsigned char>(text[i++]));
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      out += static_cast<char>(high * 16 + v);
      high = -1;
    }
  }
  if (high >= 0) out += static_cast<char>(high * 16);  // an odd last digit is followed by 0
  end = i < text.size() ? i + 1 : i;
  return out;
}

std::vector<ReferenceSpan> findReferences(std::string_view text) {
  std::vector<ReferenceSpan> found;
  // The last two tokens, while they are unsigned integers: an object number and a generation.
  struct Number {
    std::size_t begin = 0;
    std::int64_t value = 0;
  };
  Number first, second;
  int numbers = 0;
  walkTokens(
      text, [&](std::size_t, std::size_t, const std::string&) { numbers = 0; },
      [&](std::size_t begin, std::size_t end) {
        const std::string_view token = text.substr(begin, end - begin);
        if ((token == "R" || token == "r") && numbers == 2) {
          if (first.value > 0) found.push_back({first.begin, end, first.value});
          numbers = 0;
        } else if (isUnsignedInteger(token)) {
          const Number current{begin, std::stoll(std::string(token))};
          if (numbers == 0) {
            first = current;
            numbers = 1;
          } else if (numbers == 1) {
            second = current;
            numbers = 2;
          } else {
            first = second;
            second = current;
          }
        } else {
          numbers = 0;
        }
      });
  return found;
}

std::size_t findDictionaryKey(std::string_view text, std::string_view key, std::size_t from) {
  auto sameName = [&](std::string_view name) {
    if (name.size() != key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
      auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
      if (lower(static_cast<unsigned char>(name[i])) != lower(static_cast<unsigned char>(key[i]))) return false;
    }
    return true;
  };
  // Containers open around the token (the dictionary itself is the first); in the dictionary,
  // whether a key comes next, and how much of an "n g R" value has been read.
  int open = 0;
  bool opened = false, closed = false, keyNext = true;
  int numbers = 0;
  std::size_t found = std::string_view::npos;
  auto done = [&] { return closed || found != std::string_view::npos; };
  // One whole value read at the dictionary's own level: a key comes next.
  auto valueRead = [&] {
    keyNext = true;
    numbers = 0;
  };
  walkTokens(
      text,
      [&](std::size_t, std::size_t, const std::string&) {
        if (!done() && opened && open == 1) valueRead();
      },
      [&](std::size_t begin, std::size_t end) {
        if (done()) return;
        const std::string_view token = text.substr(begin, end - begin);
        const bool opens = token == "<<" || token == "[", closes = token == ">>" || token == "]";
        if (!opened) {
          // Before the dictionary (an object's number, "trailer") nothing counts.
          if (token == "<<" && open == 0) opened = true;
          if (opens) ++open;
          if (closes && open > 0) --open;
          return;
        }
        if (open == 1 && numbers > 0) {
          // A number value may go on as a reference: "12 0 R".
          if (numbers == 1 && isUnsignedInteger(token)) {
            numbers = 2;
            return;
          }
          const bool reference = numbers == 2 && (token == "R" || token == "r");
          valueRead();
          if (reference) return;
        }
        if (opens) {
          ++open;
          return;
        }
        if (closes) {
          if (--open == 0) closed = true;
          if (open == 1) valueRead();
          return;
        }
        if (open != 1) return;
        if (keyNext) {
          if (token[0] == '/') {
            if (begin >= from && sameName(token.substr(1))) found = begin;
            keyNext = false;
          }
          return;
        }
        if (isUnsignedInteger(token))
          numbers = 1;
        else
          valueRead();
      });
  return found;
}

std::string transformStrings(std::string_view text, const std::function<std::string(const std::string&)>& transform) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  walkTokens(
      text,
      [&](std::size_t begin, std::size_t end, const std::string& bytes) {
        out.append(text.substr(copied, begin - copied));
        out += '<';
        for (unsigned char b : transform(bytes)) {
          out += kHex[b >> 4];
          out += kHex[b & 15];
        }
        out += '>';
        copied = end;
      },
      [](std::size_t, std::size_t) {});
  out.append(text.substr(copied));
  return out;
}

}  // namespace qv
