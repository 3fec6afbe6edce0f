// What the vector converters' fuzzers draw into: nothing is kept, but a "Q" that closes more
// than was opened traps at once, so the fuzzer stops on the input that did it. The caller checks
// depth at the end for a "q" left open.
#pragma once

#include <cstdint>
#include <string>

#include "base/NumberText.h"
#include "pdf/images/PictureContent.h"

class BalancedContent : public qv::PictureContent {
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
