// Colour strings and dash patterns come from data files and templates: any text must resolve
// without a crash, and what it resolves to must resolve again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "pdf/ColourString.h"
#include "pdf/DrawGeometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  qv::ResolvedColour r = qv::resolveColourString(text);
  qv::colourChannels(r.colour);
  qv::colourChannels(r.stencil);
  qv::resolveColourString(r.colour + ";" + r.stencil);
  qv::parseDashPattern(text);
  return 0;
}
