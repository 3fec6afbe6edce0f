/*
 * Pads a message to whole 64-byte blocks and folds each into four 32-bit words, whose bytes, low
 * byte first, are the digest. zzMD5 feeds the full blocks straight from the message and builds the
 * last one or two in a local buffer; transform does the mixing and updates the words in place.
 * Nothing is kept between calls.
 */
#include "pdf/encode/Md5.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// s must lie in 1 to 31, since a shift by 32 is undefined; kShift holds 4 to 23.
inline std::uint32_t rotl(std::uint32_t x, int s) { return (x << s) | (x >> (32 - s)); }

void transform(std::uint32_t state[4], const unsigned char* block) {
  std::uint32_t x[16];
  for (int i = 0; i < 16; ++i) {
    // Bytes join low byte first whatever the host's byte order: 01 02 00 00 gives 0x00000201.
    x[i] = std::uint32_t{block[4 * i]} | (std::uint32_t{block[4 * i + 1]} << 8) |
           (std::uint32_t{block[4 * i + 2]} << 16) | (std::uint32_t{block[4 * i + 3]} << 24);
  }
  std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (int i = 0; i < 64; ++i) {
    std::uint32_t f;
    int g;
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (b & d) | (c & ~d);
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    // Only b gets a new value; the other three words move along one place, so this must be
    // computed before they are overwritten.
    const std::uint32_t next = b + rotl(a + f + x[g] + kSine[i], kShift[i]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

}  // namespace

std::string zzMD5(std::string_view message) {
  std::uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
  const std::size_t d = message.size();
  std::size_t at = 0;
  for (; at + 64 <= d; at += 64) transform(state, bytes + at);
  unsigned char tail[64] = {};
  const std::size_t r = d - at;
  if (r > 0) std::memcpy(tail, bytes + at, r);
  tail[r] = 0x80;
  // The length needs the last 8 bytes. With 55 bytes left over, 0x80 lands at 55 and one block
  // suffices; with 56 or more, the marker's block goes first and a zeroed one carries the length.
  if (r >= 56) {
    transform(state, tail);
    std::memset(tail, 0, sizeof tail);
  }
  const std::uint64_t bits = static_cast<std::uint64_t>(d) * 8;
  for (int k = 0; k < 8; ++k) tail[56 + k] = static_cast<unsigned char>(bits >> (8 * k));
  transform(state, tail);
  std::string digest(16, '\0');
  for (int i = 0; i < 4; ++i) {
    for (int k = 0; k < 4; ++k) digest[static_cast<std::size_t>(4 * i + k)] = static_cast<char>((state[i] >> (8 * k)) & 255);
  }
  return digest;
}
