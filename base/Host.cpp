/*
 * Finds folders from environment variables, read afresh on each call, and passes log lines and
 * viewer requests to replaceable handlers. Both handlers live in function-local statics that stay
 * empty until a setter fills them. With no opener installed a viewer request becomes a log line,
 * so it still reaches an installed log sink.
 */
#include "base/Host.h"

#include <cstdlib>
#include <iostream>
#include <system_error>

namespace qv {
namespace {

std::filesystem::path envPath(const char* name) {
  const char* v = std::getenv(name);
  // A variable set to the empty text counts as unset, so callers test only for an empty path.
  if (v && *v) return std::filesystem::path(v);
  return {};
}

std::function<void(const std::string&)>& logSink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

std::function<void(const std::filesystem::path&)>& viewerOpener() {
  static std::function<void(const std::filesystem::path&)> opener;
  return opener;
}

}  // namespace

std::filesystem::path specialFolder(SpecialFolder which) {
  std::filesystem::path home = envPath("HOME");
  if (home.empty()) home = std::filesystem::temp_directory_path();
  switch (which) {
    case SpecialFolder::Home:
      return home;
    case SpecialFolder::ApplicationData: {
      auto p = envPath("XDG_DATA_HOME");
      // With HOME=/home/a and XDG_DATA_HOME unset this gives /home/a/.local/share.
      return p.empty() ? home / ".local" / "share" : p;
    }
    case SpecialFolder::Documents: {
      auto p = envPath("XDG_DOCUMENTS_DIR");
      return p.empty() ? home / "Documents" : p;
    }
    case SpecialFolder::SharedDocuments:
      return std::filesystem::path("/usr/local/share");
    case SpecialFolder::Desktop: {
      auto p = envPath("XDG_DESKTOP_DIR");
      return p.empty() ? home / "Desktop" : p;
    }
    case SpecialFolder::Temporary: {
      std::error_code ec;
      auto p = std::filesystem::temp_directory_path(ec);
      return ec ? std::filesystem::path("/tmp") : p;
    }
  }
  return home;
}

std::filesystem::path executableFolder() {
  std::error_code ec;
  // The kernel's link names the running binary whatever the working folder is.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path();
  return exe.parent_path();
}

// An executable /opt/q/bin/app gives /opt/q/Resources.
std::filesystem::path builtInResourcesFolder() { return executableFolder().parent_path() / "Resources"; }

void systemLog(const std::string& line) {
  if (logSink()) {
    logSink()(line);
    return;
  }
  std::clog << "Quorvix: " << line << '\n';
}

void openInViewer(const std::filesystem::path& file) {
  if (viewerOpener()) {
    viewerOpener()(file);
    return;
  }
  systemLog("open in viewer: " + file.string());
}

// Passing an empty function brings back the logging default.
void setViewerOpener(std::function<void(const std::filesystem::path&)> opener) { viewerOpener() = std::move(opener); }
void setSystemLogSink(std::function<void(const std::string&)> sink) { logSink() = std::move(sink); }

}  // namespace qv
