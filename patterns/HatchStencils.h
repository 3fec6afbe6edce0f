// Writes the named hatches a document used as tiling patterns, once each, after its last page:
// every name a fill referred to resolves in the finished file.
#pragma once

#include <string>
#include <vector>

class veDAD;

namespace qv {

// Loads the hatch library and writes one uncoloured tiling pattern per listed name (each listed
// once, compared without regard to case): the library hatch of that name drawn into its cell,
// or an empty one-inch pattern for a name the library lacks or a hatch without a usable size.
// Entries written from the library are emptied in the list. Leaves the writer's unit the inch.
// sheetPointSize: dots take the hatch's point size instead of their own, as the library sheets
// have always drawn them.
void writeHatchStencils(veDAD& pdf, std::vector<std::string>& names, bool sheetPointSize);

}  // namespace qv
