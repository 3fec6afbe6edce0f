#include "model/clsFenceOptions.h"

clsFenceOptions::clsFenceOptions() : clsFenceOptions(pugi::xml_node()) {}

clsFenceOptions::clsFenceOptions(pugi::xml_node fence) {
  pugi::xml_node kept = fence ? element_.append_copy(fence) : element_.append_child("fence");
  // The file's reader matches the tag without regard to case; the writer always spells it one way.
  kept.set_name("fence");
}

clsFenceOptions::clsFenceOptions(const clsFenceOptions& other) { element_.reset(other.element_); }

clsFenceOptions& clsFenceOptions::operator=(const clsFenceOptions& other) {
  if (this != &other) element_.reset(other.element_);
  return *this;
}

pugi::xml_document clsFenceOptions::GetData() const {
  pugi::xml_document doc;
  doc.reset(element_);
  return doc;
}
