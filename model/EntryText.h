// Text conventions shared by the log entries.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// CR LF, lone CR and LF all become the program's line end. Taken by value: a text that needs no
// change, the usual case, is handed back without a copy.
std::string withPlatformLineEnds(std::string text);

}  // namespace qv
