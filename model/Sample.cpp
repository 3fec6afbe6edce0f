#include "model/Sample.h"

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
  static_assert(kCustomColumns == 7, "one name for each custom column");
  static const char* const kLabNames[kCustomColumns] = {"Lab1", "Lab2", "Lab3", "Lab4", "Lab5", "Lab6", "Lab7"};
  CustomColumn.clear();
  for (const char* name : kLabNames) CustomColumn.push_back(attributes.get(name));
  Remarks = qv::withPlatformLineEnds(attributes.get("Remarks"));
  Position = attributes.get("Style");
  VerticalPosition = attributes.get("VerticalPosition", Length.empty() ? "top" : "middle");
  Offset = attributes.get("Offset");
  FontSize = attributes.get("FontSize", "Default");
}
