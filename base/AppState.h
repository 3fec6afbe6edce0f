// The GUI-free application state: the support folders and files that start-up resolves and
// that the core reads (temporary folder, resources, templates, libraries). The desktop program
// fills it at start-up; tests set what they need.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

struct AppState {
  std::filesystem::path fAppData;
  std::filesystem::path fPreferences;
  std::filesystem::path fBackups;
  std::filesystem::path fData;
  std::filesystem::path fResources;
  std::filesystem::path fTemplates;
  std::filesystem::path fMaterials;
  std::filesystem::path fSamplers;
  std::filesystem::path fHatch;
  std::filesystem::path fQuickfill;
  std::filesystem::path fRecent;
  std::filesystem::path fHelpIndex;
  std::filesystem::path fTemporaryFolder;
  // File names of the master templates in the templates folder, which the template commands
  // refuse to edit; filled by the start-up.
  std::vector<std::string> masterTemplateName;
  // The four numbers of the program's version: major, minor, patch level, non-release number.
  std::string fullVersion = "4.8.2.2";

  static constexpr double FeetToMeters = 0.3048;
  static constexpr double MetersToFeet = 3.2808399;
};

AppState& appState();

// Makes sure of the private temporary folder and returns it: "quorvix_temp-<user id>" in the
// system's temporary folder when none is set yet, created with mode 0700. A folder under that
// name that is not this user's alone (another owner, a link, rights for others) is refused and a
// fresh private folder is made beside it and kept from then on. Files go into it through
// newTemporaryFile (SafeFiles.h). Throws std::runtime_error when no private folder can be made.
std::filesystem::path temporaryFolder();

}  // namespace qv
