/*
 * Reads one pipe from its XML element and works out the depths of its casing ends. The values stay
 * as text and are parsed when a depth is asked for.
 */
#include "model/Pipe.h"

#include "base/NumberText.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"

using XMLExtends::GetAttrValue;

double Pipe::GetBottom() const { return qv::parseNumber(CasingDepth); }

double Pipe::GetTop(double groundElevation) const {
  // With the ground at 100 and the casing top at 102.5 this gives -2.5, above the ground.
  if (groundElevation != -1234 && !TopElevation.empty()) return groundElevation - qv::parseNumber(TopElevation);
  // Without a ground elevation a casing elevation cannot become a depth; the stick-up can.
  return 0 - qv::parseNumber(StickupHeight);
}

void Pipe::SetData(pugi::xml_node node) {
  Enabled = GetAttrValue(node, "enabled", "0");
  CasingDepth = GetAttrValue(node, "depth");
  StickupHeight = GetAttrValue(node, "stickupheight");
  ProtectorHeight = GetAttrValue(node, "protectorheight");
  EndCap = GetAttrValue(node, "endcap", "1");
  TopElevation = GetAttrValue(node, "casingelevation");
  WellBox = GetAttrValue(node, "wellbox", "0");
  WellBoxTop = GetAttrValue(node, "wellboxtop", "-0.5");
  WellBoxBottom = GetAttrValue(node, "wellboxbottom", "0");
  DoubleCased = GetAttrValue(node, "doublecased", "0");
  // Without this a second SetData would add to the earlier intervals.
  SlottedIntervals.clear();
  if (!node) throw NilObjectException("Pipe.SetData was given no element");
  for (pugi::xml_node child : qv::childrenWithTag(node, "SlottedSections")) {
    auto interval = std::make_shared<SlottedInterval>();
    interval->Top = GetAttrValue(child, "Top");
    interval->Bottom = GetAttrValue(child, "Bottom");
    // One end is enough to keep an interval, the same test writeDataset applies.
    if (!interval->Top.empty() || !interval->Bottom.empty()) SlottedIntervals.push_back(interval);
  }
}
