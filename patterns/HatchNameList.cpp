/*
 * Appends a fixed set of fill words to the library's hatch names and sorts the whole.
 */
#include "patterns/HatchNameList.h"

#include <algorithm>

#include "base/TextUtil.h"
#include "patterns/clsHatchDefinitions.h"

namespace qv {

std::vector<std::string> loadHatchList() {
  clsHatchDefinitions lib;
  lib.Load();
  std::vector<std::string> names;
  for (const auto& hatch : lib.Pattern) names.push_back(hatch->Name);
  for (const char* simple : {"solid", "lowerleft", "lowerright", "upperleft", "upperright", "lefthalf", "righthalf",
                             "midlinevertical", "x", "topbottomtriangles", "leftrighttriangles", "none"})
    names.push_back(simple);
  // Duplicates stay; stability puts a library name ahead of a simple fill that differs only in
  // case.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return lessIgnoreCase(a, b); });
  return names;
}

}  // namespace qv
