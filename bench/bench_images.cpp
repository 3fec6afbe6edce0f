// Places a 4000 × 3000 BMP, GIF and TGA and a JPEG of about 5 MB, each in a document of its
// own, and reports the time and peak memory of each beside ImageMagick converting the same
// file to PNG. Every measurement runs in a child process of its own, so that its peak memory
// is its own. The pictures are made with ImageMagick in a temporary folder.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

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

int main() {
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
  std::printf("%-16s %10s | %10s %12s | %12s %12s\n", "picture", "file MB", "place s", "peak MiB", "convert s",
              "peak MiB");
  for (const Picture& p : pictures) {
    if (shell(p.make) != 0) {
      std::printf("%-16s could not be made\n", p.label);
      continue;
    }
    const fs::path pdf = dir / (p.file.filename().string() + ".pdf");
    const Measure ours = inChild([&] {
      veDAD writer;
      writer.SetScale(1, 0);
      writer.BeginDoc(pdf.string());
      writer.BeginPage(0);
      writer.DrawImage(p.file.string(), 0.5f, 0.5f, 7, 0);
      writer.EndDoc();
      return writer.ErrNumber() == 0 && fs::file_size(pdf) > fs::file_size(p.file) / 20 ? 0 : 1;
    });
    const fs::path png = dir / (p.file.filename().string() + ".png");
    const Measure magick = inChild([&] {
      execlp("convert", "convert", p.file.c_str(), png.c_str(), static_cast<char*>(nullptr));
      return 127;
    });
    std::printf("%-16s %10s | %10s %12s | %12s %12s%s\n", p.label,
                qv::formatFixed(static_cast<double>(fs::file_size(p.file)) / 1e6, 1).c_str(),
                qv::formatFixed(ours.seconds, 3).c_str(), qv::formatFixed(ours.peakKiB / 1024.0, 1).c_str(),
                qv::formatFixed(magick.seconds, 3).c_str(), qv::formatFixed(magick.peakKiB / 1024.0, 1).c_str(),
                ours.ok && magick.ok ? "" : "  (a run failed)");
  }
  fs::remove_all(dir);
  return 0;
}
