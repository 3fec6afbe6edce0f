// Deterministic generators: the same seed gives the same bytes on every machine and with every
// compiler. No expression draws from the generator twice: the order in which its operands run is
// unspecified, and compilers differ in it.
#include "tests/pdf/SampleData.h"

#include <string>

namespace {
// A small generator of our own: the library's engines are templates, and their unoptimised
// copies from other test files could be the ones linked in, which makes megabytes slow.
class Rng {
 public:
  // The state must not be zero, since shifts and XORs would then yield zero for ever. A 32-bit
  // seed cannot clear the upper half of the constant, so every seed is usable.
  explicit Rng(unsigned seed) : state_(0x9E3779B97F4A7C15ull ^ seed) {}
  // Three xorshift steps advance the state, and bits 16 to 47 of it are the result. Changing a
  // shift or adding a draw anywhere changes all the data that follows for that seed.
  std::uint32_t operator()() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint32_t>(state_ >> 16);
  }

 private:
  std::uint64_t state_;
};
}  // namespace

namespace qv::test {


std::vector<std::uint8_t> randomBytes(std::size_t n, unsigned seed) {
  Rng rng(seed);
  std::vector<std::uint8_t> out(n);
  for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  return out;
}

static void appendText(std::vector<std::uint8_t>& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }

std::vector<std::uint8_t> sampleText(std::size_t n, unsigned seed) {
  static const char* const words[] = {
      "the",   "sand",     "clay",    "silt",     "gravel",  "of",       "and",    "with",       "trace",   "moist",
      "dense", "brown",    "grey",    "medium",   "fine",    "coarse",   "boring", "sample",     "depth",   "water",
      "level", "observed", "at",      "feet",     "below",   "ground",   "surface", "recovered", "blows",   "per",
      "six",   "inches",   "stiff",   "to",       "very",    "loose",    "wet",     "dry",        "organic", "odor",
      "no",    "a",        "in",      "layer",    "bedrock", "weathered", "refusal", "auger",     "split",   "spoon"};
  Rng rng(seed);
  std::vector<std::uint8_t> out;
  // The last round can pass n by a word, its separator and a depth, under 20 bytes in all, so the
  // spare 64 avoid a reallocation.
  out.reserve(n + 64);
  int inSentence = 0;
  while (out.size() < n) {
    const unsigned r = rng() % 2500;
    // Squaring favours small picks. r is 0 to 2499, so r * r / 2500 / 50 is 0 to 49; pick 0 takes
    // r up to 353, about 14 percent of the draws, and pick 49 only the 25 values from 2475. Since
    // the table is read from its end, "spoon" is the commonest word and "the" the rarest.
    const unsigned pick = static_cast<unsigned>(r * r / 2500 / 50) % 50;
    std::string w = words[49 - pick];
    // Subtracting 32 makes an ASCII lower-case letter a capital, so words in the table must start
    // with one.
    if (inSentence == 0) w[0] = static_cast<char>(w[0] - 32);
    appendText(out, w);
    // The limit is drawn anew after each word, so a sentence has at least 7 words and at most 16.
    if (++inSentence > 6 + static_cast<int>(rng() % 10)) {
      appendText(out, rng() % 5 == 0 ? ".\n" : ". ");
      inSentence = 0;
    } else {
      appendText(out, rng() % 9 == 0 ? ", " : " ");
    }
    if (rng() % 23 == 0) {
      // Each declarator is finished before the next begins, so the order of the two draws is
      // fixed, as it would not be inside one expression.
      const unsigned whole = rng() % 100, tenth = rng() % 10;
      appendText(out, std::to_string(whole) + "." + std::to_string(tenth) + " ft ");
    }
  }
  out.resize(n);
  return out;
}

std::vector<std::uint8_t> samplePageContent(std::size_t n, unsigned seed) {
  Rng rng(seed);
  std::vector<std::uint8_t> out;
  out.reserve(n + 128);
  // Gives a number from 0.00 to just under max with two decimals. For max 612 a draw of 30507
  // becomes "305.07"; without the padding zero it would read "305.7".
  auto num = [&](unsigned max) {
    const unsigned v = rng() % (max * 100);
    return std::to_string(v / 100) + "." + (v % 100 < 10 ? "0" : "") + std::to_string(v % 100);
  };
  while (out.size() < n) {
    switch (rng() % 4) {
      case 0: {
        const std::string size = std::to_string(8 + rng() % 6), x = num(612), y = num(792), depth = num(80);
        appendText(out, "BT /F1 " + size + " Tf " + x + " " + y + " Td (Depth " + depth + " ft) Tj ET\n");
        break;
      }
      case 1: {
        const std::string x1 = num(612), y1 = num(792), x2 = num(612), y2 = num(792);
        appendText(out, "0.5 w " + x1 + " " + y1 + " m " + x2 + " " + y2 + " l S\n");
        break;
      }
      case 2: {
        const std::string x = num(612), y = num(792), w = num(100), h = num(20);
        appendText(out, "q 0.8 0.8 0.8 rg " + x + " " + y + " " + w + " " + h + " re f Q\n");
        break;
      }
      default: {
        const std::string x = num(612), y = num(792), id = std::to_string(rng() % 40);
        appendText(out, "BT /F2 9 Tf 1 0 0 1 " + x + " " + y + " Tm [(Sample) -250 (S-" + id + ")] TJ ET\n");
      }
    }
  }
  // The content is cut at n bytes, so the last operator line may be incomplete.
  out.resize(n);
  return out;
}

std::vector<std::uint8_t> sampleBinary(std::size_t n, unsigned seed) {
  Rng rng(seed);
  // The spare 4096 bytes let a block run past n before the final cut.
  std::vector<std::uint8_t> buffer(n + 4096);
  std::uint8_t* out = buffer.data();
  std::size_t at = 0;
  // The sample value outlives its block, so a later block of samples continues the same curve.
  int value = 20000;
  while (at < n) {
    const unsigned kind = rng() % 3;
    // The bound leaves room for 8 bytes, the largest write of one step.
    for (int k = 0; k < 1024 && at + 8 <= n + 4096; ++k) {
      if (kind == 0) {
        value += static_cast<int>(rng() % 61) - 30;
        out[at++] = static_cast<std::uint8_t>(value & 255);
        out[at++] = static_cast<std::uint8_t>((value >> 8) & 255);
      } else if (kind == 1) {
        // Records are 8 bytes long and the number is at / 16, so two neighbouring records share
        // each number.
        const std::uint32_t id = static_cast<std::uint32_t>(at / 16);
        for (int b = 0; b < 4; ++b) out[at++] = static_cast<std::uint8_t>(id >> (8 * b));
        for (int b = 0; b < 4; ++b) out[at++] = static_cast<std::uint8_t>(b == 0 ? rng() % 4 : 0);
      } else {
        // The base level rises by one every 64 bytes and starts again after 512: at k = 130 the
        // bytes lie between 202 and 204.
        out[at++] = static_cast<std::uint8_t>(200 + (k / 64) % 8 + rng() % 3);
      }
    }
  }
  buffer.resize(n);
  return buffer;
}

std::vector<std::uint8_t> sampleMix(std::size_t n) {
  const auto text = sampleText(n / 2 + 1, 4);
  const auto content = samplePageContent(n / 2 + 1, 5);
  std::vector<std::uint8_t> out;
  out.reserve(n + 1);
  for (std::size_t at = 0; out.size() < n; at += 8192) {
    const auto& from = (at / 8192) % 2 == 0 ? text : content;
    // start moves 4096 bytes a turn, but each source is used every second turn, so its stretches
    // of 8192 bytes adjoin without overlap.
    const std::size_t start = at / 2;
    if (start >= from.size()) break;
    const std::size_t end = std::min(from.size(), start + 8192);
    out.insert(out.end(), from.begin() + static_cast<std::ptrdiff_t>(start), from.begin() + static_cast<std::ptrdiff_t>(end));
  }
  out.resize(n);
  return out;
}

std::vector<std::uint8_t> farRepeats(std::size_t n) {
  const auto noise = randomBytes(40000, 8);
  std::vector<std::uint8_t> out;
  out.reserve(n + 50000);
  Rng rng(9);
  while (out.size() < n) {
    const std::size_t back = 32000 + rng() % 1536;  // sometimes just inside, sometimes outside
    // The size test comes first, so no second draw is made while the output is short; swapping the
    // operands would change all later data. It also keeps from above zero.
    if (out.size() > back + 600 && rng() % 2 == 0) {
      const std::size_t from = out.size() - back;
      // Copied by index because insert must not be given a range of the same vector. back is far
      // larger than 600, so the source ends before the new bytes begin.
      for (std::size_t k = 0; k < 600; ++k) out.push_back(out[from + k]);
    } else if (rng() % 3 == 0) {
      const std::size_t count = 300 + rng() % 700;
      out.insert(out.end(), count, static_cast<std::uint8_t>(rng()));
    } else {
      // at is at most 37999, so the 2000 bytes taken end inside the 40000 bytes of noise.
      const std::size_t at = rng() % (noise.size() - 2000);
      out.insert(out.end(), noise.begin() + static_cast<std::ptrdiff_t>(at), noise.begin() + static_cast<std::ptrdiff_t>(at + 2000));
    }
  }
  out.resize(n);
  return out;
}

}  // namespace qv::test
