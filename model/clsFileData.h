// One open project: its logs, its fence diagram settings and the data file it came from. Reads
// a data file (converting or renaming a file of an older version after asking) and writes one.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/LogData.h"
#include "model/clsFenceOptions.h"

class frmLog;

class clsFileData {
 public:
  static constexpr const char* kCurrentExtension = ".qv4";
  static constexpr const char* kOldExtension = ".qvx";
  static constexpr const char* kFormatVersion = "4";

  clsFenceOptions FenceOptions;
  // The data file the project was read from; none when it was read from text.
  std::optional<std::filesystem::path> File;
  std::vector<std::shared_ptr<LogData>> Logs;
  bool OpenAborted = false;
  std::string UseFenceOverrides = "false";

  clsFileData();
  void Constructor();

  // 1 when the first log's label sorts after the second's (without regard to case), else -1.
  static int LogCompare(const LogData& first, const LogData& second);

  // Reads a data file, converting or renaming an older one after asking. Throws qv::XmlReadError
  // for a file that is not XML, and DataFileError for XML that is not a project and when
  // converting or renaming fails; the file on disk is then as it was.
  void Open(const std::filesystem::path& file);
  // The same for a data file whose content was read already, and changed in memory only (a
  // repaired copy that could not be written back): the version check and the conversions are
  // those of a file read from disk, and the project's file is that file.
  void Open(const std::filesystem::path& file, const std::string& content);
  // Reads a project from XML text, without version check, dialogs or saving.
  void Open(const std::string& text);
  void Open(const char* text) = delete;  // say whether a path or text is meant

  // Writes the project to the file, or to one the user chooses when none is given (nothing is
  // written when the user cancels). Throws qv::FileWriteError; the file is then untouched.
  void Save(const std::optional<std::filesystem::path>& file);

  void SortLogs();
  // Fills the log window from the log at index (a valid index); defined with the window.
  void Display(frmLog& window, int index);
  // Moves the log at from so that it stands at to in the list without it.
  void Swap(int from, int to);

  // The names Open works out for a file of an older version, in the file's folder: where the old
  // version is kept, and the file's new name.
  static std::filesystem::path oldVersionName(const std::filesystem::path& file);
  static std::filesystem::path currentName(const std::filesystem::path& file);

 private:
  // Open's work once the file's document is parsed.
  void readFileDocument(const std::filesystem::path& file, const pugi::xml_document& doc);
  void readLogs(pugi::xml_node root);
};
