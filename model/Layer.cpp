#include "model/Layer.h"

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/EntryText.h"
#include "model/MaterialLibrary.h"
#include "model/XMLExtends.h"
#include "pdf/vbRoutines.h"

using XMLExtends::GetAttrValue;

namespace {

std::string normalisedDepth(const std::string& text) {
  return qv::numberToText(vbRoutines::Round2(qv::parseNumber(text), 6));
}

}  // namespace

bool Layer::isThin(const std::string& boundary) { return qv::startsWithIgnoreCase(boundary, "thin"); }

bool Layer::inUSCS() const {
  for (const qv::MaterialFlags& material : qv::loadMaterialLibrary())
    if (qv::equalsIgnoreCase(material.ID, SoilType)) return XMLExtends::ToBoolean(material.InUSCS);
  return true;
}

void Layer::setBoundary(const std::string& text) {
  Boundary = text;
  static const struct {
    const char* text;
    int value;
  } kinds[] = {{"known", Known}, {"inferred", Inferred}, {"queried", Queried}, {"thin layer", ThinLayer}, {"none", None}};
  for (const auto& kind : kinds)
    if (qv::equalsIgnoreCase(text, kind.text)) BoundaryT = kind.value;
}

void Layer::setData(pugi::xml_node node) {
  Top = GetAttrValue(node, "Top", "0");
  Boundary = GetAttrValue(node, "Type");
  Bottom = isThin(Boundary) ? GetAttrValue(node, "Bottom") : std::string();
  SoilType = GetAttrValue(node, "Soil_Type");
  Consistency = GetAttrValue(node, "Consistency");
  Description = qv::withPlatformLineEnds(GetAttrValue(node, "Description"));
  FontSize = GetAttrValue(node, "FontSize", "Default");
  ColorOverride = GetAttrValue(node, "ColorOverride", "&cFFFFFF");
  BackColorOverride = GetAttrValue(node, "BackColorOverride", "&hFFFFFF");
  Shrink = GetAttrValue(node, "Shrink", "0");
  ShowOnDepthColumn = GetAttrValue(node, "ShowOnDepthColumn", "0");
  ShowOnElevationColumn = GetAttrValue(node, "ShowOnElevationColumn", "0");
  Top = normalisedDepth(Top);
  if (!Bottom.empty()) Bottom = normalisedDepth(Bottom);
}
