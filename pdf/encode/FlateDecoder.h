// Raw DEFLATE decoder (RFC 1951) for FlateDecode streams read from other files. The caller
// removes the two-byte zlib header; decoding stops after the final block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qv {

enum class FlateStatus {
  Ok,
  ReservedBlockType,     // a block of type 3
  StoredLengthMismatch,  // NLEN is not the complement of LEN
  BadCodeLengths,        // a dynamic header that describes no usable code
  InvalidCode,           // bits that are no code word of the table in use
  DistanceTooFar,        // a copy reaching before the first output byte
  Truncated,             // the input ends before the final block does
  OutputTooLarge,        // the output would pass the caller's bound
};

struct FlateDecodeResult {
  FlateStatus status = FlateStatus::Ok;
  // The decoded bytes; after a failure, what was decoded before it, which is never the whole
  // stream and must not be taken for it.
  std::string bytes;
  bool ok() const { return status == FlateStatus::Ok; }
};

const char* flateStatusText(FlateStatus status);

}  // namespace qv

// Decodes the DEFLATE data at data[0..size-1], producing at most maxOutput bytes.
qv::FlateDecodeResult zzFromFlateDecode(const std::uint8_t* data, std::size_t size, std::size_t maxOutput);
