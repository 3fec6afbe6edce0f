// The LZW, run-length, ASCII85 and ASCIIHex encoders: exact output for small cases, and every
// encoder (Flate included) judged by qpdf, which decodes each stream inside a small PDF.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pdf/encode/Ascii85Encoder.h"
#include "pdf/encode/AsciiHexEncoder.h"
#include "pdf/encode/FlateEncoder.h"
#include "pdf/encode/LzwEncoder.h"
#include "pdf/encode/RunLengthEncoder.h"
#include "support/TestSupport.h"
#include "tests/pdf/SampleData.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads pairs of hex digits with one separator between them, hence the step of 3. The bound i + 1
// lets the last pair end the string, and an empty string gives no bytes.
Bytes hex(const std::string& digits) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 3) out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return out;
}
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

using Encoder = std::function<void(Bytes&, std::int64_t&)>;

// Applies an encoder to a copy of the data. The encoders work in place: last is the index of the
// last valid byte, -1 for none, and comes back as the index of the last encoded byte. The buffer
// may be longer than that, so the result is cut to last + 1. The check comes before the resize,
// which would otherwise hide an index past the end by adding zeros.
Bytes run(const Encoder& encode, Bytes data, std::int64_t last) {
  encode(data, last);
  EXPECT_LT(last, static_cast<std::int64_t>(data.size()));
  data.resize(static_cast<std::size_t>(last + 1));
  return data;
}
Bytes run(const Encoder& encode, const Bytes& data) { return run(encode, data, static_cast<std::int64_t>(data.size()) - 1); }

const Encoder kRunLength = [](Bytes& d, std::int64_t& l) { zzToRLD(d, l); };
const Encoder kAscii85 = [](Bytes& d, std::int64_t& l) { zzToASCII85(d, l); };
const Encoder kAsciiHex = [](Bytes& d, std::int64_t& l) { zzToASCIIHex(d, l); };
// Binds a level so that LZW fits the same two-argument form as the other encoders.
Encoder lzw(std::int64_t level) {
  return [level](Bytes& d, std::int64_t& l) { zzToLZW(d, l, level); };
}

Bytes ramp(int from, int to) {
  Bytes out;
  for (int i = from; i <= to; ++i) out.push_back(static_cast<std::uint8_t>(i));
  return out;
}
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(RunLengthEncoder, ExactRuns) {
  struct Case {
    const char* name;
    Bytes input;
    Bytes output;
  };
  // A length byte up to 7F copies that many bytes plus one, one from 81 repeats the next byte 257
  // minus its value times, and 80 ends the data. So FF repeats twice and 81, which is 129, repeats
  // 128 times, the longest run. Of 129 equal bytes one is left over and becomes a literal, which
  // joins a different byte after it: 01 41 42.
  const Case cases[] = {
      {"empty", {}, hex("80")},
      {"one", hex("41"), hex("00 41 80")},
      {"pair", hex("41 41"), hex("FF 41 80")},
      {"three equal", hex("41 41 41"), hex("FE 41 80")},
      {"two different", hex("41 42"), hex("01 41 42 80")},
      {"three different", hex("41 42 43"), hex("02 41 42 43 80")},
      {"pair then one", hex("41 41 42"), hex("FF 41 00 42 80")},
      {"one then pair", hex("41 42 42"), hex("00 41 FF 42 80")},
      {"pair in the middle", hex("41 42 42 43"), hex("00 41 FF 42 00 43 80")},
      {"128 equal", Bytes(128, 0x41), hex("81 41 80")},
      {"129 equal", Bytes(129, 0x41), hex("81 41 00 41 80")},
      {"130 equal", Bytes(130, 0x41), hex("81 41 FF 41 80")},
      {"129 equal then other", Bytes(129, 0x41) + hex("42"), hex("81 41 01 41 42 80")},
      {"128 different", ramp(0, 127), hex("7F") + ramp(0, 127) + hex("80")},
      {"129 different", ramp(0, 128), hex("7F") + ramp(0, 127) + hex("00 80 80")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(kRunLength, c.input), c.output);
  }
  // Pairs alternating with single bytes need more room than a fixed 1.2 times the input.
  Bytes worst;
  for (int i = 0; i < 3000; ++i) worst = worst + hex(i % 2 ? "41 41 42" : "43 43 44");
  // Each 3 bytes become 4, as 41 41 42 gives FF 41 00 42, and the end mark adds one: 9000 bytes
  // become 12001.
  EXPECT_EQ(run(kRunLength, worst).size(), worst.size() / 3 * 4 + 1);
}

TEST(Ascii85AndHexEncoders, ExactText) {
  struct Case {
    Bytes input;
    std::string a85;
    std::string hex;
  };
  // A last group of n bytes is padded with zeros and written as n + 1 digits. 0A FF 00 is taken as
  // 0AFF0000, whose first base-85 digits are 3, 45, 34 and 8; adding 33 to each gives "$NC)". The
  // short form "z" stands only for four whole zero bytes, so a single zero is "!!".
  const Case cases[] = {
      {{}, "~>", ">"},
      {{0}, "!!~>", "00>"},
      {{0, 0, 0, 0}, "z~>", "00000000>"},
      {Bytes(8, 0), "zz~>", "0000000000000000>"},
      {Bytes(5, 0), "z!!~>", "0000000000>"},
      {{255, 255, 255, 255}, "s8W-!~>", "FFFFFFFF>"},
      {{10, 255, 0}, "$NC)~>", "0AFF00>"},
      {text("Man "), "9jqo^~>", "4D616E20>"},
      {text("Ma"), "9jn~>", "4D61>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a85);
    EXPECT_EQ(run(kAscii85, c.input), text(c.a85));
    EXPECT_EQ(run(kAsciiHex, c.input), text(c.hex));
  }
  Bytes empty;
  std::int64_t last = -1;
  zzToASCIIHex(empty, last);
  // From empty input only the end mark ">" is left, at index 0.
  EXPECT_EQ(last, 0);
  // Both look only up to lastIndex, and ASCIIHex after ASCII85 covers its end mark.
  EXPECT_EQ(run(kAsciiHex, run(kAscii85, text("Man is"), 3)), text("396A716F5E7E3E>"));
}

TEST(LzwEncoder, ExactCodes) {
  struct Case {
    Bytes input;
    Bytes output;
  };
  // Codes are packed from the high bit down. For the single byte 65 the codes are 256, 65 and 257
  // at 9 bits each, 27 bits in all, which pad to the four bytes 80 10 60 20.
  const Case cases[] = {
      {{65}, hex("80 10 60 20")},
      {{65, 66}, hex("80 10 48 50 10")},
      {hex("2D 2D 2D 2D 2D 41 2D 2D 2D 42"), hex("80 0B 60 50 22 0C 0C 85 01")},
      {{}, hex("80 40 40")},  // Clear and end code only
  };
  for (const auto& c : cases) {
    // On inputs this short every level has to find the same codes.
    for (std::int64_t level = 0; level <= 3; ++level) EXPECT_EQ(run(lzw(level), c.input), c.output) << level;
  }
  // Clear, 254 codes of 9 bits, then the end code already at 10 bits: 2305 bits.
  const Bytes out = run(lzw(0), ramp(0, 253));
  // The 254 bytes form 253 new pairs, numbered 258 to 510. The width grows one code early, which
  // is the PDF default, so it is already 10 bits once 510 is in the table. 2305 bits need 289
  // bytes.
  EXPECT_EQ(out.size(), 289u);
  EXPECT_EQ(out.back(), 0x80);  // the last code 257 in 10 bits ends "1", padded "0000000"
}

TEST(LzwEncoder, LevelsAboveThreeCountAsThree) {
  const Bytes input = qv::test::sampleText(100000);
  EXPECT_EQ(run(lzw(9), input), run(lzw(3), input));
  // Negative levels count as 0.
  EXPECT_EQ(run(lzw(-1), input), run(lzw(0), input));
}

// A PDF holding one stream object with the given filters, so that qpdf can decode it.
std::string pdfWithStream(const Bytes& data, const std::string& filters) {
  std::string out = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  auto object = [&](const std::string& body) {
    // The offset is taken before anything is written, since the cross-reference table must point
    // at the object's first byte. Its count after the push is also the object's number, so the
    // order of the calls below decides the numbers.
    offsets.push_back(out.size());
    out += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
  };
  object("<< /Type /Catalog /Pages 2 0 R >>");
  object("<< /Type /Pages /Kids [] /Count 0 >>");
  // The length covers the data alone, not the line break before "endstream". This has to be the
  // third object, the one qpdfDecode asks for.
  object("<< /Length " + std::to_string(data.size()) + (filters.empty() ? "" : " /Filter [" + filters + "]") +
         " >>\nstream\n" + std::string(reinterpret_cast<const char*>(data.data()), data.size()) + "\nendstream");
  const std::size_t xref = out.size();
  out += "xref\n0 4\n0000000000 65535 f \n";
  for (std::size_t o : offsets) {
    std::string n = std::to_string(o);
    // Each entry must be exactly 20 bytes, so the offset is padded to 10 digits and the space
    // before the line break is needed. The first object follows the 9-byte header and gets
    // 0000000009.
    out += std::string(10 - n.size(), '0') + n + " 00000 n \n";
  }
  out += "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return out;
}

// Lets qpdf undo the filters and returns the bytes it wrote. The output goes to a file in a
// temporary directory, apart from any messages. qpdf also exits with a non-zero code for warnings,
// so a stream it merely complains about fails here.
Bytes qpdfDecode(const Bytes& encoded, const std::string& filters) {
  qv::test::TempDir dir;
  qv::test::writeFile(dir / "s.pdf", pdfWithStream(encoded, filters));
  const auto r = qv::test::runCommand("qpdf --show-object=3 --filtered-stream-data " +
                                      qv::test::shellQuote((dir / "s.pdf").string()) + " > " +
                                      qv::test::shellQuote((dir / "out").string()));
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const std::string bytes = qv::test::readFile(dir / "out");
  Bytes out(bytes.size());
  // The data pointer of an empty vector may be null, which memcpy does not allow even for a size
  // of zero.
  if (!bytes.empty()) std::memcpy(out.data(), bytes.data(), bytes.size());
  return out;
}

// Returns at most the given number of bytes from the start of a file. A file that does not exist
// gives no bytes and no error, so on such a machine the input merely repeats the empty case.
Bytes realFile(const std::filesystem::path& path, std::size_t most) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  std::string bytes = qv::test::readFile(path);
  if (bytes.size() > most) bytes.resize(most);
  return Bytes(bytes.begin(), bytes.end());
}

TEST(StreamEncoders, QpdfDecodesEveryEncoderAndTheirChain) {
  if (!qv::test::toolAvailable("qpdf")) GTEST_SKIP() << "qpdf not installed";
  // One deflate object serves all the Flate runs, so state left over from one input would spoil
  // the next. The lambda below holds a reference to it, so it must outlive the filter list.
  Deflate_Type deflate;
  struct Filter {
    const char* name;
    Encoder encode;
  };
  const std::vector<Filter> filters = {
      {"/RunLengthDecode", kRunLength},
      {"/FlateDecode", [&](Bytes& d, std::int64_t& l) { zzToFlateDecode(deflate, d, l, 3); }},
      {"/LZWDecode", lzw(3)},
      {"/ASCII85Decode", kAscii85},
      {"/ASCIIHexDecode", kAsciiHex},
  };
  struct Input {
    const char* name;
    Bytes bytes;
  };
  std::vector<Input> inputs = {
      {"empty", {}},
      {"one byte", {0x41}},
      {"three bytes", text("abc")},
      {"text", qv::test::sampleText(150000)},
      {"page content", qv::test::samplePageContent(150000)},
      {"binary", qv::test::sampleBinary(150000)},
      {"noise", qv::test::randomBytes(70000, 21)},
      {"this program", realFile("/proc/self/exe", 1500000)},
      {"licence text", realFile("/usr/share/common-licenses/GPL-3", 1000000)},
  };
  for (const auto& in : inputs) {
    SCOPED_TRACE(in.name);
    for (const auto& f : filters) {
      SCOPED_TRACE(f.name);
      EXPECT_EQ(qpdfDecode(run(f.encode, in.bytes), f.name), in.bytes);
    }
    // All five in the writer's order; the filter list names them in decoding order.
    Bytes all = in.bytes;
    std::string names;
    for (const auto& f : filters) {
      all = run(f.encode, all);
      // Each name goes in front because the encoding applied last must be undone first: the list
      // ends up with /ASCIIHexDecode at its head and /RunLengthDecode at its end.
      names = std::string(f.name) + " " + names;
    }
    EXPECT_EQ(qpdfDecode(all, names), in.bytes);
  }
}

TEST(StreamEncoders, QpdfDecodesTenMegabytes) {
  if (!qv::test::toolAvailable("qpdf")) GTEST_SKIP() << "qpdf not installed";
  // 10 << 20 is 10485760 bytes, far more than the 150000 of the samples above. Flate and LZW run
  // at level 0 here, where the test above uses 3.
  const Bytes mix = qv::test::sampleMix(10 << 20);
  Deflate_Type deflate;
  EXPECT_EQ(qpdfDecode(run([&](Bytes& d, std::int64_t& l) { zzToFlateDecode(deflate, d, l, 0); }, mix), "/FlateDecode"), mix);
  EXPECT_EQ(qpdfDecode(run(lzw(0), mix), "/LZWDecode"), mix);
  const Bytes binary = qv::test::sampleBinary(10 << 20);
  EXPECT_EQ(qpdfDecode(run(kRunLength, binary), "/RunLengthDecode"), binary);
  EXPECT_EQ(qpdfDecode(run(kAscii85, binary), "/ASCII85Decode"), binary);
  EXPECT_EQ(qpdfDecode(run(kAsciiHex, binary), "/ASCIIHexDecode"), binary);
}

}  // namespace
