// The update feeds. The JSON feed of the update check: its releases, the choice of the release to
// offer and the versions the user chose to ignore. The older XML feed as the log window reads it:
// the offered release's fields, the version comparison on fixed-width digit groups, and the texts
// of the installer download.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

struct XmlFeed {
  std::string Version, Date, Cost, Description, DownloadURLMac;
};

// Reads the first "Current" of the root (names without regard to case); missing values read
// empty. Throws XmlReadError when the text is not well-formed XML.
XmlFeed parseXmlFeed(const std::string& text);

// Major, minor and bug numbers with at least three digits, the non-release number with at
// least four: 4.8.2.2 gives "0040080020002".
std::string versionDigits(std::int64_t major, std::int64_t minor, std::int64_t bug, std::int64_t nonRelease);
// The same digits for a feed's version text: fields split at ".", each read by its leading
// number (0 without one), missing fields 0, fields after the fourth ignored.
std::string versionDigits(const std::string& version);
// Whether the offered digits stand for a larger number than the running ones.
bool isNewerVersion(const std::string& offeredDigits, const std::string& runningDigits);

// ---- the JSON feed ----
//
// {"releases": [{"version": "4.8.3", "notes": "<p>What changed</p>",
//                "download": "https://…/download", "required": false}, …]}
//
// Releases without a version or a download page are passed over; other members are ignored.

class UpdateFeedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FeedRelease {
  std::string Version, Notes, DownloadPage;
  bool Required = false;
};

// Throws UpdateFeedError when the text is not JSON of that shape.
std::vector<FeedRelease> parseJsonFeed(const std::string& text);

// The release to offer: the newest one above the running version, passing over ignored ones when
// honorIgnored. Result 0: nothing newer; 1: only ignored ones are newer; 2: one is offered;
// 3: the offered one is required.
struct UpdateOffer {
  int result = 0;
  FeedRelease release;
};
UpdateOffer chooseUpdate(const std::vector<FeedRelease>& releases, const std::string& runningDigits,
                         const std::vector<std::string>& ignoredVersions, bool honorIgnored);

// The update preferences file: {"ignored": ["4.8.3", …]}. Reading throws UpdateFeedError.
std::vector<std::string> parseIgnoredVersions(const std::string& text);
std::string ignoredVersionsText(const std::vector<std::string>& versions);
// The file's list; empty when there is no file. Throws UpdateFeedError when it cannot be read.
std::vector<std::string> readIgnoredVersions(const std::filesystem::path& file);
// Adds a version to the file's list (once); an unreadable file is left as it is and
// UpdateFeedError thrown, a failed write throws FileWriteError and leaves the old file.
void addIgnoredVersion(const std::filesystem::path& file, const std::string& version);

// ---- the XML feed and the installer download ----

// "Update status: " + whole kilobytes, grouped by thousands, + "KB downloaded."
std::string downloadProgressText(std::int64_t bytesReceived);
// The part of an address after its last "/".
std::string proposedFileName(const std::string& url);

}  // namespace qv
