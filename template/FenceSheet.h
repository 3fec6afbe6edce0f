// The fence sheet a template builds each time it is opened. The template keeps the sheet, saves
// the sheet's default settings back as its "fence" element and hands the sheet to the fence
// print; the drawing itself lives above the template model, which installs the builder of real
// sheets here (as the editors are installed). Without one, a sheet only holds the settings.
#pragma once

#include <memory>

#include <pugixml.hpp>

#include "model/clsFenceOptions.h"

class clsFileData;

namespace qv {

class FenceSheet {
 public:
  virtual ~FenceSheet() = default;

  // The template's own fence settings as read, never merged; saved back with the template.
  clsFenceOptions FenceOptionsDefault;
  // The settings the sheet prints with: the template's with the project's laid over them.
  clsFenceOptions FenceOptions;

  // Points the sheet at the project whose logs it draws.
  virtual void SetFileData(clsFileData& project) = 0;
  // Writes the sheet into a PDF file of its own and opens it in the viewer.
  virtual void Print(bool printColor, bool printBackColor) = 0;
};

using FenceSheetBuilder = std::unique_ptr<FenceSheet> (*)(clsFileData* project, pugi::xml_node fence);

// A new sheet for the project (which may be none) from the template's "fence" element (which may
// be none), made by the installed builder.
std::unique_ptr<FenceSheet> buildFenceSheet(clsFileData* project, pugi::xml_node fence);
// Installs a builder; nullptr restores the default, whose sheets hold the settings only and
// refuse to print (std::logic_error).
void setFenceSheetBuilder(FenceSheetBuilder builder);

}  // namespace qv
