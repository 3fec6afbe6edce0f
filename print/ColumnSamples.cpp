// Samples, recoveries, groundwater and the well in one column on one page.
#include "template/Column.h"

void Column::PrintSamples(const std::string&, std::vector<std::string>&) {}
void Column::PrintRecoveries(const std::string&) {}
void Column::PrintWater(const std::string&) {}
void Column::PrintWell(const std::string&, Column*, Column*, std::vector<std::string>&) {}
