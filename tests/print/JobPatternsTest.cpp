// The hatches of a print job: every pattern a page fills with is written once, under the name
// the page uses, and every hatch the built-in drawings name exists in the built-in library.
#include <map>
#include <regex>
#include <set>

#include "PrintFixture.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "patterns/clsHatchDefinitions.h"
#include "print/PrintUnits.h"
#include "support/PdfTools.h"

namespace qv::test {
namespace {

class JobPatternsTest : public PrintFixture {};

TEST_F(JobPatternsTest, EveryPatternAPageUsesIsWrittenOnceAndComesFromTheLibrary) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "qpdf is needed";
  auto project = sampleProject();
  auto j = job(project, 0, static_cast<int>(project->Logs.size()) - 1);
  j->Run();
  ASSERT_FALSE(j->Failed);
  const auto plain = dir_ / "plain.pdf";
  const auto r = runCommand("qpdf --qdf --object-streams=disable " + shellQuote(j->OutputFile.string()) + " " +
                            shellQuote(plain.string()));
  ASSERT_NE(r.exitCode, 2) << r.output;
  const std::string bytes = readFile(plain);

  std::set<std::string> used;
  static const std::regex use(R"(/([^\s/<>\[\]()]+) (scn|SCN))");
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), use); it != std::sregex_iterator(); ++it)
    used.insert((*it)[1]);
  ASSERT_FALSE(used.empty());

  // The shared resources name each pattern once.
  std::map<std::string, int> written;
  const auto dict = bytes.find("/Pattern <<");
  ASSERT_NE(dict, std::string::npos);
  const std::string entries = bytes.substr(dict + 11, bytes.find(">>", dict) - dict - 11);
  static const std::regex entry(R"(/([^\s/]+) \d+ 0 R)");
  for (auto it = std::sregex_iterator(entries.begin(), entries.end(), entry); it != std::sregex_iterator(); ++it)
    ++written[(*it)[1]];
  for (const auto& [name, count] : written) EXPECT_EQ(count, 1) << name;
  for (const std::string& name : used) EXPECT_TRUE(written.count(name)) << name << " is used but not written";

  // Every name comes from the built-in hatch library: none prints as an empty placeholder.
  clsHatchDefinitions library;
  library.Load();
  std::set<std::string, CaseInsensitiveLess> known;
  for (const auto& h : library.Pattern) known.insert(h->Name);
  for (const auto& [name, count] : written) EXPECT_TRUE(known.count(name)) << name;
  for (const std::string& name : j->TemplateData->hatchList) EXPECT_TRUE(known.count(name)) << name;
}

TEST_F(JobPatternsTest, WellDrawingHatchesExistInTheBuiltInLibrary) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "qpdf is needed";
  // The master template with its well column shown, as the well variant shows it.
  const auto tpl = dir_ / "well.tpl";
  std::filesystem::copy_file(masterTemplate(), tpl);
  {
    clsTemplateData t;
    t.OpenTemplate(tpl, false);
    // The description column gives up the room the well column takes, so that the columns fit
    // the body: one past it would be left off the page.
    t.Displayed.push_back("Well Log");
    double wellWidth = 0;
    for (const Column& c : t.Column)
      if (equalsIgnoreCase(c.getColumnType(), "Well Log")) wellWidth = print::inches(c.Width);
    for (Column& c : t.Column)
      if (equalsIgnoreCase(c.getColumnType(), "Material Description"))
        c.Width = numberToText(print::inches(c.Width) - wellWidth) + " in";
    t.layoutDisplayedColumns();
    t.SaveTemplate();
  }
  auto j = job(sampleProject(), 4, 4, tpl);  // MW-1: two pipes, backfill, screens, protector
  j->printKey = false;
  j->Run();
  ASSERT_FALSE(j->Failed);
  EXPECT_TRUE(qpdfCheck(j->OutputFile).ok);
  clsHatchDefinitions library;
  library.Load();
  std::set<std::string, CaseInsensitiveLess> known;
  for (const auto& h : library.Pattern) known.insert(h->Name);
  std::set<std::string, CaseInsensitiveLess> used(j->TemplateData->hatchList.begin(), j->TemplateData->hatchList.end());
  for (const char* name : {"xhatch_thin", "horizontal_thin", "downright_thick"}) {
    EXPECT_TRUE(used.count(name)) << name;
    EXPECT_TRUE(known.count(name)) << name;
  }
}

}  // namespace
}  // namespace qv::test
