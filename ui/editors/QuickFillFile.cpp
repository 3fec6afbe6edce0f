#include "ui/editors/QuickFillFile.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "base/NumberText.h"
#include "model/XmlFile.h"

namespace qv::quickfill {

Lists emptyLists() { return Lists(kListCount); }

Lists readFile(const std::filesystem::path& file) {
  std::error_code ec;
  // Only a name that is not there at all counts as "no lists yet"; anything else that is in
  // the way (a folder, a dangling link, a file we may not read) is an error to report.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return emptyLists();
  pugi::xml_document doc;
  loadXmlFile(doc, file);
  Lists lists;
  lists.reserve(kListCount);
  for (int i = 0; i < kListCount; ++i) lists.emplace_back(doc.first_child(), i);
  return lists;
}

pugi::xml_document document(const Lists& lists) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("root");
  for (std::size_t i = 0; i < lists.size(); ++i) {
    pugi::xml_node list = root.append_child("itemlist");
    list.append_attribute("index").set_value(integerToText(static_cast<std::int64_t>(i)).c_str());
    list.append_child(pugi::node_pcdata).set_value(lists[i].GetList().c_str());
  }
  return doc;
}

void writeFile(const Lists& lists, const std::filesystem::path& file) { saveXmlFile(document(lists), file); }

void editList(Lists& lists, int n, const std::filesystem::path& file,
              const std::function<void(FrequentlyUsed&)>& edit) {
  if (n < 0 || n >= kListCount) throw std::out_of_range("quick-fill list " + std::to_string(n));
  Lists current = readFile(file);
  lists = std::move(current);
  edit(lists[static_cast<std::size_t>(n)]);
  writeFile(lists, file);
}

}  // namespace qv::quickfill
