// Feeds arbitrary bytes to the project data file reader, then writes what was read and reads
// that again: neither step may crash, leak or trip the sanitizers, whatever the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Host.h"
#include "model/LogData.h"
#include "model/XmlFile.h"
#include "model/clsFileData.h"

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

  clsFileData again;
  again.Open(written);
  if (again.Logs.size() != project.Logs.size()) __builtin_trap();
  return 0;
}
