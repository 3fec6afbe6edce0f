#include "model/AttributeSnapshot.h"

#include <cstring>

#include "base/TextUtil.h"
#include "model/NilObjectException.h"

namespace qv {

bool xmlNameMatches(const char* name, std::size_t length, std::string_view wanted) {
  // Folding keeps byte lengths, so names of other lengths never match; and two ASCII first
  // letters that differ after folding settle most comparisons without the full fold.
  if (length != wanted.size()) return false;
  if (length == 0) return true;
  // Names are mostly asked for as they were written, and the same bytes fold the same way.
  if (std::memcmp(name, wanted.data(), length) == 0) return true;
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
  unsigned char a = static_cast<unsigned char>(name[0]), b = static_cast<unsigned char>(wanted[0]);
  if (a < 0x80 && b < 0x80 && lower(a) != lower(b)) return false;
  // Numbered names ("Lab1", "Lab2") differ at their ends. A last ASCII byte is folded as ASCII
  // only when the byte before it is ASCII too (not the lead byte of a Latin-1 letter).
  if (length > 1) {
    unsigned char a0 = static_cast<unsigned char>(name[length - 2]), b0 = static_cast<unsigned char>(wanted[length - 2]);
    a = static_cast<unsigned char>(name[length - 1]);
    b = static_cast<unsigned char>(wanted[length - 1]);
    if ((a | b | a0 | b0) < 0x80 && lower(a) != lower(b)) return false;
  }
  return equalsIgnoreCase(std::string_view(name, length), wanted);
}

namespace {

// A first byte is never the second byte of a Latin-1 letter, so only ASCII letters fold there.
unsigned char foldedFirst(const char* name, std::size_t length) {
  if (length == 0) return 0;
  unsigned char c = static_cast<unsigned char>(name[0]);
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

}  // namespace

AttributeSnapshot::AttributeSnapshot(pugi::xml_node node) {
  if (!node) throw NilObjectException("GetAttrValue was given no node");
  // Enough for every entry element the program writes, so the list is allocated once.
  entries_.reserve(24);
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    const char* name = a.name();
    std::size_t length = std::strlen(name);
    entries_.push_back({name, length, a.value(), foldedFirst(name, length)});
  }
}

std::string AttributeSnapshot::get(std::string_view name, std::string_view defaultValue) const {
  const unsigned char first = foldedFirst(name.data(), name.size());
  for (const Entry& e : entries_) {
    // Most names are ruled out by their length or first letter, without a call.
    if (e.length != name.size() || e.first != first || !xmlNameMatches(e.name, e.length, name)) continue;
    return *e.value ? std::string(e.value) : std::string(defaultValue);
  }
  return std::string(defaultValue);
}

}  // namespace qv
