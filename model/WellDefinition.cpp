#include "model/WellDefinition.h"

#include <algorithm>

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"

using XMLExtends::AddOrUpdateAttribute;
using XMLExtends::GetAttrValue;

namespace {

bool hasAttribute(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
    if (qv::equalsIgnoreCase(a.name(), name)) return true;
  return false;
}

}  // namespace

void WellDefinition::Constructor() {
  Backfill.clear();
  Labels.clear();
  Pipes.clear();
}

void WellDefinition::SetData(pugi::xml_node e) {
  if (!e) throw NilObjectException("WellDefinition.SetData was given no element");
  for (pugi::xml_node child : qv::childrenWithTag(e, "Backfill")) {
    auto entry = std::make_shared<::Backfill>();
    entry->Top = qv::trim(GetAttrValue(child, "Top"));
    entry->Bottom = qv::trim(GetAttrValue(child, "Bottom"));
    entry->Material = qv::trim(GetAttrValue(child, "Backfill"));
    if (!entry->Top.empty() || !entry->Bottom.empty() || !entry->Material.empty()) Backfill.push_back(entry);
  }

  for (pugi::xml_node child : qv::childrenWithTag(e, "Labels")) {
    auto label = std::make_shared<WellLabel>();
    label->Top = qv::trim(GetAttrValue(child, "Depth"));
    label->PointsTo = qv::trim(GetAttrValue(child, "PointsTo"));
    label->Label = qv::trim(GetAttrValue(child, "Label"));
    label->FontSize = qv::trim(GetAttrValue(child, "Fontsizeoverride", "Default"));
    if (!label->Top.empty() || !label->PointsTo.empty() || !label->Label.empty()) Labels.push_back(label);
  }

  for (pugi::xml_node p = e.first_child(); p; p = p.next_sibling()) {
    if (p.type() != pugi::node_element || !qv::startsWithIgnoreCase(p.name(), "pipe")) continue;
    std::string tag = p.name();
    // Kept within a sane range so that n - 1 and n + 1 stay representable.
    long long n = std::clamp<long long>(qv::parseInteger(std::string_view(tag).substr(4)), -1000000000LL, 1000000000LL);
    // Older files kept the casing elevation and stick-up of each pipe, and one protector height
    // for the whole well, on the Well_Completion element itself.
    if (GetAttrValue(p, "casingelevation", "-1234") == "-1234")
      AddOrUpdateAttribute(p, "casingelevation", qv::trim(GetAttrValue(e, "txtcasing" + qv::integerToText(n - 1))));
    // A stick-up stored under another spelling of the name is kept, as every other lookup does.
    if (!hasAttribute(p, "stickupheight")) {
      std::string name = n == 1 ? std::string("txtstickup") : "txtstickup" + qv::integerToText(n);
      AddOrUpdateAttribute(p, "stickupheight", qv::trim(GetAttrValue(e, name)));
    }
    AddOrUpdateAttribute(p, "protectorheight",
                         qv::trim(GetAttrValue(p, "protectorheight", GetAttrValue(e, "txtstickupprotector", "0"))));
    auto pipe = std::make_shared<Pipe>();
    pipe->SetData(p);
    Pipes.push_back(pipe);
  }
}
