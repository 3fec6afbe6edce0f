#include "model/Sample.h"

#include "base/NumberText.h"
#include "model/EntryText.h"
#include "model/AttributeSnapshot.h"
#include "model/XMLExtends.h"


void Sample::Constructor() { CustomColumn.assign(kCustomColumns, std::string()); }

void Sample::setData(pugi::xml_node node) {
  const qv::AttributeSnapshot attributes(node);
  Top = attributes.get("Top", "0");
  SampleType = attributes.get("Type");
  Label = attributes.get("Number");
  Length = attributes.get("Length");
  BlowCount = attributes.get("Blows");
  Consistency = attributes.get("Consistency");
  CustomColumn.clear();
  for (int n = 1; n <= kCustomColumns; ++n) CustomColumn.push_back(attributes.get("Lab" + qv::integerToText(n)));
  Remarks = qv::withPlatformLineEnds(attributes.get("Remarks"));
  Position = attributes.get("Style");
  VerticalPosition = attributes.get("VerticalPosition", Length.empty() ? "top" : "middle");
  Offset = attributes.get("Offset");
  FontSize = attributes.get("FontSize", "Default");
}
