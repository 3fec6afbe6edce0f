/*
 * Builds the hatch library by merging the built-in document first and the user's document second,
 * and writes the user's part back. Import drops an entry equal to one already held and otherwise
 * replaces the held entry of the same name. The Source it sets then decides in Save which hatches
 * go to the user's file.
 */
#include "patterns/clsHatchDefinitions.h"

#include <algorithm>

#include "base/AppState.h"
#include "base/TextUtil.h"
#include "base/XmlName.h"
#include "model/XmlFile.h"
#include "patterns/BuiltInLibraries.h"

void clsHatchDefinitions::Import(const pugi::xml_document& doc, bool builtIn, const std::vector<std::string>* only) {
  const std::string source = builtIn ? "default" : "overrides";
  pugi::xml_node root = doc.document_element();
  if (!root) return;
  for (pugi::xml_attribute attr = root.first_attribute(); attr; attr = attr.next_attribute()) {
    clsLineWeight weight;
    weight.Name = attr.name();
    weight.Thickness = attr.value();
    // A weight repeated with the same thickness leaves the held one and its Source in place. With
    // another thickness the held one is removed and the new one goes to the end of the list.
    bool same = std::any_of(LineWeight.begin(), LineWeight.end(), [&](const clsLineWeight& held) {
      return qv::equalsIgnoreCase(held.Name, weight.Name) && qv::equalsIgnoreCase(held.Thickness, weight.Thickness);
    });
    if (same) continue;
    std::erase_if(LineWeight, [&](const clsLineWeight& held) { return qv::equalsIgnoreCase(held.Name, weight.Name); });
    weight.Source = source;
    LineWeight.push_back(std::move(weight));
  }
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    // An entry only meets held entries of its own name, so passing over the others changes
    // nothing of those kept.
    if (only && std::none_of(only->begin(), only->end(),
                             [&](const std::string& name) { return qv::equalsIgnoreCase(name, child.name()); }))
      continue;
    auto hatch = std::make_shared<clsHatch>();
    hatch->SetData(child);
    hatch->Source = source;
    // A user's hatch that equals the built-in one is dropped here, so the held entry keeps the
    // source "default" and Save leaves it out. One that differs in a single point replaces it as
    // "overrides" and is saved.
    bool same = std::any_of(Pattern.begin(), Pattern.end(),
                            [&](const std::shared_ptr<clsHatch>& held) { return held->Compare(*hatch); });
    if (same) continue;
    std::erase_if(Pattern,
                  [&](const std::shared_ptr<clsHatch>& held) { return qv::equalsIgnoreCase(held->Name, hatch->Name); });
    Pattern.push_back(std::move(hatch));
  }
}

void clsHatchDefinitions::Load() { load(nullptr); }

void clsHatchDefinitions::Load(const std::vector<std::string>& names) { load(&names); }

void clsHatchDefinitions::load(const std::vector<std::string>* only) {
  pugi::xml_document user;
  qv::loadXmlFile(user, qv::appState().fHatch);
  pugi::xml_document builtIn;
  qv::parseBuiltInLibrary(builtIn, hatch_default(), "hatch library");
  // The lists are cleared only after both documents are read, so an exception from either read
  // leaves them untouched.
  LineWeight.clear();
  Pattern.clear();
  Import(builtIn, true, only);
  Import(user, false, only);
}

void clsHatchDefinitions::Save() {
  auto refuse = [](const std::string& why) {
    throw qv::FileWriteError("The hatch library \"" + qv::appState().fHatch.string() + "\" could not be saved: " + why);
  };
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("hatchpatterns");
  // Weights are written whatever their Source. Built-in ones read back from the user's file match
  // those already held and so stay "default".
  for (const clsLineWeight& weight : LineWeight) {
    if (weight.Name.empty() || weight.Thickness.empty()) continue;
    if (!qv::isXmlName(weight.Name)) refuse("the line weight name \"" + weight.Name + "\" cannot be written.");
    // An XML element may not carry the same attribute twice.
    if (root.attribute(weight.Name.c_str())) refuse("the line weight name \"" + weight.Name + "\" is used twice.");
    root.append_attribute(weight.Name.c_str()).set_value(weight.Thickness.c_str());
  }
  for (const auto& hatch : Pattern) {
    if (qv::equalsIgnoreCase(hatch->Source, "default")) continue;
    if (!qv::isXmlName(hatch->Name)) refuse("the hatch name \"" + hatch->Name + "\" cannot be written.");
    // Names are checked before ToXML uses them as element names. Null primitives are passed over,
    // as ToXML does.
    for (const auto& shape : hatch->Shape)
      if (shape && !qv::isXmlName(shape->Type))
        refuse("the hatch \"" + hatch->Name + "\" has a primitive of the kind \"" + shape->Type +
               "\", which cannot be written.");
    pugi::xml_document element = hatch->ToXML();
    root.append_copy(element.document_element());
  }
  // The file is written last, so a refusal above ends Save before the file is touched.
  qv::saveXmlFile(doc, qv::appState().fHatch);
}

void clsHatchDefinitions::SortPatterns() {
  std::stable_sort(Pattern.begin(), Pattern.end(), [](const std::shared_ptr<clsHatch>& a, const std::shared_ptr<clsHatch>& b) {
    return qv::lessIgnoreCase(a->Name, b->Name);
  });
}
