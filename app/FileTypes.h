// The kinds of file the program opens, saves, accepts when dropped and writes: four groups of
// file types, each with an accessor per type and a filter text naming all of its types. File
// dialogs take a filter text (or one type); filterExtensions turns it into the extensions offered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct FileType {
  std::string Name;
  std::string Extensions;  // each with its point, separated by ";"
  std::string MacType;
  std::string MacCreator;
  std::string MimeType;
  bool Imported = true;
  std::string ConformsTo = ", public.data";
  std::string UTI;

  // The extensions without their points, in order.
  std::vector<std::string> extensionList() const;
  // The first extension with its point (".qv4").
  std::string extension() const;
};

// Defines the four groups once; start-up calls it before the application object exists. The
// accessors call it themselves, so it is safe to call more than once.
void registerFileTypes();

// Every registered type, in definition order.
const std::vector<const FileType*>& registeredFileTypes();

// The extensions (without points) of the types a filter text names, in order, without repeats.
// A name no registered type carries adds nothing.
std::vector<std::string> filterExtensions(std::string_view filter);

}  // namespace qv

namespace QuorvixDataFileType {
const qv::FileType& Current();
const qv::FileType& Old();
inline constexpr const char* All = "Quorvix Data File;Quorvix 4 Data File";
}  // namespace QuorvixDataFileType

namespace QuorvixTemplateFileType {
const qv::FileType& Template();
const qv::FileType& TPL();
inline constexpr const char* All = "Quorvix Template;Template";
}  // namespace QuorvixTemplateFileType

namespace SupportedImages {
const qv::FileType& Jpeg();
const qv::FileType& ImageXBmp();
inline constexpr const char* All = "image/jpeg;image/x-bmp";
}  // namespace SupportedImages

namespace ExportFileType {
const qv::FileType& Pdf();
inline constexpr const char* All = "application/pdf";
}  // namespace ExportFileType
