/*
 * Turns raw DEFLATE bits back into bytes, block by block, until a block marked final has been
 * decoded. Inflater picks each block's form; both Huffman forms fill the literal and distance
 * tables through createCodes and then share blockData, which reads code words with lookup and
 * appends to the output. All input passes through one BitReader, so the order of the reads is the
 * format itself. Failures inside a block are thrown as DecodeFailure, and zzFromFlateDecode turns
 * them into a status while keeping the bytes decoded so far.
 */
#include "pdf/encode/FlateDecoder.h"

#include <vector>

#include "pdf/Deflate_Type.h"

namespace {

using qv::FlateStatus;

struct DecodeFailure {
  FlateStatus status;
};

constexpr std::int64_t kLenOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
// Base (Code) and extra bits (Length) of the length symbols 257..285; 286 and 287 are a copy
// of length 0, as the zero rows say.
constexpr Flate_Codes kLC[32] = {{0, 3},   {0, 4},   {0, 5},   {0, 6},   {0, 7},   {0, 8},   {0, 9},   {0, 10},
                                 {1, 11},  {1, 13},  {1, 15},  {1, 17},  {2, 19},  {2, 23},  {2, 27},  {2, 31},
                                 {3, 35},  {3, 43},  {3, 51},  {3, 59},  {4, 67},  {4, 83},  {4, 99},  {4, 115},
                                 {5, 131}, {5, 163}, {5, 195}, {5, 227}, {0, 258}, {0, 0},   {0, 0},   {0, 0}};
// Base distance (Code) and extra bits (Length) of each distance symbol: symbol 19 with the extra
// value 231 gives 769 + 231 = 1000.
constexpr Flate_Codes kDC[32] = {
    {0, 1},     {0, 2},     {0, 3},     {0, 4},     {1, 5},     {1, 7},     {2, 9},      {2, 13},
    {3, 17},    {3, 25},    {4, 33},    {4, 49},    {5, 65},    {5, 97},    {6, 129},    {6, 193},
    {7, 257},   {7, 385},   {8, 513},   {8, 769},   {9, 1025},  {9, 1537},  {10, 2049},  {10, 3073},
    {11, 4097}, {11, 6145}, {12, 8193}, {12, 12289}, {13, 16385}, {13, 24577}, {14, 32769}, {14, 49153}};

struct BitReader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t position = 0;
  int held = 0;
  std::uint64_t bits = 0;

  // Takes n bits, the first one read becoming the lowest of the result. Bytes are loaded only
  // while too few bits are held, so at most 7 stay behind; n = 0 reads nothing and gives 0. From
  // the byte 0xB5, get(3) returns 5 and leaves 22 in the five bits still held.
  std::int64_t get(int n) {
    while (held < n) {
      if (position >= size) throw DecodeFailure{FlateStatus::Truncated};
      bits |= std::uint64_t{data[position++]} << held;
      held += 8;
    }
    const std::uint64_t out = bits & ((std::uint64_t{1} << n) - 1);
    bits >>= n;
    held -= n;
    return static_cast<std::int64_t>(out);
  }
  // Loses nothing but the rest of the current byte, because get leaves fewer than 8 bits held.
  void dropToByte() {
    held = 0;
    bits = 0;
  }
};

// One array serves all code lengths: canonical code values grow with the length, so no two code
// words share a value. The stored length tells whether the bits read so far are the whole word.
struct DecodeTable {
  std::vector<Flate_Codes> entries;  // indexed by code value: (code word length, symbol)
  int longest = 0;
  int shortest = 16;
};

std::int64_t bitReverse(std::int64_t value, int n) {
  std::int64_t r = 0;
  for (int i = 0; i < n; ++i) {
    r = 2 * r + (value & 1);
    value >>= 1;
  }
  return r;
}

// Builds the table of symbols 0..last; returns the code's remainder (negative: over-subscribed,
// and no table is built).
std::int64_t createCodes(DecodeTable& table, const std::int64_t* lengths, int last) {
  std::int64_t count[16] = {};
  int longest = 0;
  int shortest = 16;
  for (int i = 0; i <= last; ++i) {
    const int l = static_cast<int>(lengths[i]);
    ++count[l];
    if (l > longest) longest = l;
    if (l != 0 && l < shortest) shortest = l;
  }
  table.longest = longest;
  table.shortest = shortest;
  // Code words still free at the current length. Lengths {2, 1, 3, 3} give 1, 1, 0, a complete
  // code; a single word of length 1 leaves 1.
  std::int64_t left = 1;
  for (int j = 1; j <= longest; ++j) {
    left = 2 * left - count[j];
    if (left < 0) return left;
  }
  table.entries.assign(std::size_t{1} << longest, Flate_Codes{});
  // Symbols of length 0 were counted too but own no code word, so they must not shift the first
  // code.
  count[0] = 0;
  std::int64_t next[16] = {};
  std::int64_t code = 0;
  // First code word of each length: lengths {2, 1, 3, 3} give 0, 2 and 6, so symbols 0 to 3 get
  // 10, 0, 110 and 111 in binary.
  for (int j = 1; j <= longest; ++j) {
    code = (code + count[j - 1]) * 2;
    next[j] = code;
  }
  for (int i = 0; i <= last; ++i) {
    const int l = static_cast<int>(lengths[i]);
    if (l != 0) table.entries[static_cast<std::size_t>(next[l]++)] = Flate_Codes{l, i};
  }
  return left;
}

int lookup(const DecodeTable& table, BitReader& in) {
  // A table without code words has shortest at 16, so it has to be refused before any bits are
  // read for it.
  if (table.longest == 0) throw DecodeFailure{FlateStatus::InvalidCode};
  int n = table.shortest;
  // Code words are sent highest bit first while get puts the first bit lowest, so the opening bits
  // are turned round once; later bits are appended singly at the low end.
  std::int64_t v = bitReverse(in.get(n), n);
  for (;;) {
    const Flate_Codes& e = table.entries[static_cast<std::size_t>(v)];
    if (e.Length == n) return static_cast<int>(e.Code);
    if (n >= table.longest) throw DecodeFailure{FlateStatus::InvalidCode};
    v = 2 * v + in.get(1);
    ++n;
  }
}

class Inflater {
 public:
  Inflater(const std::uint8_t* data, std::size_t size, std::size_t maxOutput) : in_{data, size}, max_(maxOutput) {}

  FlateStatus run() {
    for (;;) {
      const bool final = in_.get(1) == 1;
      const std::int64_t type = in_.get(2);
      if (type == 0) {
        stored();
      } else if (type == 1) {
        fixed();
      } else if (type == 2) {
        dynamic();
      } else {
        return FlateStatus::ReservedBlockType;
      }
      if (final) return FlateStatus::Ok;
    }
  }

  std::string out;

 private:
  void put(char c) {
    // Checked before each byte, so an output of exactly max_ bytes still succeeds.
    if (out.size() >= max_) throw DecodeFailure{FlateStatus::OutputTooLarge};
    out.push_back(c);
  }

  void stored() {
    in_.dropToByte();
    const std::int64_t len = in_.get(8) | (in_.get(8) << 8);
    const std::int64_t nlen = in_.get(8) | (in_.get(8) << 8);
    if ((~nlen & 0xFFFF) != len) throw DecodeFailure{FlateStatus::StoredLengthMismatch};
    for (std::int64_t i = 0; i < len; ++i) put(static_cast<char>(in_.get(8)));
  }

  void fixed() {
    std::int64_t lengths[288];
    for (int i = 0; i < 288; ++i) lengths[i] = i <= 143 ? 8 : i <= 255 ? 9 : i <= 279 ? 7 : 8;
    createCodes(lit_, lengths, 287);
    // The array can be reused because lit_ no longer needs the lengths once its table is built.
    for (int i = 0; i < 32; ++i) lengths[i] = 5;
    createCodes(dist_, lengths, 31);
    blockData();
  }

  void dynamic() {
    const int hlit = 257 + static_cast<int>(in_.get(5));
    const int hdist = 1 + static_cast<int>(in_.get(5));
    const int hclen = 4 + static_cast<int>(in_.get(4));
    std::int64_t lengths[288 + 32] = {};
    for (int i = 0; i < hclen; ++i) lengths[kLenOrder[i]] = in_.get(3);
    DecodeTable codeLengths;
    // A code-length code that is not complete cannot be read reliably; the lengths after
    // it would be guesswork.
    if (createCodes(codeLengths, lengths, 18) != 0) throw DecodeFailure{FlateStatus::BadCodeLengths};
    // Both sets of lengths form one sequence, so a repeat may run from the literal lengths into
    // the distance lengths. The total is at least 258 and at most 320, which fits the array and
    // overwrites the code-length values left in its first 19 places.
    const int total = hlit + hdist;
    int i = 0;
    while (i < total) {
      const int s = lookup(codeLengths, in_);
      if (s < 16) {
        lengths[i++] = s;
        continue;
      }
      std::int64_t value = 0;
      std::int64_t count = 0;
      if (s == 16) {
        if (i == 0) throw DecodeFailure{FlateStatus::BadCodeLengths};
        value = lengths[i - 1];
        count = 3 + in_.get(2);
      } else if (s == 17) {
        count = 3 + in_.get(3);
      } else {
        count = 11 + in_.get(7);
      }
      // Checked before writing, since a repeat can add up to 138 lengths (11 + 127) and would
      // otherwise run past the announced total.
      if (i + count > total) throw DecodeFailure{FlateStatus::BadCodeLengths};
      for (std::int64_t k = 0; k < count; ++k) lengths[i++] = value;
    }
    lit_ = DecodeTable{};
    dist_ = DecodeTable{};
    if (createCodes(lit_, lengths, hlit - 1) < 0) throw DecodeFailure{FlateStatus::BadCodeLengths};
    // An incomplete distance code is legal (one code word, or none in a literals-only block).
    if (createCodes(dist_, lengths + hlit, hdist - 1) < 0) throw DecodeFailure{FlateStatus::BadCodeLengths};
    blockData();
  }

  void blockData() {
    for (;;) {
      const int s = lookup(lit_, in_);
      if (s < 256) {
        put(static_cast<char>(s));
        continue;
      }
      if (s == 256) return;
      const Flate_Codes& lc = kLC[s - 257];
      const std::int64_t length = lc.Code + in_.get(static_cast<int>(lc.Length));
      const int d = lookup(dist_, in_);
      const Flate_Codes& dc = kDC[d];
      const std::int64_t distance = dc.Code + in_.get(static_cast<int>(dc.Length));
      // The distance bits have been consumed by now, so a zero-length copy leaves the reader in
      // step with the stream.
      if (length == 0) continue;
      if (distance > static_cast<std::int64_t>(out.size())) throw DecodeFailure{FlateStatus::DistanceTooFar};
      // Copies one byte at a time because source and target may overlap: with "ab" as output,
      // distance 2 and length 5 append "ababa", reading bytes this same loop wrote.
      for (std::int64_t k = 0; k < length; ++k) put(out[out.size() - static_cast<std::size_t>(distance)]);
    }
  }

  BitReader in_;
  std::size_t max_;
  DecodeTable lit_;
  DecodeTable dist_;
};

}  // namespace

namespace qv {
const char* flateStatusText(FlateStatus status) {
  switch (status) {
    case FlateStatus::Ok: return "ok";
    case FlateStatus::ReservedBlockType: return "reserved block type";
    case FlateStatus::StoredLengthMismatch: return "stored block length mismatch";
    case FlateStatus::BadCodeLengths: return "invalid code lengths";
    case FlateStatus::InvalidCode: return "invalid code";
    case FlateStatus::DistanceTooFar: return "distance too far back";
    case FlateStatus::Truncated: return "data ends early";
    case FlateStatus::OutputTooLarge: return "output larger than allowed";
  }
  return "unknown";
}
}  // namespace qv

qv::FlateDecodeResult zzFromFlateDecode(const std::uint8_t* data, std::size_t size, std::size_t maxOutput) {
  Inflater inflater(data, size, maxOutput);
  qv::FlateDecodeResult result;
  try {
    result.status = inflater.run();
  } catch (const DecodeFailure& failure) {
    result.status = failure.status;
  }
  // Runs after a failure as well; the output is a member of inflater, declared outside the try
  // block, so it survives the throw.
  result.bytes = std::move(inflater.out);
  return result;
}
