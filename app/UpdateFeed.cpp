/*
 * Reads update feeds, chooses the release to offer and keeps the list of ignored versions. JSON
 * text goes through JsonReader into a tree of Json values, from which parseJsonFeed and
 * parseIgnoredVersions pick the members they know. Versions are compared through versionDigits, so
 * differently written forms of the same version count as equal. The ignored list makes a round
 * trip: ignoredVersionsText writes what parseIgnoredVersions reads back. The XML feed and the
 * download texts do not use the JSON reader.
 */
#include "app/UpdateFeed.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"

namespace qv {
namespace {

// Pads with zeros on the left but never cuts: 7 at width 3 gives "007", while 1234 stays "1234". A
// negative number counts as 0, so no minus sign gets among the digits.
std::string padded(std::int64_t n, std::size_t width) {
  std::string digits = integerToText(n < 0 ? 0 : n);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// A JSON value, as far as the feeds need one: numbers are kept as their text.
struct Json {
  enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
  bool boolean = false;
  std::string text;
  std::vector<Json> items;  // an array's items, or an object's member values
  // Runs parallel to items: keys[i] names items[i], so both must grow together.
  std::vector<std::string> keys;  // an object's member names

  // The first match wins when a name occurs twice. The result is null when the name is absent or
  // this is not an object, and it points into items, so it lasts only as long as this value is
  // unchanged.
  const Json* member(std::string_view name) const {
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == name) return &items[i];
    return nullptr;
  }
};

// A recursive descent parser: i_ is the next unread character and each method moves it past what
// it has read. The reader holds just a view, so the text must outlive it, but the Json values it
// returns own their text.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : s_(text) {}

  // Accepts one value with white space around it. For "{} x" it fails at character 4.
  Json document() {
    Json v = value(0);
    space();
    if (i_ != s_.size()) fail("text after the end");
    return v;
  }

 private:
  // Deeper nesting than any feed needs is refused before it can exhaust the stack.
  static constexpr int maxDepth = 64;

  // Positions count bytes from 1, not letters, so a UTF-8 letter of two bytes counts twice.
  [[noreturn]] void fail(const std::string& what) const {
    throw UpdateFeedError("The update information is not valid JSON (" + what + " at character " +
                          std::to_string(i_ + 1) + ").");
  }
  void space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  // Skips white space even when the character does not match, but consumes the character itself
  // only on a match.
  bool take(char c) {
    space();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!take(c)) fail(std::string("'") + c + "' expected");
  }
  // Leaves i_ alone on a mismatch, so the next word can be tried at the same place. What follows
  // the word is not looked at here: in "truex" the x is refused by the caller's next step.
  bool word(std::string_view w) {
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }

  Json value(int depth) {
    // The outermost value has depth 0, so 65 values may sit inside one another and the 66th is
    // refused.
    if (depth > maxDepth) fail("nesting too deep");
    space();
    if (i_ >= s_.size()) fail("value expected");
    Json v;
    char c = s_[i_];
    if (c == '{') {
      ++i_;
      v.kind = Json::Object;
      // The empty object is handled first because the loop demands a member each time round. That
      // is also why a trailing comma, as in {"a":1,}, fails with "text expected".
      if (take('}')) return v;
      do {
        space();
        std::string key = string();
        expect(':');
        v.keys.push_back(std::move(key));
        v.items.push_back(value(depth + 1));
      } while (take(','));
      expect('}');
    } else if (c == '[') {
      ++i_;
      v.kind = Json::Array;
      if (take(']')) return v;
      do v.items.push_back(value(depth + 1));
      while (take(','));
      expect(']');
    } else if (c == '"') {
      v.kind = Json::String;
      v.text = string();
    } else if (word("true")) {
      v.kind = Json::Bool;
      v.boolean = true;
    } else if (word("false")) {
      v.kind = Json::Bool;
    } else if (word("null")) {
      v.kind = Json::Null;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      v.kind = Json::Number;
      v.text = number();
    } else {
      fail("value expected");
    }
    return v;
  }

  // Checks the form and returns the text unconverted, so "-1.50e3" stays as written. A fraction or
  // exponent once begun needs a digit: "1." and "1e" fail.
  std::string number() {
    std::size_t start = i_;
    auto digits = [this] {
      std::size_t from = i_;
      while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
      if (i_ == from) fail("digit expected");
    };
    if (s_[i_] == '-') ++i_;
    digits();
    if (i_ < s_.size() && s_[i_] == '.') {
      ++i_;
      digits();
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      digits();
    }
    return std::string(s_.substr(start, i_ - start));
  }

  // Reads four hexadecimal digits, each shifting the value by four bits: "00e9" gives 0xE9.
  unsigned hex4() {
    if (s_.size() - i_ < 4) fail("short \\u escape");
    unsigned u = 0;
    for (int k = 0; k < 4; ++k) {
      char h = s_[i_++];
      u <<= 4;
      if (h >= '0' && h <= '9') u |= static_cast<unsigned>(h - '0');
      else if (h >= 'a' && h <= 'f') u |= static_cast<unsigned>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') u |= static_cast<unsigned>(h - 'A' + 10);
      else fail("bad \\u escape");
    }
    return u;
  }

  // Writes a code point as one to four bytes, six bits in each byte after the first: 0xE9 becomes
  // C3 A9. The caller has already replaced surrogates, and a joined pair reaches at most 0x10FFFF,
  // so four bytes are enough.
  static void appendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // Expects i_ at the opening quote and leaves it after the closing one. White space must be
  // skipped beforehand. Bytes from 0x80 up are copied without checking that they form valid UTF-8.
  std::string string() {
    if (i_ >= s_.size() || s_[i_] != '"') fail("text expected");
    ++i_;
    std::string out;
    for (;;) {
      if (i_ >= s_.size()) fail("unterminated text");
      char c = s_[i_++];
      if (c == '"') return out;
      // Without the cast, UTF-8 bytes would be negative where char is signed, and would be refused
      // as control characters.
      if (static_cast<unsigned char>(c) < 0x20) fail("control character in text");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) fail("unterminated text");
      char e = s_[i_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned cp = hex4();
          if (cp >= 0xD800 && cp < 0xDC00 && s_.substr(i_, 2) == "\\u") {
            // If the second escape is not a low surrogate, reading returns to this place and the
            // escape is read again as a character of its own.
            std::size_t back = i_;
            i_ += 2;
            unsigned low = hex4();
            if (low >= 0xDC00 && low < 0xE000) cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            else i_ = back;
          }
          // A lone surrogate has no UTF-8 form: it reads as the replacement character.
          if (cp >= 0xD800 && cp < 0xE000) cp = 0xFFFD;
          appendUtf8(out, cp);
          break;
        }
        default: fail("bad escape");
      }
    }
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

// A member of another type reads like a missing one, so a release with "version": 5 has no version
// and is passed over.
std::string textMember(const Json& object, std::string_view name) {
  const Json* v = object.member(name);
  return v && v->kind == Json::String ? v->text : std::string();
}

}  // namespace

std::vector<FeedRelease> parseJsonFeed(const std::string& text) {
  // The whole text is parsed before any release is taken, so a syntax error anywhere rejects the
  // entire feed.
  Json doc = JsonReader(text).document();
  const Json* releases = doc.kind == Json::Object ? doc.member("releases") : nullptr;
  if (!releases || releases->kind != Json::Array)
    throw UpdateFeedError("The update information holds no list of releases.");
  std::vector<FeedRelease> out;
  for (const Json& r : releases->items) {
    // An entry that is not an object is skipped, leaving the other releases usable.
    if (r.kind != Json::Object) continue;
    FeedRelease f;
    f.Version = trim(textMember(r, "version"));
    f.Notes = textMember(r, "notes");
    f.DownloadPage = trim(textMember(r, "download"));
    const Json* required = r.member("required");
    // Just the JSON word true makes a release required. The text "true" or the number 1 does not.
    f.Required = required && required->kind == Json::Bool && required->boolean;
    if (!f.Version.empty() && !f.DownloadPage.empty()) out.push_back(std::move(f));
  }
  return out;
}

// Makes one pass over the releases in any order. runningDigits must already be in the form
// versionDigits gives.
UpdateOffer chooseUpdate(const std::vector<FeedRelease>& releases, const std::string& runningDigits,
                         const std::vector<std::string>& ignoredVersions, bool honorIgnored) {
  UpdateOffer offer;
  const FeedRelease* best = nullptr;
  bool ignoredNewer = false;
  for (const FeedRelease& r : releases) {
    const std::string digits = versionDigits(r.Version);
    if (!isNewerVersion(digits, runningDigits)) continue;
    bool ignored = false;
    for (const std::string& v : ignoredVersions) ignored = ignored || versionDigits(v) == digits;
    // A required release is offered even when the user once chose to ignore it.
    if (ignored && honorIgnored && !r.Required) {
      // This matters only if no release is chosen. With 4.8.2 running, 4.8.3 ignored and 4.8.4 on
      // offer, the result is still 2.
      ignoredNewer = true;
      continue;
    }
    // The comparison is strict, so among equal versions the first in the feed is kept. best points
    // into releases, and the chosen one is copied into the offer below.
    if (!best || isNewerVersion(digits, versionDigits(best->Version))) best = &r;
  }
  if (best) {
    offer.result = best->Required ? 3 : 2;
    offer.release = *best;
  } else {
    offer.result = ignoredNewer ? 1 : 0;
  }
  return offer;
}

std::vector<std::string> parseIgnoredVersions(const std::string& text) {
  Json doc = JsonReader(text).document();
  const Json* list = doc.kind == Json::Object ? doc.member("ignored") : nullptr;
  std::vector<std::string> out;
  // A missing "ignored" member means an empty list, while one of another type is an error. Entries
  // that are not text are dropped.
  if (!list) return out;
  if (list->kind != Json::Array) throw UpdateFeedError("The list of ignored versions is not a list.");
  for (const Json& v : list->items)
    if (v.kind == Json::String) out.push_back(v.text);
  return out;
}

std::string ignoredVersionsText(const std::vector<std::string>& versions) {
  std::string out = "{\"ignored\": [";
  for (std::size_t i = 0; i < versions.size(); ++i) {
    if (i) out += ", ";
    out += '"';
    // Quotes and backslashes are escaped, and control characters are left out because the reader
    // refuses them unescaped. The file can therefore be read back.
    for (char c : versions[i]) {
      if (c == '"' || c == '\\') out += '\\';
      if (static_cast<unsigned char>(c) < 0x20) continue;
      out += c;
    }
    out += '"';
  }
  return out + "]}\n";
}

std::vector<std::string> readIgnoredVersions(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing file is the normal state before anything was ignored. An existing but empty file is
  // an error instead, since the parser finds no value in it.
  if (!std::filesystem::exists(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // The file type is tested as well because on some platforms a folder can be opened as a stream.
  if (!in || !std::filesystem::is_regular_file(file, ec))
    throw UpdateFeedError("The update preferences " + file.string() + " could not be read.");
  return parseIgnoredVersions(text.str());
}

void addIgnoredVersion(const std::filesystem::path& file, const std::string& version) {
  // Reading comes first and may throw, so a list that cannot be read is not overwritten by one
  // holding just the new version.
  std::vector<std::string> versions = readIgnoredVersions(file);
  for (const std::string& v : versions)
    if (versionDigits(v) == versionDigits(version)) return;
  versions.push_back(version);
  writeFileReplacing(file, ignoredVersionsText(versions));
}

XmlFeed parseXmlFeed(const std::string& text) {
  pugi::xml_document doc;
  loadXmlText(doc, text);
  pugi::xml_node current = XMLExtends::GetChildWithTag(doc.document_element(), "Current", 0);
  XmlFeed f;
  f.Version = XMLExtends::GetValue(current, "Version", "");
  f.Date = XMLExtends::GetValue(current, "Date", "");
  f.Cost = XMLExtends::GetValue(current, "Cost", "");
  f.Description = XMLExtends::GetValue(current, "Description", "");
  f.DownloadURLMac = XMLExtends::GetValue(current, "DownloadURLMac", "");
  return f;
}

// The fixed widths let the joined digits compare field by field: 4.10.0 gives 0040100000000, which
// is above 0040090090000 for 4.9.9. This holds while the first three fields stay below 1000 and
// the last below 10000.
std::string versionDigits(std::int64_t major, std::int64_t minor, std::int64_t bug, std::int64_t nonRelease) {
  return padded(major, 3) + padded(minor, 3) + padded(bug, 3) + padded(nonRelease, 4);
}

std::string versionDigits(const std::string& version) {
  std::vector<std::string> fields = split(version, ".");
  std::int64_t n[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < 4 && i < fields.size(); ++i) n[i] = parseInteger(fields[i]);
  return versionDigits(n[0], n[1], n[2], n[3]);
}

// Equal versions are not newer, so the running version itself is not offered.
bool isNewerVersion(const std::string& offeredDigits, const std::string& runningDigits) {
  return parseNumber(offeredDigits) > parseNumber(runningDigits);
}

std::string downloadProgressText(std::int64_t bytesReceived) {
  std::string digits = integerToText(bytesReceived / 1024);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits left, this one included, are a multiple of
    // three. 5000000 bytes are 4882 whole kilobytes, shown as "4,882".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return "Update status: " + grouped + "KB downloaded.";
}

std::string proposedFileName(const std::string& url) {
  auto slash = url.rfind('/');
  // Without a "/" the whole text is returned, and an address ending in "/" gives an empty name.
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace qv
