// Any byte sequence must convert without reading outside the file, and every "q" written
// must be closed.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/NumberText.h"
#include "pdf/images/WmfConverter.h"

namespace {

class Counting : public qv::PictureContent {
 public:
  void addLine(const std::string& text) override {
    if (text == "q") ++depth;
    if (text == "Q") --depth;
    if (depth < 0) __builtin_trap();
  }
  std::string number(float value) const override { return qv::formatFixed(value, 3); }
  std::string points(float value) const override { return qv::formatFixed(value * 72, 3); }
  std::string colourByte(std::uint8_t value) const override { return qv::formatFixed(value / 255.0, 3); }
  float pointsPerUnit() const override { return 72; }
  int depth = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Counting out;
  qv::convertWmf(std::span<const std::uint8_t>(data, size), 1, 1, size % 2 ? 0 : 3, 0, out);
  if (out.depth != 0) __builtin_trap();
  return 0;
}
