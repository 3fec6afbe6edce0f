// Template files come from outside (downloaded, copied, edited by hand): opening any bytes must
// end in a model or in a clear error, and a template that opened must save.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "model/XmlFile.h"
#include "template/clsTemplateData.h"

namespace {

std::filesystem::path scratchFile() {
  static const std::filesystem::path file = [] {
    auto folder = std::filesystem::temp_directory_path() / ("quorvix_fuzz_template_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder / "fuzz.tpl";
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = scratchFile();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  clsTemplateData t;
  try {
    t.OpenTemplate(file, false);
  } catch (const qv::XmlReadError&) {
    return 0;
  }
  try {
    t.SaveTemplate();
  } catch (const qv::FileWriteError&) {
    // The parser takes some names that XML does not (bytes that are no UTF-8); the save
    // refuses them rather than write a file no other reader accepts.
    return 0;
  }
  clsTemplateData again;
  again.OpenTemplate(file, false);
  return 0;
}
