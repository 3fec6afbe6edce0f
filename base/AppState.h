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

// Makes sure of this running copy's own temporary folder and returns it. When none is set yet it
// is made in the per-user folder "quorvix_temp-<user id>" of the system's temporary folder (see
// temporaryFolderIn). A folder that is set (by a test, or moved by the start-up) is used as it
// is, created with mode 0700 when missing. A folder under that name that is not this user's
// alone (another owner, a link, rights for others) is refused and a fresh private folder is made
// beside it and kept from then on. Files go into it through newTemporaryFile (SafeFiles.h).
// Throws std::runtime_error when no private folder can be made.
std::filesystem::path temporaryFolder();

// Makes this running copy's own folder inside shared, a folder every copy of the user's may use,
// and makes it the temporary folder. shared is made sure of as the user's alone first (or a fresh
// private folder takes its place); the copy's own folder in it is made new, with mode 0700, named
// after the process and six random letters and digits, and kept for the rest of the run: a later
// call with the same shared folder gives the same folder again. Throws std::runtime_error.
std::filesystem::path temporaryFolderIn(const std::filesystem::path& shared);

// Empties and removes the temporary folder that is set, as removePrivateFolder does, and the
// shared folder it was made in once no other copy's folder is left there. Whatever is not this
// user's private folder is left alone. Returns whether the temporary folder is gone.
bool removeTemporaryFolder();

}  // namespace qv
