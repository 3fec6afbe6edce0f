// One quick-fill list: the texts offered in the context menu of one log header field. Loading,
// the list text and the quick-fill file need no window; only EditList opens one (it is defined
// with the "Edit Quickfill" window in frmFrequentlyUsed.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

class FrequentlyUsed {
 public:
  std::vector<std::string> item;

  FrequentlyUsed() = default;
  // Loads list number index from the root of a quick-fill document: the first "itemlist" child
  // whose "index" reads as that number (names compared without regard to case). A null node, or
  // no matching child, leaves the list empty.
  FrequentlyUsed(pugi::xml_node node, int index);

  // Appends text unless an entry equal to it without regard to case is there already.
  void AddItem(const std::string& text);
  // Lets the user edit the entries in the "Edit Quickfill" window; the list becomes what the
  // window holds when "Done" is pressed.
  void EditList();
  // Each entry preceded by one line end; the empty text for an empty list.
  std::string GetList() const;

  // The entries of a list text: the runs between CR and LF characters, empty runs dropped.
  static std::vector<std::string> splitEntries(std::string_view text);
};
