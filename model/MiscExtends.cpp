/*
 * Turns typed text into lengths, lists and line-broken text, and finds folders, date stamps and
 * user choices. ConvertUnits and LengthWithPoint share one table of unit words, so a decimal comma
 * before an unknown word is left alone. GetDirectory uses GetOrCreateDirectory to prepare its
 * starting folder, and both message functions fill a request for qv::dialogs(). No state is kept
 * between calls.
 */
#include "model/MiscExtends.h"

#include <stdexcept>
#include <system_error>

#include "base/NumberText.h"
#include "base/TextUtil.h"

namespace MiscExtends {
namespace {

// Both factor tables are single-precision values, widened to double when multiplied, so that
// lengths come out exactly as the page layouts were designed against.
struct UnitWord {
  const char* word;
  float inchesPerUnit;
};
// A length goes to inches through this table and on to the target through unitsPerInch, so the two
// must agree: 1440 twips to the inch there, 1/1440 inch to the twip here.
constexpr UnitWord kUnitWords[] = {
    {"in", 1.0f},          {"inch", 1.0f},          {"inches", 1.0f},       {"cm", 0.39370078f},
    {"centimeters", 0.39370078f}, {"mm", 0.03937008f}, {"millimeters", 0.03937008f},
    {"twips", 0.00069444446f}, {"twip", 0.00069444446f}, {"pixels", 0.0016666667f},
    {"pixel", 0.0016666667f}, {"point", 0.013888889f}, {"points", 0.013888889f}, {"pt", 0.013888889f},
};

// The unit a word names, in any letter case; nothing for a word that is no unit.
const UnitWord* unitNamed(std::string_view word) {
  for (const UnitWord& unit : kUnitWords)
    if (qv::equalsIgnoreCase(word, unit.word)) return &unit;
  return nullptr;
}

float unitsPerInch(int code) {
  switch (code) {
    case Points: return 72.0f;
    case Inches: return 1.0f;
    case Millimetres: return 25.4f;
    case Centimetres: return 2.54f;
    case Twips: return 1440.0f;
    case Pixels: return 600.0f;
    // With a known unit word, an unknown code such as 3 makes ConvertUnits return 0.
    default: return 0.0f;
  }
}

// Length in bytes of the UTF-8 character that starts with byte c (1 for stray bytes).
std::size_t charLength(unsigned char c) {
  if (c >= 0xF0 && c <= 0xF7) return 4;
  if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    // A character cut off at the end of the text takes only the bytes that are left. The length is
    // at least 1, so the loop always advances.
    std::size_t n = std::min(charLength(static_cast<unsigned char>(text[i])), text.size() - i);
    out.emplace_back(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

double ConvertUnits(std::string_view length, int targetCode) {
  if (length.empty()) return 0;
  // A number alone, or a number and a unit word with one blank between; more words are nothing.
  const std::size_t blank = length.find(' ');
  // The target code plays no part without a unit: "12" gives 12 for points and for inches alike.
  if (blank == std::string_view::npos) return qv::parseNumber(length);
  // A second blank anywhere after the first counts, even a trailing one, so "1 in " gives 0.
  if (length.find(' ', blank + 1) != std::string_view::npos) return 0;
  const std::string_view number = length.substr(0, blank);
  const std::string_view word = length.substr(blank + 1);
  // For "0.1 in" and Points this is 0.1 * 72 * 1 = 7.2.
  if (const UnitWord* unit = unitNamed(word))
    return qv::parseNumber(number) * static_cast<double>(unitsPerInch(targetCode)) *
           static_cast<double>(unit->inchesPerUnit);
  return qv::parseNumber(number);
}

std::string LengthWithPoint(std::string_view typed) {
  const std::size_t blank = typed.find(' ');
  const std::string_view number = typed.substr(0, blank);
  if (number.find(',') == std::string_view::npos) return std::string(typed);
  if (blank != std::string_view::npos) {
    // Runs to the end of the text, so further words spoil the match: "in extra" is no unit.
    const std::string_view word = typed.substr(blank + 1);
    if (!word.empty() && !unitNamed(word)) return std::string(typed);
  }
  // The number as a number field takes it; one with a tab beside it, which that would trim, stays.
  const std::optional<std::string> withPoint = qv::typedNumber(number);
  if (!withPoint || withPoint->size() != number.size()) return std::string(typed);
  // Puts back everything from the blank on as typed: "0,25 in" becomes "0.25" followed by " in".
  return *withPoint + std::string(typed.substr(number.size()));
}

std::string FormatNumber(double value) {
  std::string text = qv::formatFixed(value, 2);
  bool negative = !text.empty() && text.front() == '-';
  // The sign is set aside so that the test for a whole part of "0" also works below zero: -0.25
  // becomes "0.25", then ".25", then "-.25".
  if (negative) text.erase(0, 1);
  std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string decimals = point == std::string::npos ? std::string() : text.substr(point + 1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (whole == "0") whole.clear();
  std::string out = whole;
  if (!decimals.empty()) out += "." + decimals;
  // A small negative value that rounds to zero has no digits left, and gets no lone minus sign.
  if (negative && !out.empty()) out.insert(out.begin(), '-');
  return out;
}

bool BoolVal(int value) { return value != 0; }
// Stricter than the int overload: "2" is false here, while 2 is true there.
bool BoolVal(std::string_view text) { return text == "1" || qv::equalsIgnoreCase(text, "true"); }
int ToInt(bool value) { return value ? 1 : 0; }

bool Contains(const std::vector<std::string>& items, std::string_view text) {
  for (const std::string& item : items)
    if (qv::equalsIgnoreCase(item, text)) return true;
  return false;
}

double Max(const std::vector<double>& values) {
  double result = values.at(0);
  for (double v : values)
    if (v > result) result = v;
  return result;
}

double min(const std::vector<double>& values) {
  double result = values.at(0);
  for (double v : values)
    if (v < result) result = v;
  return result;
}

std::vector<std::string> SplitTbl(std::string_view text, std::string_view delimiters) {
  // Both sides are compared in lower case and as whole characters, so "X" also splits at "x" and a
  // multi-byte delimiter does not match on part of its bytes.
  std::vector<std::string> delimiterChars = characters(qv::toLowerCase(delimiters));
  auto isDelimiter = [&](const std::string& c) {
    std::string lower = qv::toLowerCase(c);
    for (const std::string& d : delimiterChars)
      if (d == lower) return true;
    return false;
  };
  std::vector<std::string> fields;
  std::string open;
  bool isOpen = false;
  for (const std::string& c : characters(text)) {
    if (isDelimiter(c)) {
      // With "," as delimiter, "a,,b" gives "a" and "b": at the second comma no field is open, so
      // nothing is added.
      if (isOpen) fields.push_back(open);
      open.clear();
      isOpen = false;
    } else {
      open += c;
      isOpen = true;
    }
  }
  if (isOpen) fields.push_back(open);
  return fields;
}

namespace {

// Whether ReplaceAllLineEndings would give text back as it is: no line end or mark of one, and
// nothing to trim at either end. Most texts are such.
bool holdsNoLineEndings(std::string_view text) {
  // These must include all the characters qv::trim removes, or a text that needs trimming would
  // come back untrimmed.
  const auto trimmed = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  if (!text.empty() && (trimmed(text.front()) || trimmed(text.back()))) return false;
  // Each mark is looked for with the library's search, which reads many bytes at a time: most
  // texts hold none, and a layer's description is read for them more than once on its page.
  if (text.find('\\') != std::string_view::npos || text.find('\n') != std::string_view::npos) return false;
  // A single slash is ordinary text: "1/2" passes, "a//b" does not. The bound on at + 1 keeps the
  // test for a second slash inside the text.
  for (std::size_t at = text.find('/'); at != std::string_view::npos && at + 1 < text.size(); at = text.find('/', at + 1))
    if (text[at + 1] == '/') return false;
  return true;
}

}  // namespace

std::string ReplaceAllLineEndings(std::string_view text) {
  if (holdsNoLineEndings(text)) return std::string(text);
  // Double backslashes go first: two backslashes and an n become a line end and an n. With the
  // backslash-n step first, a backslash would be left before the line end.
  std::string s = qv::replaceAll(text, "\\\\", LineEnd);
  s = qv::replaceAll(s, "//", LineEnd);
  s = qv::replaceAll(s, "\\n", LineEnd);
  std::vector<std::string> lines = qv::split(s, LineEnd);
  for (std::string& line : lines) line = qv::trim(line);
  return qv::join(lines, LineEnd);
}

namespace {

void say(bool show, const std::string& text) {
  if (show) qv::dialogs().showMessage(text, qv::MessageKind::Error);
}

}  // namespace

std::optional<std::filesystem::path> GetOrCreateDirectory(const std::string& path, bool showMessages) {
  namespace fs = std::filesystem;
  try {
    fs::path item(path);
    fs::path holder = item.parent_path();
    // The short route: the parent exists or the path is a bare name, so at most one level has to
    // be made. A path ending in a separator has no filename and takes the walk below.
    bool resolves = !path.empty() && (holder.empty() || fs::is_directory(holder)) && item.has_filename();
    if (resolves) {
      if (!fs::exists(item)) fs::create_directory(item);
      // The path goes back as it was given, perhaps relative; the walk returns an absolute one.
      if (fs::is_directory(item)) return item;
      say(showMessages, "This is not a directory path");
      return std::nullopt;
    }

    // Walk down from the root, creating each missing level.
    fs::path full = item.is_absolute() ? item : fs::absolute(item);
    fs::path current = full.root_path();
    if (current.empty() || !fs::is_directory(current)) {
      say(showMessages, "Can't find the volume.");
      return std::nullopt;
    }
    for (const fs::path& piece : full.relative_path()) {
      std::string name = piece.string();
      if (name.empty()) continue;  // a trailing separator
      if (name.find('\0') != std::string::npos) {
        say(showMessages, "Can't set a part of the path (invalid character?)");
        return std::nullopt;
      }
      current /= piece;
      if (!fs::exists(current)) {
        // The error_code form keeps a failure out of the general catch below, so that the message
        // can name the level that failed. That message is shown whatever showMessages says.
        std::error_code ec;
        fs::create_directory(current, ec);
        if (ec) {
          qv::dialogs().showMessage("There was an error in creating fTmp in GetOrCreateDirectory (" + path + ", " +
                                        name + "): " + ec.message(),
                                    qv::MessageKind::Error);
          return std::nullopt;
        }
      }
    }
    if (!fs::exists(current)) {
      say(showMessages, "There was a problem creating the final subdirectory.");
      return std::nullopt;
    }
    if (fs::is_directory(current)) return current;
    say(showMessages, "This is not a directory path");
    return std::nullopt;
  } catch (const std::exception& e) {
    std::string why = e.what();
    if (auto* fe = dynamic_cast<const fs::filesystem_error*>(&e)) why = fe->code().message();
    qv::dialogs().showMessage("General error in GetOrCreateDirectory (" + path + "): " + why, qv::MessageKind::Error);
    return std::nullopt;
  }
}

std::optional<std::filesystem::path> GetDirectory(const std::string& actionCaption, const std::string& title,
                                                  const std::string& prompt, const std::string& initialPath) {
  qv::FileRequest request;
  request.actionCaption = actionCaption;
  request.title = title;
  request.prompt = prompt;
  if (!initialPath.empty()) {
    // The starting folder is created if it is missing, even if the user then cancels. If that
    // fails, the request keeps its default folder.
    if (auto folder = GetOrCreateDirectory(initialPath, false)) request.initialFolder = *folder;
  }
  return qv::dialogs().chooseFolder(request);
}

std::optional<std::filesystem::path> GetOldestFile(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::optional<fs::path> oldest;
  fs::file_time_type oldestTime;
  // Looks at the folder itself, not below it, and throws if the folder cannot be read.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    fs::file_time_type t = entry.last_write_time();
    // oldestTime means something only once oldest is set, hence the first test. Of files with
    // equal times the first one met stays.
    if (!oldest || t < oldestTime) {
      oldest = entry.path();
      oldestTime = t;
    }
  }
  return oldest;
}

std::string GetDateString(bool yearFirst, bool withTime, const std::tm& t) {
  auto two = [](int v) {
    std::string s = qv::integerToText(v);
    return s.size() < 2 ? "0" + s : s;
  };
  std::string year = qv::integerToText(t.tm_year + 1900);
  // tm_mon counts from 0, so a tm_mon of 2 and a tm_mday of 5 give "0305".
  std::string monthDay = two(t.tm_mon + 1) + two(t.tm_mday);
  std::string out = yearFirst ? year + monthDay : monthDay + year;
  if (withTime) out += "_" + two(t.tm_hour) + two(t.tm_min) + two(t.tm_sec);
  return out;
}

std::string GetDateString(bool yearFirst, bool withTime) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return GetDateString(yearFirst, withTime, local);
}

int MessageDialog(const std::string& title, const std::string& message, const std::string& explanation, int icon,
                  const std::string& actionCaption, const std::string& cancelCaption,
                  const std::string& alternateCaption) {
  qv::DialogRequest request;
  request.icon = icon;
  request.title = title;
  request.actionCaption = actionCaption;
  request.cancelCaption = cancelCaption;
  request.alternateCaption = alternateCaption;
  request.message = message;
  request.explanation = explanation;
  switch (qv::dialogs().ask(request)) {
    case qv::DialogButton::Action: return 1;
    case qv::DialogButton::Alternate: return 2;
    default: return 0;
  }
}

qv::DialogButton MsgDialog(const std::string& title, const std::string& message, const std::string& explanation,
                           const std::string& actionCaption, const std::string& cancelCaption,
                           const std::string& alternateCaption) {
  qv::DialogRequest request;
  request.title = title;
  request.message = message;
  // An empty action caption falls back to "OK" here, while MessageDialog passes it on as given. No
  // icon is set either, so the request keeps its default one.
  request.actionCaption = actionCaption.empty() ? "OK" : actionCaption;
  request.cancelCaption = cancelCaption;
  request.alternateCaption = alternateCaption;
  request.explanation = explanation;
  return qv::dialogs().ask(request);
}

}  // namespace MiscExtends
