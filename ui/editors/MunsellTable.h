// The Munsell notations the colour chooser offers, each with an approximate screen colour: the
// neutrals "N1" to "N9" and 40 hue pages from 2.5R to 10RP. The colours are generated from the
// Munsell renotation data by scripts/munsell_table.py into MunsellColors.cpp; nothing here is
// read from a file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qv::munsell {

struct Entry {
  std::string_view notation;
  std::uint32_t rgb;  // 0xRRGGBB
};

inline constexpr int kPages = 40;
inline constexpr int kEntries = 1634;
inline constexpr int kAssignments = 1985;

// The hue pages in the order of the hue circle: 2.5R, 5R, ... 10RP.
const std::array<std::string_view, kPages>& huePages();
// The highest chroma of a page's value row (value 1 to 9).
int maxChroma(int page, int value);
// The notations with their colours in the order of first insertion ("N9", "2.5R 9/2", ...).
std::span<const Entry> entries();
// The build of the table: page by page, value 9 down to 1, the row's neutral and then its
// notations by rising chroma; 1,985 assignments for 1,634 notations.
std::vector<Entry> buildOrder();

// A dictionary from notation to colour that enumerates its entries in the order in which their
// keys were first inserted; assigning an existing key replaces its colour in place.
class Dictionary {
 public:
  void assign(std::string_view key, std::uint32_t rgb);
  std::size_t size() const { return entries_.size(); }
  const std::vector<std::pair<std::string, std::uint32_t>>& entries() const { return entries_; }
  // The colour of a notation, or nothing.
  const std::uint32_t* find(std::string_view key) const;

 private:
  std::vector<std::pair<std::string, std::uint32_t>> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace qv::munsell
