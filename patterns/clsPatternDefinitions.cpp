/*
 * Loads, merges and writes either the material or the sampler library, with the kind choosing the
 * file, the built-in text and the element names. Load imports the built-in entries and then the
 * user's, and Import keeps Pattern sorted by ID while it replaces entries of the same ID. GetXML
 * turns the list back into a document, which Save writes without the built-in entries.
 */
#include "patterns/clsPatternDefinitions.h"

#include "base/AppState.h"
#include "base/TextUtil.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"
#include "patterns/BuiltInLibraries.h"

namespace {

// Load and Save both take their path from here, so they work on the same file.
const std::filesystem::path& userFile(clsPatternDefinitions::PatternType kind) {
  return kind == clsPatternDefinitions::material ? qv::appState().fMaterials : qv::appState().fSamplers;
}

}  // namespace

clsPatternDefinitions::clsPatternDefinitions(PatternType kind) : type(kind) {}

std::vector<std::string> clsPatternDefinitions::GetArray() const {
  std::vector<std::string> ids;
  ids.reserve(Pattern.size());
  for (const auto& entry : Pattern) ids.push_back(entry->ID);
  return ids;
}

pugi::xml_document clsPatternDefinitions::GetXML(bool all) const {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child(RootNodeName().c_str());
  const std::string node = NodeName();
  for (const auto& entry : Pattern) {
    // Entries from the user's file carry the source "new" after Import, so they pass this test and
    // are written again on the next Save.
    if (!all && qv::equalsIgnoreCase(entry->Source, "default")) continue;
    pugi::xml_node element = root.append_child(node.c_str());
    XMLExtends::AddOrUpdateAttribute(element, "source", entry->Source);
    XMLExtends::AddChildNode(element, "id", entry->ID);
    XMLExtends::AddChildNode(element, "description", entry->Description);
    XMLExtends::AddChildNode(element, "onkey", entry->OnKey);
    // Samplers are written with "0" whatever the entry holds, matching what Import sets for them.
    XMLExtends::AddChildNode(element, "inuscs", type == material ? entry->InUSCS : std::string("0"));
    XMLExtends::AddChildNode(element, "backcolor", entry->BackColor);
    for (const auto& layer : entry->Hatch) {
      pugi::xml_node hatch = element.append_child("hatch");
      XMLExtends::AddChildNode(hatch, "type", layer->Name);
      XMLExtends::AddChildNode(hatch, "location", layer->Location);
      XMLExtends::AddChildNode(hatch, "color", layer->FillColor);
    }
  }
  return doc;
}

void clsPatternDefinitions::Import(const pugi::xml_document& doc, bool user) {
  pugi::xml_node root = doc.document_element();
  if (!root) return;
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    auto entry = std::make_shared<clsPattern>();
    entry->ID = XMLExtends::GetValue(child, "id", "");
    entry->Description = XMLExtends::GetValue(child, "description", "");
    entry->OnKey = XMLExtends::GetValue(child, "onkey", "1");
    entry->InUSCS = XMLExtends::GetValue(child, "inuscs", "1");
    entry->Source = XMLExtends::GetAttrValue(child, "source", "default");
    entry->BackColor = XMLExtends::GetValue(child, "backcolor", "&hFFFFFF");
    // This overrides the "source" attribute just read: a user's entry marked "default" in the file
    // would otherwise be left out by Save.
    if (user) entry->Source = "new";
    if (type != material) entry->InUSCS = "0";
    for (pugi::xml_node layer = child.first_child(); layer; layer = layer.next_sibling()) {
      if (layer.type() != pugi::node_element || !qv::equalsIgnoreCase(layer.name(), "hatch")) continue;
      entry->AddHatch(XMLExtends::GetValue(layer, "type", ""), XMLExtends::GetValue(layer, "location", "full"),
                      XMLExtends::GetValue(layer, "color", "&h000000"));
    }
    // The ID is the key for ordering and replacing, so an entry without one has no place and is
    // dropped.
    if (entry->ID.empty()) continue;
    bool placed = false;
    // The scan relies on Pattern being sorted by ID without regard to case, so code that adds
    // entries elsewhere must keep that order. With "A" and "C" held, "B" passes "A", meets "C" at
    // index 1 and is inserted there.
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
      int order = qv::compareIgnoreCase(Pattern[i]->ID, entry->ID);
      if (order == 0) {
        // The whole entry is replaced, with no merging of single fields, so a user's entry hides
        // the built-in one completely.
        Pattern[i] = entry;
        placed = true;
        break;
      }
      if (order > 0) {
        Pattern.insert(Pattern.begin() + static_cast<std::ptrdiff_t>(i), entry);
        placed = true;
        break;
      }
    }
    if (!placed) Pattern.push_back(std::move(entry));
  }
}

void clsPatternDefinitions::Load() {
  pugi::xml_document user;
  qv::loadXmlFile(user, userFile(type));
  const std::string& builtInText = type == material ? materials_default() : samplers_default();
  pugi::xml_document builtIn;
  qv::parseBuiltInLibrary(builtIn, builtInText, type == material ? "material library" : "sampler library");
  // Pattern is emptied only once both documents are read. The built-in entries must go in first,
  // because the later import wins.
  Pattern.clear();
  Import(builtIn, false);
  Import(user, true);
}

std::string clsPatternDefinitions::NodeName() const { return type == material ? "material" : "sampler"; }

std::string clsPatternDefinitions::RootNodeName() const { return type == material ? "materials" : "samplers"; }

void clsPatternDefinitions::Save() const {
  // The document is built from Pattern alone, so user entries that are not in the list when Save
  // is called are not written.
  pugi::xml_document doc = GetXML(false);
  qv::saveXmlFile(doc, userFile(type));
}
