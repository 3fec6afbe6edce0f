// One raster picture registered in a document: the file (upper-cased, the registry key) and
// frame it came from, and its size in pixels once its reader has written it.
#pragma once

#include <cstdint>
#include <string>

struct ImageDescriptor {
  std::uint8_t BPP = 0;
  std::string FileName;
  std::int64_t Frame = 0;
  std::int64_t Height = 0;
  std::int64_t Width = 0;
};
