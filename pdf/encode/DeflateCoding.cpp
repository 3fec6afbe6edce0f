/*
 * Builds Huffman codes for a deflate stream and writes bits into the state's output. Code lengths
 * come from weights or are given, and codes are then numbered from the lengths alone. To describe
 * a table, ScanTree first counts the code-length symbols in state.Tree, those counts must be
 * turned into codes in the same entries, and SendTree then writes the description with them. All
 * output passes through PutBits, which gathers bits in CurVal and hands whole bytes to PutByte.
 */
#include "pdf/encode/DeflateCoding.h"

#include <limits>
#include <stdexcept>

namespace {

// last is the index of the last symbol, not a count, so it has to lie inside the table.
void checkTable(const std::vector<Flate_Codes>& table, std::int64_t last) {
  if (last < 0 || static_cast<std::size_t>(last) >= table.size()) {
    throw std::logic_error("code table smaller than its last symbol");
  }
}

// Walks the runs of lengths that the code-length alphabet describes and hands each described
// symbol to emit(symbol, extraValue, extraBits, times). ScanTree and SendTree must agree on
// every run, so they share this walk.
template <class Emit>
void walkLengthRuns(const std::vector<Flate_Codes>& table, std::int64_t last, Emit emit) {
  checkTable(table, last);
  while (last >= 0 && table[static_cast<std::size_t>(last)].Length == 0) --last;
  if (last < 0) return;  // nothing to describe; the compressor never asks for it
  std::int64_t previous = -1;
  std::int64_t run = 0;
  std::int64_t next = table[0].Length;
  // A new run of a nonzero length may reach 7, the length itself and six repeats; zeros need no
  // leading symbol and may reach 138.
  std::int64_t maxRun = next != 0 ? 7 : 138;
  std::int64_t minRun = next != 0 ? 4 : 3;
  for (std::int64_t n = 0; n <= last; ++n) {
    const std::int64_t current = next;
    // No length equals -1, so the last run is closed at the end of the table.
    next = n + 1 <= last ? table[static_cast<std::size_t>(n + 1)].Length : -1;
    ++run;
    if (run < maxRun && current == next) continue;
    if (run < minRun) {
      emit(current, 0, 0, run);
    } else if (current != 0) {
      // Symbol 16 repeats the length before it, so a new length is sent once first. Five lengths
      // of 5 give symbol 5, then 16 with extra value 1, meaning four repeats.
      if (current != previous) {
        emit(current, 0, 0, 1);
        --run;
      }
      emit(16, run - 3, 2, 1);
    } else if (run <= 10) {
      emit(17, run - 3, 3, 1);
    } else {
      emit(18, run - 11, 7, 1);
    }
    run = 0;
    previous = current;
    if (next == 0) {
      maxRun = 138;
      minRun = 3;
    } else if (current == next) {
      // The run stopped only because it was full. Its length is already the previous one, so the
      // rest can be pure repeats, three to six at a time.
      maxRun = 6;
      minRun = 3;
    } else {
      maxRun = 7;
      minRun = 4;
    }
  }
}

void ensureTree(Deflate_Type& state) {
  // The code-length alphabet has the symbols 0 to 18.
  if (state.Tree.size() < 19) state.Tree.resize(19);
}

}  // namespace

// Gives each symbol of nonzero weight a code of at most limit bits and returns 0, or returns -1
// with the table untouched when all weights are zero. Entries of unused symbols are not written,
// so the caller must have cleared their old lengths.
std::int64_t zzDeflate_Huffman(std::vector<Flate_Codes>& table, const std::vector<std::int64_t>& weights,
                               std::int64_t last, std::int64_t limit) {
  checkTable(table, last);
  if (static_cast<std::size_t>(last) >= weights.size()) throw std::logic_error("weights smaller than last symbol");
  const std::size_t n = static_cast<std::size_t>(last) + 1;
  // Merging overwrites the weights, so it works on a copy.
  std::vector<std::int64_t> w(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(n));
  std::vector<std::int64_t> depth(n, 0);
  std::vector<std::int64_t> link(n, -1);

  std::size_t used = 0;
  for (std::int64_t x : w) used += x != 0 ? 1 : 0;
  if (used == 0) return -1;
  if (used == 1) {
    // One symbol alone would get a code of no bits; a second, phantom symbol gives both a
    // one-bit code, which every decoder accepts.
    for (std::size_t i = 0; i < n; ++i) {
      if (w[i] == 0) {
        w[i] = 1;
        break;
      }
    }
  }

  // Merge the two lightest groups until one is left. Ties take the higher symbol first; the
  // sentinel is above any weight the callers can produce.
  for (;;) {
    std::int64_t s1 = std::numeric_limits<std::int64_t>::max();
    std::int64_t s2 = s1;
    std::int64_t a = -1;
    std::int64_t b = -1;
    for (std::size_t i = 0; i < n; ++i) {
      const std::int64_t x = w[i];
      if (x == 0 || x > s2) continue;
      if (x > s1) {
        s2 = x;
        b = static_cast<std::int64_t>(i);
      } else {
        s2 = s1;
        b = a;
        s1 = x;
        a = static_cast<std::int64_t>(i);
      }
    }
    // Only one group is left, which holds the whole tree.
    if (b < 0) break;
    // A group is a chain of symbols through link, its weight kept at the head. Joining two puts
    // every member one level deeper and hangs the chain of b on the tail of a. Weights 1, 1, 2 end
    // with depths 2, 2, 1.
    w[static_cast<std::size_t>(a)] += w[static_cast<std::size_t>(b)];
    w[static_cast<std::size_t>(b)] = 0;
    std::int64_t t = a;
    ++depth[static_cast<std::size_t>(t)];
    while (link[static_cast<std::size_t>(t)] >= 0) {
      t = link[static_cast<std::size_t>(t)];
      ++depth[static_cast<std::size_t>(t)];
    }
    link[static_cast<std::size_t>(t)] = b;
    t = b;
    ++depth[static_cast<std::size_t>(t)];
    while (link[static_cast<std::size_t>(t)] >= 0) {
      t = link[static_cast<std::size_t>(t)];
      ++depth[static_cast<std::size_t>(t)];
    }
  }

  std::int64_t maxDepth = 0;
  for (std::int64_t d : depth) maxDepth = d > maxDepth ? d : maxDepth;
  // The counts are indexed both up to the deepest leaf and up to limit, so the larger one sizes
  // them.
  const std::int64_t top = maxDepth > limit ? maxDepth : limit;
  std::vector<std::int64_t> count(static_cast<std::size_t>(top) + 2, 0);
  std::vector<std::vector<std::size_t>> byDepth(static_cast<std::size_t>(maxDepth) + 1);
  for (std::size_t i = 0; i < n; ++i) {
    if (depth[i] > 0) {
      ++count[static_cast<std::size_t>(depth[i])];
      byDepth[static_cast<std::size_t>(depth[i])].push_back(i);
    }
  }
  std::vector<std::int64_t> length(depth);
  if (maxDepth > limit) {
    // Replace the two deepest leaves by their parent and split the deepest leaf at least two
    // levels up: the number of codes and the Kraft sum stay the same.
    for (std::int64_t j = maxDepth; j > limit; --j) {
      while (count[static_cast<std::size_t>(j)] > 0) {
        // With limit 3 and depths 1, 2, 3, 4, 4, the leaf at depth 2 is split: the counts become
        // one code of 1 bit and four of 3 bits, which still fill the code space exactly.
        std::int64_t k = j - 2;
        while (k >= 1 && count[static_cast<std::size_t>(k)] == 0) --k;
        if (k < 1) k = 0;
        count[static_cast<std::size_t>(j)] -= 2;
        count[static_cast<std::size_t>(j - 1)] += 1;
        count[static_cast<std::size_t>(k + 1)] += 2;
        count[static_cast<std::size_t>(k)] -= 1;
      }
    }
    // Only the counts per length have changed so far. The new lengths are dealt out from the
    // shortest, in order of the old depth, so symbols that were nearer the root get no longer code
    // than deeper ones.
    std::int64_t l = 1;
    std::int64_t given = 0;
    for (std::int64_t d = 1; d <= maxDepth; ++d) {
      for (std::size_t symbol : byDepth[static_cast<std::size_t>(d)]) {
        while (l <= limit && given >= count[static_cast<std::size_t>(l)]) {
          ++l;
          given = 0;
        }
        if (l > limit) throw std::logic_error("length limiting lost a code");
        length[symbol] = l;
        ++given;
      }
    }
  }

  std::vector<std::int64_t> next(static_cast<std::size_t>(limit) + 1, 0);
  std::int64_t code = 0;
  for (std::int64_t l = 1; l <= limit; ++l) {
    // The first code of a length follows the last one of the length before, with a zero bit added.
    // Lengths 2, 2, 1 give the codes 10, 11 and 0.
    code = (code + (l - 1 >= 1 ? count[static_cast<std::size_t>(l - 1)] : 0)) * 2;
    next[static_cast<std::size_t>(l)] = code;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (length[i] > 0) {
      table[i].Length = length[i];
      // Codes of equal length rise with the symbol number, which lets a decoder rebuild them from
      // the lengths alone.
      table[i].Code = next[static_cast<std::size_t>(length[i])]++;
    }
  }
  return 0;
}

// Numbers codes for given lengths and returns the code space left over: 0 for a complete set,
// positive for an incomplete one, which still gets its codes, and negative for too many codes,
// when the table stays untouched. Lengths 1, 2, 2 return 0; 1, 1, 1 return -1.
std::int64_t zzDeflate_CreateCodes(std::vector<Flate_Codes>& table, const std::vector<std::int64_t>& lengths,
                                   std::int64_t last) {
  checkTable(table, last);
  if (static_cast<std::size_t>(last) >= lengths.size()) throw std::logic_error("lengths smaller than last symbol");
  std::int64_t count[17] = {};
  std::int64_t longest = 0;
  for (std::int64_t i = 0; i <= last; ++i) {
    const std::int64_t l = lengths[static_cast<std::size_t>(i)];
    if (l < 0 || l > 16) throw std::logic_error("code length out of range");
    ++count[l];
    longest = l > longest ? l : longest;
  }
  std::int64_t balance = 1;
  for (std::int64_t j = 1; j <= longest; ++j) {
    balance = balance * 2 - count[j];
    if (balance < 0) return balance;
  }
  // Unused symbols take no code space; three of them left in the count would start the one-bit
  // codes at 6.
  count[0] = 0;
  std::int64_t next[17] = {};
  std::int64_t code = 0;
  for (std::int64_t k = 1; k <= longest; ++k) {
    code = (code + count[k - 1]) * 2;
    next[k] = code;
  }
  for (std::int64_t i = 0; i <= last; ++i) {
    const std::int64_t l = lengths[static_cast<std::size_t>(i)];
    if (l > 0) {
      table[static_cast<std::size_t>(i)].Length = l;
      table[static_cast<std::size_t>(i)].Code = next[l]++;
    }
  }
  return balance;
}

void zzDeflate_ScanTree(Deflate_Type& state, const std::vector<Flate_Codes>& table, std::int64_t last) {
  ensureTree(state);
  walkLengthRuns(table, last, [&](std::int64_t symbol, std::int64_t, std::int64_t, std::int64_t times) {
    // Code serves as a counter here and adds to what it holds, so it must start at zero.
    state.Tree[static_cast<std::size_t>(symbol)].Code += times;
  });
}

void zzDeflate_SendTree(Deflate_Type& state, const std::vector<Flate_Codes>& table, std::int64_t last) {
  ensureTree(state);
  walkLengthRuns(table, last, [&](std::int64_t symbol, std::int64_t extra, std::int64_t bits, std::int64_t times) {
    const Flate_Codes& c = state.Tree[static_cast<std::size_t>(symbol)];
    for (std::int64_t t = 0; t < times; ++t) {
      // Codes go out reversed, but the extra bits of a run are a plain number and go out lowest
      // bit first.
      zzDeflate_PutBitsRev(state, c.Code, c.Length);
      if (bits > 0) zzDeflate_PutBits(state, extra, bits);
    }
  });
}

// Appends count bits above those already waiting. Fewer than 8 stay in CurVal on return, so the
// last bits of a stream reach the output only once enough others follow. The value must fit in
// count bits, as higher ones would add into the bits written next.
void zzDeflate_PutBits(Deflate_Type& state, std::int64_t value, std::int64_t count) {
  state.CurVal += value << state.CBP;
  state.CBP += count;
  while (state.CBP >= 8) {
    zzDeflate_PutByte(state, state.CurVal & 255);
    state.CurVal >>= 8;
    state.CBP -= 8;
  }
}

// Deflate packs a Huffman code from its top bit, while PutBits sends the lowest first: the
// three-bit code 110 is passed on as 011.
void zzDeflate_PutBitsRev(Deflate_Type& state, std::int64_t value, std::int64_t count) {
  std::int64_t r = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    r = (r << 1) | (value & 1);
    value >>= 1;
  }
  zzDeflate_PutBits(state, r, count);
}

// Stores the low 8 bits and returns the index they went to. Data is usually longer than the
// output; pos tells how many bytes count.
std::int64_t zzDeflate_PutByte(Deflate_Type& state, std::int64_t value) {
  const std::size_t at = static_cast<std::size_t>(state.pos);
  if (at >= state.Data.size()) {
    // Grow geometrically: a fixed step would copy the whole output again and again.
    state.Data.resize(at + 1000 > state.Data.size() * 2 ? at + 1000 : state.Data.size() * 2);
  }
  state.Data[at] = static_cast<std::uint8_t>(value & 255);
  return state.pos++;
}
