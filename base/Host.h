// The host system as the core sees it: the system log, opening a finished file in the viewer,
// and the special folders (application data, documents, desktop, home, temporary), which follow
// the XDG conventions. Tests point HOME and the XDG variables at a temporary folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace qv {

enum class SpecialFolder { ApplicationData, Documents, SharedDocuments, Desktop, Home, Temporary };

std::filesystem::path specialFolder(SpecialFolder which);

// Folder of the running executable, and the built-in resources beside it ("Resources" next to
// the folder that holds the executable).
std::filesystem::path executableFolder();
std::filesystem::path builtInResourcesFolder();

// One line in the system log.
void systemLog(const std::string& line);

// Opens a file in the system's viewer for its type. The desktop program installs the real
// opener; the default only logs the request, so tests and the core never start a viewer.
void openInViewer(const std::filesystem::path& file);
void setViewerOpener(std::function<void(const std::filesystem::path&)> opener);
void setSystemLogSink(std::function<void(const std::string&)> sink);

}  // namespace qv
