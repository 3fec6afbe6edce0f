// The "Materials" sheet: every material of the library beside a swatch of its hatch layers.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pdf/veDAD.h"

class clsPrintPatterns {
 public:
  // Finish the document without opening it.
  bool cancelled = false;
  std::vector<std::string> hatchlist;
  std::unique_ptr<veDAD> pdf;
  std::filesystem::path prnFile;

  std::vector<double> ArrayToDouble(const std::vector<std::string>& texts) const;
  void Print();
  void Print_Close();
  void Print_Initialize();

 private:
  void readStencils();
};
