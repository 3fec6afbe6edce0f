// Feeds arbitrary bytes to the project data file reader, then writes what was read and reads
// that again: neither step may crash, leak or trip the sanitizers, whatever the input, and the
// text written straight from the model must be the document writer's.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Host.h"
#include "model/LogData.h"
#include "model/XmlFile.h"
#include "model/XmlTextWriter.h"
#include "model/clsFileData.h"

namespace {

class StringSink : public pugi::xml_writer {
 public:
  std::string out;
  void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The sorts' reports would otherwise fill the log with one line per input.
  qv::setSystemLogSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  clsFileData project;
  try {
    project.Open(text);
  } catch (const qv::XmlReadError&) {
    return 0;
  }
  for (const auto& log : project.Logs) {
    log->SortLayers();
    log->SortSamples();
    log->SortWellBackfill();
    (void)log->GetMaxDepth();
    (void)log->GetElevation("m");
    (void)log->GetAllSamplers();
    for (const auto& pipe : log->Well.Pipes) (void)pipe->GetTop(log->GetElevation(""));
  }

  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("Document");
  for (const auto& log : project.Logs) log->AppendDataTo(root);
  root.append_copy(project.FenceOptions.GetData().document_element());
  std::string written = qv::xmlText(doc);

  // A project file is written straight from the model: byte for byte what the document writer
  // makes of the same logs.
  StringSink fromDocument, fromModel;
  doc.save(fromDocument, "  ", pugi::format_default, pugi::encoding_utf8);
  {
    qv::XmlTextWriter out(fromModel);
    out.declaration();
    out.open("Document");
    for (const auto& log : project.Logs) log->WriteDataTo(out);
    out.node(project.FenceOptions.GetData().document_element());
    out.close();
    out.flush();
  }
  if (fromModel.out != fromDocument.out) __builtin_trap();

  clsFileData again;
  again.Open(written);
  if (again.Logs.size() != project.Logs.size()) __builtin_trap();
  return 0;
}
