// The recent-files list "recent.xml": root "root" with one "mru" element per file (attribute
// "filename"), newest first. Saving a project puts its file on top; the writer keeps five.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

// Every "filename" of the file, in order (also more than five). A missing file is an empty
// list; a file that cannot be parsed throws XmlReadError.
std::vector<std::string> readRecentFiles(const std::filesystem::path& recent);

// Inserts path at position (0 is the top), drops older entries equal to it without regard to
// case and writes the first five. Throws XmlReadError or FileWriteError; the file is then as
// it was.
void addRecentFile(const std::filesystem::path& recent, const std::string& path, int position);

}  // namespace qv
