// The Flate stream encoder: exact streams for the small examples and the stored case, and
// round trips through zlib's inflate (an independent decoder) for every kind of input.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "pdf/encode/FlateDecoder.h"
#include "pdf/encode/FlateEncoder.h"
#include "tests/pdf/SampleData.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Works on a copy, since the encoder replaces the buffer with the stream and moves last from the
// input's last index to the stream's. An empty input goes in as last = -1. The check ties the two
// results together: last must end one below the new size.
Bytes compress(Deflate_Type& state, const Bytes& input, std::int64_t level) {
  Bytes data = input;
  std::int64_t last = static_cast<std::int64_t>(input.size()) - 1;
  zzToFlateDecode(state, data, last, level);
  EXPECT_EQ(last + 1, static_cast<std::int64_t>(data.size()));
  return data;
}

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }
// The left operand is taken by value, so the sum grows in that copy and the caller's bytes stay as
// they are.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The buffer has one byte to spare, so a stream that inflates to more than expected comes back
// with a different size or an error instead of being cut to fit. uncompress wants the whole zlib
// format, so the header and the Adler-32 trailer are checked too. On an error the failure is
// recorded and the result is empty.
Bytes zlibInflate(const Bytes& stream, std::size_t expected) {
  Bytes out(expected + 1);
  uLongf size = static_cast<uLongf>(out.size());
  const int rc = uncompress(out.data(), &size, stream.data(), static_cast<uLong>(stream.size()));
  EXPECT_EQ(rc, Z_OK) << "zlib rejected the stream";
  out.resize(rc == Z_OK ? size : 0);
  return out;
}

TEST(FlateEncoder, SmallInputsGiveTheExactStreams) {
  struct Case {
    const char* input;
    Bytes stream;
  };
  // Each stream is the two header bytes 78 5E, one final block with fixed codes, and the Adler-32
  // of the input, high byte first. For "a" both halves of the sum are 1 + 97 = 0x62, hence 00 62
  // 00 62; for no input the sum is 1.
  const Case cases[] = {
      {"", {0x78, 0x5E, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}},
      {"a", {0x78, 0x5E, 0x4B, 0x04, 0x00, 0x00, 0x62, 0x00, 0x62}},
      {"abc", {0x78, 0x5E, 0x4B, 0x4C, 0x4A, 0x06, 0x00, 0x02, 0x4D, 0x01, 0x27}},
  };
  Deflate_Type state;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    for (std::int64_t level = 0; level <= 5; ++level) EXPECT_EQ(compress(state, bytesOf(c.input), level), c.stream);
  }
}

// A stored block holds its length in 16 bits, so 70000 bytes need two blocks. The size is 2 header
// bytes, 2 block heads of 5 bytes, the 70000 bytes themselves and 4 bytes of checksum: 70016.
TEST(FlateEncoder, IncompressibleInputIsStoredInBlocksOf65535) {
  const Bytes input = qv::test::randomBytes(70000, 11);
  Deflate_Type state;
  const Bytes out = compress(state, input, 3);
  ASSERT_EQ(out.size(), 70016u);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 7), (Bytes{0x78, 0x5E, 0x00, 0xFF, 0xFF, 0x00, 0x00}));
  EXPECT_TRUE(std::equal(input.begin(), input.begin() + 65535, out.begin() + 7));
  // The second head has the final flag set and the length 70000 - 65535 = 4465 = 0x1171, low byte
  // first, followed by its complement 0xEE8E.
  EXPECT_EQ(Bytes(out.begin() + 7 + 65535, out.begin() + 7 + 65535 + 5), (Bytes{0x01, 0x71, 0x11, 0x8E, 0xEE}));
  EXPECT_TRUE(std::equal(input.begin() + 65535, input.end(), out.begin() + 7 + 65535 + 5));
  const std::uint32_t check = qv::adler32(input.data(), input.size());
  EXPECT_EQ(Bytes(out.end() - 4, out.end()), (Bytes{static_cast<std::uint8_t>(check >> 24),
                                                    static_cast<std::uint8_t>(check >> 16),
                                                    static_cast<std::uint8_t>(check >> 8),
                                                    static_cast<std::uint8_t>(check)}));
  EXPECT_EQ(zlibInflate(out, input.size()), input);
}

TEST(FlateEncoder, EveryKindOfInputRoundTripsThroughZlibAtEveryLevel) {
  struct Case {
    const char* name;
    Bytes input;
  };
  std::vector<Case> cases = {
      {"four bytes", bytesOf("abab")},
      {"300 distinct", {}},
      {"zeros", Bytes(100000, 0)},
      {"one byte repeated", Bytes(1000, 'x')},
      {"text", qv::test::sampleText(300000)},
      {"page content", qv::test::samplePageContent(300000)},
      {"binary", qv::test::sampleBinary(300000)},
      {"random", qv::test::randomBytes(200000, 3)},
      {"long runs and far repeats", qv::test::farRepeats(400000)},
  };
  // 7919 is odd, so the first 256 bytes take each value once; the remaining 44 repeat the start of
  // that sequence with the lowest bit flipped.
  for (int i = 0; i < 300; ++i) cases[1].input.push_back(static_cast<std::uint8_t>((i * 7919) % 256 ^ (i / 256)));
  std::mt19937 rng(5);
  // Lengths 1 to 40 over two letters: matches that run up to the very end of the input, and inputs
  // too short for any match. The fixed seed gives the same bytes on each run.
  for (int n = 1; n <= 40; ++n) {
    Bytes small(static_cast<std::size_t>(n));
    for (auto& b : small) b = static_cast<std::uint8_t>("ab"[rng() % 2]);
    cases.push_back({"short", small});
  }
  // One state serves all inputs and levels, so anything left over from an earlier stream would
  // show as a failed round trip.
  Deflate_Type state;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.input.size());
    for (std::int64_t level = 0; level <= 5; ++level) {
      SCOPED_TRACE(level);
      const Bytes out = compress(state, c.input, level);
      EXPECT_EQ(zlibInflate(out, c.input.size()), c.input);
      // The project's own decoder starts at the deflate data, so the two zlib header bytes are
      // skipped.
      const auto ours = zzFromFlateDecode(out.data() + 2, out.size() - 2, c.input.size());
      EXPECT_TRUE(ours.ok()) << qv::flateStatusText(ours.status);
      EXPECT_EQ(ours.bytes, std::string(c.input.begin(), c.input.end()));
    }
  }
}

TEST(FlateEncoder, TenMegabytesRoundTrip) {
  Deflate_Type state;
  for (const Bytes& input : {qv::test::sampleMix(10 << 20), qv::test::sampleBinary(10 << 20)}) {
    // The fastest level: the sizes, not the search effort, are what this test is about.
    const Bytes out = compress(state, input, 0);
    EXPECT_LT(out.size(), input.size() / 2);
    EXPECT_EQ(zlibInflate(out, input.size()), input);
  }
}

TEST(FlateEncoder, SameInputSameStreamWhateverCameBefore) {
  const Bytes input = qv::test::sampleText(50000);
  Deflate_Type fresh;
  const Bytes first = compress(fresh, input, 4);
  Deflate_Type used;
  // The state is used with other data, other lengths and other levels first, so that its tables
  // hold foreign entries when the same text is compressed again.
  compress(used, qv::test::sampleBinary(80000), 5);
  compress(used, qv::test::randomBytes(1000, 9), 0);
  EXPECT_EQ(compress(used, input, 4), first);
}

TEST(FlateEncoder, OnlyTheBytesUpToLastIndexAreCompressed) {
  Deflate_Type state;
  Bytes data = bytesOf("abcXXXXXXXX");
  // last goes in as the index of the last byte to compress, so the X bytes are dropped, and comes
  // out as the index of the last byte of the 11-byte stream, 10.
  std::int64_t last = 2;
  zzToFlateDecode(state, data, last, 1);
  EXPECT_EQ(data, (Bytes{0x78, 0x5E, 0x4B, 0x4C, 0x4A, 0x06, 0x00, 0x02, 0x4D, 0x01, 0x27}));
  EXPECT_EQ(last, 10);

  Bytes bad = bytesOf("abc");
  // Index 3 is one past the end of three bytes. The call must throw before it touches either
  // argument, so the caller still has its data.
  std::int64_t beyond = 3;
  EXPECT_THROW(zzToFlateDecode(state, bad, beyond, 1), std::out_of_range);
  EXPECT_EQ(beyond, 3);
  EXPECT_EQ(bad, bytesOf("abc"));
}

TEST(FlateEncoder, LevelsAboveTheTableCountAsTheTopLevel) {
  const Bytes input = qv::test::samplePageContent(60000);
  Deflate_Type state;
  const Bytes top = compress(state, input, 5);
  // Levels are clamped at both ends: anything above 5 gives the stream of level 5, anything below
  // 0 that of level 0.
  for (std::int64_t level : {6, 9, 15, 255}) EXPECT_EQ(compress(state, input, level), top) << level;
  EXPECT_EQ(compress(state, input, -3), compress(state, input, 0));
}

}  // namespace

namespace {

// Filler without any repeated three-byte string: pairs (200 + i / 128, i % 128), up to 14000
// bytes before the high byte would wrap.
Bytes uniqueFiller(std::size_t n) {
  // The first byte of a pair is at least 200 and the second below 128, so two equal strings would
  // have to start at the same place within a pair, where the pair number tells them apart. The
  // letters of head and tail are below 128 and stand side by side, which filler bytes below 128
  // never do, so they cannot match the filler either.
  Bytes out;
  for (std::size_t i = 0; out.size() < n; ++i) {
    out.push_back(static_cast<std::uint8_t>(200 + i / 128));
    out.push_back(static_cast<std::uint8_t>(i % 128));
  }
  out.resize(n);
  return out;
}

// Without any match the filler is cheapest stored; one match record makes the dynamic block
// possible and smaller. So the block type tells whether the single match was taken.
TEST(FlateEncoder, ThreeByteMatchesReachOnly4096Back) {
  struct Case {
    const char* name;
    std::string head;
    std::size_t filler;
    std::string tail;
    int blockType;
  };
  // The distance back is the length of head plus filler: 3 + 4093 = 4096 for the first case, 3 +
  // 4094 = 4097 for the second. The last two show that a four-byte match is still taken beyond
  // 4096.
  const Case cases[] = {
      {"3 bytes, 4096 back", "XYZ", 4093, "XYZ!", 2},
      {"3 bytes, 4097 back", "XYZ", 4094, "XYZ!", 0},
      {"4 bytes, 4097 back", "XYZW", 4093, "XYZW!", 2},
      {"4 bytes, 8000 back", "XYZW", 7996, "XYZW!", 2},
  };
  Deflate_Type state;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes input = bytesOf(c.head) + uniqueFiller(c.filler) + bytesOf(c.tail);
    const Bytes out = compress(state, input, 5);
    // The first block starts right after the two header bytes. Bit 0 is its final flag and bits 1
    // and 2 are its type: 0 stored, 2 dynamic codes.
    EXPECT_EQ((out[2] >> 1) & 3, c.blockType);
    EXPECT_EQ(zlibInflate(out, input.size()), input);
  }
}

}  // namespace
