// The fence sheet of a template, as far as the template itself needs it: the template's default
// fence settings, kept from its "fence" element and given back when the template is saved.
#pragma once

#include <pugixml.hpp>

#include "model/clsFenceOptions.h"

class clsFileData;

class clsFencePage {
 public:
  // Builds the sheet for the project (which may be none) from the template's "fence" element,
  // which may be empty.
  clsFencePage(clsFileData* project, pugi::xml_node fence);

  // The template's default settings exactly as read; the template saves them back.
  clsFenceOptions FenceOptionsDefault;
  // The settings the sheet prints with.
  clsFenceOptions FenceOptions;
};
