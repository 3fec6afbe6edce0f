// One outline entry.
#pragma once

#include <cstdint>
#include <string>

struct BookmarkDescriptor {
  std::string Text;
  std::int64_t Page = 0;
  std::int64_t Parent = 0;
  std::int64_t Level = 0;
  std::string Destination;
  std::string Color;
  std::int64_t Style = 0;
};
