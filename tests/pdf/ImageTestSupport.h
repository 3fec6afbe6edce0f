// Shared by the picture tests: ImageMagick as the judge of decoded pixels, and a content
// recorder for the vector converters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "pdf/images/PictureContent.h"
#include "pdf/images/RasterImage.h"

namespace qv::test {

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

bool imageToolsAvailable();
// Runs ImageMagick's convert with the given (already quoted) arguments; false on failure.
bool convert(const std::string& arguments);
// A small picture whose corners differ, so that a turned or mirrored decoding shows.
std::filesystem::path makeTestPicture(const std::filesystem::path& folder, int width = 37, int height = 23);
// ImageMagick's decoding of a picture file as 8-bit red, green, blue, top row first.
std::vector<std::uint8_t> magickRgb(const std::filesystem::path& file);
// Our decoding in the same form: palette indices looked up, rows turned top row first.
std::vector<std::uint8_t> rgbTopDown(const RasterImage& image);

// Records the lines a converter writes, with the number formats of the PDF writer.
class RecordedContent : public PictureContent {
 public:
  explicit RecordedContent(float pointsPerUnit = 72) : k_(pointsPerUnit) {}
  void addLine(const std::string& text) override { lines.push_back(text); }
  std::string number(float value) const override;
  std::string points(float userUnits) const override { return number(userUnits * k_); }
  std::string colourByte(std::uint8_t value) const override { return number(value / 255.0f); }
  float pointsPerUnit() const override { return k_; }
  std::vector<std::string> lines;

 private:
  float k_;
};

}  // namespace qv::test
