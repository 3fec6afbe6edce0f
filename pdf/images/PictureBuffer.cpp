#include "pdf/images/PictureBuffer.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qv {

void sizePictureBuffer(std::vector<std::uint8_t>& buffer, std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::size_t kLargePage = std::size_t{2} << 20;
  if (size >= 2 * kLargePage && buffer.capacity() < size) {
    buffer.reserve(size);
    // Advised before anything touches it: only whole large pages inside the buffer qualify.
    const auto start = reinterpret_cast<std::uintptr_t>(buffer.data());
    const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = (start + size) & ~(kLargePage - 1);
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  }
#endif
  buffer.resize(size);
}

}  // namespace qv
