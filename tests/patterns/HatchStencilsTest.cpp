/*
 * Checks the pattern objects that finishing a document writes for named hatches: which names get
 * one, how large the cell is, where it repeats and which line widths it contains. A test may first
 * replace the hatch library, then fills boxes by name and passes the names to finish(). After that
 * the file's bytes are searched as text, or the page is rendered. Names appear in upper case in
 * the file, so lookups by name have to use that form.
 */
#include <regex>

#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "patterns/HatchPrinter.h"

namespace {

using qv::test::DrawingFixture;
using qv::test::Rgb;

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class HatchStencils : public DrawingFixture {
 protected:
  void writeHatches(const std::string& weights, const std::string& hatches) {
    // weights becomes the root element's attributes, such as hair='0.5 pt'. In hatches the
    // element's own name is the name of the hatch.
    qv::test::writeFile(qv::appState().fHatch, "<hatchpatterns " + weights + ">" + hatches + "</hatchpatterns>");
  }
  // The content of the pattern object registered under name, from "stream" to "endstream".
  std::string patternContent(const std::string& name) {
    std::string file = bytes();
    std::smatch m;
    // The blank after the name makes the match end there, so "SAND" does not find "/SANDSTONE 7 0
    // R". The number captured is that of the pattern object. The result is empty both for an
    // unknown name and for an object without a stream.
    std::regex entry("/" + name + " (\\d+) 0 R");
    if (!std::regex_search(file, m, entry)) return {};
    std::string object = qv::test::objectText(file, std::stoll(m[1]));
    auto start = object.find("stream\n"), end = object.find("endstream");
    if (start == std::string::npos || end == std::string::npos) return {};
    // "stream\n" is seven characters long; they are skipped at the front and taken off the length.
    return object.substr(start + 7, end - start - 7);
  }
};

TEST_F(HatchStencils, ADocumentWithoutHatchesHasNoPatterns) {
  finish({});
  EXPECT_EQ(bytes().find("/PatternType"), std::string::npos);
}

TEST_F(HatchStencils, EachListedNameIsWrittenOnceUnderItsWholeName) {
  HatchPrinter printer(*pdf_, false);
  printer.hatchCustom(0.5, 0.5, 1.5, 1.5, "black", "SANDSTONE");
  printer.hatchCustom(2, 0.5, 3, 1.5, "black", "sandstone");
  printer.hatchCustom(3.5, 0.5, 4.5, 1.5, "black", "clay");
  // The list is given by hand so that it holds "clay" twice in different case; the three names
  // must yield two patterns.
  std::vector<std::string> names = {"SANDSTONE", "clay", "Clay"};
  finish(names);
  std::string file = bytes();
  // "sand" is part of "sandstone" but is not what any fill named.
  EXPECT_EQ(countOf(file, "/PatternType 1"), 2u);
  EXPECT_FALSE(patternContent("SANDSTONE").empty());
  EXPECT_FALSE(patternContent("CLAY").empty());
  EXPECT_TRUE(patternContent("SAND").empty());
}

TEST_F(HatchStencils, NamesWithoutAUsableHatchResolveToEmptyPatterns) {
  // The first three sizes are zero, negative and not a number. "lonely" has a valid size, but its
  // primitives have too few points or no data.
  writeHatches("", "<flat size='0'><line>0,0\n1,1\n</line></flat><sunk size='-1'><line>0,0\n1,1\n</line></sunk>"
                   "<word size='abc'><line>0,0\n1,1\n</line></word><lonely size='0.5'><line>0,0\n</line>"
                   "<point/><circle/><shape>0.5,0.5\n</shape><wave>0,0\n1,1\n</wave></lonely>");
  HatchPrinter printer(*pdf_, false);
  const char* names[] = {"flat", "sunk", "word", "nowhere", "lonely"};
  double x = 0.5;
  for (const char* name : names) {
    printer.hatchCustom(x, 0.5, x + 1, 1.5, "black", name);
    x += 1.5;
  }
  finish(printer.hatchList);
  std::string file = bytes();
  EXPECT_EQ(countOf(file, "/PatternType 1"), 5u);
  for (const char* name : {"FLAT", "SUNK", "WORD", "NOWHERE"}) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(file, m, std::regex(std::string("/") + name + " (\\d+) 0 R"))) << name;
    // Names without a usable cell still get an object, with a cell of 72 points or one inch, so
    // that the fills on the page refer to something that exists. "lonely" is left out because its
    // own size is valid.
    EXPECT_NE(qv::test::objectText(file, std::stoll(m[1])).find("/BBox [0 0 72 72]"), std::string::npos) << name;
  }
  // PDF has no notation for these values; dividing by a size of 0 could bring them into the file.
  for (const char* bad : {"nan", "inf", "NaN"}) EXPECT_EQ(file.find(bad), std::string::npos) << bad;
}

TEST_F(HatchStencils, CellsRepeatFromThePageCornerWithAbsoluteWidths) {
  writeHatches("medium='0.02 in' hair='0.5 pt'",
               "<mid size='0.5' width='medium'><line>0,0.5\n1,0.5\n</line></mid>"
               "<widths size='1' width=''><line>0,0\n1,0\n</line><line width='hair'>0,0\n1,0\n</line>"
               "<line width='0.03 in'>0,0\n1,0\n</line><line>0,0\n1,0\n</line><line width='medium'>0,0\n1,0\n</line>"
               "</widths>");
  HatchPrinter printer(*pdf_, false);
  printer.hatchCustom(0.5, 0.5, 2.5, 3, "#FF0000", "mid");
  printer.hatchCustom(3, 0.5, 4, 1.5, "black", "widths");
  finish(printer.hatchList);
  // The cells start at the bottom of the 11 in page: the lines lie 0.25 in, 0.75 in ... from the top.
  auto page = render(100);
  ASSERT_TRUE(page.ok()) << page.error();
  // The line runs at half the height of a 0.5 inch cell, so at 0.25, 0.75 and so on from the
  // bottom. As 11 inches hold exactly 22 cells, the distances from the top are the same. y + 0.2
  // falls between two lines.
  for (double y : {0.75, 1.25, 1.75, 2.25, 2.75}) {
    EXPECT_GT(page.count(0.6, y - 0.02, 2.4, y + 0.02, [](const Rgb& c) { return c.r > 200 && c.g < 100; }), 150)
        << y;
    EXPECT_TRUE(page.at(1.5, y + 0.2).isWhite()) << y;
  }
  // Widths in points: 0.001 in before any primitive; then the hatch's weight (an empty width
  // attribute reads as the default "medium"), a weight name, a length, the hatch's weight again.
  std::string content = patternContent("WIDTHS");
  std::vector<std::string> widths;
  std::regex w("([0-9.]+) w");
  for (auto it = std::sregex_iterator(content.begin(), content.end(), w); it != std::sregex_iterator(); ++it)
    widths.push_back((*it)[1]);
  // At 72 points to the inch, 0.001 in is 0.072, medium (0.02 in) is 1.44 and 0.03 in is 2.16. The
  // fourth line has no width and must return to 1.44 rather than keep the 2.16 before it.
  EXPECT_EQ(widths, (std::vector<std::string>{"0.072", "1.44", "0.5", "2.16", "1.44", "1.44"})) << content;
}

}  // namespace
