// The report of an error nobody handled: the readable name of an error and a call stack made
// readable for the person at the screen.
#pragma once

#include <exception>
#include <string>
#include <vector>

namespace qv {

// Rewrites the frames in place into readable lines and drops runtime-internal repetition: runs
// of frames that begin with "_" and repeated frames end as one entry; a last frame beginning
// with "%" (the outermost) goes.
void TrimStackTrace(std::vector<std::string>& stack);

// The readable name of an error's kind, then " (" message ")" when it has a message; "<null>"
// for no error.
std::string Description(const std::exception_ptr& error);

// The error's class name as the report names it: its full name less a final "Exception".
std::string readableClassName(const std::string& fullName);

// The frames of the calling thread's stack, each a demangled function name ("%"-free), the
// innermost first.
std::vector<std::string> currentStack(int skip = 1);

}  // namespace qv
