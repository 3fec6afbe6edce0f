// Every page of projects nobody chose: each seed's project (tests/support/ProjectGenerator) is
// printed through a master template laid out on one paper and printed on another, all chosen by
// the seed, and its fence sheet on the paper the project names; the whole-page judge holds every
// page to the printed page's rules. A plain site's logs print with nothing left out: no note of
// the job names a text as left out or cut. (Its fence sheet makes no such promise: a strip holds
// a whole boring in a few inches, where a foot-thick layer has no room for a text.)
//
// CI judges a fixed set of seeds. A longer run takes its seeds from the environment:
//   QV_PAGES_SEEDS   how many seeds (default: the CI set)
//   QV_PAGES_FIRST   the first seed (default 1)
//   QV_KEEP_PAGES    a folder that keeps each seed's project file and PDFs, to be looked at
// `make pages SEEDS=500` runs it on a release build.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "PageJudge.h"
#include "TemplateRelayout.h"
#include "base/AppState.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/clsFileData.h"
#include "patterns/clsPatternDefinitions.h"
#include "patterns/clsPrintHatchPatterns.h"
#include "patterns/clsPrintPatterns.h"
#include "print/ColumnLayerVisit.h"
#include "print/PrintUnits.h"
#include "support/LibrarySheetJudge.h"
#include "support/ProjectGenerator.h"
#include "support/TestSupport.h"
#include "template/clsTemplateData.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

// The seeds CI judges: enough to meet every hazard the generator knows, both classes of site on
// every paper they print on, few enough to stay within a few minutes under the sanitizers.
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

// The columns a hazard site's template shows besides the master's: none; the custom columns the
// masters leave hidden, their width taken from the remarks and the description; or those columns
// added to the master's, so that the columns are wider than the log body (which Column Setup
// accepts).
enum class ExtraColumns { None, Fitted, PastTheBody };

// How a seed's logs print: the paper the template is laid out on, the paper it prints on, the
// master template, and the columns it shows. A plain site prints on every paper, the landscape
// ones included, each from a design on another, its logs without the key page; a hazard site's
// template is laid out on Letter and prints on any paper, and its key page lists the project's
// materials and samplers. Landscape papers print from a portrait design and from a landscape one
// (the master laid out again on LetterR or A4R): half a hazard site's landscape prints, and one
// plain site in ten. Any thirty seeds in a row print both classes on every paper from a portrait
// design, a hazard site on every landscape paper from a landscape design and a plain site on one,
// through every master template.
struct SeedLayout {
  SiteClass site = SiteClass::Hazard;
  std::string design, output;
  std::size_t master = 0;
  ExtraColumns columns = ExtraColumns::None;
  std::string name() const {
    static const char* const extra[] = {"", " with custom columns", " with columns past the body"};
    return output + (design != output ? " (laid out on " + design + ")" : "") + extra[static_cast<int>(columns)];
  }
};

bool isLandscape(const std::string& paper) {
  TemplatePage page;
  page.PaperSizeDesign(paper);
  return page.pageWidthDesign() > page.pageHeightDesign();
}

// Seeds laid out before the landscape papers came in (the seeds that once failed, each on the
// paper it failed on) take the portrait papers alone; seeds laid out before the landscape designs
// came in take the landscape papers from portrait designs alone.
enum class Papers { WithLandscapeDesigns, PortraitDesigns, PortraitOnly };

SeedLayout layoutOf(std::uint64_t seed, Papers which = Papers::WithLandscapeDesigns) {
  SeedLayout layout;
  layout.site = siteClassOf(seed);
  const bool landscapeToo = which != Papers::PortraitOnly;
  const bool landscapeDesigns = which == Papers::WithLandscapeDesigns;
  if (layout.site == SiteClass::Plain) {
    // Five in a row on the portrait papers, the next five on the landscape ones, where a portrait
    // design stands wider and lower than it was laid out; the last of those from a landscape
    // design, on another paper in turn.
    static const std::vector<std::pair<std::string, std::string>> papers{
        {"A4", "Letter"}, {"Letter", "Legal"}, {"Letter", "A4"}, {"Letter", "A5"}, {"Letter", "Tabloid"}};
    static const std::vector<std::pair<std::string, std::string>> landscape{
        {"Letter", "LetterR"}, {"A4", "LegalR"}, {"Letter", "TabloidR"}, {"Letter", "A4R"}, {"A4", "LetterR"}};
    static const std::vector<std::pair<std::string, std::string>> fromLandscape{
        {"LetterR", "A4R"},    {"A4R", "LetterR"}, {"LetterR", "LegalR"},
        {"A4R", "TabloidR"},   {"LetterR", "TabloidR"}, {"A4R", "LegalR"}};
    const std::uint64_t k = seed / 3;
    std::tie(layout.design, layout.output) = (landscapeToo && k / 5 % 2 == 1 ? landscape : papers)[k % 5];
    if (landscapeDesigns && k % 10 == 9)
      std::tie(layout.design, layout.output) = fromLandscape[k / 10 % fromLandscape.size()];
    layout.master = static_cast<std::size_t>((k + k / 5 * 2) % 5);
  } else {
    static const std::vector<std::string> portrait{"Letter", "Legal", "A4", "A5", "Tabloid"};
    static const std::vector<std::string> papers{"Letter", "Legal", "A4", "A5", "Tabloid",
                                                 "LetterR", "LegalR", "TabloidR", "A4R"};
    const std::vector<std::string>& from = landscapeToo ? papers : portrait;
    layout.design = "Letter";
    layout.output = from[seed / 3 % from.size()];
    // Of the two hazard seeds on each landscape paper, the second is laid out on LetterR or A4R.
    if (landscapeDesigns && isLandscape(layout.output) && seed % 3 == 2)
      layout.design = seed / 3 % 2 ? "A4R" : "LetterR";
    layout.master = static_cast<std::size_t>(seed % 5);
    layout.columns = static_cast<ExtraColumns>(seed / 2 % 3);
  }
  return layout;
}

// A copy of the master template, in the work folder, laid out as the seed's layout says.
fs::path templateFor(const fs::path& master, const SeedLayout& layout, const fs::path& work) {
  static const char* const extra[] = {"", "-custom", "-wide"};
  const fs::path copy = work / (master.stem().string() + "-" + layout.design + "-" + layout.output +
                                extra[static_cast<int>(layout.columns)] + ".tpl");
  fs::copy_file(master, copy, fs::copy_options::overwrite_existing);
  // The masters are laid out on Letter: a landscape design is the master laid out again on it,
  // where naming the paper alone would print the portrait positions unscaled.
  if (isLandscape(layout.design)) layOutOnPaper(copy, layout.design);
  clsTemplateData tpl;
  tpl.OpenTemplate(copy, false);
  for (TemplatePage& page : tpl.Page) {
    page.PaperSizeDesign(layout.design);
    page.PaperSizeOutput(layout.output);
  }
  if (layout.site == SiteClass::Hazard) tpl.Page[0].AutoMaterials = tpl.Page[0].AutoSamplers = true;
  // A third of the hazard sites' keys have a title of two lines.
  if (layout.site == SiteClass::Hazard && layout.columns == ExtraColumns::Fitted)
    tpl.Page[0].KeyTitle = "Key to Log of Boring//" + layout.output + " Site";
  if (layout.columns != ExtraColumns::None) {
    const auto typeOf = [](const ::Column& c) { return static_cast<int>(parseNumber(c.ColumnType)); };
    const auto widthOf = [](const ::Column& c) { return MiscExtends::ConvertUnits(c.Width, MiscExtends::Inches); };
    const auto at = std::find(tpl.Displayed.begin(), tpl.Displayed.end(), "Material Description");
    std::size_t after = static_cast<std::size_t>(at - tpl.Displayed.begin()) + (at == tpl.Displayed.end() ? 0 : 1);
    // The first three custom columns the master leaves hidden.
    double added = 0;
    int shown = 0;
    for (::Column& c : tpl.Column) {
      const std::string name = c.getColumnType();
      if (typeOf(c) < 11 || typeOf(c) > 17 || MiscExtends::Contains(tpl.Displayed, name) || shown == 3) continue;
      ++shown;
      c.Visible = "true";
      tpl.Displayed.insert(tpl.Displayed.begin() + static_cast<long>(after++), name);
      added += widthOf(c);
    }
    if (layout.columns == ExtraColumns::Fitted) {
      // Half the remarks' width first, then the description's.
      for (const int type : {10, 8})
        for (::Column& c : tpl.Column)
          if (typeOf(c) == type && MiscExtends::Contains(tpl.Displayed, c.getColumnType())) {
            const double taken = std::min(added, widthOf(c) / 2);
            c.Width = numberToText(std::round((widthOf(c) - taken) * 10000) / 10000) + " in";
            added -= taken;
          }
    }
  }
  tpl.SaveTemplate();
  return copy;
}

// Whether a note of a print job names a text that the print left out or cut.
bool namesTextLeftOut(const std::string& note) {
  static const std::regex leftOut(R"(left out|left off|cut off|cut at|cut short|no room|not drawn)",
                                  std::regex::icase);
  return std::regex_search(note, leftOut);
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

  // Prints every log of each seed's project through the seed's template and judges its pages:
  // what the page judge finds, and on a plain site any text the notes name as left out, fails.
  void judgeLogPages(const std::vector<std::uint64_t>& seeds, Papers papers = Papers::WithLandscapeDesigns);
  // Prints each seed's fence sheet through the master template and judges it.
  void judgeFenceSheets(const std::vector<std::uint64_t>& seeds);

  static std::string whatItHolds(const GeneratedProject& project) {
    std::string text = "seed " + std::to_string(project.seed) +
                       (project.plain() ? ", a plain site" : ", a hazard site") + " (fence sheet on " +
                       project.fencePaper + "):\n";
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

  // Each material and sampler of the project that no library holds, in a column the template
  // displays and the pages show (columns past the log body are left off, and named), is named in
  // the job's notes for its log.
  static void expectLibraryMissesNamed(const GeneratedProject& project, const clsTemplateData& tpl,
                                       const std::vector<std::string>& notes) {
    for (const LibraryMiss& miss : project.misses) {
      if (!MiscExtends::Contains(tpl.Displayed, miss.column) ||
          MiscExtends::Contains(notes, "The column \"" + miss.column + "\" is left off the page: the displayed "
                                       "columns are wider than the log body."))
        continue;
      const std::string note = "The " + miss.kind + " \"" + miss.id + "\" of log " + miss.log + " is not in the " +
                               miss.kind + " library; its " + (miss.kind == "sampler" ? "samples" : "layers") +
                               " are drawn without a pattern.";
      EXPECT_EQ(std::count(notes.begin(), notes.end(), note), 1)
          << "seed " << project.seed << ": not named once: " << note;
    }
  }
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
// Each master laid out again on a landscape paper stands inside it as the master stands inside
// Letter: its sections, one under another, inside the paper's edges; the header fields inside
// their blocks, as the program reads them; the columns across the log body's width.
TEST_F(GeneratedPages, MastersLaidOutOnLandscapePapersStandInsideThem) {
  app().SetupFolders();
  for (const std::string& master : appState().masterTemplateName)
    for (const std::string paper : {"LetterR", "A4R"}) {
      SCOPED_TRACE(master + " on " + paper);
      const fs::path copy = home.path() / ("relaid-" + paper + ".tpl");
      fs::copy_file(appState().fTemplates / master, copy, fs::copy_options::overwrite_existing);
      layOutOnPaper(copy, paper);
      clsTemplateData tpl;
      tpl.OpenTemplate(copy, false);
      TemplatePage& key = tpl.Page[0];
      const double width = key.pageWidthDesign() / 2.54, height = key.pageHeightDesign() / 2.54;
      ASSERT_GT(width, height);
      for (TemplatePage& page : tpl.Page) {
        EXPECT_EQ(page.PaperSizeDesign(), paper);
        double above = 0;
        for (const Section& s : page.Section) {
          if (!MiscExtends::BoolVal(s.Enabled)) continue;
          const double x1 = print::inches(s.x1), x2 = print::inches(s.x2);
          const double y1 = print::inches(s.y1), y2 = print::inches(s.y2);
          EXPECT_TRUE(0 < x1 && x1 < x2 && x2 < width) << s.Name;
          EXPECT_TRUE(above <= y1 + 1e-9 && y1 < y2 && y2 < height) << s.Name;
          above = y2;
          if (equalsIgnoreCase(s.Name, "log"))
            EXPECT_LE(print::inches(s.ColumnTop) + print::inches(s.ColumnLength), y2 - y1 + 1e-9);
          const int first = equalsIgnoreCase(s.Name, "top") ? 1 : 5, last = first == 1 ? 4 : 18;
          if (equalsIgnoreCase(s.Name, "log")) continue;
          for (const Header& h : tpl.Headers) {
            const double n = parseNumber(h.ScreenCaptionIndex);
            if (n < first || n > last || !MiscExtends::BoolVal(h.Enabled)) continue;
            EXPECT_LE(print::inches(h.x1) + print::inches(h.Width), x2 - x1 + 1e-9) << h.EnglishLabel;
            EXPECT_LE(print::inches(h.y1) + print::inches(h.Height), y2 - y1 + 1e-9) << h.EnglishLabel;
          }
        }
      }
      double columns = 0;
      for (const ::Column& c : tpl.Column)
        if (MiscExtends::Contains(tpl.Displayed, c.getColumnType())) columns += print::inches(c.Width);
      for (const Section& s : tpl.Page[1].Section)
        if (equalsIgnoreCase(s.Name, "log")) EXPECT_LE(columns, print::inches(s.x2) - print::inches(s.x1) + 1e-6);
    }
}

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

void GeneratedPages::judgeLogPages(const std::vector<std::uint64_t>& seeds, Papers papers) {
  app().SetupFolders();
  const auto& names = appState().masterTemplateName;
  ASSERT_EQ(names.size(), 5u);
  Judges judges(home.path(), judgeThreads());
  int documents = 0;
  for (const std::uint64_t seed : seeds) {
    const SeedLayout layout = layoutOf(seed, papers);
    const std::string& master = names[layout.master];
    const fs::path tplFile = templateFor(appState().fTemplates / master, layout, home.path());
    clsTemplateData tpl;
    tpl.OpenTemplate(tplFile, false);
    const GeneratedProject project = generateProject(seed, pageDepthsOf(tpl));
    const fs::path file = writeProject(project);
    const std::string stem = "seed-" + std::to_string(seed) + "-" + tplFile.stem().string();
    std::vector<std::string> notes;
    const fs::path pdf = printEveryLog(file, tplFile, home.path(), home.path() / (stem + ".pdf"), stem + ".pdf",
                                       dialogs, &notes, layout.site == SiteClass::Hazard);
    if (pdf.empty()) {
      ADD_FAILURE() << seedName(seed) << " did not print through " << master << " on " << layout.name();
      continue;
    }
    // A hazard site's logs close with the key page; a plain site's print without it.
    const std::vector<std::vector<PlacedWord>> words = placedWordsByPage(pdf);
    EXPECT_EQ(!words.empty() && isKeyPage(words.back()), layout.site == SiteClass::Hazard)
        << seedName(seed) << " on " << layout.name() << " through " << master;
    if (project.plain())
      for (const std::string& note : notes)
        if (namesTextLeftOut(note))
          ADD_FAILURE() << seedName(seed) << ", a plain site, on " << layout.name() << " through " << master
                        << " left out: " << note;
    ++documents;
    about.push_back(project);
    clsFileData data;
    data.Open(project.text);
    Printed doc{seedName(seed) + " on " + layout.name() + " through " + master,
                pdf,
                false,
                logBody(tpl, 1),
                logBody(tpl, 2),
                {},
                {},
                heldTexts(data, tpl),
                notes};
    if (layout.site == SiteClass::Hazard) doc.key = keyPageFrame(tpl, "");
    expectLibraryMissesNamed(project, tpl, notes);
    judges.add(std::move(doc));
  }
  const std::vector<DocumentFaults> found = judges.done();
  tellAbout(found);
  report(found, documents);
}

TEST_F(GeneratedPages, EveryLogPageOfGeneratedProjectsHolds) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  const SeedRange range = seedsToJudge();
  std::vector<std::uint64_t> seeds;
  for (std::uint64_t seed = range.first; seed < range.first + range.count; ++seed) seeds.push_back(seed);
  judgeLogPages(seeds);
}

// Seeds of the long runs whose log pages once failed, each kept as a case of its own:
// - 5366, a water note stacked onto the lines of a description run on past its thin layer's box (A5);
// - 5394, two boundaries' ticks and a tick of the scale close under a crossed sample box's top
//   line, read as one shape (Letter on A5);
// - 5636, a blow count too wide for its column struck by the graph's line to the next count (A5);
// - 5236, a plain site whose remark at 10 m was left out under a well label at 9.92 m;
// - 5118 and 5208, well labels piled up near a page's top left out, the remarks column holding
//   remarks too;
// - 5065, descriptions of a narrow shrinking column set around three water notes, each running on
//   into the layer below, until the last one above the foot was left out (Letter on A5);
// - 5816, the depth scale's top label on a tick under two points below the top line's edge, read
//   against a sample box's foot beside it (Letter on A5);
// - 6608, an elevation label of a boundary on the page's first tick set just under the top line,
//   read at the line (A4 laid out on Letter);
// - 6483, a steep diagonal of a sample box's V leaving its corner at the depth scale's side line,
//   read as a tick (Legal laid out on Letter);
// - 6602, a boundary's tick drawn into a box's line beside the scale, one patch of ink with the
//   tick above it, read as that tick alone;
// - 7467, a boundary's tick on the top of a filled sample box running on past the scale's reach,
//   lost in the box's ink and its label read against the bottom line under the box (Tabloid laid
//   out on Letter);
// - 7511, a boundary's tick on the foot of a thin crossed sample box beside the scale, lost in the
//   box's ink and its label read against the scale's tick just above (A5 laid out on Letter);
// - 7315, a plain site whose bottom-of-boring description, under a description ending near the
//   page's foot, was left out instead of set smaller (Letter on A5);
// - 8226, a crossed sample box's X joining the side line at the corner over a boundary's tick,
//   read as a tick above the label (A4 laid out on Letter);
// - 8276, boundary ticks too close to tell apart beside a narrow filled sample box, read only at
//   the box's top and foot (A5 laid out on Letter);
// - 5377, a plain site whose remark of two lines, hung from a sample just above the page's foot,
//   was cut at the foot instead of standing a hair higher (A4 laid out on Letter);
// - 8485, a plain site whose thin first layer's consistency was left out (A5 laid out on Letter);
// - 12603, a major tick between a thin layer's ticks, the three one band of ink on the render, its
//   elevation label read against the band's far edge (Legal laid out on Letter);
// - 10803, a well label in a narrow remarks column moved up just clear of the thin box kept for the
//   next label's arrow, which is drawn wider and ran through its last word (Legal laid out on
//   Letter);
// - 10170 and 9579, a thin layer at the page's foot whose contact line, moved up with its first
//   line, ran through the descenders of the two-line description above (Letter; A5 laid out on
//   Letter with custom columns);
// - 13765 and 14065, plain sites whose shrinking descriptions, pushed down by the text above, were
//   each fitted to a box their whole layer high and ran on into the layer below, until the last
//   one above the foot was left out or cut there (A5 laid out on Letter);
// - 10627, a plain site whose remark at a page's top was left out above a well label a line below
//   it, which took its place first (A4 laid out on Letter);
// - 9115, a plain site whose elevation label of a major tick drawn short was left out, a boundary's
//   whole tick a point above it running into its room (A5 laid out on Letter);
// - 9520, a plain site whose water note just below a layer's top was left out, kept off that
//   layer's contact at its depth where the description column draws it lower, under the text above
//   (A5 laid out on Letter);
// - 14882, a queried contact at the page's foot drawn along the inferred contact above it, whose
//   description beside a water mark was left out, the dashes through its question marks (Letter
//   with custom columns); its page now holds with that mend taken out as well: the mend is guarded
//   by WaterBesideDescriptions.AContactAfterADescriptionTheMarksLeaveOutCrossesBelowItsLine;
// - 11485, a plain site whose remark of three lines, crowded between the remark above and a well
//   label set just below, was left out: standing in its depth order just below the label's arrow,
//   it pushed the label further than the label's few small lines reach (A5 laid out on Letter);
// - 12385, a plain site whose water note just under a queried contact was left out, kept off the
//   contact's question marks across the whole column where none are drawn beside the note (A5 laid
//   out on Letter);
// - 15565, a plain site whose water note beside a contact's sloped jog was left out, kept off the
//   whole box about the jog (A5 laid out on Letter);
// - 11267, a water note at the page's foot run through by the line closing the description column
//   there, which it did not keep off; keeping off it, the note was left out, kept off as well a thin
//   layer's boundaries the column never draws across (Letter with columns past the body);
// - 16613 and 16902, water notes in the description column struck by a contact's line, before the
//   notes kept off the contacts as the column draws them (A4 laid out on Letter with columns past
//   the body; Tabloid laid out on Letter);
// - 16419, a water note's leader run through the descenders of a description's line, kept off by
//   leaders only down to where a note's box may stand (A5 laid out on Letter with custom columns);
// - 18924, the scale's top label just inside the top line, its tick merged on the render with a thin
//   layer's ticks just below into one mark whose middle lay a hair too far from the line for the
//   judge to read it at the line (A5 laid out on Letter);
// - 19371, a boundary's tick ending on the side line just above the foot of a box whose lower half
//   is a black triangle, lost by the judge for the triangle's edge slanting on past the side line
//   (A4 laid out on Letter with custom columns).
// - 16465, a plain site's close layers at the foot of an A5 page laid out on Letter, each text
//   pushing the next contact the usual gap below it, until the boring's bottom had no room left
//   for its text.
// - 22802, a description's first word in 4 points set beside a water mark's triangle in less room
//   than it takes, and run under the triangle (Letter with custom columns);
// - 194440, a plain site whose description set around two water marks was measured, line by line,
//   in the size the search for its fit had last tried instead of the one being tried: it seemed to
//   end inside its layer, was set at its own size and cut at the page's foot (A5 laid out on
//   Letter).
TEST_F(GeneratedPages, LogPagesOfSeedsThatOnceFailedHold) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  judgeLogPages({5366, 5394, 5636, 5236, 5118, 5208, 5065, 5816, 6608, 6483, 6602, 7467, 7511, 7315, 8226, 8276,
                 5377, 8485, 12603, 10803, 10170, 9579, 13765, 14065, 10627, 9115, 9520,
                 14882, 11485, 12385, 15565, 11267, 16613, 16902, 16419, 18924, 19371,
                 16465, 22802, 194440},
                Papers::PortraitOnly);
}

void GeneratedPages::judgeFenceSheets(const std::vector<std::uint64_t>& seeds) {
  app().SetupFolders();
  const fs::path tplFile = appState().fTemplates / appState().masterTemplateName.front();
  Judges judges(home.path(), judgeThreads());
  int documents = 0;
  for (const std::uint64_t seed : seeds) {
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
    Printed doc = judgedFenceSheet(seedName(seed) + " fence sheet on " + project.fencePaper, pdf, data, printed);
    ++documents;
    about.push_back(project);
    judges.add(std::move(doc));
  }
  const std::vector<DocumentFaults> found = judges.done();
  tellAbout(found);
  report(found, documents);
}

// Seeds of the long run that once failed on the papers they printed on before the landscape
// designs came in, the landscape ones from portrait designs: water notes stacked off a level at a
// page's foot, texts of a sample just above a sample that begins on the page's foot, water notes
// beside a minor change's arrow on A5, a remark too tall for the room to the foot, a layer read
// past a thin layer bracketed inside it on the next page, a water note set small whose letters
// reached over a description's line above, a thin layer's text set small whose lines stood out
// above the layer onto the description above, a plain site's boundary whose elevation label had no
// room between a labelled tick's long stroke and a sample's end, grid labels and a boundary's label
// that stood past a sample box's edge merged with their tick and read at the box, plain sites'
// labels of a boundary on a tick with a box's edge a fraction of a point from it (the tick's own),
// a plain boundary kept off the grid's ticks reckoned with the printed offset, a plain site's
// texts of two layers a metre thick at the band's top, the second taking the room the first
// needed once it stood in its depth order, a plain boring's bottom whose text found no room under
// two thin last layers' texts pushed down to the page's foot, a plain layer's text with no room
// above a groundwater note set at the page's foot, and pages the judge once misread (a
// grid label at the foot given way to the boring's bottom, cut; a boundary's tick a few rows above
// the foot line, taken for a stroke slanting on into it; a water note set beside a description's
// line, taken for a word of that line; a water note beside a description's first word at its
// level, passed over for another level's lone note inches down); two sample IDs stacked below a
// sample they share the page's top with, their leaders end to end in one lane, read as one line
// tying neither (Legal laid out on Letter with custom columns); and a key page whose first
// sampler's description, centred on its swatch, rose up against the underline of its box's title
// (A5 laid out on Letter with columns past the body).
TEST_F(GeneratedPages, LogPagesOfLongRunSeedsThatOnceFailedHold) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  judgeLogPages({5015, 5064, 5175, 5255, 5297, 5300, 75177, 75962, 5001, 5069, 5438, 76124, 76293, 76922, 77318,
                 77888, 78285, 80276, 84143, 84332, 86694, 86709, 88038, 88281, 93051, 93242, 95346, 98860,
                 99716, 100341, 104470, 108700, 110603, 114273, 115801, 117052, 119800, 122590, 129819, 137793,
                 142212, 142810, 195458, 195977},
                Papers::PortraitDesigns);
}

// Seeds of the long run from the landscape designs that once failed: a sample's texts shown
// again at the top of the page its box runs on to, a leader to a text just below a thin layer
// that stopped short of its letters, an X box's top line beside the depth column, just above
// a tick its diagonal runs onto, once taken for a tick, and an elevation column of three labels
// whose line the judge once read from the two set a few points off their ticks, not from the one
// on its tick (A5 laid out on Letter with columns past the body); a plain thin layer's text pushed
// past its foot by a groundwater note in it, with no room left above the page's foot (A5 laid out
// on Letter); a layer's material at the top of its layer, read by the judge from a like word just
// above it, a thin layer's text written again at the page's top (A4R laid out on Letter with
// custom columns); a water note "ATD 3/11/24" broken after its first word, which the judge once
// gave to the note "ATD" of the level just above (A5 laid out on Letter with custom columns); an
// elevation column whose grid labels gave way, two boundaries' labels left, one on its tick, the
// other's boundary a point from a regular tick, the two merged into one mark, and the label set a
// few points off: the judge once found no line through them and read the top label against a line
// tilted through the end labels; and two such labels each on its own tick, which the judge once
// read as standing on ticks a point or two from theirs, its line leaving the top label beside the
// scale (both A5 laid out on Letter with a lab's columns, the second with custom columns); and an
// elevation column of two boundaries' labels, one by a thin layer's top and bottom about a regular
// tick, merged into a band read at its edge two points from the label's value: the judge once read
// the column's line a metre off, through two regular ticks (A5 laid out on Letter with custom
// columns); and a plain boring's bottom a third of a point above a grid tick, a sample's box
// ending just above both, whose depth label found no room: halfway to the grid's tick kept its
// figures off their own (LegalR laid out on LetterR); and an elevation column of two boundaries'
// labels three inches apart, whose line the judge read with the depth column's slope, a third of
// a percent off its own: the far label's value missed its tick by a tick's width, and a line
// half a metre off put both values beside other ticks (A5 laid out on Letter with custom columns);
// and two more such columns of boundaries' labels, each label by a thin layer's band read at its
// edge a point or so from its value, whose line the judge once read a metre off, where the values
// fell on whole ticks by chance and every label stood nearer another tick than its own (A5 laid
// out on Letter, with columns past the body and with custom columns); and an elevation column of
// two boundaries' labels inside its band, the one's boundary a point below a whole tick, the two
// merged into one mark, whose line the judge read through the two labels' marks, tilted a percent
// off the depth column's slope: fifteen feet up, the top label's value fell past the band's top
// (A5 laid out on Letter with custom columns); and a remark its room broke into two lines much
// narrower than the room, stacked below two others at its sample's depth, its leader run in the
// lane beside where it would have ended on one line: the leader ended a quarter of an inch past its
// letters, its elbow to them drawn as a point (LetterR laid out on Letter with custom columns); and
// a remark of a sample of no length hung at the page's foot, with no place whole left it by a
// well label set ahead of it, the next sample's top less than a line below: hung from its own
// depth, its first line read at the next sample's (LegalR laid out on Letter with a lab's columns
// and a well); and a depth label on its own tick amid five boundaries' ticks a point apart,
// which the render merges into one band read at its edges, each some two points from the label's
// value: the judge once took the upper edge for its tick and the lower for another depth's (A4R
// laid out on LetterR with custom columns); and a plain site's groundwater note in a thin layer at
// the head of a run of thin layers, each description pushing the next one down in turn, until the
// last above the page's foot had no room left (A5 laid out on Letter with a lab's columns); and
// an elevation column of two boundaries' labels, each boundary as far below a whole tick, which
// the judge read as well through the whole ticks, its values a point or two above their labels,
// and took that way: the top label's value fell just past the band's top (A5 laid out on Letter
// with columns past the body); and a plain site's groundwater reading just below two thin layers
// that ended less than 2.5 ft above a page break: the second one's description, pushed down past
// its foot, met the reading's note and was cut at the page's foot (A5 laid out on Letter with a
// lab's columns); and a plain boring of feet printed in metres ending 1.1 m above its page's foot,
// whose "Bottom of boring at 106.112 feet" took two lines at 4 points, a third of a point more than
// the room left under it: "feet" was cut at the foot (A5 laid out on Letter with a lab's columns);
// such a boring now ends a foot and a half or more above a break; and an elevation label of a
// boundary in a run of five ticks a point or two apart (two boundaries, a thin layer's top and
// bottom, a whole metre's tick between them), which took the whole run for one mark with its own
// tick and stood nearer the whole metre's tick, three points from its own, than its own (LegalR
// laid out on Letter with a lab's columns); and a grid label crowded down off its tick, its
// figures' middle set on the top of a sample's box a point and two thirds below, which the
// sampler's strokes running into that line at the scale's side thicken downward: the mark read
// two and a half points from the label's tick, and the label beside it, not its own (Legal laid
// out on Letter with columns past the body); and a thin layer typed in metres whose bottom falls
// on a page break of a log printed in feet, a round-off past it: the depth and elevation of that
// boundary, the page's foot labels, were shown on neither page (A4 laid out on Letter with a lab's
// columns).
TEST_F(GeneratedPages, LogPagesOfLandscapeDesignSeedsThatOnceFailedHold) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  judgeLogPages({84395, 81935, 87128, 160445, 161740, 168855, 169652, 177696, 182126, 206613, 209428, 213176,
                 220223, 221060, 458498, 459069, 594558, 619352, 656440, 804773, 814090, 866290, 886320, 968279,
                 1106196});
}

TEST_F(GeneratedPages, EveryFenceSheetOfGeneratedProjectsHolds) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  const SeedRange range = seedsToJudge();
  std::vector<std::uint64_t> seeds;
  for (std::uint64_t seed = range.first; seed < range.first + range.count; ++seed) seeds.push_back(seed);
  judgeFenceSheets(seeds);
}

// Seeds of the long runs whose fence sheets once failed, each kept as a case of its own:
// - 6876, a boring's title over its own well's casing, which sticks up into the title's line;
// - 7113, a heading lifted over the strip beside it onto a heading of its own strip set above the
//   plot, the two read as one word;
// - 8277, a turned title broken into two lines by a plan label that repeats it whole, which the
//   judge took for the title;
// - 8396, a text of a strip's column standing over the strip beside it, which the notes name as
//   overlapping, a hair past that strip's edge and struck by the ink of its line;
// - 8495, a turned title lifted up under the sheet's frame, broken into lines of a letter each;
// - 10902, a heading spilling over its column into the well column of the strip beside it, struck
//   by the line of that well's casing sticking up there;
// - 12429, a sample ID by a blow graph's arrow in a strip with a well, set against the thin line
//   the well left behind, away from where the grid had left it room: a grid line ran through it
//   (Legal);
// - 12413, a strip wholly under the plot whose well would stick up into it, without a well column
//   to draw it in: its title stood under the plot, among the distance labels;
// - 12774, a stack of materials with "GW-GM" broken after its hyphen, whose second line the
//   judge took for the material "GM" of the layer above;
// - 12776 and 12824, the headings "MC %" of strips whose columns overlap, one lifted a line above
//   the other, which the judge read each as the other's (the second on A4);
// - 15854, blow counts "50" of overlapping strips, one drawn over, whose column stands over the
//   distance label "50": the judge took the label for the lower count (Tabloid);
// - 17298, a title above the plot by its far end, centred on its strip, running out past the
//   plot's side over the top elevation label there (A4);
// - 19718, a "Sample" heading of a strip standing in the plot, spilling out past the strip's
//   drawing over the sample IDs of the strip it overlaps, where they stand by themselves;
// - 20171, a strip at the far end whose outermost column ended on the plot's frame line but for
//   round-off: the column was left off with its heading and sample IDs, and the note on cut
//   strips, which allows for the round-off, did not name it (Tabloid).
// - 18600, the heading over a strip's last column, moved in off the plot's side line, standing
//   against the heading beside it: "graph" of "N-graph" and "USCS" read as one word (Tabloid);
//   and in that column, of a strip cut off at the plot's bottom, a thin layer's "GW-GM" left out
//   with a note, which the judge took for the "GW-GM" set whole on a layer further down;
// - 61089, blow counts "50/0" of overlapping strips, the far strip's stacked down under the near
//   one's in the columns lying over each other, which the judge read each as the other's (LegalR);
// - 62132, a blow count lifted up among the headings, broken after its hyphen, its second line
//   level with a heading set just beside it, which the judge read between its pieces (LetterR);
// - 61103 and 62001, a thin layer's material stacked up off it, the like material of a layer
//   below set on its own layer, nearer the thin one's height: the judge gave the thin layer the
//   words set on the other's (TabloidR, A4R);
// - 64017, a strip's "SP-SM" set flush against another strip's heading "MC %", read as one word
//   with it (LetterR);
// - 64566, two thin layers of like material, each text read at the other's record, and 64721, a
//   sample below the plot's foot, cut off by it, taken for a record a reader sees;
// - 66539, a strip by the plot's far side whose figures, left out and named, the judge took from
//   the elevation label beside the plot at their height, then missing that label (A4R);
// - 68441, overlapping strips, a material broken over two lines with the other strip's figures
//   level with its first piece, which the judge read between the pieces (LetterR);
// - 67946, a material left out and named whose words the judge took from the rest of a like
//   material broken after its hyphen further down ("SM" of "SW- SM", LegalR);
// - 71376, overlapping strips, a blow count broken over three lines with the other strip's figures
//   set between its lines in their own column, which the judge read between the pieces (LegalR);
// - 194426, strips lying over each other, a thin layer's "SM" stacked a hair below it, read
//   there, and the other strip's thick "SM" layer about both with its own "SM" further down: the
//   judge gave the thin layer's words to the thick layer, and the thin one the words beside the
//   record below it (TabloidR);
// - 196004, a heading "GW" standing in the plot, whose word the judge once gave to the material
//   "GW" of a layer cut off far below the plot, which no other record of its column stood nearer
//   (LetterR); and 194837, strips lying over each other, one sample's ID set just below its box,
//   the other strip's like ID left out: the judge once gave the one ID set to the strip whose
//   record lay just above it, not to the strip whose column it stood centred on (LetterR);
// - 197639, a sample ID set a little below its own depth, toward a sample that begins on the
//   plot's foot line and is none a reader sees, which the judge once read it against (A4R);
// - 200654, strips lying over each other, both with a sample "9" at one depth: the one set beside
//   both records, centred on the one strip's column, was taken for the other strip's, whose record
//   it stood a hair nearer, and the first given the other's, led below (A4R); and 206100, strips
//   lying over each other half a point apart, each with a sample "S-8", the one's set below a
//   stack of the other's IDs: the judge gave the other strip's "S-8", nearer the one's record, to
//   the one (LegalR);
// - 224333, two borings on one spot, their strips one over the other, each with a sample "S-8":
//   the one's set beside its own depth, inside the other's sample, the other's set just below with
//   a leader up to its own; the judge gave the first to the strip whose sample held it, and the
//   one led there to the strip whose depth it was set off (TabloidR);
// - 245099, turned titles sharing words, "B-24A (offset boring)", "B-24A (offset boring)-11" and
//   "B-22A (offset boring)" side by side: the first took the second's first words and the third's
//   "boring)", whose first line stood in its room, and the third was not found (A4R);
// - 246411, a strip by the plot's side whose "Sample" heading, lifted above that of a strip set
//   before it, rose into the elevation tick of 0 m in from the side (A4R);
// - 442619, a long sample's "WOH" led down past its box, beside a sample begun inside it, and a
//   short sample "WOH" inside the long one: the judge read the led one at the short sample's
//   record, which the sample beside it does not lie over, as set beside that sample (A4R);
// - 475005, a strip at the plot's start whose "Sample" heading, moved in off the plot's side line,
//   came to stand on the distance axis's tick of 0 ft, which ran through its last letter (LetterR);
// - 493005, a strip's sample IDs "1" and "3" at 4 points, set one under the other at one x and
//   one after the other, which pdftotext read as one word "13": the judge found neither (LetterR);
// - 495615, two borings at one station, whose sample ID columns lie one over the other: the first
//   strip's "SPT-1", pushed up by its "SPT-2", stood across the other strip's SPT-2 (LegalR);
// - 526359, a plan label "B-17A (offset boring)" set above and left of its dot, whose ")" came
//   down onto the dot of the boring beside it, one mark with its own (LetterR);
// - 698342, three borings within 5 ft: the title "B-11", lifted over "B-36" and broken under the
//   sheet's frame into "B-" and "11", had its "B-" just above "MW-37", read on as "MW-37 B-"
//   (TabloidR);
// - 751368, three borings within 8 ft on the site plan: the leader of "MW-9 (nested well, deep)"
//   ran along the tops of the capitals of "MW-1", set beside the dot before it (LegalR);
// - 768594, a sheet the judge once misread: a thin layer's "SP-SM" broken into "SP-" over "SM",
//   the sample number "8" beside "SM" a point below its line, read between the pieces (TabloidR);
// - 859499, a strip past the plot's side, cut off and named, whose USCS column's room reached a
//   hair into the plot: its layer's "GW", on its record there, took the "GW" heading of the strip
//   beside it, centred on that one's column, and the heading was not found (A4R); and 894362, a
//   layer's "GW-GM" broken before its hyphen into "GW" over "-GM", under the "GW" of the layer
//   above: that layer took the piece "GW", a hair nearer its middle than its own word, and
//   "GW-GM" was not found (LegalR);
// - 1027583, four borings within 10 ft, their turned titles broken under the sheet's frame: "B-38"
//   into "B-" and "38", and beside it "B-6A (offset boring)" into a line a piece. The judge read
//   "B-6A" on from the "B-" of "B-38", past "38" and that title's own "B-", and "B-38" was not
//   found (LetterR);
// - 1237887, a strip whose "Sample" heading, wider than its column, stood lifted above the
//   headings' line and so did not crowd the whole "USCS" beside it; "USCS", crowded by the "Well"
//   heading, was broken into "US" over "CS" and lifted onto Sample's line, where "CS" ran into
//   "Sample" (LetterR); and 1257131, three borings within 20 ft, where a sample's blow count,
//   stacked up beside its own strip's headings, stood flush against the "Sample" heading and read
//   on into it as "28-35Sample": neither was found (LegalR); and 1362188, a well whose ground
//   lay a tenth of an inch below the plot's foot and whose stick-up rose into the plot: its
//   headings, set from the ground, stood on the foot line, struck through by it (TabloidR).
TEST_F(GeneratedPages, FenceSheetsOfSeedsThatOnceFailedHold) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  judgeFenceSheets({6876, 7113, 8277, 8396, 8495, 10902, 12429, 12413, 12774, 12776, 12824, 15854, 17298, 19718,
                    20171, 18600, 61089, 62132, 61103, 62001, 64017, 64566, 64721, 66539, 68441, 67946, 71376,
                    194426, 196004, 194837, 197639, 200654, 206100, 224333,
                    245099, 246411, 267318, 287736, 442619, 475005, 493005, 495615, 526359, 698342, 751368, 768594,
                    859499, 894362, 1027583, 1237887, 1257131, 1362188});
}

// A turned title too long for the room under the sheet's frame, broken there into lines, whose
// line would stand in line with the title of a strip beside it and read on from it, stands a
// little to one side across its lines, clear of the other titles, and is kept rather than left
// out: "B-11" beside "MW-37" and "B-36" on seed 698342 (TabloidR), "B-28" over "B-14A (offset
// boring)" on 698598 and "B-2" over "B-25A (offset boring)" on 698735.
TEST_F(GeneratedPages, BrokenTitlesThatWouldReadOnFromAnotherStandAsideAndAreKept) {
  app().SetupFolders();
  const fs::path tplFile = appState().fTemplates / appState().masterTemplateName.front();
  for (const auto& [seed, boring] : {std::pair<std::uint64_t, std::string>{698342, "B-11"}, {698598, "B-28"},
                                     {698735, "B-2"}}) {
    const GeneratedProject project = generateProject(seed);
    FenceSheetPrinted printed;
    const fs::path pdf = printFenceSheet(writeProject(project), tplFile,
                                         home.path() / ("seed-" + std::to_string(seed) + "-fence.pdf"), dialogs, viewed,
                                         &printed);
    ASSERT_FALSE(pdf.empty()) << seedName(seed);
    for (const std::string& note : printed.notes)
      EXPECT_EQ(note.find("The title of boring \"" + boring + "\" is left out"), std::string::npos)
          << seedName(seed) << ": " << note;
  }
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  judgeFenceSheets({698598, 698735});
}

// What a plain site promises, read back as the program reads the project: samples 2.5 ft or more
// apart, layers 1 ft or more thick on every page they print on, one to three water readings 2 ft
// or more apart (metres where the log prints in metres), header values of at most 80 characters. The hazard sites of the CI seeds have 200-character header values and
// values in every custom column.
TEST(GeneratedProjects, PlainSitesKeepTheirDepthsApartAndHazardSitesOverfillTheirFields) {
  constexpr double kSlack = 1e-6;
  int plainLogs = 0, longValues = 0, customValues = 0;
  for (std::uint64_t seed = kCiFirst; seed < kCiFirst + kCiCount; ++seed) {
    const GeneratedProject project = generateProject(seed);
    clsFileData data;
    data.Open(project.text);
    for (const auto& log : data.Logs) {
      if (!project.plain()) {
        for (const std::string& value : log->Header) longValues += value.size() == 200;
        for (const auto& s : log->Samples) customValues += !s->CustomColumn[6].empty();
        continue;
      }
      ++plainLogs;
      const double printed = print::depthFactor(*log, false);  // a typed length's printed length
      const auto apart = [&](std::vector<double> depths, double least, const char* what) {
        std::sort(depths.begin(), depths.end());
        for (std::size_t i = 1; i < depths.size(); ++i)
          EXPECT_GE((depths[i] - depths[i - 1]) * printed, least - kSlack)
              << seedName(seed) << ", " << log->Label << ": " << what << " at " << depths[i - 1] << " and "
              << depths[i];
      };
      std::vector<double> layers, samples, water;
      for (const auto& l : log->Layers) layers.push_back(parseNumber(l->Top));
      // The master templates' page breaks cut the layers they cross.
      const PageDepths pages;
      for (double b = pages.first; (b - print::printedOffsetOut(*log)) / printed < layers.back(); b += pages.later)
        if (b > print::printedOffsetOut(*log)) layers.push_back((b - print::printedOffsetOut(*log)) / printed);
      for (const auto& s : log->Samples) samples.push_back(parseNumber(s->Top));
      for (const auto& w : log->Water) water.push_back(parseNumber(w->Depth));
      apart(layers, 1, "layer tops and page breaks");
      apart(samples, 2.5, "samples");
      apart(water, 2, "water readings");
      EXPECT_GE(water.size(), 1u) << seedName(seed) << ", " << log->Label;
      EXPECT_LE(water.size(), 3u) << seedName(seed) << ", " << log->Label;
      for (const std::string& value : log->Header)
        EXPECT_LE(value.size(), 80u) << seedName(seed) << ", " << log->Label << ": " << value;
    }
  }
  EXPECT_GE(plainLogs, 20);
  EXPECT_GE(longValues, 10);
  EXPECT_GE(customValues, 10);
}

// Both classes print on every paper from a portrait design; a hazard site prints on every
// landscape paper from each of the two landscape designs in turn, a plain site on one of them.
TEST(GeneratedProjects, TheCiSeedsPrintBothClassesOnEveryPaper) {
  const std::set<std::string> every{"Letter", "Legal", "A4", "A5", "Tabloid", "LetterR", "LegalR", "TabloidR", "A4R"};
  const std::set<std::string> landscape{"LetterR", "LegalR", "TabloidR", "A4R"};
  std::set<std::string> plain, hazard, plainFromLandscape, hazardFromLandscape, landscapeDesigns;
  std::set<ExtraColumns> columns;
  std::set<std::size_t> masters;
  for (std::uint64_t seed = kCiFirst; seed < kCiFirst + kCiCount; ++seed) {
    const SeedLayout layout = layoutOf(seed);
    ASSERT_EQ(layout.site, generateProject(seed).site) << seedName(seed);
    const bool fromLandscape = isLandscape(layout.design);
    if (fromLandscape) {
      EXPECT_TRUE(isLandscape(layout.output)) << seedName(seed);
      landscapeDesigns.insert(layout.design);
    }
    if (layout.site == SiteClass::Plain) {
      (fromLandscape ? plainFromLandscape : plain).insert(layout.output);
      EXPECT_NE(layout.design, layout.output) << seedName(seed);
    } else {
      (fromLandscape ? hazardFromLandscape : hazard).insert(layout.output);
      columns.insert(layout.columns);
    }
    masters.insert(layout.master);
  }
  EXPECT_EQ(plain, every);
  EXPECT_EQ(hazard, every);
  EXPECT_EQ(hazardFromLandscape, landscape);
  EXPECT_EQ(plainFromLandscape.size(), 1u);
  EXPECT_EQ(landscapeDesigns, (std::set<std::string>{"LetterR", "A4R"}));
  EXPECT_EQ(columns.size(), 3u);
  EXPECT_EQ(masters.size(), 5u);
}

TEST(GeneratedProjects, CrowdedSectionsStandOnEveryLandscapePaperTheCiSeedsOnLetterAndTabloid) {
  // Fifteen borings on the section, their strips some 0.3 to 0.5 in apart on the sheet as its
  // scale sets them, others wider apart, on each landscape paper over sixty seeds; the CI seeds
  // hold the two papers the sections were seen wrong on.
  std::set<std::string> papers, ciPapers;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const GeneratedProject project = generateProject(seed);
    clsFileData data;
    data.Open(project.text);
    if (data.Logs.size() != 15) continue;
    SCOPED_TRACE(seedName(seed));
    EXPECT_FALSE(project.plain());
    papers.insert(project.fencePaper);
    if (seed >= kCiFirst && seed < kCiFirst + kCiCount) ciPapers.insert(project.fencePaper);
    const clsFenceOptions& o = data.FenceOptions;
    const double e1 = parseNumber(o.EW[0]), n1 = parseNumber(o.NS[0]);
    const double dx = parseNumber(o.EW[1]) - e1, dy = parseNumber(o.NS[1]) - n1, length = std::hypot(dx, dy);
    std::vector<double> at;  // inches along the plot
    for (const auto& log : data.Logs)
      at.push_back(((parseNumber(log->CoordE) - e1) * dx + (parseNumber(log->CoordN) - n1) * dy) / length * 12 /
                   parseNumber(o.HorizontalScale));
    std::sort(at.begin(), at.end());
    int close = 0, wide = 0;
    for (std::size_t i = 1; i < at.size(); ++i) {
      const double gap = at[i] - at[i - 1];
      close += gap >= 0.3 && gap <= 0.5;
      wide += gap > 0.5;
      EXPECT_GE(gap, 0.25) << "borings " << i - 1 << " and " << i;
    }
    EXPECT_GE(close, 3);
    EXPECT_GE(wide, 1);
  }
  EXPECT_EQ(papers, (std::set<std::string>{"LetterR", "LegalR", "A4R", "TabloidR"}));
  EXPECT_EQ(ciPapers, (std::set<std::string>{"LetterR", "TabloidR"}));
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

// A plain site's elevation labels, down to the foot of each log's last page where the scale ends,
// stay above -100 in the units they print in, read back as the program reads the project against
// the master templates' page breaks: the elevation column of a Letter design printed on A5 holds
// six figures at 4 pt ("-99.99"), as it holds high ground's "999.99". Seeds 7345 and 7450 once
// made feet logs whose low ground and deep last page went below that; seed 94720 one that ended a
// foot past a break, its last page's foot past the breaks drawn for it.
TEST(GeneratedProjects, PlainSitesElevationLabelsStayAboveMinusOneHundred) {
  int logs = 0;
  double lowest = HUGE_VAL;
  const std::pair<std::uint64_t, std::uint64_t> ranges[]{{1, 500}, {7301, 7500}, {94720, 94720}};
  for (const auto& [first, last] : ranges)
    for (std::uint64_t seed = first; seed <= last; ++seed) {
      if (siteClassOf(seed) != SiteClass::Plain) continue;
      const GeneratedProject project = generateProject(seed);
      clsFileData data;
      data.Open(project.text);
      for (const auto& log : data.Logs) {
        const double printed = print::depthFactor(*log, false), offset = print::printedOffsetOut(*log);
        const double elevation = print::outputElevation(*log);
        if (elevation == LogData::kNoElevation || log->Layers.empty()) continue;
        // The scale's depths are the typed ones in the printed units; the breaks fall on them
        // moved by the printed offset.
        const double bottom = parseNumber(log->Layers.back()->Top) * printed + offset;
        const PageDepths pages;
        double foot = pages.first;
        while (foot < bottom + 1e-9) foot += pages.later;
        const double label = elevation - (foot - offset);
        ++logs;
        lowest = std::min(lowest, label);
        EXPECT_GT(label, -100) << seedName(seed) << ", " << log->Label << ": " << formatFixed(label, 2)
                               << " at the foot of its last page";
      }
    }
  EXPECT_GE(logs, 200);
  EXPECT_LT(lowest, -50);
}

// The two library sheets of user libraries of every size the sheets lay out differently (and
// 200), their names 60 to 90 characters long: every entry stands on a page of its sheet, each
// page under the sheet's title, nothing past the paper's edges. The material sheet lists the
// built-in materials too, which no user's library removes; the hatch sheet lists the names it is
// given. A longer run makes the libraries of further seeds.
TEST_F(GeneratedPages, LibrarySheetsOfEverySizeHold) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  app().SetupFolders();
  const SeedRange range = seedsToJudge();
  const std::uint64_t runs = std::max<std::uint64_t>(1, range.count / kCiCount);
  int pages = 0, words = 0;
  for (std::uint64_t run = 0; run < runs; ++run)
    for (const std::size_t count : {0, 1, 30, 31, 69, 70, 200}) {
      const std::uint64_t seed = range.first + run * 7 + count;
      SCOPED_TRACE(seedName(seed) + ", " + std::to_string(count) + " entries");
      const GeneratedLibraries libraries = generateLibraries(seed, count);
      writeFile(appState().fMaterials, libraries.materialsXml);
      writeFile(appState().fHatch, libraries.hatchXml);
      clsPatternDefinitions lib(clsPatternDefinitions::material);
      lib.Load();
      std::vector<std::string> ids;
      for (const auto& p : lib.Pattern) ids.push_back(p->ID + ":");
      ASSERT_GE(ids.size(), count);
      // Each sheet is moved aside at once: the next one printed within the same second takes its
      // name.
      const std::string stem = "sheet-" + std::to_string(seed) + "-" + std::to_string(count);
      clsPrintPatterns materials;
      materials.cancelled = true;
      materials.Print();
      const fs::path materialFile = home.path() / (stem + "-materials.pdf");
      fs::rename(materials.prnFile, materialFile);
      clsPrintHatchPatterns hatches;
      hatches.cancelled = true;
      hatches.Print(libraries.hatchNames);
      const fs::path hatchFile = home.path() / (stem + "-hatches.pdf");
      fs::rename(hatches.prnFile, hatchFile);
      struct Sheet {
        const char* title;
        fs::path file;
        const std::vector<std::string>& entries;
      };
      for (const Sheet& sheet : {Sheet{"Materials", materialFile, ids},
                                 Sheet{"Available Hatch Patterns", hatchFile, libraries.hatchNames}}) {
        if (const char* keep = keptFolder()) {
          fs::create_directories(keep);
          fs::copy_file(sheet.file, fs::path(keep) / sheet.file.filename(), fs::copy_options::overwrite_existing);
        }
        EXPECT_TRUE(qpdfCheck(sheet.file).ok) << sheet.file;
        const LibrarySheetVerdict verdict = judgeLibrarySheet(sheet.file, sheet.title, sheet.entries);
        for (const std::string& fault : verdict.faults) ADD_FAILURE() << sheet.file.filename() << ": " << fault;
        EXPECT_EQ(verdict.entriesFound, static_cast<int>(sheet.entries.size())) << sheet.file.filename();
        pages += verdict.pages;
        words += verdict.wordsJudged;
      }
    }
  std::printf("library sheets: %d pages, %d words judged\n", pages, words);
}

}  // namespace
}  // namespace qv::test
