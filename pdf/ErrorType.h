// The writer's error record: the last failure an operation caught and carried on from.
#pragma once

#include <cstdint>
#include <string>

struct ErrorType {
  std::string Description;
  std::int64_t Number = 0;
  std::string Source;
};
