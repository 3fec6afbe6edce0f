// State of the writer's DEFLATE encoder. The constant tables are filled by the compression
// settings; the encoder keeps its own working fields beside them.
#pragma once

#include <cstdint>
#include <vector>

struct Deflate_Type {
  std::vector<std::int64_t> Bord = std::vector<std::int64_t>(19, 0);
  std::vector<std::int64_t> Lens = std::vector<std::int64_t>(32, 0);
  std::vector<std::int64_t> Lext = std::vector<std::int64_t>(32, 0);
  std::vector<std::int64_t> Dist = std::vector<std::int64_t>(32, 0);
  std::vector<std::int64_t> Dext = std::vector<std::int64_t>(32, 0);
};
