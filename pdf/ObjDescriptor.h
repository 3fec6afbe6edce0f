// A reusable page object: content recorded once and placed on chosen pages.
#pragma once

#include <cstdint>
#include <string>

struct ObjDescriptor {
  std::string Name;
  std::int64_t Options = 0;  // 1, 2, 4 which pages; 8 never page 1; 16 over the content
  std::string Note;          // annotation references, each a number and " 0 R "
};
