#include "app/RecentFiles.h"

#include <algorithm>

#include <pugixml.hpp>

#include "base/TextUtil.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"

namespace qv {

std::vector<std::string> readRecentFiles(const std::filesystem::path& recent) {
  std::vector<std::string> list;
  if (recent.empty() || !std::filesystem::exists(recent)) return list;
  pugi::xml_document doc;
  loadXmlFile(doc, recent);
  pugi::xml_node root = doc.document_element();
  int n = XMLExtends::numChildrenWithTag(root, "mru");
  for (int i = 0; i < n; ++i)
    list.push_back(XMLExtends::GetAttrValue(XMLExtends::GetNthChildWithTag(root, "mru", i, false), "filename", ""));
  return list;
}

void addRecentFile(const std::filesystem::path& recent, const std::string& path, int position) {
  std::vector<std::string> list = readRecentFiles(recent);
  position = std::clamp(position, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + position, path);
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
    if (i != position && equalsIgnoreCase(list[i], path)) {
      list.erase(list.begin() + i);
      if (i < position) --position;
    }
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("root");
  for (std::size_t i = 0; i < list.size() && i < 5; ++i)
    XMLExtends::AddOrUpdateAttribute(root.append_child("mru"), "filename", list[i]);
  saveXmlFile(doc, recent);
}

}  // namespace qv
