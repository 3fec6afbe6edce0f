// Huffman code building, canonical codes, code-length runs and the bit writer of the DEFLATE
// compressor, checked against hand-worked examples.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "pdf/encode/DeflateCoding.h"

namespace {

using Lengths = std::vector<std::int64_t>;

// One row of the table: lengths[i] and codes[i] are what weights[i] must come out as, so the three
// lists need equal sizes; the check loop indexes them all by the size of the table.
struct HuffmanCase {
  const char* name;
  Lengths weights;
  std::int64_t limit;
  Lengths lengths;
  Lengths codes;
};

// Sum of 2^-length over the coded symbols, scaled by 2^limit so it stays an integer.
std::int64_t kraftScaled(const std::vector<Flate_Codes>& t, std::int64_t limit) {
  // For lengths 1, 3, 3, 2 and limit 15 this adds 16384 + 4096 + 4096 + 8192 = 32768, which is 1
  // << 15: a code with no gap and no overlap. A length above the limit would make the shift count
  // negative, so the limit has to be the one the lengths were built for.
  std::int64_t sum = 0;
  for (const auto& c : t) {
    if (c.Length > 0) sum += std::int64_t{1} << (limit - c.Length);
  }
  return sum;
}

TEST(DeflateHuffman, WorkedExamplesGiveStatedLengthsAndCodes) {
  // In the first row 1 + 1 = 2 joins the other 2 to make 4, which joins 5, giving depths 1, 3, 3,
  // 2. In the second, free depths would reach 5; held to 3 they become four codes of 3 bits and
  // two of 2, where 4/8 + 2/4 = 1. Canonical codes count up within a length, shorter ones first: 0
  // and 1 in 2 bits, then (1 + 1) << 1 = 4 starts the 3-bit ones.
  const HuffmanCase cases[] = {
      {"5 1 1 2", {5, 1, 1, 2}, 15, {1, 3, 3, 2}, {0, 6, 7, 2}},
      {"limited to 3 bits", {1, 1, 2, 4, 8, 16}, 3, {3, 3, 3, 3, 2, 2}, {4, 5, 6, 7, 0, 1}},
      {"four equal", {7, 7, 7, 7}, 15, {2, 2, 2, 2}, {0, 1, 2, 3}},
      {"ties go to the higher symbol", {1, 1, 1}, 15, {1, 2, 2}, {0, 2, 3}},
      {"3 1 1 1", {3, 1, 1, 1}, 15, {1, 2, 3, 3}, {0, 2, 6, 7}},
      {"one weight gets a partner", {0, 0, 9, 0}, 15, {1, 0, 1, 0}, {0, 0, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Flate_Codes> t(c.weights.size());
    const Lengths before = c.weights;
    // The third argument is the highest symbol number, not the number of symbols.
    EXPECT_EQ(zzDeflate_Huffman(t, c.weights, static_cast<std::int64_t>(c.weights.size()) - 1, c.limit), 0);
    // A lone used symbol is paired with an unused one, yet the caller's weights must come back
    // unchanged.
    EXPECT_EQ(c.weights, before);
    for (std::size_t i = 0; i < t.size(); ++i) {
      EXPECT_EQ(t[i].Length, c.lengths[i]) << "symbol " << i;
      EXPECT_EQ(t[i].Code, c.codes[i]) << "symbol " << i;
    }
    EXPECT_EQ(kraftScaled(t, c.limit), std::int64_t{1} << c.limit);
  }
}

TEST(DeflateHuffman, NoWeightOrSingleSymbolTableWritesNothing) {
  // The 9s are a marker: a call that returns -1 must leave them standing.
  std::vector<Flate_Codes> t(4, Flate_Codes{9, 9});
  EXPECT_EQ(zzDeflate_Huffman(t, Lengths{0, 0, 0, 0}, 3, 15), -1);
  for (const auto& c : t) EXPECT_EQ(c.Length, 9);

  std::vector<Flate_Codes> one(1);
  EXPECT_EQ(zzDeflate_Huffman(one, Lengths{5}, 0, 15), 0);
  EXPECT_EQ(one[0].Length, 0);
}

TEST(DeflateHuffman, OnlyEndOfBlockUsedPairsWithSymbolZero) {
  std::vector<Flate_Codes> t(288);
  Lengths w(288, 0);
  // 256 is the end-of-block symbol of DEFLATE. Alone it could not fill a code, so symbol 0 takes
  // the other 1-bit code although its weight is zero.
  w[256] = 1;
  ASSERT_EQ(zzDeflate_Huffman(t, w, 287, 15), 0);
  EXPECT_EQ(t[0].Length, 1);
  EXPECT_EQ(t[0].Code, 0);
  EXPECT_EQ(t[256].Length, 1);
  EXPECT_EQ(t[256].Code, 1);
  EXPECT_EQ(w[0], 0);
}

// Skewed (Fibonacci-like) weights force depths far past the limit; the result must still be a
// complete prefix code within the limit, for every limit the compressor uses.
TEST(DeflateHuffman, LimitedCodesStayCompleteAndPrefixFree) {
  // The seed is fixed, so a failing round can be repeated with the same weights.
  std::mt19937 rng(7);
  for (int round = 0; round < 60; ++round) {
    // Even rounds take the size and limit of the literal/length alphabet, odd rounds those of the
    // code-length alphabet.
    const std::int64_t limit = round % 2 == 0 ? 15 : 7;
    const std::size_t n = round % 2 == 0 ? 288 : 19;
    Lengths w(n, 0);
    std::int64_t a = 1, b = 1;
    for (std::size_t i = 0; i < n; ++i) {
      // About a quarter of the symbols stay unused. The skip also passes over the a, b step, so
      // gaps do not use up terms of the skewed sequence.
      if (rng() % 4 == 0) continue;
      w[i] = round < 20 ? a : static_cast<std::int64_t>(rng() % 100000);
      // Without the cap, a sequence running over 288 symbols would overflow 64 bits.
      const std::int64_t next = std::min<std::int64_t>(a + b, 1 << 20);
      a = b;
      b = next;
    }
    std::vector<Flate_Codes> t(n);
    if (zzDeflate_Huffman(t, w, static_cast<std::int64_t>(n) - 1, limit) != 0) continue;
    std::size_t coded = 0;
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_LE(t[i].Length, limit);
      // The reverse is not checked, as a symbol of zero weight may have been given a code as a
      // partner.
      if (w[i] != 0) EXPECT_GT(t[i].Length, 0) << "symbol " << i;
      coded += t[i].Length > 0 ? 1 : 0;
    }
    if (coded >= 2) EXPECT_EQ(kraftScaled(t, limit), std::int64_t{1} << limit) << "round " << round;
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) {
        if (i == j || t[i].Length == 0 || t[j].Length == 0 || t[i].Length > t[j].Length) continue;
        // The leading bits of the longer code must differ from the whole shorter one: 6 (110)
        // against the 1-bit code 0 compares 6 >> 2 = 1 with 0. For equal lengths the shift is 0,
        // so duplicate codes are caught as well.
        EXPECT_NE(t[j].Code >> (t[j].Length - t[i].Length), t[i].Code) << i << " prefixes " << j;
      }
    }
  }
}

// The return value tells how the lengths fill the code space: 0 when they fill it exactly,
// negative when there are too many codes, positive for the codes left over. One 2-bit code out of
// four leaves 3; no code at all leaves 1.
TEST(DeflateCreateCodes, BalanceAndCanonicalCodes) {
  std::vector<Flate_Codes> t(4);
  EXPECT_EQ(zzDeflate_CreateCodes(t, Lengths{2, 1, 3, 3}, 3), 0);
  EXPECT_EQ(t[0].Code, 2);
  EXPECT_EQ(t[1].Code, 0);
  EXPECT_EQ(t[2].Code, 6);
  EXPECT_EQ(t[3].Code, 7);

  std::vector<Flate_Codes> over(4);
  // Three 1-bit codes cannot exist, so the call is refused and the table keeps its zero lengths.
  EXPECT_EQ(zzDeflate_CreateCodes(over, Lengths{1, 1, 1, 0}, 3), -1);
  for (const auto& c : over) EXPECT_EQ(c.Length, 0);

  std::vector<Flate_Codes> part(4);
  EXPECT_EQ(zzDeflate_CreateCodes(part, Lengths{2, 0, 0, 0}, 3), 3);
  EXPECT_EQ(part[0].Length, 2);
  EXPECT_EQ(part[0].Code, 0);

  std::vector<Flate_Codes> none(4);
  EXPECT_EQ(zzDeflate_CreateCodes(none, Lengths{0, 0, 0, 0}, 3), 1);
}

TEST(DeflateBitWriter, PacksLeastSignificantFirstAndReversesHuffmanCodes) {
  Deflate_Type s;
  // The first value fills bit 0 and the second starts at bit 1: 1 + (2 << 1) = 5, with three bits
  // pending.
  zzDeflate_PutBits(s, 1, 1);
  zzDeflate_PutBits(s, 2, 2);
  EXPECT_EQ(s.CBP, 3);
  EXPECT_EQ(s.CurVal, 5);

  Deflate_Type a, b;
  // 6 is 110 in three bits; reversed it is 011, the same as writing 3 plainly.
  zzDeflate_PutBitsRev(a, 6, 3);
  zzDeflate_PutBits(b, 3, 3);
  EXPECT_EQ(a.CurVal, b.CurVal);

  Deflate_Type w;
  zzDeflate_PutBits(w, 0xABCD, 16);
  ASSERT_EQ(w.pos, 2);
  EXPECT_EQ(w.Data[0], 0xCD);
  EXPECT_EQ(w.Data[1], 0xAB);
  EXPECT_EQ(w.CBP, 0);

  Deflate_Type g;
  // Each call returns the index it wrote to, so the positions must stay unbroken over 12000 bytes,
  // and a value above 255 keeps its low eight bits.
  for (int i = 0; i < 12000; ++i) EXPECT_EQ(zzDeflate_PutByte(g, i), i);
  for (int i = 0; i < 12000; ++i) ASSERT_EQ(g.Data[static_cast<std::size_t>(i)], i & 255);
}

// The code-length symbols described for a table of lengths, as (symbol, extra) pairs, read
// back from what SendTree writes when every symbol's code is its own number in 5 bits.
std::vector<std::pair<int, int>> describe(const Lengths& lengths) {
  std::vector<Flate_Codes> t(lengths.size());
  for (std::size_t i = 0; i < lengths.size(); ++i) t[i].Length = lengths[i];
  Deflate_Type s;
  // Equal 5-bit codes for the 19 symbols let the reader below take five bits at a time without a
  // decoding table.
  s.Tree.assign(19, Flate_Codes{});
  for (int k = 0; k < 19; ++k) s.Tree[static_cast<std::size_t>(k)] = Flate_Codes{5, k};
  zzDeflate_SendTree(s, t, static_cast<std::int64_t>(t.size()) - 1);
  // Bits still held in CurVal are not in Data yet, so they are put out before reading back.
  if (s.CBP > 0) zzDeflate_PutByte(s, s.CurVal);
  std::vector<std::pair<int, int>> out;
  std::size_t bit = 0;
  // Huffman codes were written reversed and are read with the highest bit first; extra bits are
  // plain numbers, lowest bit first.
  auto take = [&](int n, bool msbFirst) {
    int v = 0;
    for (int i = 0; i < n; ++i, ++bit) {
      const int b = (s.Data[bit / 8] >> (bit % 8)) & 1;
      v = msbFirst ? (v << 1) | b : v | (b << i);
    }
    return v;
  };
  // Counting from the symbols the scan saw tells how many symbols to read back.
  Deflate_Type counter;
  // The scan counts uses in the Code field, which in s.Tree already holds the codes, so it needs a
  // state of its own. The count also keeps padding bits in the last byte from being read as
  // symbols.
  counter.Tree.assign(19, Flate_Codes{});
  zzDeflate_ScanTree(counter, t, static_cast<std::int64_t>(t.size()) - 1);
  std::int64_t symbols = 0;
  for (const auto& c : counter.Tree) symbols += c.Code;
  for (std::int64_t k = 0; k < symbols; ++k) {
    const int sym = take(5, true);
    const int extra = sym == 16 ? take(2, false) : sym == 17 ? take(3, false) : sym == 18 ? take(7, false) : 0;
    out.emplace_back(sym, extra);
  }
  return out;
}

Lengths repeat(std::int64_t value, int times) { return Lengths(static_cast<std::size_t>(times), value); }
Lengths operator+(Lengths a, const Lengths& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DeflateCodeLengthRuns, DescribeRunsAsTheAlphabetRequires) {
  using Out = std::vector<std::pair<int, int>>;
  struct Case {
    const char* name;
    Lengths lengths;
    Out expected;
  };
  // Symbol 16 repeats the previous length 3 to 6 times, 17 stands for 3 to 10 zeros and 18 for 11
  // to 138. Eight 8s are thus one 8, a repeat of 6 (extra 3) and one more 8; twelve zeros are 18
  // with extra 12 - 11 = 1. The nine zeros closing that table are expected to give no symbol. With
  // "3 equal" only two repeats follow the first 6, too few for 16.
  const Case cases[] = {
      {"worked example", repeat(8, 8) + repeat(0, 12) + Lengths{5, 5, 0, 0, 3} + repeat(0, 9),
       {{8, 0}, {16, 3}, {8, 0}, {18, 1}, {5, 0}, {5, 0}, {0, 0}, {0, 0}, {3, 0}}},
      {"3 zeros", repeat(0, 3) + Lengths{4}, {{17, 0}, {4, 0}}},
      {"10 zeros", repeat(0, 10) + Lengths{4}, {{17, 7}, {4, 0}}},
      {"11 zeros", repeat(0, 11) + Lengths{4}, {{18, 0}, {4, 0}}},
      {"138 zeros", repeat(0, 138) + Lengths{4}, {{18, 127}, {4, 0}}},
      {"139 zeros", repeat(0, 139) + Lengths{4}, {{18, 127}, {0, 0}, {4, 0}}},
      {"140 zeros", repeat(0, 140) + Lengths{4}, {{18, 127}, {0, 0}, {0, 0}, {4, 0}}},
      {"3 equal", Lengths{2} + repeat(6, 3), {{2, 0}, {6, 0}, {6, 0}, {6, 0}}},
      {"4 equal", Lengths{2} + repeat(6, 4), {{2, 0}, {6, 0}, {16, 0}}},
      {"7 equal", Lengths{2} + repeat(6, 7), {{2, 0}, {6, 0}, {16, 3}}},
      {"14 equal", Lengths{2} + repeat(6, 14), {{2, 0}, {6, 0}, {16, 3}, {16, 3}, {6, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(describe(c.lengths), c.expected);
  }
}

}  // namespace
