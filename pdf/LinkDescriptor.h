// A link or named destination of the document.
#pragma once

#include <cstdint>
#include <string>

struct LinkDescriptor {
  std::string ResName;      // the destination's name in PDF name form, slash included
  std::string Destination;  // the view part after the page reference
  std::int64_t Page = 0;    // 1-based; -1 stands for the last page
  std::string Relative;     // "", "+n"/"-n", or "#" and LAST, NEXT, PREV, FIRST
};
