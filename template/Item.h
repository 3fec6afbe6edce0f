// One entry of a key box or a symbol legend: a label, a description and, optionally, a symbol
// drawn in a small box before the text.
#pragma once

#include <string>

#include <pugixml.hpp>

class Item {
 public:
  std::string BoxedText;
  std::string BoxSizeText;
  std::string Description;
  std::string Label;
  std::string Symbol;
  std::string SymbolType;

  // A new "item" element carrying all six texts (empty ones included), the root of the
  // returned document; the caller copies it into the template.
  pugi::xml_document GetXML() const;

  // Reads the six texts from an "item" element; a missing symbol type reads as "other".
  void readFrom(pugi::xml_node element);
};
