// The hatch library: the named hatches and line weights, built in and the user's own
// "hatch.xml" laid over them. Every user loads its own copy.
#pragma once

#include <memory>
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
  void Import(const pugi::xml_document& doc, bool builtIn);
  // Reads the user's file and the built-in text, then rebuilds both lists. Throws
  // qv::XmlReadError (the lists are then as they were) when either cannot be read.
  void Load();
  // Writes the line weights and the hatches that are not built in to the user's file, through a
  // temporary file. Throws qv::FileWriteError, leaving the file as it was, when a name cannot be
  // written as XML or the file cannot be written.
  void Save();
  void SortPatterns();
};
