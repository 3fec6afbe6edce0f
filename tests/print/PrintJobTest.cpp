// The print job: logs through the master template into one document in the temporary folder or
// a chosen file, the key page, the viewer, and what a cancelled or failed job leaves behind.
#include <algorithm>
#include <regex>

#include "PrintFixture.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "template/PageItem.h"
#include "support/PdfTools.h"

namespace qv::test {
namespace {

int pageCount(const std::filesystem::path& pdf) {
  return std::stoi(pdfInfoField(pdfInfo(pdf).output, "Pages"));
}

class PrintJobTest : public PrintFixture {};

TEST_F(PrintJobTest, SampleProjectPrintsEveryLogAndTheKeyIntoTheTemporaryFolder) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are needed";
  auto project = sampleProject();
  auto j = job(project, 0, static_cast<int>(project->Logs.size()) - 1);
  j->Run();
  ASSERT_FALSE(j->Failed) << (dialogs_.messages.empty() ? "" : dialogs_.messages.back());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], j->OutputFile);
  EXPECT_EQ(opened[0].parent_path(), dir_ / "tmp");
  EXPECT_TRUE(std::regex_match(opened[0].filename().string(), std::regex(R"(quorvix_\d{8}_\d{6}(_\d+)?\.pdf)")));
  const auto check = qpdfCheck(opened[0]);
  EXPECT_TRUE(check.ok) << check.output;
  // 0/35/40 amounts: B-1 41.5 ft, B-2 45 ft and MW-1 40 ft take two pages; B-3 12.5 m, B-4
  // 26.5 ft printed in metres (8.08 m) and MW-2 9 m one each; then the key page.
  EXPECT_EQ(pageCount(opened[0]), 10);
  const std::string text = pdfToText(opened[0]).output;
  for (const char* expected : {"LOG OF BORING", "B-1", "MW-2", "Riverside Commerce Park", "Sheet 1 of 2",
                               "Sheet 2 of 2", "COLUMN DESCRIPTIONS", "MATERIAL GRAPHIC SYMBOLS"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  EXPECT_EQ(pdfFiles(dir_ / "tmp").size(), 1u);
  // MuPDF and Ghostscript render every page without a word of complaint (this mutool build
  // says once that it has no colour management, which is about itself, not the file).
  if (toolAvailable("mutool")) {
    auto r = runCommand("mutool draw -q -r 20 -o " + shellQuote((dir_ / "m%d.png").string()) + " " +
                        shellQuote(opened[0].string()) + " 2>&1");
    std::string said = std::regex_replace(r.output, std::regex("warning: ICC support is not available\\n?"), "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(said, "");
  }
  if (toolAvailable("gs")) {
    auto r = runCommand("gs -q -dNOPAUSE -dBATCH -sDEVICE=nullpage " + shellQuote(opened[0].string()) + " 2>&1");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "");
  }
  // Kept beside the test program for a person to look at.
  std::filesystem::copy_file(opened[0], std::filesystem::path(QV_RESOURCES_DIR).parent_path() / "print-sample-master.pdf",
                             std::filesystem::copy_options::overwrite_existing);
}

TEST_F(PrintJobTest, ChosenFileIsWrittenAndNotOpened) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are needed";
  dialogs_.answerFile(dir_ / "out.pdf");
  auto j = job(sampleProject(), 2, 0);
  j->directToFile = true;
  j->Run();
  ASSERT_FALSE(j->Failed);
  ASSERT_EQ(dialogs_.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs_.fileRequests[0].suggestedName, "QuorvixOutput.pdf");
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(qpdfCheck(dir_ / "out.pdf").ok);
  EXPECT_EQ(pageCount(dir_ / "out.pdf"), 2);  // B-3 and the key page
  EXPECT_TRUE(pdfFiles(dir_ / "tmp").empty());
}

TEST_F(PrintJobTest, CancelledSaveDialogEndsTheJobWithoutAnyFile) {
  auto project = sampleProject();
  project->Logs[0]->Layers.clear();  // would ask for a depth
  auto j = job(project, 0, 1);
  j->directToFile = true;
  j->Run();
  EXPECT_TRUE(dialogs_.textPrompts.empty());
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(pdfFiles(dir_ / "tmp").empty());
  EXPECT_TRUE(pdfFiles(dir_.path()).empty());
}

TEST_F(PrintJobTest, RangeBeyondTheProjectPrintsWhatItHolds) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are needed";
  auto j = job(sampleProject(), 5, 40);
  j->printKey = false;
  j->Run();
  ASSERT_FALSE(j->Failed);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(pageCount(opened[0]), 1);  // MW-2 alone

  auto none = job(sampleProject(), 9, 12);
  none->Run();
  EXPECT_FALSE(none->Failed);
  EXPECT_EQ(opened.size(), 1u);
  ASSERT_EQ(none->Notes.size(), 1u);
}

TEST_F(PrintJobTest, BrokenTemplateGivesAMessageAndLeavesNoDocument) {
  writeFile(dir_ / "broken.tpl", "<Template><columns>");
  auto project = sampleProject();
  const std::string before = readFile(dir_ / "tutoriallog.qv4");
  auto j = job(project, 0, 0, dir_ / "broken.tpl");
  j->Run();
  EXPECT_TRUE(j->Failed);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].rfind("The logs could not be printed.", 0), 0u) << dialogs_.messages[0];
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(pdfFiles(dir_ / "tmp").empty());
  EXPECT_EQ(readFile(dir_ / "tutoriallog.qv4"), before);
}

// What the job printed differently from what was asked is said once, in its notes and in the
// one message it shows: a log cut to one page, and every picture left out with the reason.
TEST_F(PrintJobTest, EveryNoteIsGivenOnceAndEveryPictureLeftOutIsNamed) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are needed";
  const std::filesystem::path tpl = dir_ / "onepage.tpl";
  std::filesystem::copy_file(masterTemplate(), tpl);
  {
    clsTemplateData t;
    t.OpenTemplate(tpl, false);
    t.Page[2].LogAmount = "0";  // the remaining pages hold no depth: B-1 (41.5 ft) gets one page
    t.SaveTemplate();
  }
  auto project = sampleProject();
  LogData& log = *project->Logs[0];
  const auto picture = [&](const std::string& name, const std::string& top, const std::string& column = "Remarks") {
    auto image = std::make_shared<Image>();
    image->Filename = (dir_ / name).string();
    image->Top = top;
    image->Length = "3";
    image->Column = column;
    log.Images.push_back(image);
    return image->Filename;
  };
  const std::string gone = picture("gone.jpg", "2");
  const std::string text = picture("notes.jpg", "6");
  writeFile(text, "Core photographs are in the site folder.\n");
  const std::string metafile = picture("sketch.wmf", "10");
  writeFile(metafile, "");
  const std::string png = picture("photo.png", "14");
  writeFile(png, std::string("\x89PNG\r\n\x1A\n", 8) + "not read by this program");
  // The same missing file again, and the unreadable ones again and in a second column: each is
  // still said once.
  picture("gone.jpg", "18");
  picture("notes.jpg", "6", "Material Description");
  picture("sketch.wmf", "30");

  auto j = job(project, 0, 0, tpl);
  j->Run();
  ASSERT_FALSE(j->Failed) << (dialogs_.messages.empty() ? "" : dialogs_.messages.back());
  ASSERT_EQ(opened.size(), 1u);
  const std::vector<std::string> expected = {
      "The picture \"" + gone + "\" of log B-1 was not found; the log is printed without it.",
      "Log B-1 was printed on one page: the template's remaining pages hold no depth of log.",
      "The picture \"" + text + "\" of log B-1 could not be read; the log is printed without it.",
      "The picture \"" + metafile + "\" of log B-1 could not be read; the log is printed without it.",
      "The picture \"" + png + "\" of log B-1 is not a JPEG, BMP, GIF, TGA, WMF or EPS file; the log is "
      "printed without it.",
  };
  EXPECT_EQ(j->Notes, expected);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  std::string joined;
  for (const std::string& note : expected) joined += (joined.empty() ? "" : "\n") + note;
  EXPECT_EQ(dialogs_.messages[0], joined);
}

// The elevation column counts from the log's surface elevation. One the log holds that is no plain
// number ("102,5" with a decimal comma, "5,280" with a thousands comma) leaves the column without
// its elevations, and the notes say so once for the log; an elevation left empty, or stored as the
// number that means none, is nothing left out.
TEST_F(PrintJobTest, ASurfaceElevationThatIsNoNumberIsNamedForItsElevations) {
  auto project = sampleProject();
  const std::vector<std::string> given = {"102,5", "5,280 ft", "", "412.6 ft NAVD88", "-1234"};
  ASSERT_GE(project->Logs.size(), given.size());
  for (std::size_t i = 0; i < given.size(); ++i) project->Logs[i]->Header[LogData::kElevationHeader] = given[i];
  auto j = job(project, 0, static_cast<int>(given.size()) - 1);
  j->printKey = false;
  j->Run();
  ASSERT_FALSE(j->Failed);
  std::vector<std::string> named;
  for (const std::string& note : j->Notes)
    if (note.find("surface elevation") != std::string::npos) named.push_back(note);
  const std::vector<std::string> expected = {
      "The surface elevation \"102,5\" of log " + project->Logs[0]->Label +
          " is not a plain number; its elevations are left out.",
      "The surface elevation \"5,280 ft\" of log " + project->Logs[1]->Label +
          " is not a plain number; its elevations are left out."};
  EXPECT_EQ(named, expected);
}

// The fonts' encoding has no letter for "ł" or "≤": each prints as "?", which the notes say once
// for the log that holds them, naming the characters in the order met. A log all of whose letters
// print ("é", "°", "±") is not named.
TEST_F(PrintJobTest, CharactersTheFontsCannotShowAreNamedForTheirLog) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  auto project = sampleProject();
  ASSERT_GE(project->Logs.size(), 2u);
  LogData& odd = *project->Logs[0];
  ASSERT_FALSE(odd.Layers.empty());
  ASSERT_FALSE(odd.Samples.empty());
  odd.Layers[0]->Description = "Glina z łupkiem";
  odd.Samples[0]->Remarks = "PID ≤ 1 ppm, łupek";
  LogData& plain = *project->Logs[1];
  ASSERT_FALSE(plain.Layers.empty());
  plain.Layers[0]->Description = "Limon brun, sec à 20 °C ± 2";
  auto j = job(project, 0, 1);
  j->printKey = false;
  j->Run();
  ASSERT_FALSE(j->Failed);
  std::vector<std::string> named;
  for (const std::string& note : j->Notes)
    if (note.find("no letter for") != std::string::npos) named.push_back(note);
  const std::vector<std::string> expected = {"On the pages of log " + odd.Label +
                                             ", the printing's fonts have no letter for \"ł\", \"≤\"; each is printed "
                                             "as \"?\"."};
  EXPECT_EQ(named, expected);
  const ToolResult text = pdfToText(j->OutputFile);
  EXPECT_NE(text.output.find("Glina z ?upkiem"), std::string::npos);
  EXPECT_NE(text.output.find("± 2"), std::string::npos);
}

// A logo the pages cannot show is named once, with the reason, as a picture of a log column is;
// the pages print without it.
TEST_F(PrintJobTest, ALogoThatCannotBePlacedIsNamed) {
  const struct {
    const char* name;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"logo.png", std::string("\x89PNG\r\n\x1A\n", 8) + "not read by this program",
       "is not a JPEG, BMP, GIF, TGA, WMF or EPS file"},
      {"logo.jpg", "Our logo is at the office.\n", "could not be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(appState().fResources / c.name, c.bytes);
    const std::filesystem::path tpl = dir_ / "logo.tpl";
    std::filesystem::copy_file(masterTemplate(), tpl, std::filesystem::copy_options::overwrite_existing);
    {
      clsTemplateData t;
      t.OpenTemplate(tpl, false);
      for (::PageItem& item : *t.PageItem)
        if (equalsIgnoreCase(item.Type, "logo")) {
          item.Enabled = "1";
          item.Filename = c.name;
        }
      t.SaveTemplate();
    }
    auto j = job(sampleProject(), 0, 1, tpl);
    j->Run();
    ASSERT_FALSE(j->Failed);
    EXPECT_EQ(std::count(j->Notes.begin(), j->Notes.end(),
                         std::string("The logo picture \"") + c.name + "\" " + c.why +
                             "; the pages are printed without it."),
              1);
  }
}

// A job that fails after its pages were begun gives up the dated file it had taken in the
// temporary folder.
TEST_F(PrintJobTest, UnreadableHatchLibraryEndsTheJobAndLeavesNothingInTheTemporaryFolder) {
  writeFile(appState().fHatch, "<hatchpatterns><hatch name=");
  auto j = job(sampleProject(), 2, 2);
  j->Run();
  EXPECT_TRUE(j->Failed);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].rfind("The logs could not be printed.", 0), 0u) << dialogs_.messages[0];
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(j->OutputFile.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "tmp"));
}

TEST_F(PrintJobTest, ReadOnlyOutputFolderGivesAMessageAndLeavesNoDocument) {
  std::filesystem::create_directories(dir_ / "locked");
  ReadOnlyGuard guard(dir_ / "locked");
  if (!guard.effective()) GTEST_SKIP() << "cannot make a folder read-only here";
  dialogs_.answerFile(dir_ / "locked" / "out.pdf");
  auto j = job(sampleProject(), 0, 0);
  j->directToFile = true;
  j->Run();
  EXPECT_TRUE(j->Failed);
  ASSERT_FALSE(dialogs_.messages.empty());
  EXPECT_EQ(dialogs_.messages.back().rfind("The logs could not be printed.", 0), 0u);
  EXPECT_TRUE(pdfFiles(dir_ / "locked").empty());
}

}  // namespace
}  // namespace qv::test
