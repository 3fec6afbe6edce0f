#include "model/AttributeSnapshot.h"

#include <cstring>
#include <stdexcept>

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

AttributeSnapshot::AttributeSnapshot(pugi::xml_node node, std::span<const std::string_view> names) : names_(names) {
  if (!node) throw NilObjectException("GetAttrValue was given no node");
  if (names.size() > kMostNames) throw std::logic_error("an attribute snapshot asked for too many names");
  const std::size_t count = names.size();
  std::size_t found = 0, expected = 0;
  for (pugi::xml_attribute a = node.first_attribute(); a && found < count; a = a.next_attribute()) {
    const char* name = a.name();
    // An element the program wrote holds the names in the order they are asked for; the name is
    // then known without measuring it.
    if (expected < count && !values_[expected]) {
      const std::string_view next = names[expected];
      if (std::strncmp(name, next.data(), next.size()) == 0 && name[next.size()] == '\0') {
        values_[expected++] = a.value();
        ++found;
        continue;
      }
    }
    const std::size_t length = std::strlen(name);
    for (std::size_t i = 0; i < count; ++i) {
      if (values_[i] || !xmlNameMatches(name, length, names[i])) continue;
      values_[i] = a.value();
      ++found;
      expected = i + 1;
    }
  }
}

std::string AttributeSnapshot::get(std::string_view name, std::string_view defaultValue) const {
  // The readers ask in the order of their names, mostly with the very text of the list (the
  // same literal); the search starts where the last one was found.
  const std::size_t count = names_.size();
  if (asked_ < count && names_[asked_].data() == name.data() && names_[asked_].size() == name.size()) {
    const char* value = values_[asked_++];
    return value && *value ? std::string(value) : std::string(defaultValue);
  }
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = (asked_ + k) % count;
    if (names_[i] != name) continue;
    asked_ = i + 1;
    const char* value = values_[i];
    return value && *value ? std::string(value) : std::string(defaultValue);
  }
  throw std::logic_error("an attribute snapshot was asked for a name it did not read: " + std::string(name));
}

}  // namespace qv
