/*
 * Serves the generated Munsell tables and replays the order in which their notations are assigned.
 * buildOrder takes its limits from maxChroma and looks up each notation among the entries, so the
 * generated tables must agree with one another. Dictionary pairs a vector, which keeps insertion
 * order, with a map from key to vector position.
 */
#include "ui/editors/MunsellTable.h"

#include <stdexcept>

namespace qv::munsell {

namespace detail {
// Generated into MunsellColors.cpp.
extern const std::array<std::string_view, kPages> kHuePages;
extern const std::uint8_t kMaxChroma[kPages][9];
extern const Entry kTable[kEntries];
}  // namespace detail

const std::array<std::string_view, kPages>& huePages() { return detail::kHuePages; }

int maxChroma(int page, int value) {
  if (page < 0 || page >= kPages || value < 1 || value > 9) return 0;
  // Columns run from light to dark: value 9 is column 0 and value 1 is column 8.
  return detail::kMaxChroma[page][9 - value];
}

std::span<const Entry> entries() { return std::span<const Entry>(detail::kTable, kEntries); }

std::vector<Entry> buildOrder() {
  // Every notation of the build is looked up in the generated table; the notation texts live
  // there, so the entries returned point at static storage.
  Dictionary lookup;
  for (const Entry& entry : entries()) lookup.assign(entry.notation, entry.rgb);
  std::unordered_map<std::string, std::string_view> names;
  for (const Entry& entry : entries()) names.emplace(std::string(entry.notation), entry.notation);

  std::vector<Entry> order;
  order.reserve(kAssignments);
  auto add = [&](const std::string& key) {
    auto name = names.find(key);
    if (name == names.end()) throw std::logic_error("Munsell notation missing from the table: " + key);
    order.push_back(Entry{name->second, *lookup.find(key)});
  };
  for (int page = 0; page < kPages; ++page) {
    for (int value = 9; value >= 1; --value) {
      // The nine neutrals recur on all 40 pages, 360 assignments for 9 notations; the 351 repeats
      // are the difference between kAssignments and kEntries.
      add("N" + std::to_string(value));
      for (int chroma = 2; chroma <= maxChroma(page, value); chroma += 2)
        add(std::string(huePages()[page]) + " " + std::to_string(value) + "/" + std::to_string(chroma));
    }
  }
  return order;
}

void Dictionary::assign(std::string_view key, std::uint32_t rgb) {
  // The size before insertion is the position the new entry will take; an existing key keeps its
  // old position.
  auto [it, inserted] = index_.try_emplace(std::string(key), entries_.size());
  if (inserted)
    entries_.emplace_back(std::string(key), rgb);
  else
    entries_[it->second].second = rgb;
}

const std::uint32_t* Dictionary::find(std::string_view key) const {
  auto it = index_.find(std::string(key));
  // The pointer leads into the vector, so assigning a new key afterwards can invalidate it.
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

}  // namespace qv::munsell
