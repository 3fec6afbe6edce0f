// The writer's DEFLATE compressor state: one per writer, reused for every stream it
// compresses. The constant tables (Bord, Lens, Lext, Dist, Dext) are filled by the
// compression settings; everything else is working state of one compression.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

// One entry of a code table. In the encoder Code is the canonical code (first-sent bit most
// significant); the decoder reuses the pair as (code word length, symbol).
struct Flate_Codes {
  std::int64_t Length = 0;
  std::int64_t Code = 0;
};

struct Deflate_Type {
  std::int64_t Bit = 0;
  std::vector<std::int64_t> Bord = std::vector<std::int64_t>(19, 0);
  std::int64_t CBP = 0;     // pending bits in CurVal, 0..7 between bit-writer calls
  std::int64_t CurVal = 0;  // pending bits, first written in bit 0
  std::vector<std::uint8_t> Data;  // output; the stream is Data[0 .. pos-1]
  std::int64_t DataCount = 0;
  std::vector<std::int64_t> Dext = std::vector<std::int64_t>(32, 0);
  std::vector<std::int64_t> Dist = std::vector<std::int64_t>(32, 0);
  std::vector<std::int64_t> Lens = std::vector<std::int64_t>(32, 0);
  std::vector<std::int64_t> Lext = std::vector<std::int64_t>(32, 0);
  std::int64_t MatchL = 0;
  std::int64_t MatchP = 0;
  std::int64_t MaxChain = 0;
  std::int64_t pos = 0;
  std::vector<Flate_Codes> Tree;

  // Match finder. Head maps a hash of the three-byte string at a position to the newest
  // position in its bucket, Older links each position to the previous one of the bucket; the
  // search skips positions of other strings, so each string still has exactly its own chain.
  // Only the last 32768 positions can ever be reached, so Older is a ring of that size and
  // memory does not grow with the input. Stored values are Base + position + 1; anything not
  // above Base belongs to an earlier stream and reads as empty, which spares clearing the
  // table for every stream.
  struct FreeDeleter {
    void operator()(std::uint32_t* p) const { std::free(p); }
  };
  std::unique_ptr<std::uint32_t[], FreeDeleter> Head;  // 2^16 buckets once used
  std::vector<std::uint32_t> Older;
  std::uint32_t Base = 0;
  // Where the last search stopped, so that a continued search goes on down the same chain.
  std::uint32_t Cursor = 0;
  std::int64_t CursorLeft = 0;
};
