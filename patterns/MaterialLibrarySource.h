// Connects the log model's question "is this material a USCS soil?" to the real material
// library. The program calls it once at start-up; the model itself cannot depend on this layer.
#pragma once

namespace qv {

void installMaterialLibrarySource();

}  // namespace qv
