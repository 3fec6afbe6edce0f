// Where the program keeps its own files, settled at start-up and again after the preferences
// change: the support folder "quorvix" with "preferences.xml", the resources folder with the
// user's library files, the templates folder with the master templates, the backups folder, the
// data folder, the local help folder and the temporary folder. Everything is kept in AppState;
// what the user must know goes to the dialogs interface.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/AppState.h"

namespace qv {

// One line without a line end, exactly as a missing file of that kind is written.
std::string defaultPreferencesText();
std::string emptyLibraryText(const std::string& rootName);

// The five master template names, in the order they are written.
const std::vector<std::string>& masterTemplateNames();

// The built-in master template text ("mastertemplate.tpl" in the built-in resources), read
// whole on first use and kept. Throws std::runtime_error when the file cannot be read.
const std::string& masterTemplateText();
// Tests point the built-in text elsewhere (an empty path restores the built-in resources).
void setMasterTemplateSource(const std::filesystem::path& file);

// Settles every folder and file of AppState, writes the missing default files and the master
// templates. Messages about folders named in the preferences, an unreadable preferences file
// (kept aside, the default written) and master templates that cannot be written go to the
// dialogs interface; the start-up then goes on with the defaults. Other failures throw.
void SetupFolders(AppState& state);

// Settles fTemporaryFolder again: the system's temporary folder, else the Desktop, else Documents.
void ResetTemporaryFolder(AppState& state);

// Turns the master template held in a template file, in place, into the variant with count
// laboratory columns, the well column or the field layout. Throws what opening or saving throws.
void UpdateTemplate(const std::filesystem::path& file, int count, bool well, bool field);

// The backup interval a new preferences file holds, in minutes.
inline constexpr const char* kDefaultBackupInterval = "30";

// The backup timer's period in milliseconds for an interval of so many minutes, or nothing when
// it gives no period of at least a millisecond (0, a negative number, too small a fraction).
std::optional<long long> backupPeriodOfMinutes(double minutes);

// The backup timer's period in milliseconds from "preferences.xml", or nothing when backups
// are off. Backups on with an interval that gives no period run at the default interval rather
// than not at all. Throws XmlReadError for a file that cannot be parsed.
std::optional<long long> backupPeriod(const std::filesystem::path& preferences);

// The update check's settings in "preferences.xml", under "updates": "feedaddress" (the web
// address of the update feed), "feedkey" (the public key the feed's signature is checked with)
// and "installerkey" (the public key a downloaded installer's signature is checked with), each
// without the blanks around it. What the file does not hold reads empty. Throws XmlReadError for
// a file that cannot be parsed.
struct UpdateSettings {
  std::string feedAddress;
  std::string feedKey;
  std::string installerKey;
};
UpdateSettings updateSettings(const std::filesystem::path& preferences);

// The backups folder "preferences.xml" names ("backupdirectory" under "backup", else under
// "directories" when the defaults are off); empty when it names none.
std::string preferredBackupDirectory(const std::filesystem::path& preferences);

}  // namespace qv
