// Text conventions shared by the log entries.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// CR LF, lone CR and LF all become the program's line end.
std::string withPlatformLineEnds(std::string_view text);

}  // namespace qv
