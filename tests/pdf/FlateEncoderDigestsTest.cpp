// The Flate encoder's exact output over a varied corpus at every level. The streams are pinned by digest: any change
// to the match search, the block choice or the bit writer that alters a single byte shows here, so speed work on the
// encoder can prove it changed nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pdf/encode/FlateEncoder.h"
#include "pdf/encode/Md5.h"
#include "tests/pdf/SampleData.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes compress(Deflate_Type& state, const Bytes& input, std::int64_t level) {
  Bytes data = input;
  std::int64_t last = static_cast<std::int64_t>(input.size()) - 1;
  zzToFlateDecode(state, data, last, level);
  return data;
}

std::string hexDigest(const Bytes& bytes) {
  const std::string d = zzMD5(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  std::string out;
  char two[3];
  for (unsigned char c : d) {
    std::snprintf(two, sizeof two, "%02x", c);
    out += two;
  }
  return out;
}

// Bytes drawn from a small alphabet: every three-byte string recurs all the time, so chains are full and many
// candidates tie on length, which is where a faster search could pick another one.
Bytes smallAlphabet(std::size_t n, const char* alphabet, std::size_t letters, unsigned seed) {
  const Bytes noise = qv::test::randomBytes(n, seed);
  Bytes out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(alphabet[noise[i] % letters]);
  return out;
}

// A block repeated with a few bytes changed in each copy: equally long matches at several distances, and matches that
// end just short of the longest possible.
Bytes mutatedRepeats(std::size_t n) {
  const Bytes block = qv::test::sampleText(1500, 7);
  const Bytes noise = qv::test::randomBytes(n, 8);
  Bytes out;
  for (std::size_t i = 0; out.size() < n; ++i) {
    out.insert(out.end(), block.begin(), block.end());
    for (int k = 0; k < 4; ++k) out[out.size() - 1 - noise[(i * 4 + k) % n] * 5] ^= 0x20;
  }
  out.resize(n);
  return out;
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct Case {
  const char* name;
  Bytes input;
  const char* digests[6];  // MD5 of the stream at levels 0..5
};

// The digests were taken from the encoder before any speed work; they pin its algorithm.
std::vector<Case> corpus() {
  std::vector<Case> cases = {
      {"empty",
       {},
       {"8536dc0f82594ef12854b017bd6f4ada", "8536dc0f82594ef12854b017bd6f4ada", "8536dc0f82594ef12854b017bd6f4ada",
        "8536dc0f82594ef12854b017bd6f4ada", "8536dc0f82594ef12854b017bd6f4ada", "8536dc0f82594ef12854b017bd6f4ada"}},
      {"text 700K",
       qv::test::sampleText(700000),
       {"a9805bf49bc1af110e228970e155d0b4", "c62145dcb37b700c29ba145a625ebd43", "f0cfeb1669b333e1b076d8d52f671fb1",
        "d38d767608130efdf4cf89b57285a8a0", "0baddbf97154ae1a8988438d2c6ccd45", "0baddbf97154ae1a8988438d2c6ccd45"}},
      {"page content 500K",
       qv::test::samplePageContent(500000),
       {"38e004abda47bcf219d63ce9c66cef57", "4d0500863e6d3c8a041ffeed2a67028f", "3ec1e803cf8dd6c5c74a85437806817b",
        "90656e7b05365f6264c90e27a6e08b7e", "a17b84e26e734017ab425bb121d52ffb", "a17b84e26e734017ab425bb121d52ffb"}},
      {"mix 2M",
       qv::test::sampleMix(2u << 20),
       {"a0f4616cc5e162bbb9d6b88a0ac221f8", "09c8607eeeded99b0ed30b1a239226b2", "7162e7190e16685eaa2fb6df739be2d0",
        "3682f927ea3c62c3bb54700b7578ce21", "2082b5ce42839dae9d6432b097f9f702", "2082b5ce42839dae9d6432b097f9f702"}},
      {"binary 300K",
       qv::test::sampleBinary(300000),
       {"05d849ac92d2e522265645ab1fa0a50a", "c68b2ba27934271b447576eba6e424f6", "c1fdb61d4763e55ff7b4aff6864735e6",
        "ae91e125f89601aa88d59f9a30e93bb6", "df46829af8f6e30560c3bb5cfc72def9", "169e954cd2ed5429eaad3c43757212ae"}},
      {"noise 100K",
       qv::test::randomBytes(100000, 21),
       {"eab897e91613eab9d5607a674101a999", "eab897e91613eab9d5607a674101a999", "eab897e91613eab9d5607a674101a999",
        "eab897e91613eab9d5607a674101a999", "eab897e91613eab9d5607a674101a999", "eab897e91613eab9d5607a674101a999"}},
      {"zeros 1M + 3",
       Bytes((1u << 20) + 3, 0),
       {"7975a102dd49dbc098b644d87c7f1f6d", "7975a102dd49dbc098b644d87c7f1f6d", "7975a102dd49dbc098b644d87c7f1f6d",
        "7975a102dd49dbc098b644d87c7f1f6d", "7975a102dd49dbc098b644d87c7f1f6d", "7975a102dd49dbc098b644d87c7f1f6d"}},
      {"long runs and far repeats 600K",
       qv::test::farRepeats(600000),
       {"d98129595be8b815be83f43bbfc4db28", "32ca3d450362ccc08500e084b538b110", "542cca5fe63e6f31971392dbe32b423c",
        "15911bbf3b54257e203f8cca6e682673", "e34587ff043e9c2828b8d3d38e2d41bc", "23824da021df50b0ca1d8552e15bb73b"}},
      {"two letters 12K",
       smallAlphabet(12000, "ab", 2, 22),
       {"c78cecb3179375ceefe644a243c295f2", "41c9a20749501b633ad92acb6e8b6be3", "0b2b005e6235d0ff7363660552c03289",
        "6b1c9e13dec8fad0ed2dc2513c4fc8ad", "10592c574c2b927e91e8a8bccac56875", "24ecf1a249863be9f5139bc7f6108885"}},
      {"four letters 24K",
       smallAlphabet(24000, "abcd", 4, 23),
       {"0a96616477788a5d96e973cc70a2f5a0", "1fd3498bf0db51312b95c56a9b4c62df", "5886df4fb3ff4768cf306f9f11e1e2cc",
        "afd1a465691a05d5f757e009efa3df0a", "fe4ae73de284d5590db65e0e8bb0a8ba", "fe4ae73de284d5590db65e0e8bb0a8ba"}},
      {"mutated repeats 200K",
       mutatedRepeats(200000),
       {"c4da2449320ee33b9ed59b4d945a3738", "b1e40b75131dff1edd73f1a0864a8b59", "5c4e8bac0423f4cceb05016a7f5baaa0",
        "cc8674bd1b43ea16e9ba9f96846cd800", "b3690a9f97e062f8abc4c368a500c2d7", "f4796ba6fa6e138fab63fdfe1f5cedf5"}},
      {"text then noise then text",
       concat({qv::test::sampleText(40000, 4), qv::test::randomBytes(40000, 24), qv::test::sampleText(40000, 4)}),

       {"ef614920ed57052d3b70ceba2eae0c26", "a9614552faf420ce584236f2a54b12c1", "46080a6647f055970ea9e407428b2605",
        "9d0a71cb227b4839c74d40f657c608c0", "260ab2d5b768155e6b28f7ddfaeb5583", "260ab2d5b768155e6b28f7ddfaeb5583"}},
      {"short inputs",
       {},
       {"6afcb5235a89977fd76122e7a16e04ec", "128d93c7cdced0d3c61c303b43aefc3d", "86c2e033aae258870aefe1275fc1a82b",
        "86c2e033aae258870aefe1275fc1a82b", "86c2e033aae258870aefe1275fc1a82b", "86c2e033aae258870aefe1275fc1a82b"}},
  };
  return cases;
}

TEST(FlateEncoderDigests, EveryLevelGivesThePinnedStreams) {
  std::vector<Case> cases = corpus();
  Deflate_Type state;  // one state for everything, as a writer reuses it from stream to stream
  for (const Case& c : cases) {
    for (std::int64_t level = 0; level <= 5; ++level) {
      Bytes out;
      if (std::string(c.name) == "short inputs") {
        // Every length from 1 to 300 at once: the edges where the search stops short of the end.
        for (std::size_t n = 1; n <= 300; ++n) {
          const Bytes s = compress(state, smallAlphabet(n, "abc", n % 3 + 1, static_cast<unsigned>(n)), level);
          out.insert(out.end(), s.begin(), s.end());
        }
      } else {
        out = compress(state, c.input, level);
      }
      EXPECT_EQ(hexDigest(out), c.digests[level]) << c.name << " at level " << level;
    }
  }
}

}  // namespace
