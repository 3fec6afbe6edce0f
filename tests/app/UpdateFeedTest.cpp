// The XML update feed: reading it, comparing its version with the running 4.8.2.2, and the
// download texts.
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/UpdateFeed.h"
#include "model/XmlFile.h"

namespace qv {
namespace {

TEST(UpdateFeed, OfferedVersionsAgainstTheRunningOne) {
  // The fields are padded to 3, 3, 3 and 4 digits, 004 008 002 0002, so that versions of equal
  // length can be ordered as text.
  const std::string running = versionDigits(App::MajorVersion, App::MinorVersion, App::BugVersion, App::NonReleaseVersion);
  EXPECT_EQ(running, "0040080020002");
  struct Case {
    const char* version;
    bool newer;
  };
  const Case cases[] = {{"4.8.3", true}, {"4.8.2", false}, {"5", true}, {"4.8.2.2", false}, {"4.8.2.3", true},
                        {"4.8.beta", false}, {"", false}, {"4.9.0.0.7", true}, {"4.8.2.1", false}};
  for (const Case& c : cases) EXPECT_EQ(isNewerVersion(versionDigits(c.version), running), c.newer) << c.version;
  EXPECT_EQ(versionDigits("4.8.beta"), "0040080000000");
  // Padding never cuts a field, so 1234 keeps its four digits and the result has 14 instead of 13.
  EXPECT_EQ(versionDigits("1234.5"), "1234005000" "0000");
}

TEST(UpdateFeed, ReadsTheCurrentReleaseWithoutRegardToCase) {
  XmlFeed f = parseXmlFeed("<updates><current><VERSION>4.8.3</VERSION><Cost>FREE</Cost><description>Fixes</description>"
                           "<DownloadURLMac>https://example.test/setup.dmg</DownloadURLMac></current></updates>");
  EXPECT_EQ(f.Version, "4.8.3");
  EXPECT_EQ(f.Cost, "FREE");
  EXPECT_EQ(f.Description, "Fixes");
  EXPECT_EQ(proposedFileName(f.DownloadURLMac), "setup.dmg");
  // A well-formed feed without a release gives an empty version, while broken markup throws.
  EXPECT_EQ(parseXmlFeed("<updates/>").Version, "");
  EXPECT_THROW(parseXmlFeed("<html><body>Not found"), XmlReadError);
}

TEST(UpdateFeed, DownloadTexts) {
  // Kilobytes are 1024 bytes, rounded down: 2441.4 becomes 2,441 and 1023 bytes give 0.
  EXPECT_EQ(downloadProgressText(2500000), "Update status: 2,441KB downloaded.");
  EXPECT_EQ(downloadProgressText(1023), "Update status: 0KB downloaded.");
  EXPECT_EQ(downloadProgressText(1024LL * 1234567), "Update status: 1,234,567KB downloaded.");
  // The name is what follows the last slash: nothing here, and the whole text if there is no
  // slash.
  EXPECT_EQ(proposedFileName("https://example.test/dl/"), "");
  EXPECT_EQ(proposedFileName("setup.dmg"), "setup.dmg");
}

}  // namespace
}  // namespace qv
