// The "Available Hatch Patterns" sheet: every name given beside a swatch filled with it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pdf/veDAD.h"

class clsPrintHatchPatterns {
 public:
  // Finish the document without opening it.
  bool cancelled = false;
  std::vector<std::string> hatchlist;
  std::unique_ptr<veDAD> pdf;
  std::filesystem::path prnFile;

  std::vector<double> ArrayToDouble(const std::vector<std::string>& texts) const;
  void Print(const std::vector<std::string>& names);
  void Print_Close();
  void Print_Initialize();

 private:
  void readStencils();
};
