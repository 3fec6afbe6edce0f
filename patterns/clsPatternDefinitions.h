// The material library or the sampler library: the built-in entries with the user's own file
// laid over them, ordered by ID. Every user creates and loads its own copy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "patterns/clsPattern.h"

class clsPatternDefinitions {
 public:
  // Every test of the kind tells 0 from anything else: any other value behaves as sampler.
  enum PatternType : int { material = 0, sampler = 1 };

  std::vector<std::shared_ptr<clsPattern>> Pattern;
  PatternType type = material;

  explicit clsPatternDefinitions(PatternType kind = material);

  // The IDs in library order.
  std::vector<std::string> GetArray() const;
  // The library in its file form; with all false only the entries that are not built in.
  pugi::xml_document GetXML(bool all) const;
  // Merges the entries of a library document into Pattern, each placed by its ID.
  void Import(const pugi::xml_document& doc, bool user);
  // Reads the user's file and the built-in text, then rebuilds Pattern. Throws qv::XmlReadError
  // (Pattern is then as it was) when either cannot be read.
  void Load();
  std::string NodeName() const;
  std::string RootNodeName() const;
  // Writes the user's entries to the user's file through a temporary file. Throws
  // qv::FileWriteError, leaving the file as it was.
  void Save() const;
};
