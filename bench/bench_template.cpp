// Opens and saves a template with 40 columns and 60 header fields many times and reports the
// time per round trip.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "template/clsTemplateData.h"

namespace fs = std::filesystem;

int main() {
  const fs::path folder = fs::temp_directory_path() / "quorvix_bench_template";
  fs::create_directories(folder);
  const fs::path file = folder / "bench.tpl";
  {
    // The enclosing block closes the stream, so the whole template is on disk before the first
    // round opens it.
    std::ofstream out(file, std::ios::binary);
    out << "<?xml version=\"1.0\"?>\n<Template Template=\"true\" Title=\"Bench\" Version=\"3\">\n<headers>\n";
    // Fields stand three across: field 1 is at 2.5 in, 0 in, and field 60 at 0 in, 4 in.
    for (int i = 1; i <= 60; ++i)
      out << "<header ScreenCaptionIndex=\"" << i << "\" englishlabel=\"Field " << i
          << ":\" XCoord=\"" << (i % 3) * 2.5 << " in\" YCoord=\"" << (i / 3) * 0.2
          << " in\" height=\"0.2 in\" width=\"2.4 in\" enabled=\"true\"/>\n";
    out << "</headers>\n<columns blowcountchartmargin=\"0.05 in\">\n";
    // Types run from 0 to 21 and then start again, so column 22 has type 0 and column 39 type 17.
    for (int i = 0; i < 40; ++i)
      out << "<column><columntype>" << i % 22 << "</columntype><Width>0.3 in</Width><EnglishTitle>Column " << i
          << "</EnglishTitle><Visible>true</Visible></column>\n";
    out << "<displayed>";
    for (int i = 0; i < 22; ++i) out << "<displaycolumn>" << Column::getColumnType(std::int64_t{i}) << "</displaycolumn>";
    out << "</displayed>\n</columns>\n</Template>\n";
  }

  constexpr int kRounds = 1000;
  const auto start = std::chrono::steady_clock::now();
  // Each round builds a new object, so no round starts from data an earlier one parsed. Its
  // construction and destruction count in the time.
  for (int i = 0; i < kRounds; ++i) {
    clsTemplateData t;
    t.OpenTemplate(file, false);
    t.SaveTemplate();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Seconds become milliseconds and are shared among the rounds: 2.5 s in total gives 2.5 ms per
  // round trip.
  std::printf("template open and save, 40 columns and 60 header fields: %d round trips, %.3f ms per round trip\n",
              kRounds, seconds * 1000.0 / kRounds);
  fs::remove_all(folder);
  return 0;
}
