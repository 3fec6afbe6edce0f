// The parts of the log window that need no window: backup names and their pruning, the
// vertical-tab repair, and the comma-separated and Voxler export, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "ProjectFixtures.h"
#include "model/XmlFile.h"
#include "support/TestSupport.h"
#include "ui/logwindow/Backups.h"
#include "ui/logwindow/LogExport.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;
namespace ex = qv::logexport;

// The fields count as std::tm does: years from 1900 and months from 0, so 124 and 2 mean March
// 2024. The backup names expected below spell this moment as 2024-03-05.140307.
std::tm march5() {
  std::tm t{};
  t.tm_year = 124;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 14;
  t.tm_min = 3;
  t.tm_sec = 7;
  return t;
}

TEST(Backups, NamesCarryTheDocumentDateAndTime) {
  struct Case {
    const char* document;
    const char* backup;
  };
  // The .qv4 ending is dropped in either case before the time is added, while another extension
  // stays, so Site.qvx keeps its .qvx inside the backup name. A bare "qv4" has no dot and counts
  // as the whole name.
  const Case cases[] = {
      {"Site 12.qv4", "Site 12.2024-03-05.140307.qv4"},
      {"Site 12.QV4", "Site 12.2024-03-05.140307.qv4"},
      {"Site.qvx", "Site.qvx.2024-03-05.140307.qv4"},
      {"qv4", "qv4.2024-03-05.140307.qv4"},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::backups::fileName(c.document, march5()), c.backup) << c.document;
  std::tm early{};
  early.tm_year = 100;
  // Days count from 1, so this one must be set; the zeros left in the other fields already mean
  // January and midnight. The case checks that single digits are padded.
  early.tm_mday = 1;
  EXPECT_EQ(qv::backups::fileName("a.qv4", early), "a.2000-01-01.000000.qv4");
}

TEST(Backups, ItemLivesInTheDocumentsOwnFolder) {
  TempDir dir;
  // The document's path does not have to exist, since only its file name picks the folder. The
  // call creates that folder but not the backup itself, as the last two checks show.
  const fs::path item = qv::backups::backupItem(dir / "backups", "/data/one/Site 12.qv4", march5());
  EXPECT_EQ(item, dir / "backups" / "Site 12.qv4" / "Site 12.2024-03-05.140307.qv4");
  EXPECT_TRUE(fs::is_directory(item.parent_path()));
  EXPECT_FALSE(fs::exists(item));
}

TEST(Backups, PruningLeavesFourOfSeven) {
  TempDir dir;
  const auto now = fs::file_time_type::clock::now();
  for (int i = 0; i < 7; ++i) {
    const fs::path file = dir / ("b" + std::to_string(i));
    writeFile(file, "x");
    // Files written in one loop could share a time, so each gets its own: b0 is 10 hours old and
    // b6 is 4. Pruning goes by age, which leaves the four newest, b3 to b6.
    fs::last_write_time(file, now - std::chrono::hours(10 - i));
  }
  qv::backups::removeOldest(dir.path());
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"b3", "b4", "b5", "b6"}));
  // Folders alone do not make room.
  TempDir folders;
  for (int i = 0; i < 6; ++i) fs::create_directory(folders / ("f" + std::to_string(i)));
  qv::backups::removeOldest(folders.path());
  EXPECT_EQ(std::distance(fs::directory_iterator(folders.path()), fs::directory_iterator()), 6);
}

// Directory iteration has no fixed order, so the names are sorted to compare as a list. An empty
// folder gives an empty list.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(Backups, CopyInBackgroundHoldsTheDocumentAsItWasWhenStarted) {
  TempDir dir;
  const fs::path document = dir / "Site.qv4";
  // Several megabytes, so the copy is written in several pieces.
  std::string bytes;
  // The loop stops once the text reaches 3,145,745 bytes. The running number makes each line
  // different, so a piece lost, repeated or misplaced would show in the comparison.
  for (int i = 0; bytes.size() < (3u << 20) + 17; ++i) bytes += "<Dataset Label=\"L-" + std::to_string(i) + "\"/>\n";
  writeFile(document, bytes);
  const fs::path backup = qv::backups::backupItem(dir / "backups", document, march5());
  qv::backups::CopyInBackground copy(document, backup);
  // The document replaced meanwhile, as a repair or a conversion does, is not what is copied.
  writeFile(dir / "new.qv4", "<Document/>");
  // The rename puts another file under the document's name and leaves the old bytes unaltered. A
  // copy that opened the document by name only after this point would hold the new text.
  fs::rename(dir / "new.qv4", document);
  // The backup may be read only after this returns, as the copy runs in the background until then.
  copy.finish();
  EXPECT_EQ(readFile(backup), bytes);
  // No working file stays beside it.
  EXPECT_EQ(namesIn(backup.parent_path()), std::vector<std::string>{backup.filename().string()});
}

TEST(Backups, CopyInBackgroundFailuresSayWhyAndLeaveNoFile) {
  TempDir dir;
  // A document that cannot be read fails at once.
  try {
    // Here the constructor itself must throw, without waiting for finish(). ADD_FAILURE records a
    // failure but throws nothing, so the handler below cannot hide it.
    qv::backups::CopyInBackground copy(dir / "Missing.qv4", dir / "Missing.2024-03-05.140307.qv4");
    ADD_FAILURE() << "a missing document was copied";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Missing.qv4"), std::string::npos) << e.what();
  }
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{});
  // A backup folder that takes no file: finishing says why, and nothing has the backup's name.
  writeFile(dir / "Site.qv4", "<Document/>");
  fs::create_directory(dir / "ro");
  ReadOnlyGuard guard(dir / "ro");
  // Permissions may not bind the account running the test, such as root, and the copy would then
  // succeed.
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  // This stands outside the try block because a readable document must get past the constructor;
  // the unwritable folder is reported by finish().
  qv::backups::CopyInBackground copy(dir / "Site.qv4", dir / "ro" / "Site.2024-03-05.140307.qv4");
  try {
    copy.finish();
    ADD_FAILURE() << "the copy was written into a read-only folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("could not be saved"), std::string::npos) << e.what();
  }
  EXPECT_EQ(namesIn(dir / "ro"), std::vector<std::string>{});
}

TEST(VerticalTabRepair, ReplacesOnlyVerticalTabs) {
  // Each vertical tab becomes one space, so the length stays 8; the tab, line ends and form feed
  // are kept.
  EXPECT_EQ(qv::withoutVerticalTabs(std::string("a\vb\t\v\r\n\f", 8)), std::string("a b\t \r\n\f", 8));
  TempDir dir;
  writeFile(dir / "x.qv4", "<Document>\v</Document>");
  EXPECT_EQ(qv::repairedVerticalTabs(dir / "x.qv4"), "<Document> </Document>");
  // The repair is returned as text and the file on disk keeps its vertical tab.
  EXPECT_EQ(readFile(dir / "x.qv4"), "<Document>\v</Document>");
  // Content that does not parse after the repair is refused.
  writeFile(dir / "y.qv4", "<Document>\v</Docu");
  EXPECT_THROW(qv::repairedVerticalTabs(dir / "y.qv4"), qv::XmlReadError);
  EXPECT_EQ(readFile(dir / "y.qv4"), "<Document>\v</Docu");
}

TEST(Export, PrepareForCsvCleansEveryField) {
  struct Case {
    const char* in;
    bool quote;
    const char* out;
  };
  // A carriage return and line feed together become one space, not two. Quotes are doubled only
  // when the field is itself quoted, and outer blanks, tabs and backslashes pass through.
  const Case cases[] = {
      {"", true, "\"\""},
      {"plain", false, "plain"},
      {"a\r\nb\rc\nd", true, "\"a b c d\""},
      {"2\" tube", true, "\"2\"\" tube\""},
      {"2\" tube", false, "2\" tube"},
      {" a,b\t ", true, "\" a,b\t \""},
      {"one\\\\two", true, "\"one\\\\two\""},
  };
  for (const Case& c : cases) EXPECT_EQ(ex::PrepareForCSV(c.in, c.quote), c.out) << c.in;
}

TEST(Export, FileNamesGainTheFormatsExtension) {
  EXPECT_EQ(ex::withExtension("site", "csv"), "site.csv");
  // The extension is added after a different one, not put in its place; one that already matches
  // in any case is left as typed.
  EXPECT_EQ(ex::withExtension("data.txt", "csv"), "data.txt.csv");
  EXPECT_EQ(ex::withExtension("Data.CSV", "csv"), "Data.CSV");
  EXPECT_EQ(ex::withExtension("x.VOX", "vox"), "x.VOX");
  EXPECT_EQ(ex::withExtension("site", "vox"), "site.vox");
}

TEST(Export, ElevationsInGeneralForm) {
  EXPECT_EQ(ex::elevationText(-1234), "-1234");
  EXPECT_EQ(ex::elevationText(102.5), "102.5");
  // Seven digits matter here: a stream's default precision of six would give 1.23457e+06.
  EXPECT_EQ(ex::elevationText(1234567.0), "1234567");
  EXPECT_EQ(ex::elevationText(0.1), "0.1");
}

TEST(Export, CommaSeparatedAndVoxlerFilesByteForByte) {
  auto project = exportProject();
  EXPECT_EQ(ex::exportText(*project, "csv"), readFile(fixturesDir() / "logwindow" / "export.csv"));
  EXPECT_EQ(ex::exportText(*project, "vox"), readFile(fixturesDir() / "logwindow" / "export.vox"));
  EXPECT_EQ(ex::exportText(*project, "VOX"), readFile(fixturesDir() / "logwindow" / "export.vox"));
  // Elevation texts of the Voxler line.
  struct Case {
    const char* text;
    const char* field;
  };
  for (const Case& c : {Case{"", "-1234"}, Case{"102.5'", "102.5"}, Case{"102.5 ft", "102.5"}, Case{"high", "-1234"}}) {
    // This changes the shared project, so it has to come after the whole-file comparisons. A
    // leading number is taken and its unit dropped, as in "102.5 ft"; text without one gives
    // -1234.
    project->Logs[0]->Header[16] = c.text;
    const std::string line = ex::ExportLog(*project, 0, "vox");
    EXPECT_EQ(line.substr(0, line.find("\tCL")), std::string("B-1\t100\t200\t") + c.field) << c.text;
  }
  // No logs: an empty file.
  clsFileData none;
  none.Logs.clear();
  EXPECT_EQ(ex::exportText(none, "csv"), "");
}

}  // namespace
}  // namespace qv::test
