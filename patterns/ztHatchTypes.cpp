/*
 * Looks up a layer's type text in a fixed table of fills and patterns, and takes a text it does
 * not find as the name of a library hatch.
 */
#include "patterns/ztHatchTypes.h"

#include "base/TextUtil.h"

namespace qv {

HatchKind hatchKindForType(std::string_view typeText) {
  // Keys must be in lower case, because the text is lowered before the comparison and a capital
  // here would never match. The third column is filled only for NamedPattern rows.
  static const struct {
    const char* type;
    ztHatchTypes kind;
    const char* pattern;
  } kTable[] = {
      {"solid", ztHatchTypes::Solid, ""},
      {"horizontallines", ztHatchTypes::NamedPattern, "horizontal_thin"},
      {"verticallines", ztHatchTypes::NamedPattern, "vertical_thin"},
      {"downleft", ztHatchTypes::NamedPattern, "downleft_thin"},
      {"downright", ztHatchTypes::NamedPattern, "downright_thin"},
      {"plus", ztHatchTypes::NamedPattern, "plus"},
      {"xhatch", ztHatchTypes::NamedPattern, "xhatch_thin"},
      {"lowerleft", ztHatchTypes::LowerLeft, ""},
      {"lowerright", ztHatchTypes::LowerRight, ""},
      {"upperleft", ztHatchTypes::UpperLeft, ""},
      {"upperright", ztHatchTypes::UpperRight, ""},
      {"left", ztHatchTypes::LeftHalf, ""},
      {"lefthalf", ztHatchTypes::LeftHalf, ""},
      {"right", ztHatchTypes::RightHalf, ""},
      {"righthalf", ztHatchTypes::RightHalf, ""},
      {"midlinevertical", ztHatchTypes::MidlineVertical, ""},
      {"x", ztHatchTypes::Cross, ""},
      {"topbottomtriangles", ztHatchTypes::TopBottomTriangles, ""},
      {"leftrighttriangles", ztHatchTypes::LeftRightTriangles, ""},
      {"none", ztHatchTypes::None, ""},
  };
  std::string lower = toLowerCase(typeText);
  for (const auto& row : kTable)
    if (lower == row.type) return {row.kind, row.pattern};
  // "Wide_Dots" gives NamedPattern with the name "wide_dots". An empty text also ends here, with
  // an empty name, and not as None.
  return {ztHatchTypes::NamedPattern, lower};
}

}  // namespace qv
