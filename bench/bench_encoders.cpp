// Speed and size of the writer's Flate encoder at each of its levels, beside zlib at levels
// 1, 6 and 9 on the same data: 10 MB of text and page content, and 10 MB of binary data.
// zlib is linked here as a yardstick only.
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "pdf/encode/FlateEncoder.h"
#include "tests/pdf/SampleData.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Best of a few runs, so that a busy machine disturbs the figure less.
template <class F>
double bestOf(int runs, F f) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    const auto t = Clock::now();
    f();
    const double s = seconds(t);
    best = s < best ? s : best;
  }
  return best;
}

void report(const char* data, const char* who, long level, std::size_t in, std::size_t out, double secs) {
  std::printf("%-8s %s %-5ld %10zu bytes  ratio %6.3f  %7.1f MB/s\n", data, who, level, out,
              static_cast<double>(out) / static_cast<double>(in), static_cast<double>(in) / 1e6 / secs);
}

void run(const char* name, const Bytes& input) {
  Deflate_Type state;
  for (std::int64_t level = 0; level <= 5; ++level) {
    Bytes out;
    const double s = bestOf(3, [&] {
      out = input;
      std::int64_t last = static_cast<std::int64_t>(input.size()) - 1;
      zzToFlateDecode(state, out, last, level);
    });
    report(name, "ours", static_cast<long>(level), input.size(), out.size(), s);
  }
  for (int level : {1, 6, 9}) {
    Bytes out(compressBound(static_cast<uLong>(input.size())));
    uLongf size = 0;
    const double s = bestOf(3, [&] {
      size = static_cast<uLongf>(out.size());
      compress2(out.data(), &size, input.data(), static_cast<uLong>(input.size()), level);
    });
    report(name, "zlib", level, input.size(), size, s);
  }
}

}  // namespace

// An optional argument gives the size of each input in megabytes: a smaller one keeps a run
// under a profiler short.
int main(int argc, char** argv) {
  const long megabytes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10;
  const std::size_t n = static_cast<std::size_t>(megabytes > 0 ? megabytes : 10) << 20;
  run("mix", qv::test::sampleMix(n));
  run("binary", qv::test::sampleBinary(n));
  return 0;
}
