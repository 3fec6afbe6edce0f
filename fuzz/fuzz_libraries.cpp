// Feeds arbitrary bytes to the library readers as a user's library file would reach them: the
// hatch library's line weights, hatches and point lists, and the material and sampler entries
// with their layers, then writes and compares what was read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/XmlFile.h"
#include "patterns/clsHatchDefinitions.h"
#include "patterns/clsPatternDefinitions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pugi::xml_document doc;
  try {
    qv::loadXmlText(doc, std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const qv::XmlReadError&) {
    return 0;
  }
  clsHatchDefinitions hatches;
  hatches.Import(doc, true);
  hatches.Import(doc, false);
  for (const auto& hatch : hatches.Pattern) {
    auto copy = hatch->GetCopy();
    if (!hatch->Compare(*copy)) __builtin_trap();
    pugi::xml_document written = hatch->ToXML();
    for (const auto& shape : hatch->Shape) {
      for (int i = 0; i <= shape->UBound(); ++i) (void)(shape->X(i) + shape->Y(i));
      (void)shape->GetContent();
    }
  }
  hatches.SortPatterns();
  for (auto kind : {clsPatternDefinitions::material, clsPatternDefinitions::sampler}) {
    clsPatternDefinitions lib(kind);
    lib.Import(doc, false);
    lib.Import(doc, true);
    pugi::xml_document all = lib.GetXML(true);
    clsPatternDefinitions again(kind);
    again.Import(all, false);
    if (again.Pattern.size() != lib.Pattern.size()) __builtin_trap();
    for (std::size_t i = 0; i < lib.Pattern.size(); ++i)
      if (!lib.Pattern[i]->Compare(*again.Pattern[i])) __builtin_trap();
  }
  return 0;
}
