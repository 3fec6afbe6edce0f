// Every page of projects nobody chose: each seed's project (tests/support/ProjectGenerator) is
// printed through a master template on a paper, both chosen by the seed, and its fence sheet on
// the paper the project names; the whole-page judge holds every page to the printed page's rules.
//
// CI judges a fixed set of seeds. A longer run takes its seeds from the environment:
//   QV_PAGES_SEEDS   how many seeds (default: the CI set)
//   QV_PAGES_FIRST   the first seed (default 1)
//   QV_KEEP_PAGES    a folder that keeps each seed's project file and PDFs, to be looked at
// `make pages SEEDS=500` runs it on a release build.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "PageJudge.h"
#include "base/AppState.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/clsFileData.h"
#include "print/ColumnLayerVisit.h"
#include "print/PrintUnits.h"
#include "support/ProjectGenerator.h"
#include "support/TestSupport.h"
#include "template/clsTemplateData.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

// The seeds CI judges: enough to meet every hazard the generator knows, each paper with each
// master template twice, few enough to stay within a few minutes under the sanitizers.
constexpr std::uint64_t kCiFirst = 1;
constexpr std::uint64_t kCiCount = 30;

struct SeedRange {
  std::uint64_t first = kCiFirst, count = kCiCount;
};

SeedRange seedsToJudge() {
  SeedRange range;
  if (const char* n = std::getenv("QV_PAGES_SEEDS"); n && *n) range.count = std::strtoull(n, nullptr, 10);
  if (const char* f = std::getenv("QV_PAGES_FIRST"); f && *f) range.first = std::strtoull(f, nullptr, 10);
  return range;
}

const char* keptFolder() {
  const char* keep = std::getenv("QV_KEEP_PAGES");
  return keep && *keep ? keep : nullptr;
}

// The paper and master template a seed prints its logs on: any fifteen seeds in a row print on
// every paper through every master template.
struct SeedLayout {
  std::string paper;
  std::size_t master = 0;
};

SeedLayout layoutOf(std::uint64_t seed) {
  static const std::vector<std::string> papers{"Letter", "Legal", "A4"};
  return {papers[seed % 3], static_cast<std::size_t>(seed / 3 % 5)};
}

class GeneratedPages : public AppFixture {
 protected:
  // Writes the seed's project into the work folder (and the kept folder) and returns its file.
  fs::path writeProject(const GeneratedProject& project) {
    const fs::path file = home.path() / ("seed-" + std::to_string(project.seed) + ".qv4");
    writeFile(file, project.text);
    if (const char* keep = keptFolder()) {
      fs::create_directories(keep);
      fs::copy_file(file, fs::path(keep) / file.filename(), fs::copy_options::overwrite_existing);
      writeFile(fs::path(keep) / ("seed-" + std::to_string(project.seed) + ".txt"), whatItHolds(project));
    }
    return file;
  }

  static std::string whatItHolds(const GeneratedProject& project) {
    std::string text = "seed " + std::to_string(project.seed) + " (fence sheet on " + project.fencePaper + "):\n";
    for (const std::string& log : project.logs) text += "  " + log + "\n";
    return text;
  }

  // Tells what each project holds whose pages have faults, so that a fault can be read against
  // the project's hazards.
  void tellAbout(const std::vector<DocumentFaults>& found) const {
    for (std::size_t i = 0; i < found.size() && i < about.size(); ++i)
      if (!found[i].faults.empty()) std::printf("%s", whatItHolds(about[i]).c_str());
  }

  std::vector<GeneratedProject> about;  // the projects judged, in the order they were handed over
};

std::string seedName(std::uint64_t seed) { return "seed " + std::to_string(seed); }

PageDepths pageDepthsOf(clsTemplateData& tpl) {
  PageDepths depths;
  depths.first = parseNumber(tpl.Page[0].LogAmount) + parseNumber(tpl.Page[1].LogAmount);
  depths.later = parseNumber(tpl.Page[2].LogAmount);
  return depths;
}

// The hazards of the CI seeds land where the pages break: layer boundaries, sample tops, water
// readings and well labels stand exactly on a break of the master template, reckoned as the
// printing reckons a depth's place (its depth in output units plus the printed offset, against
// the template's depth per page). One seed always gives one project.
TEST_F(GeneratedPages, SeedsMakeTheSameProjectsWithDepthsOnTheTemplatesPageBreaks) {
  app().SetupFolders();
  clsTemplateData tpl;
  tpl.OpenTemplate(appState().fTemplates / appState().masterTemplateName.front(), false);
  const PageDepths depths = pageDepthsOf(tpl);
  ASSERT_GT(depths.later, 0);
  int layers = 0, samples = 0, water = 0, labels = 0;
  for (std::uint64_t seed = kCiFirst; seed < kCiFirst + kCiCount; ++seed) {
    const GeneratedProject project = generateProject(seed, depths);
    EXPECT_EQ(project.text, generateProject(seed, depths).text) << seedName(seed);
    clsFileData data;
    data.Open(project.text);
    ASSERT_EQ(data.Logs.size(), project.logs.size()) << seedName(seed);
    for (std::size_t n = 0; n < data.Logs.size(); ++n) {
      const auto& log = data.Logs[n];
      const double factor = print::depthFactor(*log, false), offset = print::printedOffsetOut(*log);
      const auto onBreak = [&](const std::string& depth) {
        const double printed = parseNumber(depth) * factor + offset;
        // Typed depths carry a few decimals: a break in other units is met to a few thousandths.
        const double pages = std::round((printed - depths.first) / depths.later);
        return pages >= 0 && std::fabs(printed - depths.first - pages * depths.later) < 0.005;
      };
      // Every break the generator aimed at is one.
      const std::string& about = project.logs[n];
      const std::size_t from = about.find("breaks at"), to = about.find(';', from);
      ASSERT_NE(from, std::string::npos) << about;
      for (const std::string& depth : split(trim(about.substr(from + 9, to - from - 9)), " "))
        if (!depth.empty()) EXPECT_TRUE(onBreak(depth)) << seedName(seed) << ": " << about;
      for (const auto& l : log->Layers) layers += onBreak(l->Top);
      for (const auto& s : log->Samples) samples += onBreak(s->Top);
      for (const auto& w : log->Water) water += onBreak(w->Depth);
      for (const auto& l : log->Well.Labels) labels += onBreak(l->Top);
    }
  }
  EXPECT_GE(layers, 10);
  EXPECT_GE(samples, 10);
  EXPECT_GE(water, 5);
  EXPECT_GE(labels, 5);
  EXPECT_NE(generateProject(1, depths).text, generateProject(2, depths).text);
}

TEST_F(GeneratedPages, EveryLogPageOfGeneratedProjectsHolds) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  app().SetupFolders();
  const auto& names = appState().masterTemplateName;
  ASSERT_EQ(names.size(), 5u);
  const SeedRange seeds = seedsToJudge();
  Judges judges(home.path(), judgeThreads());
  int documents = 0;
  for (std::uint64_t seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
    const SeedLayout layout = layoutOf(seed);
    const std::string& master = names[layout.master];
    const fs::path tplFile = templateOnPaper(appState().fTemplates / master, layout.paper, home.path());
    clsTemplateData tpl;
    tpl.OpenTemplate(tplFile, false);
    const GeneratedProject project = generateProject(seed, pageDepthsOf(tpl));
    const fs::path file = writeProject(project);
    const std::string stem =
        "seed-" + std::to_string(seed) + "-" + layout.paper + "-" + fs::path(master).stem().string();
    std::vector<std::string> notes;
    const fs::path pdf =
        printEveryLog(file, tplFile, home.path(), home.path() / (stem + ".pdf"), stem + ".pdf", dialogs, &notes);
    if (pdf.empty()) {
      ADD_FAILURE() << seedName(seed) << " did not print through " << master << " on " << layout.paper;
      continue;
    }
    ++documents;
    about.push_back(project);
    clsFileData data;
    data.Open(project.text);
    judges.add({seedName(seed) + " on " + layout.paper + " through " + master,
                pdf,
                false,
                logBody(tpl, 1),
                logBody(tpl, 2),
                {},
                {},
                heldTexts(data, tpl),
                notes});
  }
  const std::vector<DocumentFaults> found = judges.done();
  tellAbout(found);
  report(found, documents);
}

TEST_F(GeneratedPages, EveryFenceSheetOfGeneratedProjectsHolds) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  app().SetupFolders();
  const fs::path tplFile = appState().fTemplates / appState().masterTemplateName.front();
  const SeedRange seeds = seedsToJudge();
  Judges judges(home.path(), judgeThreads());
  int documents = 0;
  for (std::uint64_t seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
    const GeneratedProject project = generateProject(seed);
    const fs::path file = writeProject(project);
    FenceSheetPrinted printed;
    const fs::path pdf = printFenceSheet(file, tplFile, home.path() / ("seed-" + std::to_string(seed) + "-fence.pdf"),
                                         dialogs, viewed, &printed);
    if (pdf.empty()) {
      ADD_FAILURE() << seedName(seed) << ": no fence sheet";
      continue;
    }
    clsFileData data;
    data.Open(project.text);
    const clsFenceOptions& o = data.FenceOptions;
    const auto in = [](const std::string& length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); };
    Printed doc{seedName(seed) + " fence sheet on " + project.fencePaper, pdf, true, {}, {}, {}, {}, {}, {}};
    doc.frame = {in(o.FenceX1), in(o.FenceY1), in(o.FenceX2), in(o.FenceY2)};
    doc.shared = sharedByOverlappingStrips(printed, doc.frame);
    doc.notes = printed.notes;
    ++documents;
    about.push_back(project);
    judges.add(std::move(doc));
  }
  const std::vector<DocumentFaults> found = judges.done();
  tellAbout(found);
  report(found, documents);
}

TEST(GeneratedProjects, EveryGroundElevationIsOneARealSiteCanHave) {
  // Borings are drilled from below the sea to high in the mountains, never above about 16 000 ft
  // (4900 m): a log's ground elevation, in the units it is typed in, stays within that.
  const std::regex dataset(R"re(<Units Input="(\w+)"[\s\S]*?<Data Index="17" Value="([^"]*)")re");
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    const std::string text = generateProject(seed).text;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), dataset); it != std::sregex_iterator(); ++it) {
      const bool metric = (*it)[1] == "metric";
      const double elevation = std::stod((*it)[2]);
      EXPECT_LE(std::fabs(elevation), metric ? 4900 : 16000)
          << "seed " << seed << ": ground at " << elevation << (metric ? " m" : " ft");
    }
  }
}

}  // namespace
}  // namespace qv::test
