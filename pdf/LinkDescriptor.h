// A link or named destination of the document.
#pragma once

#include <cstdint>
#include <string>

struct LinkDescriptor {
  // The destination's name in PDF name form, slash included: escaped by qv::escapePdfName when
  // the record is made, so that the /Dests entry and a link's /Dest carry the same name. It is
  // written as it is held.
  std::string ResName;
  std::string Destination;  // the view part after the page reference
  std::int64_t Page = 0;    // 1-based; -1 stands for the last page
  std::string Relative;     // "", "+n"/"-n", or "#" and LAST, NEXT, PREV, FIRST
};
