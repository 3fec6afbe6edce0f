// Stream encoders and protection.
#include "pdf/veDAD.h"

bool veDAD::zzRunEncoder(std::int64_t, std::vector<std::uint8_t>&, std::uint8_t) {
  // No encoder is built in yet: streams go out as they are, and /Filter names none.
  return false;
}

void veDAD::zzEncryptBytes(std::vector<std::uint8_t>&, std::int64_t) {}
