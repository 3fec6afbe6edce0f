// One sample taken from the boring.
#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

class Sample {
 public:
  static constexpr int kCustomColumns = 7;

  std::string BlowCount;
  std::string Consistency;
  std::vector<std::string> CustomColumn;  // the laboratory values, seven once constructed
  std::string FontSize;
  std::string Label;
  std::string Length;
  std::string Offset;
  std::string Position;
  std::string Remarks;
  std::string SampleType;
  std::string Top;
  std::string VerticalPosition;

  Sample() { Constructor(); }
  void Constructor();
  void setData(pugi::xml_node node);
};
