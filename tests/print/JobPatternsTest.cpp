// The hatches of a print job: every pattern a page fills with is written once, under the name
// the page uses, and every hatch the built-in drawings name exists in the built-in library.
#include <algorithm>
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

class JobPatternsTest : public PrintFixture {
 protected:
  // The master template with its well column shown, as the well variant shows it.
  std::filesystem::path wellTemplate() {
    const auto tpl = dir_ / "well.tpl";
    std::filesystem::copy_file(masterTemplate(), tpl, std::filesystem::copy_options::overwrite_existing);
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
    return tpl;
  }
};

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
  const auto tpl = wellTemplate();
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

// A material or sampler the libraries do not hold draws nothing, as before, and the job's notes
// name it once for each log: in the graphic column, the well's backfill and the sample column
// alike. A name that the library holds a word of ("Sandy granite" draws as sand) is drawn and
// not named. Before, the blank layers and empty sample boxes were said nowhere.
TEST_F(JobPatternsTest, AMaterialOrSamplerTheLibraryLacksIsNamedOnceForItsLog) {
  const std::string longId = "Weathered granite saprolite with quartz veins and relict foliation, orange";
  auto project = sampleProject();
  LogData& log = *project->Logs[4];  // MW-1: layers, samples and a well's backfill
  ASSERT_GE(log.Layers.size(), 4u);
  ASSERT_GE(log.Samples.size(), 2u);
  ASSERT_GE(log.Well.Backfill.size(), 2u);
  log.Layers[0]->SoilType = "Granite";
  log.Layers[1]->SoilType = "Granite";
  log.Layers[2]->SoilType = "Sandy granite";
  log.Layers[3]->SoilType = longId;
  log.Samples[0]->SampleType = "Vibracore";
  log.Samples[1]->SampleType = "Vibracore";
  log.Well.Backfill[0]->Material = "Grout";
  log.Well.Backfill[1]->Material = "Bentonite";
  auto j = job(project, 4, 4, wellTemplate());
  j->printKey = false;
  j->Run();
  ASSERT_FALSE(j->Failed);
  const std::string of = " of log " + log.Label + " is not in the ";
  const std::vector<std::string> expected{
      "The material \"Granite\"" + of + "material library; its layers are drawn without a pattern.",
      "The material \"" + longId + "\"" + of + "material library; its layers are drawn without a pattern.",
      "The sampler \"Vibracore\"" + of + "sampler library; its samples are drawn without a pattern.",
      "The material \"Grout\"" + of + "material library; its layers are drawn without a pattern.",
      "The material \"Bentonite\"" + of + "material library; its layers are drawn without a pattern."};
  std::vector<std::string> named;
  for (const std::string& note : j->Notes)
    if (note.find(" library; its ") != std::string::npos) named.push_back(note);
  std::sort(named.begin(), named.end());
  std::vector<std::string> wanted = expected;
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(named, wanted);
}

}  // namespace
}  // namespace qv::test
