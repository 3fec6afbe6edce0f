// Tagged and wrapped texts come from templates and data files: any text, with any tags, must lay
// out and draw without reading outside the text or the tag and font lists.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "pdf/veDAD.h"

namespace {

class Writer : public veDAD {
 public:
  Writer() {
    BeginDoc((std::filesystem::temp_directory_path() / "fuzz_taggedtext.pdf").string());
    BeginPage();
  }
  // Each input starts from an empty page buffer, so memory stays flat over a long run.
  void reset() { zzBStringInit(mvarBufferPage); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Writer writer;
  if (size < 2) return 0;
  writer.reset();
  const std::int64_t flags = data[0] | ((data[1] & 1) << 8);
  const float width = 0.05f + static_cast<float>(data[1] >> 1) / 16.0f;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  writer.SetFont("Arial", 10, 0, 0);
  writer.DrawTaggedBox(0.5f, 0.5f, width, (data[0] & 1) ? 0 : 1, text, flags, 1, 0, 255);
  writer.DrawTextBox(0.5f, 0.5f, width, (data[0] & 2) ? 0 : 1, text, flags, 1, 0, 255);
  writer.DrawText(1, 1, text, flags);
  return 0;
}
