/*
 * Runs clsFileData against real folders: opening, converting and renaming old files, saving,
 * ordering logs and refusing bad input. The fixture moves the program's temporary folder into a
 * directory of its own and puts scripted dialogs in the user's place. A test queues an answer by
 * its button caption before calling Open or Save, and a question without an answer counts as
 * declined. Failure tests often take a snapshot of the folder first and compare it afterwards, so
 * that a refused or failed call is shown to leave names and bytes alone. The later tests set up
 * pipes, deep nesting, size limits, links and single-byte encodings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SampleProject.h"
#include "base/AppState.h"
#include "base/SafeFiles.h"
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
  // The map sorts by name, so two snapshots compare equal whatever order the folder is listed in.
  // Each entry is read as a file, so this suits only folders without subfolders or pipes.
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
    // The application state is shared by the whole process, so the old folder is kept and put back
    // in TearDown; otherwise later tests would work in a directory that no longer exists.
    savedTemp_ = qv::appState().fTemporaryFolder;
    qv::appState().fTemporaryFolder = tmp.path() / "quorvix_temp";
    folder = tmp.path() / "projects";
    fs::create_directories(folder);
  }
  void TearDown() override { qv::appState().fTemporaryFolder = savedTemp_; }

  qv::test::TempDir tmp;
  fs::path folder;
  // Nothing hands this object to clsFileData, so it has to take effect by existing. It also
  // records the questions asked.
  qv::test::ScriptedDialogs dialogs;

 private:
  fs::path savedTemp_;
};

}  // namespace

TEST_F(FileDataTest, NewProjectHasOneUnnamedLogAndTheScratchFile) {
  clsFileData data;
  ASSERT_EQ(data.Logs.size(), 1u);
  EXPECT_EQ(data.Logs[0]->Label, "Unnamed");
  // File is optional, so the test must stop here before the next line dereferences it. The scratch
  // path is only a name at this point: nothing has been written there.
  ASSERT_TRUE(data.File);
  EXPECT_EQ(*data.File, tmp.path() / "quorvix_temp" / "tmpfile.qvx");
  EXPECT_FALSE(fs::exists(*data.File));
  EXPECT_FALSE(data.OpenAborted);
  EXPECT_EQ(data.UseFenceOverrides, "false");
  EXPECT_STREQ(data.FenceOptions.GetData().document_element().name(), "fence");
}

TEST_F(FileDataTest, WhichFilesAreConvertedOrRenamed) {
  // The version is judged first: missing, empty, not a number or below 4 means conversion. From 4
  // on only the old extension matters, in capitals too. "10" shows that versions are compared as
  // numbers, since as text it would sort before "4". "old.qvx" has both marks of age and gets the
  // conversion question alone.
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
    // Questions pile up over the loop, so they are cleared for the count below to be this file's
    // own.
    dialogs.questions.clear();
    writeFile(folder / c.name, project(c.version));
    auto before = snapshot(folder);
    clsFileData data;
    data.Open(folder / c.name);  // every question is answered "Do not open"
    if (*c.dialog) {
      ASSERT_EQ(dialogs.questions.size(), 1u) << c.name;
      EXPECT_EQ(dialogs.questions[0].actionCaption, c.dialog) << c.name;
      EXPECT_EQ(dialogs.questions[0].cancelCaption, "Do not open");
      // Declining leaves the object without logs: even the "Unnamed" one that a new object starts
      // with is gone. OpenAborted is how a caller tells this from a project that has none.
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

// XML whose root is not the project's and that holds no log element at all is no project: it is
// refused before anything is asked. Whatever holds a log, or has the project's root, goes on to
// the conversion question as before.
TEST_F(FileDataTest, XmlWithoutTheProjectsRootOrAnyLogIsRefused) {
  // Only elements count: the word "Dataset" as text in the second case makes no project. A log
  // element counts at any of the depths tried, as the root itself and in lower case, and so does a
  // root named "document" without logs.
  struct Case {
    const char* name;
    const char* xml;
    bool project;
  } cases[] = {
      {"page.qv4", R"(<Template Version="3"><key/><columns/></Template>)", false},
      {"notes.qv4", "<html><body><p>Dataset</p></body></html>", false},
      {"settings.qvx", R"(<settings Version="2"><window width="900"/></settings>)", false},
      {"export.qv4", R"(<Project><Dataset Label="A"/></Project>)", true},
      {"deep.qv4", R"(<Export><Logs><dataset Label="A"/></Logs></Export>)", true},
      {"one.qv4", R"(<Dataset Label="A"/>)", true},
      {"empty project.qv4", "<document/>", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.questions.clear();
    writeFile(folder / c.name, c.xml);
    const auto before = snapshot(folder);
    clsFileData data;
    if (c.project) {
      data.Open(folder / c.name);  // answered "Do not open"
      ASSERT_EQ(dialogs.questions.size(), 1u);
      // None of the accepted files has a Version, so conversion is the question they lead to.
      EXPECT_EQ(dialogs.questions[0].actionCaption, "Convert File");
    } else {
      try {
        data.Open(folder / c.name);
        ADD_FAILURE() << "opened";
      } catch (const DataFileError& e) {
        EXPECT_EQ(std::string(e.what()), "The file \"" + std::string(c.name) + "\" is not a project file.");
      }
      EXPECT_TRUE(dialogs.questions.empty());
    }
    EXPECT_EQ(snapshot(folder), before);
  }
}

TEST_F(FileDataTest, ConversionKeepsTheOldVersionUnderAFreeName) {
  std::string original = project("3", R"(<Dataset Label="B-2"><Header><Data Index="1" Value="Site"/></Header></Dataset>)");
  writeFile(folder / "site.qvx", original);
  // Both names that conversion would choose first are occupied. The number then goes after the
  // stem for the new file, "site1.qv4", and before the last extension for the old one,
  // "site.qvx.1.old".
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
  // The old version keeps its exact bytes under the new name, and the two files that were in the
  // way are untouched.
  EXPECT_EQ(readFile(folder / "site.qvx.1.old"), original);
  EXPECT_EQ(readFile(folder / "site.qvx.old"), "older");
  EXPECT_EQ(readFile(folder / "site.qv4"), "taken");
  ASSERT_TRUE(data.File);
  EXPECT_EQ(*data.File, folder / "site1.qv4");
  ASSERT_EQ(data.Logs.size(), 1u);
  // Index counts from 1 in the file and from 0 in memory, so Index="1" lands in Header[0].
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
  // The file being converted still holds "boring.qv4" when the new name is picked, so the result
  // is "boring1.qv4" even though the old name is free afterwards. The ".old" name was free and
  // needs no number.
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
  // Unlike the conversion question, this one has no title; the file is named in the message.
  EXPECT_EQ(q.title, "");
  EXPECT_EQ(q.message,
            "site.qvx is a current data file, but has an extension from a previous version. \n\nThe file will be "
            "renamed as:\nsite1.qv4");
  EXPECT_EQ(q.explanation, "Quorvix now uses a '.qv4' file extension.");
  EXPECT_EQ(*data.File, folder / "site1.qv4");
  EXPECT_FALSE(fs::exists(folder / "site.qvx"));
  // A rename keeps no old copy, as the content is already current.
  EXPECT_FALSE(fs::exists(folder / "site.qvx.old"));
  EXPECT_EQ(readFile(folder / "site.qv4"), "taken");
  // The text written by the project helper has no "FullVersion", so finding it proves that the
  // file was saved anew and not just moved.
  EXPECT_NE(readFile(folder / "site1.qv4").find("FullVersion"), std::string::npos);  // saved in the current form
}

TEST_F(FileDataTest, BadFilesRaiseAClearErrorAndChangeNothing) {
  // Parsing and writing the text first gives a well-formed file, so that cutting it in half leaves
  // elements open and the cut is the only thing wrong with it.
  std::string good = qv::xmlText([] {
    pugi::xml_document d;
    d.load_string(project("4").c_str());
    return d;
  }());
  // The binary case passes its length, because the string starts with a NUL byte and would
  // otherwise be empty.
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
  // A file that does not exist raises the same type as one that cannot be parsed, so one handler
  // covers both.
  EXPECT_THROW(data.Open(folder / "missing.qv4"), qv::XmlReadError);
}

namespace {

// Deletes the file while the user looks at the question, as another program might.
class VanishingDialogs : public qv::test::ScriptedDialogs {
 public:
  fs::path victim;
  qv::DialogButton ask(const qv::DialogRequest& request) override {
    // The removal comes before the answer is given. Open has by then read the file, since its
    // version decides which question is asked, and finds it gone only when it acts on the answer.
    fs::remove(victim);
    return ScriptedDialogs::ask(request);
  }
};

}  // namespace

TEST(FileDataFailures, FileVanishingBeforeTheRenameIsReported) {
  qv::test::TempDir tmp;
  for (const char* name : {"gone.qvx", "gone.qv4"}) {
    // Two routes are tried: version 3 under the current extension is converted, and version 4
    // under the old extension is renamed. The folder must be empty after each round, so the second
    // starts afresh.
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
  // The file has to be written before the guard takes effect. Where permissions do not hold the
  // user back, as for root, the test has nothing to show and is skipped.
  qv::test::ReadOnlyGuard guard(folder);
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  dialogs.answer("Convert File");
  clsFileData data;
  try {
    data.Open(folder / "ro.qvx");
    ADD_FAILURE() << "converted in a read-only folder";
  } catch (const DataFileError& e) {
    // The message has to name the copy that could not be made and say that the original was kept.
    EXPECT_NE(std::string(e.what()).find("ro.qvx.old"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("left as it was"), std::string::npos) << e.what();
  }
  EXPECT_EQ(snapshot(folder), (std::map<std::string, std::string>{{"ro.qvx", original}}));
}

TEST_F(FileDataTest, SaveIntoReadOnlyFolderKeepsTheOldFile) {
  clsFileData data;
  data.Save(folder / "p.qv4");
  std::string before = readFile(folder / "p.qv4");
  // The label is changed so that a save that got through in spite of the guard would show in the
  // bytes.
  data.Logs[0]->Label = "changed";
  qv::test::ReadOnlyGuard guard(folder);
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  EXPECT_THROW(data.Save(folder / "p.qv4"), qv::FileWriteError);
  EXPECT_EQ(snapshot(folder), (std::map<std::string, std::string>{{"p.qv4", before}}));
}

TEST_F(FileDataTest, WrittenProjectReadsBackAndWritesTheSameBytes) {
  clsFileData data;
  // The labels are out of order and one occurs twice: saving must neither sort the logs nor merge
  // equal ones.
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
  // Saving under another name does not change which file the object belongs to.
  EXPECT_EQ(*back.File, folder / "p.qv4");

  // The outside check comes last, because a skip leaves the test at once and the comparisons above
  // should run on every machine.
  if (!qv::test::toolAvailable("python3")) GTEST_SKIP() << "python3 is not installed";
  auto r = qv::test::runCommand("python3 " +
                                qv::test::shellQuote((qv::test::fixturesDir() / "datafile" / "check_datafile.py").string()) +
                                " " + qv::test::shellQuote((folder / "p.qv4").string()) + " 3");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(FileDataTest, ProjectWithoutLogsKeepsItsFenceSettings) {
  clsFileData data;
  // A new object starts with one unnamed log, which has to go for the project to be really empty.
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
  // No file was queued, so the dialog counts as cancelled, and Save returns without writing or
  // raising an error.
  data.Save(std::nullopt);  // cancelled
  EXPECT_TRUE(fs::is_empty(folder));
  dialogs.answerFile(folder / "chosen.qv4");
  data.Save(std::nullopt);
  EXPECT_TRUE(fs::exists(folder / "chosen.qv4"));
  // The chosen file is written, but File still names the scratch file.
  EXPECT_EQ(*data.File, tmp.path() / "quorvix_temp" / "tmpfile.qvx");
}

TEST_F(FileDataTest, OpenFromTextAndMissingPieces) {
  clsFileData data;
  // The explicit string selects the overload that takes XML text; a path would open a file. The
  // text has no Version and no answer is queued, yet its logs are read, so the conversion question
  // does not stand in the way here.
  data.Open(std::string(R"(<!-- sample --><Document><Dataset/><Dataset Label="x"/></Document>)"));
  // File named the scratch file before the call; text has no file, so it is now empty.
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
  // Case is ignored: by byte value "a" would come after "B" and give 1. Equal labels give -1 as
  // well, so this result does not tell "before" from "the same".
  EXPECT_EQ(clsFileData::LogCompare(*named("a"), *named("B")), -1);
  EXPECT_EQ(clsFileData::LogCompare(*named("x"), *named("x")), -1);

  clsFileData data;
  data.Logs = {named("c"), named("B-2"), named("a"), named("b-2"), named("A")};
  data.SortLogs();
  std::vector<std::string> labels;
  for (const auto& log : data.Logs) labels.push_back(log->Label);
  // Labels that differ only in case keep the order they came in: "a" stood before "A", and "B-2"
  // before "b-2".
  EXPECT_EQ(labels, (std::vector<std::string>{"a", "A", "B-2", "b-2", "c"}));

  data.Logs = {named("A"), named("B"), named("C"), named("D")};
  // The log is moved, not exchanged: A is taken from place 0 and put at place 2, so B and C move
  // up and the result is B, C, A, D. An exchange would give C, B, A, D.
  data.Swap(0, 2);
  labels.clear();
  for (const auto& log : data.Logs) labels.push_back(log->Label);
  EXPECT_EQ(labels, (std::vector<std::string>{"B", "C", "A", "D"}));
  // With four logs the last index is 3. Either argument out of range throws, and the count below
  // shows that no log was taken out before the check.
  EXPECT_THROW(data.Swap(4, 0), std::out_of_range);
  EXPECT_THROW(data.Swap(0, 4), std::out_of_range);
  EXPECT_EQ(data.Logs.size(), 4u);
}

// ---- hostile files, names and leftovers ----

namespace {

// Runs a call that must not block: the process is ended (and the test fails) if it does.
template <typename Call>
void withinSeconds(unsigned seconds, Call call) {
  ::alarm(seconds);
  // SIGALRM ends the process by default if the call is still running. The alarm is cleared only
  // when the call returns normally, so the call passed in should catch the exceptions it expects.
  call();
  ::alarm(0);
}

}  // namespace

TEST_F(FileDataTest, AFifoOrAFolderIsRefusedWithoutWaiting) {
  const fs::path odd = tmp.path() / "odd";
  fs::create_directories(odd / "folder.qv4");
  // Opening a pipe for reading waits until someone opens it for writing, which never happens here.
  // The type of the file must be checked before that. The pipe lives in a folder of its own, where
  // no snapshot would try to read it.
  ASSERT_EQ(::mkfifo((odd / "pipe.qv4").c_str(), 0600), 0);
  for (const char* name : {"pipe.qv4", "folder.qv4"}) {
    clsFileData data;
    withinSeconds(20, [&] {
      try {
        data.Open(odd / name);
        ADD_FAILURE() << name << " was read";
      } catch (const qv::XmlReadError& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        const std::string what = e.what();
        EXPECT_TRUE(what.find("not a regular file") != std::string::npos ||
                    what.find("is a folder") != std::string::npos)
            << what;
      }
    });
    EXPECT_TRUE(data.Logs.empty());
  }
}

// Kept content nested far deeper than any file of the program would be saved with its
// indentation growing with its depth (a 4 MB file became 80 GB): such a file is refused on
// reading with a clear message and left as it was.
TEST_F(FileDataTest, ContentNestedFarTooDeepIsRefusedOnReading) {
  const int depth = 200000;
  std::string nested;
  // Each level takes 7 bytes, 3 for the opening and 4 for the closing tag, so the text is about
  // 1.4 MB.
  nested.reserve(depth * 7 + 100);
  for (int i = 0; i < depth; ++i) nested += "<a>";
  for (int i = 0; i < depth; ++i) nested += "</a>";
  const std::string bytes = "<Document Title=\"Quorvix\" Version=\"4\"><Dataset Label=\"B-1\"/><fence>" + nested +
                            "</fence></Document>";
  writeFile(folder / "deep.qv4", bytes);
  clsFileData data;
  try {
    data.Open(folder / "deep.qv4");
    ADD_FAILURE() << "read";
  } catch (const qv::XmlReadError& e) {
    EXPECT_NE(std::string(e.what()).find("nested more than"), std::string::npos) << e.what();
  }
  // The same text passed directly is refused too, so the bound does not depend on reading from a
  // file.
  EXPECT_THROW(data.Open(bytes), qv::XmlReadError);
  EXPECT_EQ(snapshot(folder), (std::map<std::string, std::string>{{"deep.qv4", bytes}}));

  // Nesting within the bound is read, and saved in a size that stays near the input's.
  std::string fine;
  for (int i = 0; i < 400; ++i) fine += "<a>";
  for (int i = 0; i < 400; ++i) fine += "</a>";
  writeFile(folder / "fine.qv4",
            "<Document Title=\"Quorvix\" Version=\"4\"><Dataset Label=\"B-1\"/><fence>" + fine + "</fence></Document>");
  clsFileData ok;
  ok.Open(folder / "fine.qv4");
  ok.Save(folder / "fine.qv4");
  // With two spaces a level, the opening and closing tags of 400 levels need about 320 KB of
  // indentation, which is well below this limit of 1 MB.
  EXPECT_LT(fs::file_size(folder / "fine.qv4"), 1u << 20);
}

// Names up to the longest the folder takes open and save; a ".old" name that would be too long
// gives a clear error before anything changes.
TEST_F(FileDataTest, LongestNamesOpenAndSave) {
  // 251 characters and the extension make 255, the longest name common file systems take. Saving
  // must therefore not rely on a working file named by adding to the full name.
  const std::string stem(251, 'n');
  const fs::path current = folder / (stem + ".qv4");
  writeFile(current, project("4"));
  clsFileData data;
  data.Open(current);
  EXPECT_TRUE(dialogs.questions.empty());
  ASSERT_EQ(data.Logs.size(), 1u);
  data.Logs[0]->Label = "saved";
  data.Save(current);
  EXPECT_NE(readFile(current).find("saved"), std::string::npos);
  EXPECT_EQ(snapshot(folder).size(), 1u);

  const fs::path old = folder / (stem + ".qvx");
  const std::string original = project("3");
  writeFile(old, original);
  // Frees the current name, so that the only obstacle left is the copy: "qvx.old" brings it to 259
  // characters.
  fs::remove(current);
  dialogs.answer("Convert File");
  clsFileData converted;
  try {
    converted.Open(old);
    ADD_FAILURE() << "converted without a copy of the old version";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("left as it was"), std::string::npos) << e.what();
  }
  EXPECT_EQ(snapshot(folder), (std::map<std::string, std::string>{{old.filename().string(), original}}));
}

// A copy to ".old" that fails half-way (here at a file size limit, as on a full disk) leaves no
// partial copy behind.
TEST_F(FileDataTest, AFailedCopyToOldLeavesNoPartialCopy) {
  std::string datasets;
  for (int i = 0; i < 3000; ++i) datasets += "<Dataset Label=\"B-" + std::to_string(i) + "\"/>";
  const std::string original = project("3", datasets);
  // The file must be well above the 16 KB limit set below, so that the copy starts and then fails
  // part of the way.
  ASSERT_GT(original.size(), 64u * 1024);
  writeFile(folder / "big.qvx", original);
  dialogs.answer("Convert File");
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // The signal sent at the size limit would end the process. When it is ignored, the write fails
  // with EFBIG instead, which the program can report.
  auto savedHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered; the hard one stays, so the old value can be restored without
  // special rights.
  small.rlim_cur = 16 * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message;
  clsFileData data;
  try {
    data.Open(folder / "big.qvx");
  } catch (const DataFileError& e) {
    // The text is only kept here and judged after the limit and the signal handler are back, so
    // that the test's own output is not held to the small limit.
    message = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, savedHandler);
  EXPECT_NE(message.find("big.qvx.old"), std::string::npos) << message;
  EXPECT_NE(message.find(qv::systemReason(EFBIG)), std::string::npos) << message;
  EXPECT_EQ(snapshot(folder), (std::map<std::string, std::string>{{"big.qvx", original}}));
}

// Working files left by a killed save are removed by the next good save of the same file; other
// files stay.
TEST_F(FileDataTest, TheNextSaveRemovesWorkingFilesAKilledSaveLeft) {
  const fs::path target = folder / "p.qv4";
  // The prefix comes from the class that makes the working files, so the leftovers match its
  // naming. One is half written and one empty: the name decides, not the content.
  const std::string prefix = qv::ReplacingFile::workingPrefix(target);
  writeFile(folder / (prefix + "abc123"), "<Document Title=\"Quor");
  writeFile(folder / (prefix + "XYZ789"), "");
  writeFile(folder / ".p.qv4.kept", "not ours");
  writeFile(folder / "other.qv4", "another project");
  clsFileData data;
  data.Save(target);
  auto files = snapshot(folder);
  // What remains is the saved file, the other project and the dot file whose name resembles a
  // working file but lacks the prefix.
  EXPECT_EQ(files.size(), 3u);
  EXPECT_TRUE(files.count("p.qv4") && files.count(".p.qv4.kept") && files.count("other.qv4"));
}

// Saving through a link writes the file the link points at; the link stays a link.
TEST_F(FileDataTest, SavingThroughALinkWritesTheLinkedFile) {
  fs::create_directories(tmp.path() / "shared");
  const fs::path real = tmp.path() / "shared" / "site.qv4";
  writeFile(real, project("4"));
  fs::create_symlink(real, folder / "site.qv4");
  clsFileData data;
  data.Open(folder / "site.qv4");
  data.Logs[0]->Label = "through the link";
  data.Save(folder / "site.qv4");
  // Putting a new file in place under the link's own name would have turned the link into a plain
  // file and left the shared one stale.
  EXPECT_TRUE(fs::is_symlink(folder / "site.qv4"));
  EXPECT_NE(readFile(real).find("through the link"), std::string::npos);
  EXPECT_EQ(fs::read_symlink(folder / "site.qv4"), real);
}

// Files other programs wrote in Windows-1252 or ISO-8859-1 say so in their declaration: their
// single-byte "°" reads as "°" and is saved as UTF-8 that every XML reader takes. Bytes that are
// not UTF-8 in a file that does not say so are refused, naming the file, and the file is kept.
TEST_F(FileDataTest, SingleByteFilesAreReadAsDeclaredAndSavedAsUtf8) {
  const std::string body =
      "<Document Title=\"Quorvix\" Version=\"4\"><Dataset Label=\"B-1 \xB0\"><Soil_Layers>"
      "<Data Top=\"0\" Bottom=\"3.5\" Description=\"Caf\xE9 fill, 10\xB5m \x80\"/></Soil_Layers></Dataset><fence/></Document>";
  struct Case {
    const char* name;
    std::string bytes;
    bool read;
  };
  // The declarations vary in quotes, blanks around the equals sign, further attributes and line
  // ends, and the encoding has to be found in each. The last case declares UTF-8, which the bytes
  // do not bear out, so it is refused like the undeclared ones.
  const Case cases[] = {
      {"windows-1252.qv4", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n" + body, true},
      {"latin1.qv4", "<?xml version='1.0' encoding = 'ISO-8859-1' standalone='yes'?>\r\n" + body, true},
      {"undeclared.qv4", "<?xml version=\"1.0\"?>\n" + body, false},
      {"no-declaration.qv4", body, false},
      {"says-utf8.qv4", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(folder / c.name, c.bytes);
    const auto before = snapshot(folder);
    clsFileData data;
    if (!c.read) {
      try {
        data.Open(folder / c.name);
        ADD_FAILURE() << "read";
      } catch (const qv::XmlReadError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(c.name), std::string::npos) << message;
        EXPECT_NE(message.find("not UTF-8"), std::string::npos) << message;
      }
      EXPECT_EQ(snapshot(folder), before);
      continue;
    }
    data.Open(folder / c.name);
    ASSERT_EQ(data.Logs.size(), 1u);
    EXPECT_EQ(data.Logs[0]->Label, "B-1 \u00B0");
    ASSERT_EQ(data.Logs[0]->Layers.size(), 1u);
    const fs::path saved = folder / (std::string("saved-") + c.name);
    data.Save(saved);
    if (qv::test::toolAvailable("xmllint")) {
      const auto lint = qv::test::runCommand("xmllint --noout " + qv::test::shellQuote(saved.string()) + " 2>&1");
      EXPECT_EQ(lint.exitCode, 0) << lint.output;
    }
    // Goes on with the next case instead of skipping, so the remaining files and the byte order
    // mark below are still tested.
    if (!qv::test::toolAvailable("python3")) continue;
    // The script writes encoded bytes to the raw output, so the result does not depend on the
    // locale's encoding.
    const auto python = qv::test::runCommand(
        "python3 -c 'import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); d = r.find(\"Dataset\"); "
        "sys.stdout.buffer.write((d.get(\"Label\") + \"|\" + d.find(\"Soil_Layers/Data\").get(\"Description\")).encode(\"utf-8\"))' " +
        qv::test::shellQuote(saved.string()));
    EXPECT_EQ(python.exitCode, 0) << python.output;
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in ISO-8859-1. The same
    // result is expected from both files, so text declared as ISO-8859-1 is read as Windows-1252.
    EXPECT_EQ(python.output, "B-1 \u00B0|Caf\u00E9 fill, 10\u00B5m \u20AC");
  }
  // A UTF-8 file, with or without its byte order mark, reads as it did.
  writeFile(folder / "bom.qv4", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>" +
                                    std::string(project("4", "<Dataset Label=\"B-1 \u00B0\"/>")));
  clsFileData bom;
  bom.Open(folder / "bom.qv4");
  ASSERT_EQ(bom.Logs.size(), 1u);
  EXPECT_EQ(bom.Logs[0]->Label, "B-1 \u00B0");
}
