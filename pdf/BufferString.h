// A growable byte buffer that collects the content of a page, a reusable object or a tiling
// pattern until it is written. It keeps spare capacity so appending never copies what is there.
#pragma once

#include <cstdint>
#include <string>

struct BufferString {
  std::string Buffer;           // the bytes in use; its capacity is at least BufferLen
  std::int64_t BufferLen = 0;   // the room taken
  std::int64_t Pointer = 0;     // bytes in use, always Buffer's length
};
