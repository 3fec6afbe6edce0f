// Every name a hatch layer can be given: the hatches of the library and the simple fills,
// sorted. The application's hatch list and the hatch pattern sheet show these.
#pragma once

#include <string>
#include <vector>

namespace qv {

// Loads the hatch library afresh; throws what loading throws.
std::vector<std::string> loadHatchList();

}  // namespace qv
