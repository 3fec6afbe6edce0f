// The choices of one pop-up column of a ZtListBox. The list of texts is shared: a holder that
// hands one over and later appends to it adds a choice to the menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

class MenuList {
 public:
  using TextArray = std::shared_ptr<std::vector<std::string>>;

  MenuList() : Items(std::make_shared<std::vector<std::string>>()) {}

  TextArray Items;

  TextArray GetList() const { return Items; }
  void SetList(TextArray list) { Items = list ? std::move(list) : std::make_shared<std::vector<std::string>>(); }
};
