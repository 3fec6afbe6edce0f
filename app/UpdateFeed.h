// The older XML update feed as the log window reads it: the offered release's fields, the
// version comparison on fixed-width digit groups, and the texts of the installer download.
#pragma once

#include <cstdint>
#include <string>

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

// "Update status: " + whole kilobytes, grouped by thousands, + "KB downloaded."
std::string downloadProgressText(std::int64_t bytesReceived);
// The part of an address after its last "/".
std::string proposedFileName(const std::string& url);

}  // namespace qv
