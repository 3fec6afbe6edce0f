// The key page: column markers over the columns (also on stretched paper) and readable over
// the columns' lines, the column
// descriptions, and the material and sampler keys listing what the logs used when the template
// asks for that, everything when it does not.
#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>

#include "PrintFixture.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "print/PrintUnits.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"

namespace qv::test {
namespace {

class KeyPageTest : public PrintFixture {
 protected:
  // A copy of the master template with the key page's settings changed by edit.
  std::filesystem::path templateWith(const std::function<void(clsTemplateData&)>& edit) {
    const auto tpl = dir_ / "key.tpl";
    std::filesystem::copy_file(masterTemplate(), tpl, std::filesystem::copy_options::overwrite_existing);
    clsTemplateData t;
    t.OpenTemplate(tpl, false);
    edit(t);
    t.SaveTemplate();
    return tpl;
  }

  // Shows the custom columns the template leaves hidden after the material description, their
  // width taken from the remarks and the description so that every column stays inside the body
  // unless pastTheBody: then the columns are wider than the body, as Column Setup allows.
  static void showCustomColumns(clsTemplateData& t, bool pastTheBody) {
    const auto typeOf = [](const ::Column& c) { return static_cast<int>(parseNumber(c.ColumnType)); };
    const auto widthOf = [](const ::Column& c) { return MiscExtends::ConvertUnits(c.Width, MiscExtends::Inches); };
    const auto at = std::find(t.Displayed.begin(), t.Displayed.end(), "Material Description");
    ASSERT_NE(at, t.Displayed.end());
    auto after = static_cast<long>(at - t.Displayed.begin()) + 1;
    double added = 0;
    for (::Column& c : t.Column) {
      const std::string name = c.getColumnType();
      if (typeOf(c) < 11 || typeOf(c) > 17 || MiscExtends::Contains(t.Displayed, name)) continue;
      c.Visible = "true";
      t.Displayed.insert(t.Displayed.begin() + after++, name);
      added += widthOf(c);
    }
    if (pastTheBody) return;
    for (const int type : {10, 8})
      for (::Column& c : t.Column)
        if (typeOf(c) == type && MiscExtends::Contains(t.Displayed, c.getColumnType())) {
          const double taken = std::min(added, widthOf(c) / 2);
          c.Width = numberToText(std::round((widthOf(c) - taken) * 10000) / 10000) + " in";
          added -= taken;
        }
  }

  std::string keyText(const std::filesystem::path& tpl, int first, int last) {
    auto j = job(sampleProject(), first, last, tpl);
    j->Run();
    EXPECT_FALSE(j->Failed);
    const int pages = std::stoi(pdfInfoField(pdfInfo(j->OutputFile).output, "Pages"));
    return runCommand("pdftotext -layout -f " + std::to_string(pages) + " -l " + std::to_string(pages) + " " +
                      shellQuote(j->OutputFile.string()) + " -")
        .output;
  }
};

// No two of the words lie over each other (a hundredth of an inch across and a little more down
// is forgiven: neighbouring words touch).
void expectNoWordOverAnother(const std::vector<PlacedWord>& words) {
  for (std::size_t a = 0; a < words.size(); ++a)
    for (std::size_t b = a + 1; b < words.size(); ++b) {
      const PlacedWord &w = words[a], &v = words[b];
      const bool apart = std::min(w.xMax, v.xMax) - std::max(w.xMin, v.xMin) < 0.01 ||
                         std::min(w.yMax, v.yMax) - std::max(w.yMin, v.yMin) < 0.015;
      EXPECT_TRUE(apart) << "\"" << w.text << "\" lies over \"" << v.text << "\"";
    }
}

// The log section of the template's first page, or null.
const Section* logSection(const clsTemplateData& t) {
  for (const auto& s : t.Page[0].Section)
    if (equalsIgnoreCase(s.Name, "log")) return &s;
  return nullptr;
}

TEST_F(KeyPageTest, AutomaticKeysListWhatThePrintedLogsUsed) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const auto tpl = templateWith([](clsTemplateData& t) {
    t.Page[0].AutoMaterials = true;
    t.Page[0].AutoSamplers = true;
  });
  // B-2 alone: topsoil, CL-ML, SM, SC, GC, shale, sandstone, siltstone; SS, ST, Core and Grab.
  const std::string text = keyText(tpl, 1, 1);
  for (const char* listed : {"Rock core", "Grab or bulk sample", "Shale"})
    EXPECT_NE(text.find(listed), std::string::npos) << listed;
  for (const char* unlisted : {"Ring-lined", "Limestone", "Peat"})
    EXPECT_EQ(text.find(unlisted), std::string::npos) << unlisted << " in\n" << text;
  // The other symbols are always there.
  EXPECT_NE(text.find("Queried contact between strata"), std::string::npos);

  const std::string all = keyText(masterTemplate(), 1, 1);
  for (const char* listed : {"Ring-lined", "No recovery", "Limestone", "Rock core"})
    EXPECT_NE(all.find(listed), std::string::npos) << listed;
}

// The job keeps the names its logs used for the automatic key once each, whatever their spelling,
// rather than once per layer and sample of every log: a long job would otherwise grow with them.
TEST_F(KeyPageTest, TheJobKeepsEachUsedNameOnce) {
  auto project = sampleProject();
  ASSERT_GE(project->Logs.size(), 2u);
  const std::string shared = project->Logs[0]->Layers.front()->SoilType;
  ASSERT_FALSE(shared.empty());
  project->Logs[1]->Layers.front()->SoilType = toLowerCase(shared);
  auto j = job(project, 0, static_cast<int>(project->Logs.size()) - 1);
  j->Run();
  ASSERT_FALSE(j->Failed);
  // None is kept twice, whatever its spelling.
  const auto expectOnceEach = [](const std::vector<std::string>& kept, const char* what) {
    EXPECT_GE(kept.size(), 2u) << what;
    for (const std::string& name : kept) {
      const auto n = std::count_if(kept.begin(), kept.end(), [&](const std::string& k) { return equalsIgnoreCase(k, name); });
      EXPECT_EQ(n, 1) << what << " " << name;
    }
  };
  expectOnceEach(j->TemplateData->MaterialList, "material");
  expectOnceEach(j->TemplateData->SamplerList, "sampler");
  EXPECT_TRUE(MiscExtends::Contains(j->TemplateData->MaterialList, shared));
}

TEST_F(KeyPageTest, KeyTitleAndFigureComeFromTheJob) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  auto j = job(sampleProject(), 0, 0);
  j->optionsKeyTitle = "Legend";
  j->optionsKeyFigureNumber = "A-0";
  j->Run();
  ASSERT_FALSE(j->Failed);
  const std::string key = pdfToText(j->OutputFile, 3).output;
  EXPECT_NE(key.find("Legend"), std::string::npos);
  EXPECT_NE(key.find("Figure A-0"), std::string::npos);
  EXPECT_NE(key.find("Sheet 1 of 1"), std::string::npos);
  EXPECT_NE(pdfToText(j->OutputFile, 1).output.find("Figure A-1"), std::string::npos);
}

TEST_F(KeyPageTest, ColumnMarkersStandOverTheirColumnsOnStretchedPaper) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const auto tpl = templateWith([](clsTemplateData& t) {
    for (auto& page : t.Page) page.PaperSizeOutput("tabloid");
  });
  clsTemplateData t;
  t.OpenTemplate(tpl, false);
  const double xScale = t.Page[0].xScale();
  ASSERT_NEAR(xScale, 792.0 / 612.0, 1e-6);
  const Section* log = logSection(t);
  ASSERT_TRUE(log);

  auto j = job(sampleProject(), 2, 2, tpl);
  j->Run();
  ASSERT_FALSE(j->Failed);
  const auto r = runCommand("pdftotext -bbox -f 2 -l 2 " + shellQuote(j->OutputFile.string()) + " -");
  const double markerY = (print::inches(log->y1) + print::inches(log->ColumnTop)) * 72;
  int i = 0;
  for (const std::string& type : t.Displayed) {
    const Column* c = Section::GetColumn(&t.Column, type);
    if (!c) continue;
    ++i;
    const double middle = (print::inches(log->x1) + (print::inches(c->x1) + print::inches(c->Width) / 2)) * xScale * 72;
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">)re" +
                          std::to_string(i) + "</word>");
    bool found = false;
    for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), word); it != std::sregex_iterator(); ++it) {
      const double x = (std::stod((*it)[1]) + std::stod((*it)[3])) / 2, y = std::stod((*it)[2]);
      if (std::abs(y - markerY) < 6 && std::abs(x - middle) < 2) found = true;
    }
    EXPECT_TRUE(found) << "marker " << i << " of " << type << " not at x " << middle;
  }
  EXPECT_GT(i, 5);
}

// A key laid out on letter paper and printed on A5 or tabloid follows the page's scales as the
// header and columns do: every word stays inside the key's section and over no other word, and
// the key reaches as far down its section as it does on letter paper; an entry with no room for
// all of it even at the smallest size is named in the notes.
TEST_F(KeyPageTest, TheKeyFollowsThePaperItIsPrintedOn) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  double letterReach = 0;
  for (const char* paper : {"letter", "a5", "tabloid"}) {
    SCOPED_TRACE(paper);
    const auto tpl = templateWith([&](clsTemplateData& t) {
      for (auto& page : t.Page) page.PaperSizeOutput(paper);
    });
    clsTemplateData t;
    t.OpenTemplate(tpl, false);
    const Section* log = logSection(t);
    ASSERT_TRUE(log);
    const double xScale = t.Page[0].xScale(), yScale = t.Page[0].yScale();
    const double left = print::inches(log->x1) * xScale, right = print::inches(log->x2) * xScale;
    const double keyTop = print::inches(log->y1) + print::inches(log->ColumnTop) + 0.2;
    const double bottom = print::inches(log->y2) * yScale;

    auto j = job(sampleProject(), 0, 0, tpl);
    j->Run();
    ASSERT_FALSE(j->Failed);
    std::vector<PlacedWord> key;
    for (const PlacedWord& w : placedWords(j->OutputFile, 3))
      if (w.yMin > keyTop && w.yMin < bottom) key.push_back(w);
    ASSERT_GT(key.size(), 300u);
    double lowest = 0;
    for (std::size_t a = 0; a < key.size(); ++a) {
      const PlacedWord& w = key[a];
      EXPECT_TRUE(w.xMin >= left && w.xMax <= right && w.yMax <= bottom)
          << "\"" << w.text << "\" is outside the key's section";
      lowest = std::max(lowest, w.yMax);
    }
    expectNoWordOverAnother(key);
    // How far down its section the key reaches.
    const double reach = (lowest - keyTop) / (bottom - keyTop);
    if (letterReach == 0) letterReach = reach;
    EXPECT_NEAR(reach, letterReach, 0.1);
    // Every sampler of the library is on the key, whole or named.
    for (const char* sampler : {"Thin-walled", "Ring-lined", "Grab"})
      EXPECT_FALSE(wordsNamed(key, sampler).empty()) << sampler;
    for (const std::string& note : j->Notes)
      if (note.find("of the key box") != std::string::npos)
        EXPECT_NE(note.find("; it is cut at the foot of its room."), std::string::npos) << note;
  }
}

// A marker stands over the top of its column's depth area, where the column draws lines of its
// own: no line may run through its number.
TEST_F(KeyPageTest, NoLineRunsThroughAColumnMarker) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  auto j = job(sampleProject(), 2, 2, masterTemplate());
  j->Run();
  ASSERT_FALSE(j->Failed);
  const auto r = runCommand("pdftotext -bbox -f 2 -l 2 " + shellQuote(j->OutputFile.string()) + " -");
  const PageRaster page(j->OutputFile, 2, 300);
  ASSERT_TRUE(page.ok()) << page.error();
  // A marker's frame is as wide as "16" at 8 points, 8.9 points, about its centred number.
  constexpr double kHalfFrame = 8.896 / 2;
  int probed = 0;
  for (int i = 1; i <= 9; ++i) {
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">)re" +
                          std::to_string(i) + "</word>");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.output, m, word)) << "marker " << i;
    const double centre = (std::stod(m[1]) + std::stod(m[3])) / 2, top = std::stod(m[2]), bottom = std::stod(m[4]);
    // Inside the frame, between its left side and the number, over the number's height.
    const int dark = page.count((centre - kHalfFrame + 0.6) / 72, (top + 0.7) / 72, (std::stod(m[1]) - 0.4) / 72,
                                (bottom - 0.7) / 72, [](const Rgb& p) { return !p.isWhite(); });
    EXPECT_EQ(dark, 0) << "a line runs through marker " << i;
    ++probed;
  }
  EXPECT_EQ(probed, 9);
}

// With the custom columns shown there are more than sixteen columns: the numbers of the column
// descriptions reach two digits, and each still stands inside its box, the box's sides clear of
// its letters.
TEST_F(KeyPageTest, EveryColumnDescriptionNumberStandsInsideItsBox) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const auto tpl = templateWith([](clsTemplateData& t) { showCustomColumns(t, false); });
  clsTemplateData t;
  t.OpenTemplate(tpl, false);
  const Section* log = logSection(t);
  ASSERT_TRUE(log);
  // The columns that lie whole inside the body, each described.
  const double body = print::inches(log->x2) - print::inches(log->x1);
  int shown = 0;
  for (const std::string& type : t.Displayed)
    if (const ::Column* c = Section::GetColumn(&t.Column, type)) shown += print::inches(c->x2) <= body + 1e-4;
  ASSERT_GE(shown, 17);

  auto j = job(sampleProject(), 0, 0, tpl);
  j->Run();
  ASSERT_FALSE(j->Failed);
  const int page = std::stoi(pdfInfoField(pdfInfo(j->OutputFile).output, "Pages"));
  const std::vector<PlacedWord> words = placedWords(j->OutputFile, page);
  const PageRaster drawing(j->OutputFile, page, 300, PageRaster::Text::LeftOut);
  ASSERT_TRUE(drawing.ok()) << drawing.error();
  // The descriptions' two columns start a tenth of an inch inside the section, a number's box
  // first in each; the markers stand above them, over the columns.
  // (The words' places are in inches.)
  const double left = print::inches(log->x1) + 0.1;
  const double half = (body - 0.2) / 2;
  const double markers = print::inches(log->y1) + print::inches(log->ColumnTop) + 0.1;
  for (int i = 1; i <= shown; ++i) {
    const PlacedWord* number = nullptr;
    for (const PlacedWord& w : words)
      if (w.text == std::to_string(i) && w.yMin > markers &&
          (std::abs(w.xMin - left) < 0.06 || std::abs(w.xMin - left - half) < 0.06))
        number = &w;
    ASSERT_TRUE(number) << "no column description numbered " << i << " at " << left << " or " << left + half;
    // Between the number's sides, and a point in from its top and foot where the box's top and
    // bottom lines run, the drawing under the text is white paper.
    const int ink = drawing.count(number->xMin, number->yMin + 1.0 / 72, number->xMax, number->yMax - 1.0 / 72,
                                  [](const Rgb& p) { return !p.isWhite(); });
    EXPECT_EQ(ink, 0) << "a side of its box runs through the number " << i;
  }
}

// With the columns wider than the body, the log pages leave off the columns past the frame; the
// key describes the columns the pages show and no other.
TEST_F(KeyPageTest, AColumnLeftOffThePagesIsNotDescribed) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const auto tpl = templateWith([](clsTemplateData& t) { showCustomColumns(t, true); });
  clsTemplateData t;
  t.OpenTemplate(tpl, false);
  const Section* log = logSection(t);
  ASSERT_TRUE(log);
  const double body = print::inches(log->x2) - print::inches(log->x1);
  std::vector<const ::Column*> shown, leftOff;
  for (const std::string& type : t.Displayed)
    if (const ::Column* c = Section::GetColumn(&t.Column, type))
      (print::inches(c->x2) <= body + 1e-4 ? shown : leftOff).push_back(c);
  ASSERT_FALSE(leftOff.empty());

  auto j = job(sampleProject(), 0, 0, tpl);
  j->Run();
  ASSERT_FALSE(j->Failed);
  const int page = std::stoi(pdfInfoField(pdfInfo(j->OutputFile).output, "Pages"));
  const std::vector<PlacedWord> words = placedWords(j->OutputFile, page);
  const std::string text = pdfToText(j->OutputFile, page).output;
  // The descriptions' numbers stand a tenth of an inch inside the section, below the markers.
  const double left = print::inches(log->x1) + 0.1;
  const double half = (body - 0.2) / 2;
  const double markers = print::inches(log->y1) + print::inches(log->ColumnTop) + 0.1;
  const auto described = [&](std::size_t i) {
    for (const PlacedWord& w : words)
      if (w.text == std::to_string(i) && w.yMin > markers &&
          (std::abs(w.xMin - left) < 0.06 || std::abs(w.xMin - left - half) < 0.06))
        return true;
    return false;
  };
  EXPECT_TRUE(described(shown.size()));
  EXPECT_FALSE(described(shown.size() + 1));
  // An entry reads "title: description".
  for (const ::Column* c : leftOff) {
    const std::string entry = trim(c->EnglishTitle) + ":";
    EXPECT_EQ(text.find(entry), std::string::npos) << c->getColumnType() << " is described: " << entry;
  }
}

// A key taller than its section (more notes than the section has room for) ends at the
// section's foot: no text crosses its bottom line, and the notes it had no room for are named in
// the job's notes.
TEST_F(KeyPageTest, AKeyTallerThanItsSectionEndsAtItsFoot) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const std::vector<std::string> extra = {"Alder", "Birch",  "Cedar", "Damson", "Elm",   "Fir",  "Ginkgo", "Hazel",
                                          "Ilex",  "Juniper", "Kapok", "Larch", "Maple", "Nutmeg", "Oak",  "Pine",
                                          "Quince", "Rowan", "Spruce", "Teak", "Upas", "Vine", "Willow", "Yew"};
  for (const char* paper : {"letter", "a5"}) {
    SCOPED_TRACE(paper);
    const auto tpl = templateWith([&](clsTemplateData& t) {
      for (auto& page : t.Page) {
        page.PaperSizeOutput(paper);
        for (::TextBox& box : page.TextBox)
          if (box.Type == "notes")
            for (const std::string& word : extra) {
              ::Item item;
              item.Description = word + " is a note long enough to take a whole line of the key page's notes.";
              box.Item.push_back(item);
            }
      }
    });
    clsTemplateData t;
    t.OpenTemplate(tpl, false);
    const Section* log = logSection(t);
    ASSERT_TRUE(log);
    const double bottom = print::inches(log->y2) * t.Page[0].yScale();

    auto j = job(sampleProject(), 0, 0, tpl);
    j->Run();
    ASSERT_FALSE(j->Failed);
    const auto words = placedWords(j->OutputFile, 3);
    for (const PlacedWord& w : words)
      EXPECT_FALSE(w.yMin < bottom && w.yMax > bottom - 0.01) << "\"" << w.text << "\" crosses the section's foot";
    int shown = 0;
    for (const std::string& word : extra) {
      const auto at = wordsNamed(words, word);
      const bool named = std::any_of(j->Notes.begin(), j->Notes.end(), [&](const std::string& note) {
        return note.find(word + " is a note") != std::string::npos && note.find("of the key box") != std::string::npos;
      });
      if (!at.empty()) ++shown;
      EXPECT_TRUE((!at.empty() && at[0].yMax <= bottom) || named) << word << " is neither on the key nor named";
    }
    // The notes the section has room for are on the key.
    EXPECT_GT(shown, 0);
  }
}

// Whether the words of the title stand on one line of the page, in their order.
bool titleShown(const std::vector<PlacedWord>& words, const std::string& title) {
  const std::vector<std::string> parts = split(title, " ");
  for (const PlacedWord& w : words) {
    if (w.text != parts[0]) continue;
    double x = w.xMax;
    bool all = true;
    for (std::size_t i = 1; i < parts.size() && all; ++i) {
      all = false;
      for (const PlacedWord& v : words)
        if (v.text == parts[i] && std::fabs(v.yMin - w.yMin) < 0.02 && v.xMin > x) {
          x = v.xMax;
          all = true;
          break;
        }
    }
    if (all) return true;
  }
  return false;
}

// A key box that begins too near the section's foot for its title (a landscape design's key
// section is low) is left out whole, and named: its title was drawn across the bottom line, or
// below it, with every entry named as cut beneath it.
TEST_F(KeyPageTest, AKeyBoxWithNoRoomForItsTitleIsLeftOutAndNamed) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const auto tpl = templateWith([&](clsTemplateData& t) {
    for (auto& s : t.Page[0].Section)
      if (equalsIgnoreCase(s.Name, "log"))
        s.y2 = print::lengthText(print::inches(s.y1) + print::inches(s.ColumnTop) + 1.6);
  });
  clsTemplateData t;
  t.OpenTemplate(tpl, false);
  const Section* log = logSection(t);
  ASSERT_TRUE(log);
  const double bottom = print::inches(log->y2);

  auto j = job(sampleProject(), 0, 0, tpl);
  j->Run();
  ASSERT_FALSE(j->Failed);
  const auto words = placedWords(j->OutputFile, 3);
  // Below the section only the page items stand, at the paper's foot.
  for (const PlacedWord& w : words)
    EXPECT_FALSE(w.yMax > bottom && w.yMin < 10.5) << "\"" << w.text << "\" crosses or lies below the section's foot";
  int leftOut = 0;
  for (const std::string& title : {log->labTestsTitle, log->materialSymbolsTitle, log->samplerSymbolsTitle,
                                   log->otherSymbolsTitle, log->notesTitle}) {
    const bool named = std::any_of(j->Notes.begin(), j->Notes.end(), [&](const std::string& note) {
      return note == "There was no room for the key box \"" + title +
                         "\" above the foot of its section; it is left out with its entries.";
    });
    EXPECT_NE(titleShown(words, title), named) << title;
    leftOut += named;
  }
  EXPECT_GE(leftOut, 2);
}

// The column descriptions on a paper of another shape than the design's: a landscape paper is
// wider and lower, and a description whose lines do not get fewer there had its design height
// stretched down with the paper and was set at about half the size of the others, crowding the
// line below. Each keeps the size of the others within a little, and none lies over another.
TEST_F(KeyPageTest, ColumnDescriptionsKeepOneSizeOnLandscapePaper) {
  if (!pdfToolsAvailable() || !toolAvailable("qpdf")) GTEST_SKIP() << "poppler and qpdf are needed";
  for (const char* paper : {"letter", "letterr", "legalr", "a4r", "tabloidr"}) {
    SCOPED_TRACE(paper);
    const auto tpl = templateWith([&](clsTemplateData& t) {
      for (auto& page : t.Page) page.PaperSizeOutput(paper);
    });
    clsTemplateData t;
    t.OpenTemplate(tpl, false);
    auto j = job(sampleProject(), 0, 0, tpl);
    j->Run();
    ASSERT_FALSE(j->Failed);
    // The descriptions read "title: description", between the box's title and the next box's;
    // their sizes as the page sets them.
    double smallest = 100, largest = 0;
    bool inside = false;
    for (const SetFontSize& set : fontSizesSet(j->OutputFile, dir_.path())) {
      if (set.page != 3) continue;
      if (set.nextText.find("COLUMN DESCRIPTIONS") != std::string::npos) inside = true;
      if (set.nextText.find("ABBREVIATIONS") != std::string::npos) inside = false;
      if (!inside || set.nextText.find(": ") == std::string::npos) continue;
      smallest = std::min(smallest, parseNumber(set.size));
      largest = std::max(largest, parseNumber(set.size));
    }
    ASSERT_GT(largest, 0);
    EXPECT_GE(smallest, 0.85 * largest) << "from " << smallest << " to " << largest << " pt";
    // No word of the descriptions lies over another.
    std::vector<PlacedWord> words;
    for (const PlacedWord& w : placedWords(j->OutputFile, 3))
      if (w.yMin > print::inches(logSection(t)->y1) + print::inches(logSection(t)->ColumnTop)) words.push_back(w);
    expectNoWordOverAnother(words);
  }
}

// A key title of two lines grows its field down to the title block's bottom line and no further:
// before, the field was made twice as high and its second line stood across the block's border.
TEST_F(KeyPageTest, ATwoLineKeyTitleStaysInsideTheTitleBlock) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  for (const char* paper : {"letter", "legalr", "a5"}) {
    SCOPED_TRACE(paper);
    const auto tpl = templateWith([&](clsTemplateData& t) {
      for (auto& page : t.Page) page.PaperSizeOutput(paper);
    });
    clsTemplateData t;
    t.OpenTemplate(tpl, false);
    const Section* top = nullptr;
    for (const auto& section : t.Page[0].Section)
      if (equalsIgnoreCase(section.Name, "top")) top = &section;
    ASSERT_TRUE(top);
    const double xScale = t.Page[0].xScale();
    const double border = print::inches(top->Width) / 2;
    const double left = print::inches(top->x1) * xScale + border, right = print::inches(top->x2) * xScale - border;
    // The title block keeps its design height on any paper.
    const double upper = print::inches(top->y1) + border, lower = print::inches(top->y2) - border;
    auto j = job(sampleProject(), 0, 0, tpl);
    j->optionsKeyTitle = "Site Key//Line Two";
    j->Run();
    ASSERT_FALSE(j->Failed);
    if (const char* keep = std::getenv("QV_KEEP_SHEETS"))
      std::filesystem::copy_file(j->OutputFile, std::filesystem::path(keep) / ("key-" + std::string(paper) + ".pdf"),
                                 std::filesystem::copy_options::overwrite_existing);
    const std::vector<PlacedWord> words = placedWords(j->OutputFile, 3);
    for (const char* word : {"Site", "Key", "Line", "Two"}) {
      const std::vector<PlacedWord> found = wordsNamed(words, word);
      ASSERT_FALSE(found.empty()) << word;
      const PlacedWord& w = found.front();
      EXPECT_TRUE(w.xMin >= left && w.xMax <= right && w.yMin >= upper && w.yMax <= lower)
          << "\"" << word << "\" at y " << w.yMin << " to " << w.yMax << " is not inside the title block's lines ("
          << upper << " to " << lower << ")";
    }
    EXPECT_LT(wordsNamed(words, "Site").front().yMax, wordsNamed(words, "Line").front().yMin) << "one line a line";
  }
}

}  // namespace
}  // namespace qv::test
