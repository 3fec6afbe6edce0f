// The hatch library: the named hatches and line weights, built in and the user's own
// "hatch.xml" laid over them. Every user loads its own copy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "patterns/clsHatch.h"
#include "patterns/clsLineWeight.h"

class clsHatchDefinitions {
 public:
  std::vector<clsLineWeight> LineWeight;
  std::vector<std::shared_ptr<clsHatch>> Pattern;

  // Merges one library document; entries get the source "default" from the built-in text and
  // "overrides" from the user's file.
  // With only, hatches named otherwise (without regard to case) are passed over unread.
  void Import(const pugi::xml_document& doc, bool builtIn, const std::vector<std::string>* only = nullptr);
  // Reads the user's file and the built-in text, then rebuilds both lists. Throws
  // qv::XmlReadError (the lists are then as they were) when either cannot be read.
  void Load();
  // Load, keeping only the hatches named in names (without regard to case), each as Load
  // would give it, in Load's order: what a document filled with those hatches needs.
  void Load(const std::vector<std::string>& names);
  // Writes the line weights and the hatches that are not built in to the user's file, through a
  // temporary file. Throws qv::FileWriteError, leaving the file as it was, when a name cannot be
  // written as XML or the file cannot be written.
  void Save();
  void SortPatterns();

 private:
  void load(const std::vector<std::string>* only);
};
