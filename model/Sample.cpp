#include "model/Sample.h"

#include "base/NumberText.h"
#include "model/EntryText.h"
#include "model/XMLExtends.h"

using XMLExtends::GetAttrValue;

void Sample::Constructor() { CustomColumn.assign(kCustomColumns, std::string()); }

void Sample::setData(pugi::xml_node node) {
  Top = GetAttrValue(node, "Top", "0");
  SampleType = GetAttrValue(node, "Type");
  Label = GetAttrValue(node, "Number");
  Length = GetAttrValue(node, "Length");
  BlowCount = GetAttrValue(node, "Blows");
  Consistency = GetAttrValue(node, "Consistency");
  CustomColumn.clear();
  for (int n = 1; n <= kCustomColumns; ++n) CustomColumn.push_back(GetAttrValue(node, "Lab" + qv::integerToText(n)));
  Remarks = qv::withPlatformLineEnds(GetAttrValue(node, "Remarks"));
  Position = GetAttrValue(node, "Style");
  VerticalPosition = GetAttrValue(node, "VerticalPosition", Length.empty() ? "top" : "middle");
  Offset = GetAttrValue(node, "Offset");
  FontSize = GetAttrValue(node, "FontSize", "Default");
}
