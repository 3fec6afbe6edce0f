// The soil layers and the pictures of a log in one column on one page.
#include "template/Column.h"

void Column::PrintLayers(const std::string&, std::vector<std::string>&, bool, bool) {}
void Column::PrintImages(const std::string&) {}
