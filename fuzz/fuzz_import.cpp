// Feeds arbitrary bytes to page import as a source PDF file: GetInfo and the placement of its
// first pages must end without a crash, a sanitizer report or an unbounded loop, and the
// document being written must still be finished.
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "pdf/veDAD.h"

namespace {

// The folder's name outlives every object, so the exit handler can still remove it.
char gFolder[512];

const std::filesystem::path& folder() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("qv-fuzz-import-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    std::snprintf(gFolder, sizeof gFolder, "%s", d.c_str());
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::path(gFolder), ec);
    });
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path source = folder() / "source.pdf";
  {
    std::ofstream out(source, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  veDAD w;
  w.BeginDoc((folder() / "out.pdf").string());
  // Half the inputs go to a protected document, whose copies encipher their strings.
  if (size > 0 && (data[size - 1] & 1) != 0) w.SetProtection(0, "owner", "");
  w.BeginPage(0);
  const std::int64_t pages = w.GetInfo(source.string());
  for (std::int64_t page = 1; page <= pages && page <= 3; ++page) {
    w.ImportPage(source.string(), page, 1, 1, 3, 0);
    w.ImportPage(source.string(), page, 0, 0, 0, 0);
  }
  w.ImportPage(source.string(), pages + 1, 0, 0, 1, 1);
  w.EndDoc();
  return 0;
}
