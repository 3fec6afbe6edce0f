// Raised when an operation is handed an absent XML node or asked for an element that does not
// exist and may not be created. Readers of outside data catch it where a section of a file may
// be skipped; anywhere else it means a caller broke its contract.
#pragma once

#include <stdexcept>
#include <string>

class NilObjectException : public std::runtime_error {
 public:
  explicit NilObjectException(const std::string& what) : std::runtime_error("Nil object: " + what) {}
};
