// General utilities used across the program: page lengths with units, short number labels,
// flag texts, delimited lists, typed line breaks, folders, date stamps and message dialogs.
// (The list-control operations live with the window code.)
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Dialogs.h"

namespace MiscExtends {

// Target codes of ConvertUnits.
enum UnitCode : int { Points = 0, Inches = 1, Millimetres = 2, Centimetres = 4, Twips = 8, Pixels = 16 };

// A page length ("0.1 in", "6 pt", "12") in the unit of the target code. A bare number, or a
// number with a word that is no unit, comes back unconverted; malformed texts give 0.
double ConvertUnits(std::string_view length, int targetCode);

// A length or number typed into a free-text field of a template or fence window, with its decimal
// comma written as a point: "0,25 in" -> "0.25 in", "1,5" -> "1.5", ",5 pt" -> ".5 pt". Lengths
// are read by ConvertUnits and numbers by qv::parseNumber, and both stop at a comma, so on a
// desktop whose decimal mark is a comma "0,25 in" would read as 0. Only a text that then reads as
// its number in the unit it names changes: one number (as qv::typedNumber takes it), alone or
// followed by one blank and nothing or a unit word ConvertUnits knows. Anything else is kept as
// typed, since these fields hold free text: "abc", "1,000.5 in", "1,2,3", "Arial,8,Bold",
// "0,25 in extra", "12,5 ft", and "0,25in", which ConvertUnits would read without its unit.
std::string LengthWithPoint(std::string_view typed);

// Rounded to two decimals, no leading zero before the point, no trailing zeros, no trailing
// point: 2.5 -> "2.5", 0.25 -> ".25", 3 -> "3", 0 -> "".
std::string FormatNumber(double value);

bool BoolVal(int value);
bool BoolVal(std::string_view text);
inline bool BoolVal(const char* text) { return BoolVal(std::string_view(text)); }
inline bool BoolVal(const std::string& text) { return BoolVal(std::string_view(text)); }
int ToInt(bool value);

bool Contains(const std::vector<std::string>& items, std::string_view text);
// Raise std::out_of_range on an empty array.
double Max(const std::vector<double>& values);
double min(const std::vector<double>& values);

// The runs of characters none of which is a delimiter; never an empty field.
std::vector<std::string> SplitTbl(std::string_view text, std::string_view delimiters);

// "\\", then "//", then "\n" (backslash and n) become line ends; each line is trimmed.
std::string ReplaceAllLineEndings(std::string_view text);

// The line end the program writes into multi-line texts.
inline constexpr std::string_view LineEnd = "\n";

// The folder at path, created with any missing levels; nothing when it cannot be had.
std::optional<std::filesystem::path> GetOrCreateDirectory(const std::string& path, bool showMessages);
std::optional<std::filesystem::path> GetDirectory(const std::string& actionCaption, const std::string& title,
                                                  const std::string& prompt, const std::string& initialPath);
std::optional<std::filesystem::path> GetOldestFile(const std::filesystem::path& folder);
std::string GetDateString(bool yearFirst, bool withTime);
// The same stamp for a given local time.
std::string GetDateString(bool yearFirst, bool withTime, const std::tm& localTime);

// 1 for the action button, 2 for the alternate button, 0 otherwise.
int MessageDialog(const std::string& title, const std::string& message, const std::string& explanation, int icon,
                  const std::string& actionCaption, const std::string& cancelCaption,
                  const std::string& alternateCaption);
qv::DialogButton MsgDialog(const std::string& title, const std::string& message, const std::string& explanation,
                           const std::string& actionCaption, const std::string& cancelCaption,
                           const std::string& alternateCaption);

}  // namespace MiscExtends
