/*
 * Fills one numbered quick-fill list from an XML document, adds entries without repeating one, and
 * joins them into a single text. The constructor depends on splitEntries to cut the stored text
 * into entries.
 */
#include "ui/editors/FrequentlyUsed.h"

#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"

FrequentlyUsed::FrequentlyUsed(pugi::xml_node node, int index) {
  if (!node) return;
  for (pugi::xml_node list : qv::childrenWithTag(node, "itemlist")) {
    // A missing or empty index matches no list.
    const std::string indexText = XMLExtends::GetAttrValue(list, "index", "-1", false);
    if (qv::parseNumber(indexText) != static_cast<double>(index)) continue;
    // pugixml gives an empty string as the value of a missing child, so a list element with no
    // text leaves no entries.
    item = splitEntries(list.first_child().value());
    return;
  }
}

void FrequentlyUsed::AddItem(const std::string& text) {
  for (const std::string& entry : item)
    if (qv::equalsIgnoreCase(entry, text)) return;
  item.push_back(text);
}

std::string FrequentlyUsed::GetList() const {
  std::string text;
  for (const std::string& entry : item) {
    text += MiscExtends::LineEnd;
    text += entry;
  }
  return text;
}

std::vector<std::string> FrequentlyUsed::splitEntries(std::string_view text) {
  return MiscExtends::SplitTbl(text, "\r\n");
}
