#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/KeptByText.h"

// The printing's caches key their values by binary texts (sizes and settings written as bytes,
// zero bytes among them) that often differ in one byte only. Against a plain map, through the
// table's growth and its emptying: every kept key finds its own value, no other key finds one.
TEST(KeptByText, FindsWhatWasKeptThroughGrowthAndEmptying) {
  qv::KeptByText<int> table;
  std::map<std::string, int> expected;
  const auto key = [](int n) {
    std::string k(12, '\0');  // a float's bytes and a count, as a cache's key begins
    k[3] = static_cast<char>(n & 0xFF);
    k[9] = static_cast<char>(n >> 8);
    return k + (n % 3 == 0 ? "" : "S-" + std::to_string(n % 7));
  };
  for (int round = 0; round < 2; ++round) {
    for (int n = 0; n < 1500; ++n) {
      ASSERT_EQ(table.find(key(n)), nullptr) << n;
      table.insert(key(n), n * 10 + round);
      expected[key(n)] = n * 10 + round;
      if (n % 97 == 0) {
        // What was kept so far still reads, after the table has grown past it.
        for (const auto& [k, v] : expected) {
          const int* found = table.find(k);
          ASSERT_NE(found, nullptr);
          ASSERT_EQ(*found, v);
        }
      }
    }
    EXPECT_EQ(table.size(), expected.size());
    EXPECT_EQ(table.find(std::string(12, '\0') + "X"), nullptr);
    EXPECT_EQ(table.find(""), nullptr);
    table.clear();
    expected.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find(key(5)), nullptr);
  }
  // The empty text is a key like any other.
  table.insert("", 7);
  ASSERT_NE(table.find(""), nullptr);
  EXPECT_EQ(*table.find(""), 7);
}
