#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "SampleProject.h"
#include "base/AppState.h"
#include "model/DataFileError.h"
#include "model/XmlFile.h"
#include "model/clsFileData.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using qv::test::readFile;
using qv::test::writeFile;

namespace {

// Every file of a folder with its bytes, to show that nothing on disk changed.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) files[e.path().filename().string()] = readFile(e.path());
  return files;
}

std::string project(const std::string& version, const std::string& datasets = R"(<Dataset Label="B-1"/>)") {
  std::string attribute = version == "<none>" ? "" : " Version=\"" + version + "\"";
  return "<Document Title=\"Quorvix\"" + attribute + ">" + datasets + "<fence/></Document>";
}

class FileDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedTemp_ = qv::appState().fTemporaryFolder;
    qv::appState().fTemporaryFolder = tmp.path() / "quorvix_temp";
    folder = tmp.path() / "projects";
    fs::create_directories(folder);
  }
  void TearDown() override { qv::appState().fTemporaryFolder = savedTemp_; }

  qv::test::TempDir tmp;
  fs::path folder;
  qv::test::ScriptedDialogs dialogs;

 private:
  fs::path savedTemp_;
};

}  // namespace

TEST_F(FileDataTest, NewProjectHasOneUnnamedLogAndTheScratchFile) {
  clsFileData data;
  ASSERT_EQ(data.Logs.size(), 1u);
  EXPECT_EQ(data.Logs[0]->Label, "Unnamed");
  ASSERT_TRUE(data.File);
  EXPECT_EQ(*data.File, tmp.path() / "quorvix_temp" / "tmpfile.qvx");
  EXPECT_FALSE(fs::exists(*data.File));
  EXPECT_FALSE(data.OpenAborted);
  EXPECT_EQ(data.UseFenceOverrides, "false");
  EXPECT_STREQ(data.FenceOptions.GetData().document_element().name(), "fence");
}

TEST_F(FileDataTest, WhichFilesAreConvertedOrRenamed) {
  struct Case {
    const char* name;
    const char* version;
    const char* dialog;  // the action button of the dialog shown, or "" for none
  } cases[] = {
      {"a.qv4", "<none>", "Convert File"}, {"b.qv4", "", "Convert File"},    {"c.qv4", "n/a", "Convert File"},
      {"d.qv4", "3.9", "Convert File"},    {"e.qv4", "word", "Convert File"}, {"f.qv4", "4", ""},
      {"g.qv4", "4.0", ""},                {"h.qv4", "10", ""},               {"site.qvx", "4", "Update file"},
      {"SITE2.QVX", "4", "Update file"},   {"old.qvx", "2", "Convert File"},
  };
  for (const Case& c : cases) {
    dialogs.questions.clear();
    writeFile(folder / c.name, project(c.version));
    auto before = snapshot(folder);
    clsFileData data;
    data.Open(folder / c.name);  // every question is answered "Do not open"
    if (*c.dialog) {
      ASSERT_EQ(dialogs.questions.size(), 1u) << c.name;
      EXPECT_EQ(dialogs.questions[0].actionCaption, c.dialog) << c.name;
      EXPECT_EQ(dialogs.questions[0].cancelCaption, "Do not open");
      EXPECT_TRUE(data.OpenAborted);
      EXPECT_TRUE(data.Logs.empty());
    } else {
      EXPECT_TRUE(dialogs.questions.empty()) << c.name;
      EXPECT_FALSE(data.OpenAborted);
      ASSERT_EQ(data.Logs.size(), 1u);
      EXPECT_EQ(data.Logs[0]->Label, "B-1");
    }
    EXPECT_EQ(snapshot(folder), before) << c.name;
  }
}

TEST_F(FileDataTest, ConversionKeepsTheOldVersionUnderAFreeName) {
  std::string original = project("3", R"(<Dataset Label="B-2"><Header><Data Index="1" Value="Site"/></Header></Dataset>)");
  writeFile(folder / "site.qvx", original);
  writeFile(folder / "site.qvx.old", "older");
  writeFile(folder / "site.qv4", "taken");
  dialogs.answer("Convert File");
  clsFileData data;
  data.Open(folder / "site.qvx");

  ASSERT_EQ(dialogs.questions.size(), 1u);
  const qv::DialogRequest& q = dialogs.questions[0];
  EXPECT_EQ(q.title, "site.qvx");
  EXPECT_EQ(q.message, "This file is from a previous version of Quorvix. \n\nIt will be converted and saved as:\nsite1.qv4");
  EXPECT_EQ(q.explanation, "The existing file will be renamed as:\nsite.qvx.1.old");

  EXPECT_FALSE(fs::exists(folder / "site.qvx"));
  EXPECT_EQ(readFile(folder / "site.qvx.1.old"), original);
  EXPECT_EQ(readFile(folder / "site.qvx.old"), "older");
  EXPECT_EQ(readFile(folder / "site.qv4"), "taken");
  ASSERT_TRUE(data.File);
  EXPECT_EQ(*data.File, folder / "site1.qv4");
  ASSERT_EQ(data.Logs.size(), 1u);
  EXPECT_EQ(data.Logs[0]->Header[0], "Site");

  // The converted file is a current one: it opens without a question and reads the same.
  dialogs.questions.clear();
  clsFileData reopened;
  reopened.Open(folder / "site1.qv4");
  EXPECT_TRUE(dialogs.questions.empty());
  ASSERT_EQ(reopened.Logs.size(), 1u);
  EXPECT_EQ(reopened.Logs[0]->Label, "B-2");
  EXPECT_EQ(reopened.Logs[0]->Header[0], "Site");
}

TEST_F(FileDataTest, ConvertingACurrentlyNamedFileCountsItsOwnName) {
  writeFile(folder / "boring.qv4", project("3"));
  dialogs.answer("Convert File");
  clsFileData data;
  data.Open(folder / "boring.qv4");
  EXPECT_EQ(*data.File, folder / "boring1.qv4");
  EXPECT_TRUE(fs::exists(folder / "boring.qv4.old"));
  EXPECT_FALSE(fs::exists(folder / "boring.qv4"));
  EXPECT_TRUE(fs::exists(folder / "boring1.qv4"));
}

TEST_F(FileDataTest, RenamingAnOldExtension) {
  writeFile(folder / "site.qvx", project("4"));
  writeFile(folder / "site.qv4", "taken");
  dialogs.answer("Update file");
  clsFileData data;
  data.Open(folder / "site.qvx");
  ASSERT_EQ(dialogs.questions.size(), 1u);
  const qv::DialogRequest& q = dialogs.questions[0];
  EXPECT_EQ(q.title, "");
  EXPECT_EQ(q.message,
            "site.qvx is a current data file, but has an extension from a previous version. \n\nThe file will be "
            "renamed as:\nsite1.qv4");
  EXPECT_EQ(q.explanation, "Quorvix now uses a '.qv4' file extension.");
  EXPECT_EQ(*data.File, folder / "site1.qv4");
  EXPECT_FALSE(fs::exists(folder / "site.qvx"));
  EXPECT_FALSE(fs::exists(folder / "site.qvx.old"));
  EXPECT_EQ(readFile(folder / "site.qv4"), "taken");
  EXPECT_NE(readFile(folder / "site1.qv4").find("FullVersion"), std::string::npos);  // saved in the current form
}

TEST_F(FileDataTest, BadFilesRaiseAClearErrorAndChangeNothing) {
  std::string good = qv::xmlText([] {
    pugi::xml_document d;
    d.load_string(project("4").c_str());
    return d;
  }());
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated.qv4", good.substr(0, good.size() / 2)},
      {"text.qv4", "this is not XML"},
      {"empty.qv4", ""},
      {"binary.qvx", std::string("\x00\x01\x02\xff", 4)},
  };
  for (const Case& c : cases) {
    writeFile(folder / c.name, c.bytes);
    auto before = snapshot(folder);
    clsFileData data;
    try {
      data.Open(folder / c.name);
      ADD_FAILURE() << c.name << " was read";
    } catch (const qv::XmlReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
    }
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(snapshot(folder), before) << c.name;
  }
  clsFileData data;
  EXPECT_THROW(data.Open(folder / "missing.qv4"), qv::XmlReadError);
}

namespace {

// Deletes the file while the user looks at the question, as another program might.
class VanishingDialogs : public qv::test::ScriptedDialogs {
 public:
  fs::path victim;
  qv::DialogButton ask(const qv::DialogRequest& request) override {
    fs::remove(victim);
    return ScriptedDialogs::ask(request);
  }
};

}  // namespace

TEST(FileDataFailures, FileVanishingBeforeTheRenameIsReported) {
  qv::test::TempDir tmp;
  for (const char* name : {"gone.qvx", "gone.qv4"}) {
    bool convert = std::string(name) == "gone.qv4";
    writeFile(tmp / name, project(convert ? "3" : "4"));
    VanishingDialogs dialogs;
    dialogs.victim = tmp / name;
    dialogs.answer(convert ? "Convert File" : "Update file");
    clsFileData data;
    EXPECT_THROW(data.Open(tmp / name), DataFileError) << name;
    EXPECT_TRUE(fs::is_empty(tmp.path())) << name;  // no copy, no renamed file
    EXPECT_TRUE(data.Logs.empty());
  }
}

TEST_F(FileDataTest, ReadOnlyFolderDuringConversionLeavesTheOriginal) {
  std::string original = project("2");
  writeFile(folder / "ro.qvx", original);
  qv::test::ReadOnlyGuard guard(folder);
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  dialogs.answer("Convert File");
  clsFileData data;
  try {
    data.Open(folder / "ro.qvx");
    ADD_FAILURE() << "converted in a read-only folder";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("ro.qvx.old"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("left as it was"), std::string::npos) << e.what();
  }
  EXPECT_EQ(snapshot(folder), (std::map<std::string, std::string>{{"ro.qvx", original}}));
}

TEST_F(FileDataTest, SaveIntoReadOnlyFolderKeepsTheOldFile) {
  clsFileData data;
  data.Save(folder / "p.qv4");
  std::string before = readFile(folder / "p.qv4");
  data.Logs[0]->Label = "changed";
  qv::test::ReadOnlyGuard guard(folder);
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  EXPECT_THROW(data.Save(folder / "p.qv4"), qv::FileWriteError);
  EXPECT_EQ(snapshot(folder), (std::map<std::string, std::string>{{"p.qv4", before}}));
}

TEST_F(FileDataTest, WrittenProjectReadsBackAndWritesTheSameBytes) {
  clsFileData data;
  data.Logs = {qv::test::richLog("B-2"), qv::test::richLog("B-1"), qv::test::richLog("B-1")};
  pugi::xml_document fence;
  fence.load_string(R"(<fence Scale="1 in"><plan show="true">Site &amp; "wells"</plan></fence>)");
  data.FenceOptions = clsFenceOptions(fence.document_element());
  data.Save(folder / "p.qv4");
  std::string first = readFile(folder / "p.qv4");

  clsFileData back;
  back.Open(folder / "p.qv4");
  EXPECT_TRUE(dialogs.questions.empty());
  ASSERT_EQ(back.Logs.size(), 3u);
  EXPECT_EQ(back.Logs[0]->Label, "B-2");
  EXPECT_EQ(back.Logs[2]->Label, "B-1");
  EXPECT_EQ(back.Logs[1]->Layers.size(), 4u);
  EXPECT_EQ(back.Logs[1]->Well.Pipes.size(), 2u);
  back.Save(folder / "again.qv4");
  EXPECT_EQ(readFile(folder / "again.qv4"), first);
  EXPECT_EQ(*back.File, folder / "p.qv4");

  if (!qv::test::toolAvailable("python3")) GTEST_SKIP() << "python3 is not installed";
  auto r = qv::test::runCommand("python3 " +
                                qv::test::shellQuote((qv::test::fixturesDir() / "datafile" / "check_datafile.py").string()) +
                                " " + qv::test::shellQuote((folder / "p.qv4").string()) + " 3");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(FileDataTest, ProjectWithoutLogsKeepsItsFenceSettings) {
  clsFileData data;
  data.Logs.clear();
  pugi::xml_document fence;
  fence.load_string(R"(<fence a="1"/>)");
  data.FenceOptions = clsFenceOptions(fence.document_element());
  data.Save(folder / "none.qv4");
  clsFileData back;
  back.Open(folder / "none.qv4");
  EXPECT_TRUE(back.Logs.empty());
  EXPECT_EQ(qv::xmlText(back.FenceOptions.GetData()), qv::xmlText(data.FenceOptions.GetData()));
  if (!qv::test::toolAvailable("python3")) GTEST_SKIP() << "python3 is not installed";
  auto r = qv::test::runCommand("python3 " +
                                qv::test::shellQuote((qv::test::fixturesDir() / "datafile" / "check_datafile.py").string()) +
                                " " + qv::test::shellQuote((folder / "none.qv4").string()) + " 0");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(FileDataTest, SaveWithoutAFileAsksWhere) {
  clsFileData data;
  data.Save(std::nullopt);  // cancelled
  EXPECT_TRUE(fs::is_empty(folder));
  dialogs.answerFile(folder / "chosen.qv4");
  data.Save(std::nullopt);
  EXPECT_TRUE(fs::exists(folder / "chosen.qv4"));
  EXPECT_EQ(*data.File, tmp.path() / "quorvix_temp" / "tmpfile.qvx");
}

TEST_F(FileDataTest, OpenFromTextAndMissingPieces) {
  clsFileData data;
  data.Open(std::string(R"(<!-- sample --><Document><Dataset/><Dataset Label="x"/></Document>)"));
  EXPECT_FALSE(data.File);
  ASSERT_EQ(data.Logs.size(), 2u);
  EXPECT_EQ(data.Logs[0]->Label, "");
  EXPECT_EQ(data.Logs[1]->Label, "x");
  EXPECT_STREQ(data.FenceOptions.GetData().document_element().name(), "fence");
  EXPECT_THROW(data.Open(std::string("<Document>")), qv::XmlReadError);
}

TEST(FileDataLogs, CompareSortAndSwap) {
  auto named = [](const char* label) {
    auto log = std::make_shared<LogData>();
    log->Label = label;
    return log;
  };
  EXPECT_EQ(clsFileData::LogCompare(*named("b"), *named("A")), 1);
  EXPECT_EQ(clsFileData::LogCompare(*named("a"), *named("B")), -1);
  EXPECT_EQ(clsFileData::LogCompare(*named("x"), *named("x")), -1);

  clsFileData data;
  data.Logs = {named("c"), named("B-2"), named("a"), named("b-2"), named("A")};
  data.SortLogs();
  std::vector<std::string> labels;
  for (const auto& log : data.Logs) labels.push_back(log->Label);
  EXPECT_EQ(labels, (std::vector<std::string>{"a", "A", "B-2", "b-2", "c"}));

  data.Logs = {named("A"), named("B"), named("C"), named("D")};
  data.Swap(0, 2);
  labels.clear();
  for (const auto& log : data.Logs) labels.push_back(log->Label);
  EXPECT_EQ(labels, (std::vector<std::string>{"B", "C", "A", "D"}));
  EXPECT_THROW(data.Swap(4, 0), std::out_of_range);
  EXPECT_THROW(data.Swap(0, 4), std::out_of_range);
  EXPECT_EQ(data.Logs.size(), 4u);
}
