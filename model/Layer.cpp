/*
 * Reads one layer from its element and answers questions about its boundary and material. setData
 * takes the attributes through one AttributeSnapshot, keeps a bottom for thin layers alone and
 * stores depths as rounded number texts. inUSCS asks the material library on each call.
 */
#include "model/Layer.h"

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/EntryText.h"
#include "model/MaterialLibrary.h"
#include "model/AttributeSnapshot.h"
#include "model/XMLExtends.h"
#include "pdf/vbRoutines.h"


namespace {

std::string normalisedDepth(const std::string& text) {
  return qv::numberToText(vbRoutines::Round2(qv::parseNumber(text), 6));
}

}  // namespace

// Tests the start alone, so "Thin" and "thin layer" both count.
bool Layer::isThin(const std::string& boundary) { return qv::startsWithIgnoreCase(boundary, "thin"); }

bool Layer::inUSCS() const {
  // The first library entry with this ID, in either letter case, decides.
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
  // A text outside the table changes Boundary but leaves BoundaryT as it was.
  for (const auto& kind : kinds)
    if (qv::equalsIgnoreCase(text, kind.text)) BoundaryT = kind.value;
}

void Layer::setData(pugi::xml_node node) {
  // get throws for a name not listed here, so a new attribute goes into this list too; keeping the
  // order of the calls below keeps the lookups short.
  static constexpr std::string_view kNames[] = {"Top",           "Type",       "Bottom",
                                                "Soil_Type",     "Consistency", "Description",
                                                "FontSize",      "ColorOverride", "BackColorOverride",
                                                "Shrink",        "ShowOnDepthColumn", "ShowOnElevationColumn"};
  const qv::AttributeSnapshot attributes(node, kNames);
  Top = attributes.get("Top", "0");
  Boundary = attributes.get("Type");
  Bottom = isThin(Boundary) ? attributes.get("Bottom") : std::string();
  SoilType = attributes.get("Soil_Type");
  Consistency = attributes.get("Consistency");
  Description = qv::withPlatformLineEnds(attributes.get("Description"));
  FontSize = attributes.get("FontSize", "Default");
  ColorOverride = attributes.get("ColorOverride", "&cFFFFFF");
  BackColorOverride = attributes.get("BackColorOverride", "&hFFFFFF");
  Shrink = attributes.get("Shrink", "0");
  ShowOnDepthColumn = attributes.get("ShowOnDepthColumn", "0");
  ShowOnElevationColumn = attributes.get("ShowOnElevationColumn", "0");
  Top = normalisedDepth(Top);
  // An absent bottom stays empty instead of becoming a number text.
  if (!Bottom.empty()) Bottom = normalisedDepth(Bottom);
}
