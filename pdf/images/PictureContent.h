// The page content a vector picture is drawn into. The PDF writer implements it over its own
// content buffer and number formats; tests implement it over a list of lines.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

class PictureContent {
 public:
  virtual ~PictureContent() = default;
  // Puts one line into the content being built.
  virtual void addLine(const std::string& text) = 0;
  // A number as content text: at most three decimals, "." as the decimal point.
  virtual std::string number(float value) const = 0;
  // A length in user units as content text in points.
  virtual std::string points(float userUnits) const = 0;
  // A colour byte 0 to 255 as a content colour component 0 to 1.
  virtual std::string colourByte(std::uint8_t value) const = 0;
  // Points per user unit of the document.
  virtual float pointsPerUnit() const = 0;
};

}  // namespace qv
