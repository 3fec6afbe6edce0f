// A log holding something in every value and entry kind, shared by the data file tests.
#pragma once

#include <memory>

#include "model/LogData.h"

namespace qv::test {

std::shared_ptr<LogData> richLog(const std::string& label);

}  // namespace qv::test
