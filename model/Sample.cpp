/*
 * Fills a sample from its XML element through one snapshot of the attributes. CustomColumn holds
 * seven texts after construction and again after setData, as writing the log requires.
 */
#include "model/Sample.h"

#include "model/EntryText.h"
#include "model/AttributeSnapshot.h"
#include "model/XMLExtends.h"


void Sample::Constructor() { CustomColumn.assign(kCustomColumns, std::string()); }

void Sample::setData(pugi::xml_node node) {
  static constexpr std::string_view kNames[] = {"Top",  "Type", "Number", "Length", "Blows", "Consistency",
                                                "Lab1", "Lab2", "Lab3",   "Lab4",   "Lab5",  "Lab6",
                                                "Lab7", "Remarks", "Style", "Offset", "VerticalPosition", "FontSize"};
  const qv::AttributeSnapshot attributes(node, kNames);
  Top = attributes.get("Top", "0");
  SampleType = attributes.get("Type");
  Label = attributes.get("Number");
  Length = attributes.get("Length");
  BlowCount = attributes.get("Blows");
  Consistency = attributes.get("Consistency");
  static_assert(kCustomColumns == 7, "one name for each custom column");
  CustomColumn.clear();
  // The order of kNames matters: kNames[6] is "Lab1" and k = 6 reaches kNames[12], "Lab7".
  for (std::size_t k = 0; k < kCustomColumns; ++k) CustomColumn.push_back(attributes.get(kNames[6 + k]));  // Lab1 on
  Remarks = qv::withPlatformLineEnds(attributes.get("Remarks"));
  Position = attributes.get("Style");
  // Length must be read before this, as it picks the fallback: "top" for a sample without a
  // length, "middle" for one with it.
  VerticalPosition = attributes.get("VerticalPosition", Length.empty() ? "top" : "middle");
  Offset = attributes.get("Offset");
  FontSize = attributes.get("FontSize", "Default");
}
