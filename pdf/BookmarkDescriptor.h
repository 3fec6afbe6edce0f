// One outline entry. The tree links (obj, Parent, First, Last, Prev, Follow) are object numbers
// that the outline writer fills when the document ends; 0 means none.
#pragma once

#include <cstdint>
#include <string>

struct BookmarkDescriptor {
  std::string ColorString;  // "r g b" from 0 to 1, empty for the reader's colour
  std::string Destination;  // the view after the page reference, or an action entry for kind 16
  std::int64_t DestType = 0;
  std::int64_t First = 0;
  std::int64_t Follow = 0;
  std::int64_t FontStyle = 0;  // 1 italic, 2 bold
  std::int64_t Last = 0;
  std::int64_t Level = 0;  // 0 only for the title entry
  std::int64_t obj = 0;
  std::int64_t Page = 0;
  std::int64_t Parent = 0;
  std::int64_t Prev = 0;
  std::string Text;
};
