#include "template/clsFencePage.h"

// Merging the project's own fence settings into FenceOptions belongs to the fence sheet's
// drawing; until that exists the sheet prints with the template's defaults.
clsFencePage::clsFencePage(clsFileData* /*project*/, pugi::xml_node fence)
    : FenceOptionsDefault(fence), FenceOptions(fence) {}
