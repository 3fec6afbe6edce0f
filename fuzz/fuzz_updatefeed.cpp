// The update feed and the list of ignored versions are JSON read by the program's own reader:
// any text must either read or be refused with UpdateFeedError, and what the list writer makes
// of the versions read must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/UpdateFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    std::vector<qv::FeedRelease> releases = qv::parseJsonFeed(text);
    qv::chooseUpdate(releases, "0040080020002", {"4.8.3"}, true);
  } catch (const qv::UpdateFeedError&) {
  }
  try {
    std::vector<std::string> versions = qv::parseIgnoredVersions(text);
    std::vector<std::string> clean;
    for (const std::string& v : versions) {
      std::string c;
      for (char ch : v)
        if (static_cast<unsigned char>(ch) >= 0x20) c += ch;
      clean.push_back(c);
    }
    if (qv::parseIgnoredVersions(qv::ignoredVersionsText(versions)) != clean) std::abort();
  } catch (const qv::UpdateFeedError&) {
  }
  return 0;
}
