// A form field placed on the open page; the page end turns it into a widget annotation.
#pragma once

#include <cstdint>
#include <string>

struct FieldDescriptor {
  std::string Param;  // the widget dictionary's opening text
  std::string DA;
  std::string Name;
  std::string Tooltip;
  std::int64_t FieldType = 0;  // 1 text; 2, 16, 32 buttons; 4, 8 choices
  std::string Value;           // choice options separated by "|"
  std::int64_t DV = 0;         // 1-based default option, 0 for none
  std::string MK;
  std::string Caption;
  std::string ActionAA;
  bool Formula = false;
  std::string ActionA;
};
