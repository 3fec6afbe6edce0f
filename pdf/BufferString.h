// A growable byte buffer that collects the content of a page, a reusable object or a tiling
// pattern until it is written. It keeps spare capacity so appending never copies what is there.
#pragma once

#include <cstdint>
#include <string>

struct BufferString {
  std::string Buffer;           // the storage; bytes after the used part are blanks
  std::int64_t BufferLen = 0;   // capacity, always Buffer's length
  std::int64_t Pointer = 0;     // bytes in use
};
