// The match finder's searches on small hand-made inputs.
#include <gtest/gtest.h>

#include <string>

#include "pdf/encode/DeflateMatchFinder.h"

namespace {

// Keeps the search state together with the text it refers to. The byte pointer is fetched anew on
// each call, so a test may replace the input.
struct Finder {
  Deflate_Type state;
  std::string input;
  explicit Finder(std::string text, std::int64_t maxChain = 4096) : input(std::move(text)) {
    zzDeflate_ResetMatchFinder(state, maxChain, static_cast<std::int64_t>(input.size()));
  }
  const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(input.data()); }
  void insert(std::int64_t from, std::int64_t to, std::int64_t step = 1) {
    for (std::int64_t p = from; p <= to; p += step) zzDeflate_InsertSlot(state, bytes(), p);
  }
  // Gives back (length, position). 258 is the longest DEFLATE match; restart = false goes on from
  // where the previous search on the chain stopped.
  std::pair<std::int64_t, std::int64_t> find(std::int64_t p, std::int64_t limit = 258, bool restart = true) {
    zzDeflate_FindMatch(state, bytes(), p, limit, restart);
    return {state.MatchL, state.MatchP};
  }
};

using Result = std::pair<std::int64_t, std::int64_t>;

// A match stops one byte short of the input's end: at 4 in "abcdabcd" four bytes agree but 3 is
// the answer, and at 1 in "aaaaaa" five remain and 4 are used.
TEST(DeflateMatchFinder, WorkedSearches) {
  {
    SCOPED_TRACE("nearest of two equal candidates");
    Finder f("pqrpqrpqrs");
    f.insert(0, 5);
    EXPECT_EQ(f.find(6), Result(3, 3));
  }
  {
    SCOPED_TRACE("never the last byte");
    Finder f("abcdabcd");
    f.insert(0, 3);
    EXPECT_EQ(f.find(4), Result(3, 0));
  }
  {
    SCOPED_TRACE("overlapping, distance 1");
    Finder f("aaaaaa");
    f.insert(0, 0);
    EXPECT_EQ(f.find(1), Result(4, 0));
  }
  {
    SCOPED_TRACE("258 at most");
    Finder f(std::string(300, 'a'));
    f.insert(0, 0);
    EXPECT_EQ(f.find(1).first, 258);
  }
  {
    SCOPED_TRACE("zero bytes are ordinary keys");
    Finder f(std::string(10, '\0'));
    f.insert(0, 2);
    EXPECT_EQ(f.find(3), Result(6, 2));
  }
}

TEST(DeflateMatchFinder, ContinuedSearchGoesOnDownTheSameChain) {
  Finder f("abcdefghIabcdEabcdefghJ");
  f.insert(0, 13);
  // The limit of 4 is met by the nearer "abcd" at 9, so the search stops before it reaches the
  // longer match at 0.
  EXPECT_EQ(f.find(14, 4, true), Result(4, 9));
  EXPECT_EQ(f.find(14, 258, false), Result(8, 0));
  // The chain is used up: a further continuation finds nothing and keeps the old position.
  EXPECT_EQ(f.find(14, 258, false), Result(2, 0));
}

TEST(DeflateMatchFinder, NothingFoundLeavesPositionAlone) {
  Finder f("xyzxyqabcabc");
  // 77 is a marker for an untouched position. Length 2 means nothing found, since matches begin at
  // 3 bytes.
  f.state.MatchP = 77;
  EXPECT_EQ(f.find(0), Result(2, 77));
  f.insert(0, 2);
  EXPECT_EQ(f.find(3), Result(2, 77));  // "xyq" shares two bytes only
  EXPECT_EQ(f.find(6), Result(2, 77));  // first byte never seen
}

TEST(DeflateMatchFinder, ReachesExactly32767Back) {
  // The second "xyz" starts at 3 + zeros, so the distances to position 0 are 32767, still found,
  // and 32768, too far.
  for (const int zeros : {32764, 32765}) {
    SCOPED_TRACE(zeros);
    Finder f("xyz" + std::string(static_cast<std::size_t>(zeros), '\0') + "xyzq");
    f.insert(0, 0);
    const std::int64_t p = 3 + zeros;
    EXPECT_EQ(f.find(p).first, zeros == 32764 ? 3 : 2);
  }
}

TEST(DeflateMatchFinder, KeepsOnlyTheNewestPositionsOfAString) {
  // Twenty occurrences of "abc"; the oldest is followed by the longest continuation, but with
  // a chain of 16 it has been given up.
  std::string text = "abcdefgh";
  for (int i = 1; i < 20; ++i) text += "abc" + std::string(1, static_cast<char>('A' + i)) + "....";
  text += "abcdefgh!";
  // The twenty "abc" lie at 0, 8, ... 152. Sixteen links do not reach back to 0, so only the three
  // shared bytes match; the 32 links below do, and give 8.
  Finder f(text, 16);
  f.insert(0, static_cast<std::int64_t>(text.size()) - 10);
  const auto r = f.find(static_cast<std::int64_t>(text.size()) - 9);
  EXPECT_EQ(r.first, 3);
  Finder wide(text, 32);
  wide.insert(0, static_cast<std::int64_t>(text.size()) - 10);
  EXPECT_EQ(wide.find(static_cast<std::int64_t>(text.size()) - 9), Result(8, 0));
}

TEST(DeflateMatchFinder, SecondStreamSeesNothingOfTheFirst) {
  Finder f("abcabcabc");
  f.insert(0, 5);
  const std::string second = "abcXabc";
  // The state is reset with the new length before the text is swapped; links left over from the
  // first text would point at unrelated bytes.
  zzDeflate_ResetMatchFinder(f.state, 16, static_cast<std::int64_t>(second.size()));
  f.input = second;
  EXPECT_EQ(f.find(0).first, 2);
}

}  // namespace
