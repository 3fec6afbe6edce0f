#include "base/AppState.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>

#include "base/Host.h"
#include "base/SafeFiles.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

// The folder this running copy made for itself inside each shared folder it has used, by the
// shared folder asked for. Another copy of the program, started by the same user, makes its own
// beside it, so neither empties what the other printed.
std::map<fs::path, fs::path>& ownFolders() {
  static std::map<fs::path, fs::path> folders;
  return folders;
}

// A fresh private folder of a name nobody can foresee, beside the one refused, else in the
// system's temporary folder.
fs::path freshFolderFor(const fs::path& refused) {
  for (const fs::path& parent : {refused.parent_path(), specialFolder(SpecialFolder::Temporary)}) {
    if (parent.empty()) continue;
    std::string pattern = (parent / (refused.filename().string() + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr && ensurePrivateFolder(pattern)) {
      systemLog("the temporary folder " + refused.string() + " is not private; using " + pattern);
      return pattern;
    }
  }
  throw std::runtime_error("Cannot create the temporary folder " + refused.string() +
                           ": it exists and belongs to someone else, or cannot be made private.");
}

// The shared folder made sure of as this user's alone, or a fresh one in its place.
fs::path privateShared(const fs::path& shared) {
  return ensurePrivateFolder(shared) ? shared : freshFolderFor(shared);
}

}  // namespace

AppState& appState() {
  static AppState state;
  return state;
}

std::filesystem::path temporaryFolderIn(const std::filesystem::path& shared) {
  AppState& state = appState();
  auto known = ownFolders().find(shared);
  // Ours from the first call on; a cleaner of the temporary folder may have taken it meanwhile.
  if (known != ownFolders().end() && ensurePrivateFolder(known->second.parent_path()) &&
      ensurePrivateFolder(known->second))
    return state.fTemporaryFolder = known->second;

  // mkdtemp makes the folder new with mode 0700 and never over a name or a link that is there.
  // Another copy that quits may remove the shared folder just when it has become empty; it is
  // then made again.
  int error = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const fs::path parent = privateShared(shared);
    std::string pattern = (parent / (std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) {
      ownFolders()[shared] = pattern;
      return state.fTemporaryFolder = pattern;
    }
    error = errno;
    if (error != ENOENT) break;
  }
  throw std::runtime_error("Cannot create the temporary folder in " + shared.string() + ": " + systemReason(error) +
                           ".");
}

std::filesystem::path temporaryFolder() {
  AppState& state = appState();
  if (state.fTemporaryFolder.empty())
    return temporaryFolderIn(specialFolder(SpecialFolder::Temporary) /
                             ("quorvix_temp-" + std::to_string(::geteuid())));
  if (ensurePrivateFolder(state.fTemporaryFolder)) return state.fTemporaryFolder;
  // The name is taken by something that is not ours alone (another user's folder, a link, a
  // folder others can write into).
  return state.fTemporaryFolder = freshFolderFor(state.fTemporaryFolder);
}

bool removeTemporaryFolder() {
  AppState& state = appState();
  const fs::path folder = state.fTemporaryFolder;
  if (folder.empty()) return true;
  const bool gone = removePrivateFolder(folder);
  // The shared folder goes with the last copy's own folder; while another copy's folder is in it,
  // rmdir refuses.
  for (const auto& entry : ownFolders())
    if (entry.second == folder && gone) ::rmdir(folder.parent_path().c_str());
  return gone;
}

}  // namespace qv
