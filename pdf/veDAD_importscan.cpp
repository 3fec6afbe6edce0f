// Page import: the reading buffer and its scanner. Every reader of an imported file cuts a text
// out of it (an object, a trailer, a dictionary) and reads keys and values from that text here.
// Positions in the buffer count from 1; a cursor past the end stands on no character, so every
// loop ends at the end of the text.
#include <algorithm>
#include <unordered_set>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/ImportSyntax.h"
#include "pdf/veDAD.h"

namespace {

bool isBlank(int c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isNumberChar(int c) { return isDigit(c) || c == '-' || c == '.'; }
bool endsName(int c) {
  return c == '[' || c == ' ' || c == '/' || c == '(' || c == '<' || c == '>' || c == '\r' || c == '\n';
}

int lower(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// Array and dictionary values: every line end a blank, runs of blanks one blank.
std::string normalised(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\r' || c == '\n') c = ' ';
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// A followed reference's text: the first CR and the first LF become blanks, then runs of blanks
// become one blank.
std::string tidied(std::string text) {
  if (auto cr = text.find('\r'); cr != std::string::npos) text[cr] = ' ';
  if (auto lf = text.find('\n'); lf != std::string::npos) text[lf] = ' ';
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// Keeps the scan state of the writer and puts it back when the scope ends.
struct ScanStateGuard {
  std::string& buffer;
  std::int64_t& cursor;
  std::string savedBuffer;
  std::int64_t savedCursor;
  ScanStateGuard(std::string& b, std::int64_t& c) : buffer(b), cursor(c), savedBuffer(b), savedCursor(c) {}
  ~ScanStateGuard() {
    buffer = std::move(savedBuffer);
    cursor = savedCursor;
  }
};

// Parent chains and page trees deeper than this are cut off: no sound file comes near it.
constexpr int kMaxParentDepth = 64;

}  // namespace

void veDAD::zzPrsInitBuffer(const std::string& text) {
  CodeBuffer = text;
  CodeCursor = 1;
}

void veDAD::zzPrsSkipDummy() {
  const auto n = static_cast<std::int64_t>(CodeBuffer.size());
  while (CodeCursor >= 1 && CodeCursor <= n && isBlank(static_cast<unsigned char>(CodeBuffer[CodeCursor - 1]))) ++CodeCursor;
}

// Only the dictionary's own keys are found, by their whole name: a page's /Type is not taken from
// a /Group or /Resources dictionary written before it (as tools that sort their keys write them),
// nor /Length from /Length1. A key given with a trailing blank ("Length ") leaves the cursor
// behind that blank, as before.
bool veDAD::zzPrsSeekToken(std::string_view key, std::int64_t start) {
  if (start == 0) start = CodeCursor;
  if (start < 1) start = 1;
  std::string_view name = key;
  while (!name.empty() && isBlank(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
  const std::size_t slash = qv::findDictionaryKey(CodeBuffer, name, static_cast<std::size_t>(start - 1));
  if (slash == std::string_view::npos) return false;
  CodeCursor = static_cast<std::int64_t>(slash) + 1 + static_cast<std::int64_t>(key.size()) + 1;
  return true;
}

double veDAD::zzPrsReadNum() {
  zzPrsSkipDummy();
  const auto n = static_cast<std::int64_t>(CodeBuffer.size());
  std::string run;
  while (CodeCursor >= 1 && CodeCursor <= n && isNumberChar(static_cast<unsigned char>(CodeBuffer[CodeCursor - 1]))) {
    run += CodeBuffer[CodeCursor - 1];
    ++CodeCursor;
  }
  // The run holds no exponent letter, so the program's number reader takes exactly its longest
  // leading decimal number.
  return run.empty() ? 0.0 : qv::parseNumber(run);
}

namespace {
std::int64_t wholeNumber(double value) {
  // Object numbers, generations, counts and offsets are whole numbers; anything else is cut
  // toward zero and kept within the 64-bit range.
  if (!(value == value)) return 0;
  if (value >= 9.2e18) return INT64_MAX;
  if (value <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(value);
}
}  // namespace

std::int64_t veDAD::zzPrsReadRef() {
  const std::int64_t number = wholeNumber(zzPrsReadNum());
  zzPrsSkipDummy();
  zzPrsReadNum();
  zzPrsSkipDummy();
  const auto n = static_cast<std::int64_t>(CodeBuffer.size());
  if (CodeCursor >= 1 && CodeCursor <= n && lower(static_cast<unsigned char>(CodeBuffer[CodeCursor - 1])) == 'r') {
    ++CodeCursor;
    return number;
  }
  return 0;
}

void veDAD::zzPrsReadRefArray(std::vector<std::int64_t>& list) {
  zzPrsSkipDummy();
  const auto n = static_cast<std::int64_t>(CodeBuffer.size());
  if (!(CodeCursor >= 1 && CodeCursor <= n && CodeBuffer[CodeCursor - 1] == '[')) {
    const std::int64_t number = zzPrsReadRef();
    if (number != 0) {
      list.resize(2, 0);
      list[1] = number;
    }
    return;
  }
  ++CodeCursor;
  const auto close = CodeBuffer.find(']', static_cast<std::size_t>(CodeCursor - 1));
  const std::int64_t closing = close == std::string::npos ? 0 : static_cast<std::int64_t>(close) + 1;
  std::int64_t count = 0;
  while (CodeCursor <= closing - 5) {
    const std::int64_t before = CodeCursor;
    const std::int64_t number = zzPrsReadRef();
    if (number != 0) {
      ++count;
      list.resize(static_cast<std::size_t>(count + 1), 0);
      list[static_cast<std::size_t>(count)] = number;
    } else if (CodeCursor == before) {
      // An element that is no number (a name, a string, a nested array) would hold the list
      // reader in place: step over its first character.
      ++CodeCursor;
    }
  }
}

std::string veDAD::zzPrsReadValue(bool resolve) {
  zzPrsSkipDummy();
  const auto n = static_cast<std::int64_t>(CodeBuffer.size());
  auto at = [&](std::int64_t p) -> int {
    return p >= 1 && p <= n ? static_cast<unsigned char>(CodeBuffer[p - 1]) : -1;
  };
  const std::int64_t start = CodeCursor;
  const int c = at(start);
  if (c == '/') {
    std::int64_t p = start + 1;
    while (p <= n && !endsName(at(p))) ++p;
    CodeCursor = p;
    return CodeBuffer.substr(start - 1, p - start);
  }
  if (c == '[') {
    int depth = 1;
    std::int64_t p = start + 1;
    for (; p <= n && depth > 0; ++p) {
      if (at(p) == '[') ++depth;
      else if (at(p) == ']') --depth;
    }
    CodeCursor = p;
    return normalised(std::string_view(CodeBuffer).substr(start - 1, p - start));
  }
  if (c == '<' && at(start + 1) == '<') {
    int depth = 1;
    std::int64_t p = start + 2;
    while (p <= n && depth > 0) {
      if (at(p) == '<' && at(p + 1) == '<') {
        ++depth;
        p += 2;
      } else if (at(p) == '>' && at(p + 1) == '>') {
        --depth;
        p += 2;
      } else {
        ++p;
      }
    }
    if (p > n + 1) p = n + 1;
    CodeCursor = p;
    return normalised(std::string_view(CodeBuffer).substr(start - 1, p - start));
  }
  if (c == '(') {
    std::string value;
    std::int64_t p = start + 1;
    while (p <= n) {
      const int ch = at(p);
      if (ch == '\\' && (at(p + 1) == '\\' || at(p + 1) == '(' || at(p + 1) == ')')) {
        value += static_cast<char>(at(p + 1));
        p += 2;
      } else if (ch == ')') {
        ++p;
        break;
      } else {
        value += static_cast<char>(ch);
        ++p;
      }
    }
    CodeCursor = p;
    return value;
  }
  if (c == '<') {
    std::int64_t p = start + 1;
    while (p <= n && at(p) != '>') ++p;
    const std::string hex = CodeBuffer.substr(start, p - start - 1);
    CodeCursor = p <= n ? p + 1 : p;
    std::string value;
    auto digit = [](char h) -> int {
      if (h >= '0' && h <= '9') return h - '0';
      if (h >= 'a' && h <= 'f') return h - 'a' + 10;
      if (h >= 'A' && h <= 'F') return h - 'A' + 10;
      return -1;
    };
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
      const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
      if (hi < 0 || lo < 0) continue;
      const int code = hi * 16 + lo;
      if (code >= 32 && code <= 126) value += static_cast<char>(code);
    }
    return value;
  }
  if (isDigit(c)) {
    std::string value;
    if (resolve) {
      value = zzPrsReadRecurseRef();
    } else {
      const std::int64_t number = wholeNumber(zzPrsReadNum());
      zzPrsSkipDummy();
      if (!isDigit(at(CodeCursor))) {
        value = qv::integerToText(number);
      } else {
        const std::int64_t generation = wholeNumber(zzPrsReadNum());
        zzPrsSkipDummy();
        if (lower(at(CodeCursor)) == 'r')
          value = qv::integerToText(number) + " " + qv::integerToText(generation) + " R";
      }
    }
    ++CodeCursor;
    return value;
  }
  return {};
}

std::string veDAD::zzPrsRecurseValue(const std::string& dictionary, std::string_view key) {
  ScanStateGuard guard(CodeBuffer, CodeCursor);
  std::unordered_set<std::int64_t> visited;
  std::string text = dictionary;
  for (int depth = 0; depth <= kMaxParentDepth; ++depth) {
    zzPrsInitBuffer(text);
    if (zzPrsSeekToken(key, 1)) return zzPrsReadValue(true);
    if (!zzPrsSeekToken("Parent", 1)) return {};
    const std::int64_t parent = zzPrsReadRef();
    // A chain that comes back to a node already visited ends as if it had no more parents.
    if (parent <= 0 || !visited.insert(parent).second) return {};
    text = zzPrsReadParam(parent);
  }
  return {};
}

void veDAD::zzPrsToArray(const std::string& text, std::vector<std::int64_t>& list) {
  ScanStateGuard guard(CodeBuffer, CodeCursor);
  zzPrsInitBuffer(text);
  zzPrsSkipDummy();
  if (CodeCursor > static_cast<std::int64_t>(CodeBuffer.size()) || CodeBuffer[CodeCursor - 1] != '[') return;
  zzPrsReadRefArray(list);
}

std::string veDAD::zzPrsReadRecurseRef() {
  const auto n = static_cast<std::int64_t>(CodeBuffer.size());
  auto at = [&](std::int64_t p) -> int {
    return p >= 1 && p <= n ? static_cast<unsigned char>(CodeBuffer[p - 1]) : -1;
  };
  const std::int64_t number = wholeNumber(zzPrsReadNum());
  zzPrsSkipDummy();
  std::string result;
  if (isDigit(at(CodeCursor))) {
    zzPrsReadNum();
    zzPrsSkipDummy();
    if (lower(at(CodeCursor)) == 'r') result = zzPrsReadParam(number);
  } else {
    result = qv::integerToText(number);
  }
  return tidied(std::move(result));
}
