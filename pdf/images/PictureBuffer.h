// Sizing the byte buffers that hold a whole picture file or a whole decoded picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

// Sizes a buffer to `size` bytes, the new ones zero, as resize does. A buffer of many megabytes is asked to be backed
// by large pages where the system offers them on request: its first write then takes one page
// fault for every 2 MiB instead of one for every 4 KiB, which is much of the cost of placing a
// big picture. Only a hint; without it the buffer is the same.
void sizePictureBuffer(std::vector<std::uint8_t>& buffer, std::size_t size);

}  // namespace qv
