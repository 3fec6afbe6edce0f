// The comma-separated and Voxler export of a project's logs, as text: one block per log after
// its name line, every line ending in CR LF. Nothing here needs a window.
#pragma once

#include <string>
#include <string_view>

class clsFileData;

namespace qv::logexport {

// A value made fit for one field: line ends become blanks; with quote, inner double quotes are
// doubled and the value enclosed in double quotes.
std::string PrepareForCSV(std::string_view value, bool quote);
// One log's block for the format code ("vox", any letter case: the Voxler line; anything else:
// the comma-separated table), without a name line and without the final line end.
std::string ExportLog(const clsFileData& project, int index, std::string_view format);
// The whole export file.
std::string exportText(const clsFileData& project, std::string_view format);
// The chosen name with "." and the format code appended unless it already ends in them.
std::string withExtension(const std::string& name, std::string_view format);
// The surface elevation as the Voxler line writes it: general form, at most seven significant
// digits, a point as the decimal separator.
std::string elevationText(double value);

}  // namespace qv::logexport
