// Fills 10,000 boxes with the materials of the built-in library, as the log columns do one
// layer at a time, once with the libraries loaded once for the whole job and once loading them
// for every fill, and reports both times. Both runs must draw the same page.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/AppState.h"
#include "patterns/HatchPrinter.h"
#include "patterns/HatchStencils.h"
#include "patterns/PatternLibraryCache.h"
#include "patterns/clsPatternDefinitions.h"
#include "pdf/veDAD.h"

namespace {

constexpr int kFills = 10000;

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// library is loaded from it.
void writeEmptyLibrary(const std::filesystem::path& file, const char* root) {
  std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" << root << "/>\n";
}

// The names and the file size are kept beside the time so that main can check one run against the
// other.
struct Run {
  double seconds = 0;
  std::vector<std::string> names;
  std::uintmax_t bytes = 0;
};

Run fillBoxes(const std::vector<std::string>& ids, bool loadOnce, const std::filesystem::path& out) {
  veDAD pdf;
  pdf.BeginDoc(out.string());
  pdf.BeginPage(0);
  HatchPrinter printer(pdf, false);
  // Set before the clock starts and before the first fill, so one cache serves the whole run.
  // Otherwise the member stays as the constructor left it.
  if (loadOnce) printer.libraries = std::make_shared<qv::PatternLibraryCache>();
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFills; ++i) {
    // A 100 x 100 grid of boxes, 0.08 in square, over the page.
    double x = 0.25 + (i % 100) * 0.08, y = 0.5 + (i / 100) * 0.1;
    // The ids are taken in turn, starting over after the last. Box 250 stands in column 50 of row
    // 2, at x = 4.25 and y = 0.7.
    printer.HatchLayer(x, y, x + 0.08, y + 0.1, ids[static_cast<std::size_t>(i) % ids.size()], false, false, false,
                       "white", "white", false, false, false);
  }
  Run run;
  // The clock stops here, so writing the stencils and closing the document are not in the reported
  // time.
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.names = printer.hatchList;
  pdf.EndPage();
  std::vector<std::string> stencils = printer.hatchList;
  qv::writeHatchStencils(pdf, stencils, false);
  pdf.EndDoc();
  // The size is read only after EndDoc has finished the document.
  run.bytes = std::filesystem::file_size(out);
  return run;
}

}  // namespace

int main() {
  auto dir = std::filesystem::temp_directory_path() / "quorvix_bench_patterns";
  std::filesystem::create_directories(dir);
  qv::AppState& app = qv::appState();
  // These paths are shared program state, so they are set, and the files written, before the first
  // library loads.
  app.fTemporaryFolder = dir;
  app.fMaterials = dir / "materials.xml";
  app.fSamplers = dir / "samplers.xml";
  app.fHatch = dir / "hatch.xml";
  writeEmptyLibrary(app.fMaterials, "materials");
  writeEmptyLibrary(app.fSamplers, "samplers");
  writeEmptyLibrary(app.fHatch, "hatchpatterns");

  clsPatternDefinitions lib(clsPatternDefinitions::material);
  lib.Load();
  std::vector<std::string> ids = lib.GetArray();
  // Besides reporting the problem, this keeps fillBoxes from taking a remainder by zero when it
  // picks an id.
  if (ids.empty()) {
    std::fprintf(stderr, "The built-in material library is empty: are the resources beside bin/?\n");
    return 1;
  }

  Run once = fillBoxes(ids, true, dir / "once.pdf");
  Run each = fillBoxes(ids, false, dir / "each.pdf");
  std::printf("bench_patterns: %d fills with %zu library materials\n", kFills, ids.size());
  std::printf("  libraries loaded once per job: %8.3f s  (%.1f us per fill)\n", once.seconds,
              once.seconds * 1e6 / kFills);
  std::printf("  libraries loaded per fill:     %8.3f s  (%.1f us per fill)\n", each.seconds,
              each.seconds * 1e6 / kFills);
  std::printf("  speed-up: %.1fx; patterns used: %zu; file sizes %ju and %ju bytes\n", each.seconds / once.seconds,
              once.names.size(), once.bytes, each.bytes);
  // Names are compared in order, along with the file sizes. A mismatch returns before the folder
  // is removed, which leaves both PDFs there to compare.
  if (once.names != each.names || once.bytes != each.bytes) {
    std::fprintf(stderr, "The two runs drew different pages.\n");
    return 1;
  }
  std::filesystem::remove_all(dir);
  return 0;
}
