// A project data file that could not be opened, converted or renamed. The message is meant for
// the user and says what was left as it was.
#pragma once

#include <stdexcept>
#include <string>

class DataFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
