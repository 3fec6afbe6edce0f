// The page import's own records, shared by the veDAD_import*.cpp files only.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "pdf/veDAD.h"

// One indirect object as found in an imported file.
struct veDAD::ImportObject {
  bool found = false;      // the table lists it and the file holds "n g obj" ... its end there
  std::string text;        // between "obj" and "endobj", or the dictionary before "stream"
  bool hasStream = false;
  std::int64_t dataStart = 0;  // file offset of the stream data
  // With the stream asked for: its filter and decode parameters as written, and its bytes
  // when the dictionary has a usable /Length.
  bool haveFilter = false;
  std::string filter;
  std::string decodeParms;
  bool streamRead = false;
  std::vector<std::uint8_t> bytes;
  // Where the /Length value (a number, or "n g R") stands in text, 0-based; empty when absent.
  std::size_t lengthBegin = 0, lengthEnd = 0;
};

// The state of one copy into the output: objects whose copy is under way, and objects given a
// number before they could be written (on a cycle, or past the nesting limit).
struct veDAD::ImportCopy {
  std::unordered_set<std::int64_t> underWay;
  std::unordered_set<std::int64_t> reserved;  // output numbers given out and not written yet
  std::vector<std::int64_t> deferred;         // source objects waiting for their reserved number
};
