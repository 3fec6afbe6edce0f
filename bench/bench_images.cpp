// Places a 4000 × 3000 BMP, GIF and TGA and a JPEG of about 5 MB, each in a document of its
// own, and reports the time and peak memory of each beside ImageMagick only reading the same
// file (`convert FILE null:`, decoding without writing anything). Every measurement runs in a
// child process of its own, so that its peak memory is its own. The machine may be shared:
// each round runs ours and ImageMagick's one after the other, alternating which goes first,
// and the figures are the medians of the rounds (an argument sets their number, 5 by default)
// and of the rounds' ratios. Beside the time on the clock, each child's processor time (user and
// system) is reported, which other load on the machine disturbs less. The pictures are made with
// ImageMagick in a temporary folder.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "base/NumberText.h"
#include "pdf/veDAD.h"

namespace fs = std::filesystem;

namespace {

using qv::bench::inChild;
using qv::bench::Measure;

int shell(const std::string& command) { return std::system(command.c_str()); }

std::string quote(const fs::path& p) { return "'" + p.string() + "'"; }

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const fs::path dir = fs::temp_directory_path() / ("bench_images_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path source = dir / "source.ppm";
  std::printf("making the pictures with ImageMagick in %s ...\n", dir.c_str());
  if (shell("convert -size 4000x3000 -seed 3 plasma:fractal -blur 0x1 " + quote(source)) != 0) {
    std::printf("ImageMagick's convert is needed\n");
    return 1;
  }
  struct Picture {
    const char* label;
    fs::path file;
    std::string make;
  } pictures[] = {
      {"JPEG", dir / "big.jpg", "convert " + quote(source) + " -quality 98 -sampling-factor 1x1 " + quote(dir / "big.jpg")},
      {"BMP 24-bit", dir / "big.bmp", "convert " + quote(source) + " -type TrueColor bmp3:" + quote(dir / "big.bmp")},
      {"GIF 8-bit", dir / "big.gif", "convert " + quote(source) + " -colors 256 " + quote(dir / "big.gif")},
      {"TGA 24-bit RLE", dir / "big.tga", "convert " + quote(source) + " -compress RLE " + quote(dir / "big.tga")},
  };
  std::printf("medians of %d rounds, ours and ImageMagick's run in turn\n", rounds);
  std::printf("%-16s %8s | %9s %9s %9s | %9s %9s %9s | %6s %6s\n", "picture", "file MB", "place s", "cpu s",
              "peak MiB", "read s", "cpu s", "peak MiB", "ratio", "cpu");
  for (const Picture& p : pictures) {
    if (shell(p.make) != 0) {
      std::printf("%-16s could not be made\n", p.label);
      continue;
    }
    const fs::path pdf = dir / (p.file.filename().string() + ".pdf");
    const auto place = [&] {
      veDAD writer;
      writer.SetScale(1, 0);
      writer.BeginDoc(pdf.string());
      writer.BeginPage(0);
      writer.DrawImage(p.file.string(), 0.5f, 0.5f, 7, 0);
      writer.EndDoc();
      return writer.ErrNumber() == 0 && fs::file_size(pdf) > fs::file_size(p.file) / 20 ? 0 : 1;
    };
    const auto decode = [&] {
      execlp("convert", "convert", p.file.c_str(), "null:", static_cast<char*>(nullptr));
      return 127;
    };
    std::vector<double> oursSeconds, oursCpu, oursPeak, magickSeconds, magickCpu, magickPeak, ratio, cpuRatio;
    bool ok = true;
    for (int r = 0; r < rounds; ++r) {
      Measure ours, magick;
      if (r % 2 == 0) {
        ours = inChild(place);
        magick = inChild(decode);
      } else {
        magick = inChild(decode);
        ours = inChild(place);
      }
      ok = ok && ours.ok && magick.ok;
      oursSeconds.push_back(ours.seconds);
      oursCpu.push_back(ours.cpuSeconds);
      oursPeak.push_back(ours.peakKiB / 1024.0);
      magickSeconds.push_back(magick.seconds);
      magickCpu.push_back(magick.cpuSeconds);
      magickPeak.push_back(magick.peakKiB / 1024.0);
      ratio.push_back(ours.seconds / magick.seconds);
      cpuRatio.push_back(magick.cpuSeconds > 0 ? ours.cpuSeconds / magick.cpuSeconds : 0);
    }
    std::printf("%-16s %8s | %9s %9s %9s | %9s %9s %9s | %6s %6s%s\n", p.label,
                qv::formatFixed(static_cast<double>(fs::file_size(p.file)) / 1e6, 1).c_str(),
                qv::formatFixed(qv::bench::median(oursSeconds), 3).c_str(), qv::formatFixed(qv::bench::median(oursCpu), 3).c_str(),
                qv::formatFixed(qv::bench::median(oursPeak), 1).c_str(), qv::formatFixed(qv::bench::median(magickSeconds), 3).c_str(),
                qv::formatFixed(qv::bench::median(magickCpu), 3).c_str(), qv::formatFixed(qv::bench::median(magickPeak), 1).c_str(),
                qv::formatFixed(qv::bench::median(ratio), 2).c_str(), qv::formatFixed(qv::bench::median(cpuRatio), 2).c_str(),
                ok ? "" : "  (a run failed)");
  }
  std::printf("aim: placing a BMP or TGA costs no more than ImageMagick's reading of it (ratio <= 1)\n");
  fs::remove_all(dir);
  return 0;
}
