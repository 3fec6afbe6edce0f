// A named layer; it becomes an optional content group when the document ends.
#pragma once

#include <cstdint>
#include <string>

struct LayerDescriptor {
  std::string Name;
  std::int64_t ObjID = 0;
  bool ShowInList = false;
  bool StartState = false;
};
