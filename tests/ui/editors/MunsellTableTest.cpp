// The Munsell notation table: its build order and counts, the listed colours, the notations it
// holds and refuses, the orders of its colours, and the generator reproducing the committed table.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <map>
#include <regex>
#include <set>

#include "EditorTestSupport.h"
#include "ui/editors/MunsellTable.h"

namespace {

namespace munsell = qv::munsell;

// Replays the build order into an empty dictionary. The 1985 assignments leave 1634 keys: 1625
// chromatic ones and 9 neutrals, because the neutrals come round again on each of the 40 pages (40
// x 9 = 360 assignments).
munsell::Dictionary built() {
  munsell::Dictionary dict;
  // A repeated notation keeps the place of its first assignment. The checks by index on entries()
  // depend on this: N9 is assigned again at position 62 and still stands at index 0.
  for (const munsell::Entry& a : munsell::buildOrder()) dict.assign(a.notation, a.rgb);
  return dict;
}

// Splits 0xRRGGBB, so 0x92501B gives 146, 80, 27. The channels come back as int, so that sums and
// differences compare as signed numbers with the start value -1 used below.
std::array<int, 3> channels(std::uint32_t rgb) {
  return {static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF)};
}

TEST(MunsellTable, BuildOrderCountsAndFirstAndLastKeys) {
  const auto order = munsell::buildOrder();
  ASSERT_EQ(order.size(), 1985u);
  const munsell::Dictionary dict = built();
  ASSERT_EQ(dict.size(), 1634u);
  const std::vector<std::string> first = {"N9", "2.5R 9/2", "2.5R 9/4", "2.5R 9/6", "N8", "2.5R 8/2"};
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(dict.entries()[i].first, first[i]);
  const std::vector<std::string> last = {"10RP 1/2", "10RP 1/4", "10RP 1/6"};
  // 1631 is 1634 - 3, the index of the third key from the end.
  for (std::size_t i = 0; i < last.size(); ++i) EXPECT_EQ(dict.entries()[1631 + i].first, last[i]);

  // Assignment positions (counted from 1) named in the table's description.
  const std::map<int, std::string> positions = {
      {1, "N9"},   {5, "N8"},        {11, "N7"},        {20, "N6"},      {30, "N5"},        {39, "N4"},
      {47, "N3"},  {53, "N2"},       {58, "N1"},        {61, "2.5R 1/6"}, {62, "N9"},        {63, "5R 9/2"},
      {325, "N4"}, {329, "5YR 4/8"}, {1322, "7.5PB 4/26"}, {1542, "5P 5/26"}, {1985, "10RP 1/6"}};
  // The page 2.5R takes 52 colours and 9 neutrals, so it ends at position 61 and the next page
  // opens with N9 at 62. The order itself is indexed from 0, hence the - 1.
  for (const auto& [position, notation] : positions) EXPECT_EQ(order[position - 1].notation, notation) << position;

  // Each neutral is assigned once per page, always with its one colour.
  std::map<std::string, std::set<std::uint32_t>> neutralColours;
  int chromatic = 0;
  for (const auto& a : order) {
    // Hue names begin with a digit, so a leading N is enough to tell a neutral.
    if (a.notation.front() == 'N')
      neutralColours[std::string(a.notation)].insert(a.rgb);
    else
      ++chromatic;
  }
  EXPECT_EQ(chromatic, 1625);
  for (const auto& [notation, colours] : neutralColours) EXPECT_EQ(colours.size(), 1u) << notation;

  // A second build is a new table of the same size.
  munsell::Dictionary again = built();
  // Assigning the whole order over a filled dictionary meets keys that are already there, so the
  // size must not grow.
  for (const auto& a : order) again.assign(a.notation, a.rgb);
  EXPECT_EQ(again.size(), 1634u);
}

TEST(MunsellTable, ChromaticCountsPerPageAndPerValue) {
  // Stands in the order of huePages(). This list and perValue each add up to the 1625 chromatic
  // entries.
  const std::vector<int> perPage = {52, 51, 52, 48, 44, 38, 35, 33, 33, 31, 30, 29, 31, 33, 41, 46, 35, 30, 29, 28,
                                    26, 24, 24, 23, 22, 22, 25, 27, 29, 36, 66, 66, 64, 65, 65, 65, 63, 57, 55, 52};
  const std::map<int, int> perValue = {{9, 149}, {8, 202}, {7, 236}, {6, 247}, {5, 235},
                                       {4, 200}, {3, 157}, {2, 123}, {1, 76}};
  std::map<std::string, int> pages;
  std::map<int, int> values;
  // regex_match has to consume the whole notation, so 5YR cannot pass as 5Y with something left
  // over. For "5YR 4/8" the groups are 5, YR, 4 and 8, which count towards page 5YR and value 4.
  const std::regex form(R"(^(2\.5|5|7\.5|10)(R|YR|Y|GY|G|BG|B|PB|P|RP) ([1-9])/([1-9][0-9]?)$)");
  const munsell::Dictionary dict = built();
  for (const auto& [notation, rgb] : dict.entries()) {
    std::smatch m;
    // Neutrals have neither hue nor chroma and would fail the form asserted next.
    if (notation.front() == 'N') continue;
    ASSERT_TRUE(std::regex_match(notation, m, form)) << notation;
    ++pages[m[1].str() + m[2].str()];
    ++values[std::stoi(m[3].str())];
  }
  // operator[] gives 0 for a page that was not met, so a missing page shows up as a wrong count.
  for (int page = 0; page < munsell::kPages; ++page)
    EXPECT_EQ(pages[std::string(munsell::huePages()[static_cast<std::size_t>(page)])], perPage[static_cast<std::size_t>(page)])
        << munsell::huePages()[static_cast<std::size_t>(page)];
  // The maps are compared whole, so a value without entries fails as well as a wrong count.
  EXPECT_EQ(values, perValue);
}

TEST(MunsellTable, ListedColoursAreExact) {
  const std::map<std::string, std::uint32_t> listed = {
      {"N9", 0xE9E8E7},         {"N8", 0xCACACA},         {"N7", 0xB5B6B5},        {"N6", 0xA3A2A2},
      {"N5", 0x888987},         {"N4", 0x6B6C6B},         {"N3", 0x525251},        {"N2", 0x3B3A3A},
      {"N1", 0x222221},         {"2.5R 9/2", 0xF2E2E2},   {"2.5R 9/4", 0xFFDADA},  {"2.5R 9/6", 0xFFD3D2},
      {"2.5R 1/6", 0x3E0020},   {"5R 9/2", 0xF4E2DF},     {"5YR 4/2", 0x735D50},   {"5YR 4/4", 0x805840},
      {"5YR 4/6", 0x8A542F},    {"5YR 4/8", 0x92501B},    {"7.5YR 5/6", 0xA3713F}, {"10YR 5/2", 0x897865},
      {"10YR 5/4", 0x94764F},   {"10YR 5/6", 0x9D7337},   {"10YR 5/8", 0xA4711B},  {"2.5Y 6/2", 0xA0947C},
      {"7.5PB 4/26", 0x4137FF}, {"10PB 4/26", 0x7C17F4},  {"2.5P 5/26", 0xB32CFF}, {"5P 5/26", 0xC801F9},
      {"10RP 1/2", 0x2C1620},   {"10RP 1/4", 0x350F23},   {"10RP 1/6", 0x3C0325}};
  const munsell::Dictionary dict = built();
  for (const auto& [notation, colour] : listed) {
    const std::uint32_t* found = dict.find(notation);
    // find answers a missing notation with null, so the test has to stop here before the colour is
    // read.
    ASSERT_NE(found, nullptr) << notation;
    EXPECT_EQ(*found, colour) << notation;
  }
}

TEST(MunsellTable, HoldsOnlyTheTwoFormsAndTheRowMaxima) {
  const munsell::Dictionary dict = built();
  std::vector<std::string> chroma26;
  // The size test has to come first: for "N9" the expression size() - 3 would wrap round to a huge
  // offset and substr would throw.
  for (const auto& [notation, rgb] : dict.entries())
    if (notation.size() > 3 && notation.substr(notation.size() - 3) == "/26") chroma26.push_back(notation);
  // entries() keeps the assignment order, so this pins the order of the four as well as their
  // number.
  EXPECT_EQ(chroma26, (std::vector<std::string>{"7.5PB 4/26", "10PB 4/26", "2.5P 5/26", "5P 5/26"}));

  const std::vector<std::string> present = {"2.5PB 9/2", "5YR 4/8", "2.5R 9/6", "N1", "N9", "10RP 1/6"};
  for (const auto& notation : present) EXPECT_NE(dict.find(notation), nullptr) << notation;
  // The lookup takes the text exactly: it neither trims blanks, nor ignores case, nor falls back
  // to a neighbouring colour.
  const std::vector<std::string> absent = {
      "2.5PB 9/4",  // above its row's maximum of 2
      "5YR 4/10", "2.5R 9/8",  // above the row maximum
      "5YR 4/5",  "5YR 4/0",   // odd chroma, chroma 0
      "5YR 0/2",  "5YR 10/2",  "5YR 2.5/2", "5YR 8.5/2",  // value 0, 10, half values
      "1.25YR 4/2", "0YR 4/2",  // hue steps outside 2.5, 5, 7.5, 10
      "5YR4/6",   " 5YR 4/6",  "5YR 4/6 ",   // without its blank, with blanks around
      "N 5",      "N5/",       "N5/0",  "N0", "N10", "5yr 4/6"};
  for (const auto& notation : absent) EXPECT_EQ(dict.find(notation), nullptr) << notation;
}

TEST(MunsellTable, ColoursDifferAndFollowValueAndChroma) {
  const munsell::Dictionary dict = built();
  std::set<std::uint32_t> colours;
  for (const auto& [notation, rgb] : dict.entries()) colours.insert(rgb);
  // As many colours as notations, so no two notations share one.
  EXPECT_EQ(colours.size(), 1634u);

  int previousSum = -1;
  for (int value = 1; value <= 9; ++value) {
    const auto c = channels(*dict.find("N" + std::to_string(value)));
    // N9 is 0xE9E8E7, that is 233, 232, 231: a spread of 2, right at the limit.
    EXPECT_LE(std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}), 2) << value;
    EXPECT_GT(c[0] + c[1] + c[2], previousSum) << value;
    previousSum = c[0] + c[1] + c[2];
  }
  for (const auto& page : munsell::huePages()) {
    const std::string p(page);
    for (int value = 1; value <= 9; ++value) {
      int previousSpread = -1;
      for (int chroma = 2; chroma <= 26; chroma += 2) {
        const std::uint32_t* rgb = dict.find(p + " " + std::to_string(value) + "/" + std::to_string(chroma));
        // The first missing chroma ends the row. That the even chromas up to maxChroma are present
        // is asserted where the pages are drawn.
        if (!rgb) break;
        const auto c = channels(*rgb);
        const int spread = std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
        // The spread between the strongest and weakest channel stands for the chroma: 2.5R 9/2,
        // 9/4 and 9/6 give 16, 37 and 45.
        EXPECT_GT(spread, previousSpread) << p << " " << value << "/" << chroma;
        previousSpread = spread;
      }
    }
    for (int chroma = 2; chroma <= 26; chroma += 2) {
      int previous = -1;
      for (int value = 1; value <= 9; ++value) {
        const std::uint32_t* rgb = dict.find(p + " " + std::to_string(value) + "/" + std::to_string(chroma));
        if (!rgb) {
          // A value without this chroma restarts the comparison, so a sum is compared with that of
          // the value directly below it.
          previous = -1;
          continue;
        }
        const auto c = channels(*rgb);
        if (previous >= 0) EXPECT_GT(c[0] + c[1] + c[2], previous) << p << " " << value << "/" << chroma;
        previous = c[0] + c[1] + c[2];
      }
    }
  }
}

// The table drawn as its 40 hue pages: value rows from 9 at the top to 1, chroma rising to the
// right, the neutral at the head of each row. The pictures are for looking at.
TEST(MunsellTable, HuePagesDrawnToPng) {
  const munsell::Dictionary dict = built();
  // Fourteen columns hold the neutral and the 13 chromas 2 to 26. A page is 14 x 26 + 60 = 424
  // wide and 9 x 26 + 24 = 258 high, and the sheet holds four pages across and ten down.
  const int cell = 24, gap = 2, pageWidth = 14 * (cell + gap) + 60, pageHeight = 9 * (cell + gap) + 24;
  QImage sheet(4 * pageWidth, 10 * pageHeight, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter g(&sheet);
  for (int page = 0; page < munsell::kPages; ++page) {
    const std::string hue(munsell::huePages()[static_cast<std::size_t>(page)]);
    const int left = (page % 4) * pageWidth, top = (page / 4) * pageHeight;
    g.setPen(Qt::black);
    g.drawText(left + 4, top + 14, QString::fromStdString(hue));
    for (int value = 9; value >= 1; --value) {
      const int y = top + 20 + (9 - value) * (cell + gap);
      const auto neutral = *dict.find("N" + std::to_string(value));
      // fromRgb ignores the top byte and makes the colour opaque, so the table's colours need no
      // alpha added.
      g.fillRect(left + 4, y, cell, cell, QColor::fromRgb(neutral));
      for (int chroma = 2; chroma <= munsell::maxChroma(page, value); chroma += 2) {
        const std::uint32_t* rgb = dict.find(hue + " " + std::to_string(value) + "/" + std::to_string(chroma));
        ASSERT_NE(rgb, nullptr);
        // chroma / 2 is the column: chroma 2 goes to column 1, beside the neutral in column 0, and
        // chroma 26 to column 13.
        g.fillRect(left + 4 + (chroma / 2) * (cell + gap), y, cell, cell, QColor::fromRgb(*rgb));
      }
    }
  }
  // The painter has to be finished before the image it paints on is saved.
  g.end();
  const auto folder = std::filesystem::current_path() / "screenshots";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(sheet.save(QString::fromStdString((folder / "MunsellHuePages.png").string())));
}

// The committed table is what the generator writes from the renotation data. The data come with
// a package that only the generator needs; without it there is nothing to compare.
TEST(MunsellTable, GeneratorReproducesTheCommittedTable) {
  const std::filesystem::path data = "/usr/lib/R/site-library/munsell/raw/real.dat";
  if (!std::filesystem::exists(data)) GTEST_SKIP() << "the Munsell renotation data are not installed";
  const std::filesystem::path source = QV_SOURCE_DIR;
  const auto result = qv::test::runCommand("python3 " + qv::test::shellQuote((source / "scripts/munsell_table.py").string()) +
                                           " " + qv::test::shellQuote(data.string()));
  ASSERT_EQ(result.exitCode, 0) << result.output;
  // The comparison is byte for byte, so a hand edit of the committed table fails here until the
  // generator writes the same text.
  EXPECT_EQ(result.output, qv::test::readFile(source / "ui/editors/MunsellColors.cpp"));
}

}  // namespace
