/*
 * Turns the logs of a project into one export text. exportText walks the logs in order and puts a
 * name line before, and line ends after, the block that ExportLog builds for each. ExportLog
 * chooses by format code between a single tab-separated line and a quoted table, and in both cases
 * joinFields sends the values through PrepareForCSV, so a line break inside a value cannot split a
 * record. The project is only read and nothing is kept between calls.
 */
#include "ui/logwindow/LogExport.h"

#include <charconv>
#include <cmath>

#include "base/TextUtil.h"
#include "model/clsFileData.h"

namespace qv::logexport {

namespace {

const char* const kCrLf = "\r\n";

// The order here is the column order that the layer and sample rows in ExportLog follow by
// position; a title moved here needs its cell moved there.
const char* const kTitles[20] = {"Log",         "Record Type", "Top",         "Bottom",        "Boundary Type",
                                 "Material Type", "Material Description", "Sample Length", "Sample Type", "Sample ID",
                                 "Blows",       "Consistency", "Lab 1",       "Lab 2",         "Lab 3",
                                 "Lab 4",       "Lab 5",       "Lab 6",       "Lab 7",         "Remarks"};

std::string joinFields(const std::vector<std::string>& fields, char separator, bool quote) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) line += separator;
    line += PrepareForCSV(fields[i], quote);
  }
  return line;
}

bool isThin(const std::string& boundary) {
  return boundary.size() >= 4 && qv::equalsIgnoreCase(boundary.substr(0, 4), "thin");
}

std::string header3(const LogData& log) { return log.Header.size() > 3 ? log.Header[3] : std::string(); }

}  // namespace

std::string PrepareForCSV(std::string_view value, bool quote) {
  std::string out;
  out.reserve(value.size() + 2);
  for (std::size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c == '\r') {
      // A CR LF pair counts as one line end: "a\r\nb" becomes "a b", not "a  b".
      if (i + 1 < value.size() && value[i + 1] == '\n') ++i;
      out += ' ';
    } else if (c == '\n') {
      out += ' ';
    } else if (quote && c == '"') {
      out += "\"\"";
    } else {
      out += c;
    }
  }
  return quote ? "\"" + out + "\"" : out;
}

std::string elevationText(double value) {
  // The general form of "%.7G", written without the C library's locale: the Qt application sets
  // that to the desktop's, whose decimal mark may be a comma.
  char buffer[64];
  // to_chars writes no terminating zero, so the text is cut at the returned end. 1234.5678 gives
  // 1234.568.
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
  return qv::toUpperCase(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));  // "E", "INF", "NAN"
}

std::string ExportLog(const clsFileData& project, int index, std::string_view format) {
  const LogData& log = *project.Logs.at(static_cast<std::size_t>(index));
  const std::string name = header3(log);
  if (qv::equalsIgnoreCase(format, "vox")) {
    std::vector<std::string> fields = {name, log.CoordN, log.CoordE, elevationText(log.GetElevation(""))};
    for (const auto& layer : log.Layers) {
      // A layer without a soil type is named by its description, which then appears twice in a
      // row.
      fields.push_back(layer->SoilType.empty() ? layer->Description : layer->SoilType);
      fields.push_back(layer->Description);
      fields.push_back(layer->Top);
      // A thin layer adds a second group of three cells, whose depth is the layer's bottom.
      if (isThin(layer->Boundary)) {
        fields.push_back("(bottom of bracketed layer)");
        fields.push_back("(bottom of bracketed layer)");
        fields.push_back(layer->Bottom);
      }
    }
    return joinFields(fields, '\t', false);
  }
  std::string block;
  for (int i = 0; i < 20; ++i) {
    if (i) block += ',';
    block += '"';
    block += kTitles[i];
    block += '"';
  }
  for (const auto& layer : log.Layers) {
    // The line end goes before each row, so the block ends without one.
    block += kCrLf;
    block += joinFields({name, "Layer", layer->Top, layer->Bottom, layer->Boundary, layer->SoilType,
                         layer->Description, "", "", "", "", layer->Consistency, ""},
                        ',', true);
  }
  for (const auto& sample : log.Samples) {
    std::vector<std::string> fields = {name, "Sample", sample->Top, "", "", "", "", sample->Length,
                                       sample->SampleType, sample->Label, sample->BlowCount, sample->Consistency};
    for (const std::string& lab : sample->CustomColumn) fields.push_back(lab);
    fields.push_back(sample->Remarks);
    block += kCrLf;
    block += joinFields(fields, ',', true);
  }
  // A log with neither layers nor samples still gets one empty line under the titles.
  if (log.Layers.empty() && log.Samples.empty()) block += kCrLf;
  return block;
}

std::string exportText(const clsFileData& project, std::string_view format) {
  std::string out;
  for (std::size_t i = 0; i < project.Logs.size(); ++i) {
    out += header3(*project.Logs[i]);
    out += kCrLf;
    out += ExportLog(project, static_cast<int>(i), format);
    // The first line end closes the block's last line; the other two leave blank lines before the
    // next log.
    out += kCrLf;
    out += kCrLf;
    out += kCrLf;
  }
  return out;
}

std::string withExtension(const std::string& name, std::string_view format) {
  const std::string ext = "." + std::string(format);
  // With "csv", "a.CSV" stays as it is and "a.txt" becomes "a.txt.csv".
  if (name.size() >= ext.size() && qv::equalsIgnoreCase(name.substr(name.size() - ext.size()), ext)) return name;
  return name + ext;
}

}  // namespace qv::logexport
