/*
 * Compresses a buffer into a zlib stream in two passes. zzToFlateDecode walks the input with the
 * match finder, writes literals and matches to a compact symbol buffer and counts how often each
 * code is used. zzDeflate_WriteBlocks then estimates the stored, fixed and dynamic forms from
 * those counts, writes the smallest by estimate and ends with the Adler-32 checksum. Both share
 * Deflate_Type: the tables, DataCount and the bit writer's position must be set before the second
 * pass starts.
 */
#include "pdf/encode/FlateEncoder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "pdf/encode/DeflateCoding.h"
#include "pdf/encode/DeflateMatchFinder.h"

namespace {

// Search effort of one level. The first search at a position stops at a match of length first; a
// shorter one is searched further up to continued, and one still below lookAhead is tested against
// the next position. maxChain bounds the candidates tried per string.
struct LevelRow {
  std::int64_t first;
  std::int64_t continued;
  std::int64_t lookAhead;
  std::int64_t maxChain;
};
constexpr LevelRow kLevels[] = {
    {4, 4, 16, 16}, {8, 16, 32, 32}, {8, 16, 128, 128}, {8, 32, 128, 256}, {32, 128, 258, 1024}, {32, 258, 258, 4096},
};
constexpr std::int64_t kTopLevel = 5;

constexpr std::int64_t kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
constexpr std::int64_t kLenBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::int64_t kLenExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::int64_t kDistBase[32] = {1,    2,    3,    4,    5,    7,     9,     13,    17,    25,   33,
                                        49,   65,   97,   129,  193,  257,   385,   513,   769,   1025, 1537,
                                        2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32769, 49153};
constexpr std::int64_t kDistExtra[32] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6,
                                         7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14};

// The largest code whose base does not pass the value, looked up instead of searched: the
// bases are constants, and a search per match showed up in profiles.
struct CodeTables {
  std::uint8_t length[259];
  std::uint8_t distanceLow[513];   // distances 0..512
  std::uint8_t distanceHigh[256];  // distances above 512, by (d - 1) >> 7
  CodeTables() {
    for (std::int64_t m = 0; m <= 258; ++m) {
      std::int64_t j = 28;
      while (j > 0 && kLenBase[j] > m) --j;
      length[m] = static_cast<std::uint8_t>(j);
    }
    // Distances up to 512 get an entry each, because the small bases lie closer together than 128.
    for (std::int64_t d = 0; d <= 512; ++d) distanceLow[d] = slowDistance(d);
    // Each block is represented by its lowest distance: 1000 falls in block 999 >> 7 = 7, which
    // starts at 897 and has code 19 (base 769).
    for (std::int64_t k = 0; k < 256; ++k) distanceHigh[k] = slowDistance((k << 7) + 1);
  }
  static std::uint8_t slowDistance(std::int64_t d) {
    std::int64_t j = 29;
    while (j > 0 && kDistBase[j] > d) --j;
    return static_cast<std::uint8_t>(j);
  }
};
const CodeTables kCodes;

inline std::int64_t lengthCode(std::int64_t m) { return kCodes.length[m]; }
// Distances above 512 share their code within each block of 128 (bases from 513 on are
// 1 more than multiples of 256).
inline std::int64_t distanceCode(std::int64_t d) {
  return d <= 512 ? kCodes.distanceLow[d] : kCodes.distanceHigh[(d - 1) >> 7];
}

// Huffman codes leave most significant bit first; reversing each once up front lets every
// symbol go out through the plain bit writer.
std::vector<std::int64_t> reversedCodes(const std::vector<Flate_Codes>& table) {
  std::vector<std::int64_t> out(table.size(), 0);
  for (std::size_t i = 0; i < table.size(); ++i) {
    std::int64_t v = table[i].Code;
    std::int64_t r = 0;
    // Turns round just the code's own bits: 110 of length 3 becomes 011, so 6 becomes 3. A symbol
    // without a code stays 0.
    for (std::int64_t b = 0; b < table[i].Length; ++b) {
      r = (r << 1) | (v & 1);
      v >>= 1;
    }
    out[i] = r;
  }
  return out;
}

}  // namespace

namespace qv {
std::uint32_t adler32(const std::uint8_t* data, std::size_t size) {
  // Starting from 1 makes the checksum of empty input 1.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  while (size > 0) {
    // 5552 bytes is the most that can be summed before b could overflow 32 bits.
    const std::size_t chunk = std::min<std::size_t>(size, 5552);
    for (std::size_t i = 0; i < chunk; ++i) {
      a += data[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
    data += chunk;
    size -= chunk;
  }
  return (b << 16) | a;
}
}  // namespace qv

void zzDeflate_FillTables(Deflate_Type& state) {
  state.Bord.assign(std::begin(kOrder), std::end(kOrder));
  // Padded to 32 because the size estimates read Lext up to index 30, for symbol 287, while the
  // constant tables end at 28.
  state.Lens.assign(32, 0);
  state.Lext.assign(32, 0);
  std::copy(std::begin(kLenBase), std::end(kLenBase), state.Lens.begin());
  std::copy(std::begin(kLenExtra), std::end(kLenExtra), state.Lext.begin());
  state.Dist.assign(std::begin(kDistBase), std::end(kDistBase));
  state.Dext.assign(std::begin(kDistExtra), std::end(kDistExtra));
}

void zzDeflate_WriteBlocks(Deflate_Type& s, const std::uint8_t* input, const std::vector<std::uint8_t>& symbols,
                           const std::vector<std::int64_t>& litFreq, const std::vector<std::int64_t>& distFreq) {
  // Set by zzDeflate_ResetMatchFinder; input must hold this many bytes, and symbols and both
  // frequency tables must describe exactly them.
  const std::int64_t n = s.DataCount;

  const std::int64_t storedEstimate = n + 5;

  std::int64_t fixedBits = 0;
  for (std::int64_t k = 0; k <= 143; ++k) fixedBits += litFreq[static_cast<std::size_t>(k)] * 8;
  for (std::int64_t k = 144; k <= 255; ++k) fixedBits += litFreq[static_cast<std::size_t>(k)] * 9;
  fixedBits += litFreq[256] * 7;
  for (std::int64_t k = 257; k <= 279; ++k) {
    fixedBits += litFreq[static_cast<std::size_t>(k)] * (7 + s.Lext[static_cast<std::size_t>(k - 257)]);
  }
  for (std::int64_t k = 280; k <= 287; ++k) {
    fixedBits += litFreq[static_cast<std::size_t>(k)] * (8 + s.Lext[static_cast<std::size_t>(k - 257)]);
  }
  for (std::size_t j = 0; j < 32; ++j) fixedBits += distFreq[j] * (5 + s.Dext[j]);
  // Adds the three header bits and rounds to bytes: 13 bits of symbols give 16 / 8 + 1 = 3. The
  // zlib header and checksum are left out of all three estimates, as they cost the same in each
  // form.
  const std::int64_t fixedEstimate = (fixedBits + 3) / 8 + 1;

  std::vector<Flate_Codes> lit(288);
  std::vector<Flate_Codes> dist(32);
  std::int64_t dynamicEstimate = std::int64_t{1} << 30;
  std::int64_t h = 0;
  std::int64_t r = zzDeflate_Huffman(lit, litFreq, 287, 15);
  // Without matches all distance weights are 0, so this returns -1 and the dynamic estimate keeps
  // its starting value of 2^30.
  if (r == 0) r = zzDeflate_Huffman(dist, distFreq, 29, 15);
  if (r == 0) {
    std::int64_t bits = 0;
    for (std::size_t k = 0; k <= 256; ++k) bits += litFreq[k] * lit[k].Length;
    for (std::size_t k = 257; k <= 287; ++k) bits += litFreq[k] * (lit[k].Length + s.Lext[k - 257]);
    for (std::size_t j = 0; j <= 29; ++j) bits += distFreq[j] * (dist[j].Length + s.Dext[j]);
    s.Tree.assign(19, Flate_Codes{});
    zzDeflate_ScanTree(s, lit, 287);
    zzDeflate_ScanTree(s, dist, 29);
    std::vector<std::int64_t> treeFreq(19);
    // The counts are copied out first because zzDeflate_Huffman overwrites Code in the same Tree
    // entries, and the estimate below still needs them.
    for (std::size_t k = 0; k < 19; ++k) treeFreq[k] = s.Tree[k].Code;
    zzDeflate_Huffman(s.Tree, treeFreq, 18, 7);
    // Finds the last place in the sending order whose code-length symbol is in use. Symbol 256 has
    // a length from 1 to 15, and those symbols start at place 4, so h is at least 4 and h - 3
    // below cannot go negative.
    for (std::int64_t k = 0; k <= 18; ++k) {
      if (s.Tree[static_cast<std::size_t>(s.Bord[static_cast<std::size_t>(k)])].Length != 0) h = k;
    }
    bits += 3 * h;
    for (std::size_t k = 0; k <= 15; ++k) bits += treeFreq[k] * s.Tree[k].Length;
    bits += treeFreq[16] * (s.Tree[16].Length + 2);
    bits += treeFreq[17] * (s.Tree[17].Length + 3);
    bits += treeFreq[18] * (s.Tree[18].Length + 7);
    dynamicEstimate = (bits + 3) / 8 + 1;
  }

  int type = 0;
  // Strict comparisons let the simpler form win a tie.
  if (fixedEstimate < storedEstimate) type = 1;
  if (dynamicEstimate < (type == 1 ? fixedEstimate : storedEstimate)) type = 2;

  // Room for the whole stream up front: the worst case is the stored form.
  s.Data.resize(std::max<std::size_t>(s.Data.size(), static_cast<std::size_t>(n + n / 65535 * 5 + 64)));
  // The two-byte zlib header: 120 * 256 + 94 = 30814 = 31 * 994, a multiple of 31 as the format
  // demands.
  zzDeflate_PutByte(s, 120);
  zzDeflate_PutByte(s, 94);

  if (type == 0) {
    std::int64_t at = 0;
    // A stored block holds at most 65535 bytes, so 70000 bytes become a block of 65535 and a final
    // one of 4465. Testing at the end writes one block even for an empty input.
    do {
      const std::int64_t len = std::min<std::int64_t>(65535, n - at);
      const bool final = at + len >= n;
      zzDeflate_PutBits(s, final ? 1 : 0, 1);
      // Type 0, then zero bits up to a byte boundary: the length must start on a whole byte, and
      // zzDeflate_PutByte stores directly at pos.
      zzDeflate_PutBits(s, 0, 2);
      while (s.CBP != 0) zzDeflate_PutBits(s, 0, 1);
      // Length and complement, low byte first: a length of 5 is written as 5, 0, 250, 255.
      zzDeflate_PutByte(s, len & 255);
      zzDeflate_PutByte(s, len >> 8);
      zzDeflate_PutByte(s, (~len) & 255);
      zzDeflate_PutByte(s, ((~len) >> 8) & 255);
      for (std::int64_t i = 0; i < len; ++i) zzDeflate_PutByte(s, input[at + i]);
      at += len;
    } while (at < n);
  } else {
    // Both Huffman forms send the whole input as one block, so it is marked final at once.
    zzDeflate_PutBits(s, 1, 1);
    zzDeflate_PutBits(s, type, 2);
    if (type == 1) {
      std::vector<std::int64_t> lengths(288, 0);
      // All 288 lengths take part although the encoder uses no symbol above 285; leaving the last
      // two out would change the canonical codes of the 9-bit literals.
      for (std::size_t k = 0; k < 288; ++k) lengths[k] = k <= 143 ? 8 : k <= 255 ? 9 : k <= 279 ? 7 : 8;
      lit.assign(288, Flate_Codes{});
      dist.assign(32, Flate_Codes{});
      zzDeflate_CreateCodes(lit, lengths, 287);
      zzDeflate_CreateCodes(dist, std::vector<std::int64_t>(32, 5), 31);
    } else {
      // Stops at 256 at the latest, because the end-of-block symbol has weight 1 and therefore a
      // code.
      std::int64_t lastLit = 287;
      while (lit[static_cast<std::size_t>(lastLit)].Length == 0) --lastLit;
      std::int64_t lastDist = 29;
      while (lastDist > 0 && dist[static_cast<std::size_t>(lastDist)].Length == 0) --lastDist;
      // The header stores counts less their minimum: with lastLit = 285 there are 286 lengths,
      // sent as 286 - 257 = 29.
      zzDeflate_PutBits(s, lastLit - 256, 5);
      zzDeflate_PutBits(s, lastDist, 5);
      zzDeflate_PutBits(s, h - 3, 4);
      for (std::int64_t k = 0; k <= h; ++k) {
        zzDeflate_PutBits(s, s.Tree[static_cast<std::size_t>(s.Bord[static_cast<std::size_t>(k)])].Length, 3);
      }
      // The two tables are sent separately, just as they were scanned; joining them could form
      // repeats that Tree's codes were not counted for.
      zzDeflate_SendTree(s, lit, lastLit);
      zzDeflate_SendTree(s, dist, lastDist);
    }
    const std::vector<std::int64_t> litRev = reversedCodes(lit);
    const std::vector<std::int64_t> distRev = reversedCodes(dist);
    // The symbols are the bulk of the stream; they go through a local copy of the bit writer
    // (same bits, same bytes) that keeps its state in registers.
    std::uint64_t acc = static_cast<std::uint64_t>(s.CurVal);
    // Picks up the bits already pending from the block header; pos, CBP and CurVal in the state
    // are stale until they are written back after the loop.
    int count = static_cast<int>(s.CBP);
    std::size_t at = static_cast<std::size_t>(s.pos);
    std::uint8_t* out = s.Data.data();
    const std::int64_t* const litBits = litRev.data();
    const std::int64_t* const distBits = distRev.data();
    const std::uint8_t* const rec = symbols.data();
    const Flate_Codes* const litC = lit.data();
    const Flate_Codes* const distC = dist.data();
    const std::int64_t* const lens = s.Lens.data();
    const std::int64_t* const lext = s.Lext.data();
    const std::int64_t* const dists = s.Dist.data();
    const std::int64_t* const dext = s.Dext.data();
    // Bits gather in the 64-bit accumulator and leave four bytes at a time, lowest first, which
    // are the bytes the byte-at-a-time writer gives. Below 32 pending bits a value of up to 31
    // bits always fits (the longest is 15).
    auto put = [&](std::int64_t value, std::int64_t bits) {
      // The value must have no bits above its count, or they would corrupt the symbols that
      // follow. After the shift by 32 below, fewer than 32 bits are pending again.
      acc |= static_cast<std::uint64_t>(value) << count;
      count += static_cast<int>(bits);
      if (count >= 32) {
        const std::uint32_t word = static_cast<std::uint32_t>(acc);
        const std::uint8_t four[4] = {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                      static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
        std::memcpy(out + at, four, 4);
        at += 4;
        acc >>= 32;
        count -= 32;
      }
    };
    std::size_t i = 0;
    for (;;) {
      // A record writes at most 127 literals of 15 bits, or a match of 48 bits.
      if (at + 256 > s.Data.size()) {
        s.Data.resize(std::max(at + 256, s.Data.size() * 2));
        // Resizing may move the buffer, so the raw pointer has to be fetched again.
        out = s.Data.data();
      }
      if (i >= symbols.size()) throw std::logic_error("symbol buffer without end mark");
      const std::uint8_t head = rec[i];
      if (head == 0) break;
      if (head < 128) {
        for (std::size_t k = 1; k <= head; ++k) {
          const std::uint8_t b = rec[i + k];
          put(litBits[b], litC[b].Length);
        }
        i += 1 + head;
      } else {
        // A match of length 20 at distance 1000 is recorded as 128, 3, 232, 17. It leaves as
        // symbol 269 with extra value 1 in 2 bits, then distance code 19 with 231 in 8 bits.
        const std::int64_t d = std::int64_t{rec[i + 1]} * 256 + rec[i + 2];
        const std::int64_t m = std::int64_t{rec[i + 3]} + 3;
        const std::int64_t j = lengthCode(m);
        const std::size_t sym = static_cast<std::size_t>(257 + j);
        put(litBits[sym], litC[sym].Length);
        put(m - lens[j], lext[j]);
        const std::size_t dc = static_cast<std::size_t>(distanceCode(d));
        put(distBits[dc], distC[dc].Length);
        put(d - dists[dc], dext[dc]);
        i += 4;
      }
    }
    // Writes out the whole bytes so that at most 7 bits go back to the state, where
    // zzDeflate_PutBits carries on with the end-of-block code.
    while (count >= 8) {
      out[at++] = static_cast<std::uint8_t>(acc & 255);
      acc >>= 8;
      count -= 8;
    }
    s.CurVal = static_cast<std::int64_t>(acc);
    s.CBP = count;
    s.pos = static_cast<std::int64_t>(at);
    zzDeflate_PutBits(s, litRev[256], lit[256].Length);
    // Completes the last byte with zero bits; the checksum must start on a byte boundary.
    if (s.CBP != 0) zzDeflate_PutByte(s, s.CurVal & 255);
  }

  const std::uint32_t check = qv::adler32(input, static_cast<std::size_t>(n));
  // The checksum goes highest byte first, unlike the stored lengths.
  zzDeflate_PutByte(s, check >> 24);
  zzDeflate_PutByte(s, (check >> 16) & 255);
  zzDeflate_PutByte(s, (check >> 8) & 255);
  zzDeflate_PutByte(s, check & 255);
}

void zzToFlateDecode(Deflate_Type& s, std::vector<std::uint8_t>& data, std::int64_t& lastIndex, std::int64_t level) {
  // lastIndex is the index of the last input byte, and -1 stands for empty input.
  if (lastIndex < -1 || lastIndex >= static_cast<std::int64_t>(data.size())) {
    throw std::out_of_range("stream end beyond its data");
  }
  // Levels outside the table use the nearest row: -3 acts as 0 and 9 as 5.
  const LevelRow& row = kLevels[std::clamp<std::int64_t>(level, 0, kTopLevel)];
  const std::int64_t n = lastIndex + 1;
  const std::uint8_t* in = data.data();

  zzDeflate_FillTables(s);
  // Skips old table entries by means of the previous stream's DataCount, so nothing may change
  // that field before this call.
  zzDeflate_ResetMatchFinder(s, row.maxChain, n);
  s.Data.clear();
  s.Data.resize(5001);
  s.pos = 0;
  s.CBP = 0;
  s.CurVal = 0;
  s.Bit = 0;
  std::vector<std::int64_t> litFreq(288, 0);
  std::vector<std::int64_t> distFreq(32, 0);
  std::int64_t* const lf = litFreq.data();
  std::int64_t* const df = distFreq.data();

  // The symbol buffer: literal runs (count 1..127, then the bytes), match records (128,
  // distance high, distance low, length - 3) and the end mark 0.
  // Worst case: a match record (4 bytes) for every 3 input bytes, or a count byte for every
  // 127 literals.
  std::vector<std::uint8_t> symbols(static_cast<std::size_t>(n / 3 * 4 + n / 127 + 16));
  std::uint8_t* const sym = symbols.data();
  std::size_t symAt = 0;
  std::int64_t run = 0;
  std::size_t runAt = 0;
  auto literal = [&](std::int64_t at, bool insert) {
    // A count byte must stay within 1..127, since 0 is the end mark and 128 starts a match; 130
    // literals become runs of 127 and 3.
    if (run == 127) {
      sym[runAt] = 127;
      run = 0;
    }
    if (run == 0) {
      // Reserves the count byte, which is filled in once the run is full or closed.
      runAt = symAt;
      sym[symAt++] = 0;
    }
    if (insert) qv::insertSlot(s, in, at);
    const std::uint8_t b = in[at];
    sym[symAt++] = b;
    ++lf[b];
    ++run;
  };
  auto closeRun = [&] {
    if (run > 0) sym[runAt] = static_cast<std::uint8_t>(run);
    run = 0;
  };

  std::int64_t p = 0;
  // Leaves the last three bytes to the loop below, so that the search at p + 1 still has three
  // bytes to read.
  while (p <= n - 4) {
    zzDeflate_FindMatch(s, in, p, row.first, true);
    std::int64_t m = s.MatchL;
    std::int64_t from = s.MatchP;
    if (m >= 3 && m < row.continued) {
      const std::int64_t keptL = m;
      const std::int64_t keptP = from;
      // Continues the chain where the search just made at p stopped, so no other search may come
      // between the two.
      qv::findLongerMatch(s, in, p, row.continued, false, keptL);
      if (s.MatchL > keptL) {
        m = s.MatchL;
        from = s.MatchP;
      } else {
        m = keptL;
        from = keptP;
      }
    }
    if (m >= 3 && m < row.lookAhead) {
      const std::int64_t keptL = m;
      const std::int64_t keptP = from;
      // Tries the next position before accepting the match. Only a strictly longer match there
      // wins, because it costs an extra literal for the byte at p.
      qv::findLongerMatch(s, in, p + 1, row.lookAhead, true, keptL);
      if (s.MatchL <= keptL) {
        m = keptL;
        from = keptP;
      } else {
        // Recorded after the search at p + 1, so that search does not see p as a candidate.
        literal(p, true);
        ++p;
        m = s.MatchL;
        from = s.MatchP;
      }
    }
    // A three-byte match far back costs more bits than the three literals it replaces.
    if (m == 3 && p - from > 4096) m = 2;
    // Distances reach at most 32767 and lengths 258, so the distance fits two bytes and length - 3
    // fits one.
    if (m >= 3) {
      closeRun();
      const std::int64_t d = p - from;
      sym[symAt++] = 128;
      sym[symAt++] = static_cast<std::uint8_t>(d >> 8);
      sym[symAt++] = static_cast<std::uint8_t>(d & 255);
      sym[symAt++] = static_cast<std::uint8_t>(m - 3);
      ++df[distanceCode(d)];
      ++lf[257 + lengthCode(m)];
      while (m > 0) {
        qv::insertSlot(s, in, p);
        // This is the last position with a full three-byte string, so the rest of the match is
        // skipped unrecorded. With n = 10 and a match of 4 at position 5, positions 5, 6 and 7 are
        // recorded, then p becomes 7 + 2 = 9.
        if (p + 3 == n) {
          p += m;
          break;
        }
        ++p;
        --m;
      }
    } else {
      literal(p, true);
      ++p;
    }
  }
  while (p < n) {
    // Not recorded: no later search needs these positions, and the last two have no complete
    // three-byte string.
    literal(p, false);
    ++p;
  }
  closeRun();
  sym[symAt++] = 0;
  symbols.resize(symAt);
  // The end-of-block symbol is sent once and is in no record; its weight also guarantees that the
  // literal code can be built for empty input.
  litFreq[256] = 1;

  s.pos = 0;
  s.Bit = 0;
  zzDeflate_WriteBlocks(s, in, symbols, litFreq, distFreq);

  // Data is larger than the stream, so only the first pos bytes are copied. The input is replaced
  // last because in points into it until here.
  std::vector<std::uint8_t> out(s.Data.begin(), s.Data.begin() + s.pos);
  lastIndex = s.pos - 1;
  data = std::move(out);
}
