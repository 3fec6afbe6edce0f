// The Flate decoder on hand-made streams, damaged streams and streams from zlib.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "pdf/encode/FlateDecoder.h"
#include "tests/pdf/SampleData.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using qv::FlateStatus;

qv::FlateDecodeResult decode(const Bytes& b, std::size_t bound = 1 << 20) {
  return zzFromFlateDecode(b.data(), b.size(), bound);
}

TEST(FlateDecoder, HandMadeStreams) {
  struct Case {
    const char* name;
    Bytes input;
    FlateStatus status;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty fixed block", {0x03, 0x00}, FlateStatus::Ok, ""},
      {"end code cut short", {0x03}, FlateStatus::Truncated, ""},
      {"abc", {0x4B, 0x4C, 0x4A, 0x06, 0x00}, FlateStatus::Ok, "abc"},
      {"check value never read", {0x4B, 0x4C, 0x4A, 0x06, 0x00, 0x02, 0x4D, 0x01, 0x27}, FlateStatus::Ok, "abc"},
      {"copy of distance 1", {0x4B, 0x4C, 0x84, 0x01, 0x00}, FlateStatus::Ok, std::string(10, 'a')},
      {"stored", {0x01, 0x03, 0x00, 0xFC, 0xFF, 0x61, 0x62, 0x63}, FlateStatus::Ok, "abc"},
      {"stored with bad NLEN", {0x01, 0x03, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63}, FlateStatus::StoredLengthMismatch, ""},
      {"stored bytes missing", {0x01, 0x05, 0x00, 0xFA, 0xFF, 0x61}, FlateStatus::Truncated, "a"},
      {"reserved type", {0x07}, FlateStatus::ReservedBlockType, ""},
      {"stored without length", {0x00}, FlateStatus::Truncated, ""},
      {"no input", {}, FlateStatus::Truncated, ""},
      // Not final stored "ab", then a fixed block copying 3 bytes from distance 2.
      {"copy across blocks", {0x00, 0x02, 0x00, 0xFD, 0xFF, 0x61, 0x62, 0x03, 0x42, 0x00}, FlateStatus::Ok, "ababa"},
      // Fixed block: literal a, then length 3 at distance 2 with only one byte out.
      {"distance before the start", {0x4B, 0x04, 0x42, 0x00}, FlateStatus::DistanceTooFar, "a"},
      // Fixed block: a, symbol 286 (a copy of length 0) with distance symbol 30 and its 14
      // extra bits, then b: the copy appends nothing, its bits are still read.
      {"length symbol 286", {0x4B, 0x1C, 0x7B, 0xFF, 0x7F, 0x12, 0x00}, FlateStatus::Ok, "ab"},
      // Dynamic block whose first code-length symbol is the repeat code 16.
      {"repeat with nothing to repeat", {0x05, 0x00, 0x02, 0x24}, FlateStatus::BadCodeLengths, ""},
      // Dynamic block whose code-length code has only lengths of 1 for three symbols.
      {"over-subscribed code lengths", {0x05, 0x00, 0x92, 0x04}, FlateStatus::BadCodeLengths, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = decode(c.input);
    EXPECT_EQ(r.status, c.status) << qv::flateStatusText(r.status);
    EXPECT_EQ(r.bytes, c.bytes);
  }
}

TEST(FlateDecoder, StopsAtTheCallersBound) {
  const Bytes input = {0x4B, 0x4C, 0x84, 0x01, 0x00};  // ten bytes a
  const auto small = decode(input, 4);
  EXPECT_EQ(small.status, FlateStatus::OutputTooLarge);
  EXPECT_EQ(small.bytes, "aaaa");
  EXPECT_TRUE(decode(input, 10).ok());

  // A bomb: 10 MB of zeros in about 10 KB.
  const Bytes zeros(10 << 20, 0);
  Bytes packed(compressBound(static_cast<uLong>(zeros.size())));
  uLongf size = static_cast<uLongf>(packed.size());
  ASSERT_EQ(compress2(packed.data(), &size, zeros.data(), static_cast<uLong>(zeros.size()), 9), Z_OK);
  const auto r = zzFromFlateDecode(packed.data() + 2, size - 2, 1 << 16);
  EXPECT_EQ(r.status, FlateStatus::OutputTooLarge);
  EXPECT_EQ(r.bytes.size(), 1u << 16);
}

// zlib writes stored, fixed and dynamic blocks, and several of them when it is flushed; all
// must decode to the input.
TEST(FlateDecoder, DecodesWhatZlibWrites) {
  const Bytes text = qv::test::sampleText(200000);
  const Bytes binary = qv::test::sampleBinary(200000);
  for (const Bytes* input : {&text, &binary}) {
    for (int level : {0, 1, 6, 9}) {
      for (int strategy : {Z_DEFAULT_STRATEGY, Z_FIXED, Z_HUFFMAN_ONLY, Z_RLE}) {
        z_stream z{};
        ASSERT_EQ(deflateInit2(&z, level, Z_DEFLATED, -15, 8, strategy), Z_OK);
        Bytes out(input->size() * 2 + 1024);
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        // Feed in pieces with full flushes so that codes change from block to block.
        for (std::size_t at = 0; at < input->size(); at += 30000) {
          const std::size_t len = std::min<std::size_t>(30000, input->size() - at);
          z.next_in = const_cast<Bytef*>(input->data() + at);
          z.avail_in = static_cast<uInt>(len);
          ASSERT_EQ(deflate(&z, at + len < input->size() ? Z_FULL_FLUSH : Z_FINISH), at + len < input->size() ? Z_OK : Z_STREAM_END);
        }
        out.resize(z.total_out);
        deflateEnd(&z);
        const auto r = decode(out, input->size());
        ASSERT_TRUE(r.ok()) << "level " << level << " strategy " << strategy << ": " << qv::flateStatusText(r.status);
        EXPECT_EQ(r.bytes, std::string(input->begin(), input->end()));
      }
    }
  }
}

// Damaged copies of valid streams: every outcome is allowed except a crash or a sanitizer
// report, and a failure never claims to be the whole output.
TEST(FlateDecoder, DamagedStreamsFailCleanly) {
  const Bytes input = qv::test::sampleText(20000);
  Bytes packed(compressBound(static_cast<uLong>(input.size())));
  uLongf size = static_cast<uLongf>(packed.size());
  ASSERT_EQ(compress2(packed.data(), &size, input.data(), static_cast<uLong>(input.size()), 6), Z_OK);
  const Bytes good(packed.begin() + 2, packed.begin() + static_cast<std::ptrdiff_t>(size));
  std::mt19937 rng(17);
  for (int round = 0; round < 400; ++round) {
    Bytes bad = good;
    if (round % 3 == 0) {
      bad.resize(rng() % bad.size());
    } else {
      for (int k = 0; k < 1 + round % 5; ++k) bad[rng() % bad.size()] ^= static_cast<std::uint8_t>(1 + rng() % 255);
    }
    const auto r = decode(bad, input.size() * 2);
    if (!r.ok()) EXPECT_LE(r.bytes.size(), input.size() * 2);
  }
}

}  // namespace
