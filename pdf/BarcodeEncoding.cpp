/*
 * Turns text into element patterns for Code 128, Code 39, EAN, Interleaved 2 of 5 and POSTNET,
 * without drawing anything. For Code 128, code128Values gives the symbol values and code128Pattern
 * the modules of each. For Code 39, code39Characters expands the text first, and code39Check and
 * code39Pattern work on its result. The tables are indexed by digit or symbol value, so the order
 * of their rows matters.
 */
#include "pdf/BarcodeEncoding.h"

#include <array>

namespace qv::barcode {

namespace {

// Bar and space widths in modules of the 107 Code 128 symbol values, bar first.
constexpr std::array<const char*, 107> kCode128Widths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

// The meaning of 99 and 100 depends on the set in force: in set B 99 switches to set C, while in
// set C 99 is the digit pair "99" and 100 switches back to B.
constexpr int kCodeC = 99, kCodeB = 100, kStartB = 104, kStartC = 105, kStop = 106;

// A character's position is its value: digits 0 to 9, letters 10 to 35, then the signs. The start
// and stop character "*" stands last, at 43, outside the modulo 43 check. The table of wide
// elements below follows the same order.
constexpr std::string_view kCode39Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
// Wide elements of each Code 39 character, "1" wide, bars and spaces alternating from a bar.
constexpr std::array<const char*, 44> kCode39Wide = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010", "010010100"};

constexpr std::array<const char*, 10> kSetA = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                               "0110001", "0101111", "0111011", "0110111", "0001011"};
constexpr std::array<const char*, 10> kSetB = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                               "0111001", "0000101", "0010001", "0001001", "0010111"};
// The leading digit of an EAN-13 code has no bars of its own. It shows in the choice of set A or B
// for the six digits of the left half.
constexpr std::array<const char*, 10> kParity = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                 "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// Each digit has five elements, two of them wide.
constexpr std::array<const char*, 10> kI25 = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                              "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};
constexpr std::array<const char*, 10> kPostnet = {"11000", "00011", "00101", "00110", "01001",
                                                  "01010", "01100", "10001", "10010", "10100"};

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    // The first byte tells how many continuation bytes follow and gives the top bits, each further
    // byte adding six. 0xC3 0xA9 starts with 3 and becomes 3 * 64 + 41 = 233, which is "é".
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = b;
    if (b >= 0xF0) {
      extra = 3;
      c = b & 0x07;
    } else if (b >= 0xE0) {
      extra = 2;
      c = b & 0x0F;
    } else if (b >= 0xC0) {
      extra = 1;
      c = b & 0x1F;
    }
    ++i;
    // A stray continuation byte or a cut sequence still stands for one character above 127.
    for (int k = 0; k < extra && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++k, ++i) {
      c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    // A malformed sequence must not pass for an ASCII character: 0xC1 0x81 would come out as 65,
    // the letter "A".
    if (b >= 0x80 && c < 0x80) c = 0xFFFD;
    out.push_back(c);
  }
  return out;
}

std::vector<int> code128Values(std::string_view data) {
  const auto chars = codePoints(data);
  if (chars.empty()) return {};
  for (char32_t c : chars) {
    // One character outside the printable ASCII range refuses the whole text, and the caller gets
    // an empty list, as for empty input.
    if (c < 32 || c > 126) return {};
  }
  const auto n = static_cast<std::int64_t>(chars.size());
  auto digitsFrom = [&](std::int64_t j, std::int64_t count) {
    if (j + count > n) return false;
    for (std::int64_t i = j; i < j + count; ++i) {
      if (!isDigit(chars[static_cast<std::size_t>(i)])) return false;
    }
    return true;
  };
  // The first entry holds the place of the start symbol, which the first pass of the loop sets
  // once it knows the set.
  std::vector<int> values{0};
  bool setC = false;
  std::int64_t j = 0;  // 0-based position
  std::int64_t weight = 0;
  std::int64_t sum = 0;
  auto append = [&](int v) {
    values.push_back(v);
    // The first symbol after the start has weight 1, the next 2 and so on. Reducing at each step
    // keeps the sum small without changing the remainder.
    sum = (sum + ++weight * v) % 103;
  };
  while (j < n) {
    if (!setC) {
      // Set C pays off at the start before four digits, later before six, or before the last four.
      const std::int64_t needed = (j == 0 || j + 4 == n) ? 4 : 6;
      if (digitsFrom(j, needed)) {
        if (j == 0) {
          values[0] = kStartC;
        } else {
          append(kCodeC);
        }
        setC = true;
      } else if (j == 0) {
        values[0] = kStartB;
      }
    }
    if (setC) {
      // In set C each symbol takes two digits. An odd last digit leaves the set: "12345" becomes
      // start C, 12, 34, code B and then 21 for "5".
      if (digitsFrom(j, 2)) {
        const auto a = chars[static_cast<std::size_t>(j)] - U'0';
        const auto b = chars[static_cast<std::size_t>(j + 1)] - U'0';
        append(static_cast<int>(a * 10 + b));
        j += 2;
        continue;
      }
      append(kCodeB);
      setC = false;
    }
    // In set B a character's value is its code less 32, so "A" is 33. Coming here right after
    // leaving set C uses up one character, so the loop always moves on.
    append(static_cast<int>(chars[static_cast<std::size_t>(j)]) - 32);
    ++j;
  }
  // The start symbol counts once, beside the weighted sum. "AB1234" gives 104, 33, 34, 99, 12, 34;
  // the weighted sum is 616, with 104 it is 720, and 720 % 103 = 102 is the check symbol.
  values.push_back(static_cast<int>((values[0] + sum) % 103));
  values.push_back(kStop);
  return values;
}

std::string code128Pattern(int value) {
  if (value < 0 || value > 106) return {};
  std::string modules;
  bool dark = true;
  for (const char* p = kCode128Widths[static_cast<std::size_t>(value)]; *p; ++p) {
    // Each digit of the width text is a run length, starting dark: "212222" becomes "11011001100".
    // The stop symbol has a seventh element and so ends with a bar.
    modules.append(static_cast<std::size_t>(*p - '0'), dark ? '1' : '0');
    dark = !dark;
  }
  return modules;
}

bool code39Characters(std::string_view data, std::string& out) {
  out.clear();
  for (char32_t c : codePoints(data)) {
    // "*" marks the start and end of a Code 39 symbol and cannot be data. On this refusal, out
    // holds what was converted before it. Characters above 127 are left out and do not cause a
    // refusal.
    if (c == U'*') return false;
    if (c > 127) continue;
    const auto ch = static_cast<char>(c);
    // This test comes first so that characters of the alphabet, such as "$", "%" and "+", stand
    // for themselves. The ranges further down overlap them and would turn them into pairs.
    if (c != U' ' && code39Value(ch) >= 0 && !(c >= U'a' && c <= U'z')) {
      out += ch;
    } else if (c == U' ') {
      out += ' ';
    } else if (c == 0) {
      out += "%U";
    } else if (c <= 26) {
      out += '$';
      // Each pair is a shift sign and a letter, and the offset moves the range onto its letters:
      // code 1 becomes "$A", 27 "%A", "!" "/A", ";" "%F", "[" "%K", "a" "+A" and "{" "%P".
      out += static_cast<char>(c + 64);
    } else if (c <= 31) {
      out += '%';
      out += static_cast<char>(c + 38);
    } else if ((c >= 33 && c <= 44) || c == 58) {
      out += '/';
      out += static_cast<char>(c + 32);
    } else if (c >= 59 && c <= 63) {
      out += '%';
      out += static_cast<char>(c + 11);
    } else if (c == 64) {
      out += "%V";
    } else if (c >= 91 && c <= 95) {
      out += '%';
      out += static_cast<char>(c - 16);
    } else if (c == 96) {
      out += "%W";
    } else if (c >= 97 && c <= 122) {
      out += '+';
      out += static_cast<char>(c - 32);
    } else {  // 123 to 127
      out += '%';
      out += static_cast<char>(c - 43);
    }
  }
  return true;
}

int code39Value(char c) {
  const auto pos = kCode39Alphabet.find(c);
  return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

char code39Check(std::string_view characters) {
  int sum = 0;
  for (char c : characters) {
    // Characters outside the alphabet have the value -1 and would spoil the sum, so the text
    // should come from code39Characters. "AB" gives 10 + 11 = 21, which is "L". The remainder
    // stays below 43, so "*" is never the check character.
    if (c != '*') sum += code39Value(c);
  }
  return kCode39Alphabet[static_cast<std::size_t>(sum % 43)];
}

std::string code39Pattern(char c) {
  const int v = code39Value(c);
  if (v < 0) return {};
  std::string pattern;
  const char* wide = kCode39Wide[static_cast<std::size_t>(v)];
  for (int i = 0; i < 9; ++i) {
    const bool bar = i % 2 == 0;
    const bool isWide = wide[i] == '1';
    // Capitals are wide and small letters narrow, "b" for bars and "w" for spaces: "A" gives
    // "BwbwbWbwB". An unknown character gives an empty text.
    pattern += bar ? (isWide ? 'B' : 'b') : (isWide ? 'W' : 'w');
  }
  return pattern;
}

std::string eanSetA(int digit) { return kSetA[static_cast<std::size_t>(digit % 10)]; }
std::string eanSetB(int digit) { return kSetB[static_cast<std::size_t>(digit % 10)]; }
std::string ean13Parity(int leadingDigit) { return kParity[static_cast<std::size_t>(leadingDigit % 10)]; }

// Anything but an ASCII digit counts as 0, so the encoders built on this do not refuse letters.
int digitValue(char32_t c) { return isDigit(c) ? static_cast<int>(c - U'0') : 0; }

int eanCheckDigit(const std::vector<int>& digits) {
  int sum = 0;
  const auto n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Weights 3 and 1 alternate from the right, so the last digit has weight 3 whatever the
    // length. For 1, 2, 3 the sum is 3 + 2 + 9 = 14 and the check digit 6. The outer modulo below
    // turns 10 into 0.
    sum += digits[i] * ((n - i) % 2 == 1 ? 3 : 1);
  }
  return (10 - sum % 10) % 10;
}

std::string i25Elements(std::string_view data, bool addCheck) {
  std::vector<int> digits;
  for (char32_t c : codePoints(data)) digits.push_back(digitValue(c));
  // The check digit changes whether the count is even, so it is added before padding: "123"
  // becomes 1236 and needs no leading zero, while "1234" with its check digit has five digits and
  // gets one.
  if (addCheck) digits.push_back(eanCheckDigit(digits));
  if (digits.size() % 2 == 1) digits.insert(digits.begin(), 0);
  std::string run = "nnnn";
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    const char* bars = kI25[static_cast<std::size_t>(digits[i])];
    const char* spaces = kI25[static_cast<std::size_t>(digits[i + 1])];
    // Digits go in pairs, the first in the bars and the second in the spaces between them. "12"
    // gives "wnnwnnnnww".
    for (int k = 0; k < 5; ++k) {
      run += bars[k];
      run += spaces[k];
    }
  }
  // Start and pairs have an even number of elements, so this wide one is a bar. The last "n" falls
  // on a space.
  return run + "wnnn";
}

std::string postnetBars(std::string_view data) {
  const auto chars = codePoints(data);
  std::vector<std::size_t> places = {0, 1, 2, 3, 4};
  // Ten characters are read as five digits, a separator and four digits, so place 5 is skipped.
  // With any other length only the first five places count.
  if (chars.size() == 10) places.insert(places.end(), {6, 7, 8, 9});
  std::string run = "1";
  int sum = 0;
  for (auto p : places) {
    // Places past the end of the text count as 0, so a short text still gives a full-length code.
    const int d = p < chars.size() ? digitValue(chars[p]) : 0;
    sum += d;
    run += kPostnet[static_cast<std::size_t>(d)];
  }
  // The check digit brings the digit sum to a multiple of ten: "12345" adds up to 15 and gets 5.
  // With the tall bar at each end, five digits make 32 bars and nine make 52.
  run += kPostnet[static_cast<std::size_t>((10 - sum % 10) % 10)];
  return run + "1";
}

}  // namespace qv::barcode
