// The output file of a print job that writes into the temporary folder.
#pragma once

#include <filesystem>
#include <string>

namespace qv::print {

// stem + "_" + date and time + ".pdf" in the program's temporary folder ("_1", "_2" ... added
// while the name is taken), else on the Desktop.
std::filesystem::path chooseJobFile(const std::string& stem);

}  // namespace qv::print
