/*
 * Checks the built-in width tables of the standard fonts, and the lookup of family names, style
 * suffixes and family measures, against fixed numbers. A family and a style select a table, which
 * is then indexed by character code from 0 to 255. The tests sample codes that tell the faces
 * apart, and codes without a usual glyph, whose widths follow rules of their own. All of it is
 * read-only, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "pdf/fonts/StandardFontMetrics.h"

using qv::StandardFamily;
using qv::standardFontWidths;

namespace {

// Names one face: bit 0 of style is bold and bit 1 italic, so 3 is bold italic.
struct Column {
  StandardFamily family;
  int style;
};

}  // namespace

TEST(StandardFontMetrics, TellingValuesOfTheTextFonts) {
  // The order here must match the order of the six widths in each row below.
  const Column columns[] = {{StandardFamily::Arial, 0},         {StandardFamily::Arial, 1},
                            {StandardFamily::TimesNewRoman, 0}, {StandardFamily::TimesNewRoman, 1},
                            {StandardFamily::TimesNewRoman, 2}, {StandardFamily::TimesNewRoman, 3}};
  const struct {
    int code;
    int widths[6];
  } rows[] = {
      {32, {278, 278, 250, 250, 250, 250}},       {39, {191, 238, 180, 278, 214, 278}},
      {64, {1015, 975, 921, 930, 920, 832}},      {65, {667, 722, 722, 722, 611, 667}},
      {87, {944, 944, 944, 1000, 833, 889}},      {105, {222, 278, 278, 278, 278, 278}},
      {109, {833, 889, 778, 833, 722, 778}},      {133, {1000, 1000, 1000, 1000, 889, 1000}},
      {198, {1000, 1000, 889, 1000, 889, 944}},
  };
  for (const auto& row : rows) {
    for (int c = 0; c < 6; ++c) {
      EXPECT_EQ(standardFontWidths(columns[c].family, columns[c].style)[row.code], row.widths[c])
          << "code " << row.code << " column " << c;
    }
  }
}

TEST(StandardFontMetrics, DeparturesAndControlCodesHoldInEveryStyle) {
  // Indexed by style. The upright and italic faces differ at code 9, 272 against 259, while both
  // bold faces have 311.
  const int controlArial[] = {272, 311, 259, 311};
  for (int style = 0; style < 4; ++style) {
    const auto& arial = standardFontWidths(StandardFamily::Arial, style);
    const auto& times = standardFontWidths(StandardFamily::TimesNewRoman, style);
    EXPECT_EQ(arial[9], controlArial[style]);
    EXPECT_EQ(times[9], 333);
    // The loop goes over pointers so that the tables are not copied; a braced list cannot hold
    // references.
    for (const auto* t : {&arial, &times}) {
      // The no-break space is as wide as the space, and the soft hyphen, 173, as wide as the
      // hyphen, 45.
      EXPECT_EQ((*t)[160], (*t)[32]);
      EXPECT_EQ((*t)[173], (*t)[45]);
      EXPECT_EQ((*t)[181], 576);
      EXPECT_EQ((*t)[177], 549);
      EXPECT_EQ((*t)[247], 549);
    }
    // Codes to which Windows-1252 gives no printable character; they share one width in each
    // family, whatever the style.
    for (int code : {127, 129, 141, 143, 144, 157}) {
      EXPECT_EQ(arial[code], 750);
      EXPECT_EQ(times[code], 778);
    }
    EXPECT_EQ(arial[175], 552);
    EXPECT_EQ(times[175], 500);
    EXPECT_EQ(arial[128], 556);
    EXPECT_EQ(times[128], 500);
  }
  // The oblique faces have the upright widths from the space on.
  for (int code = 32; code < 256; ++code) {
    // The comparison starts at 32 because the control codes do differ between upright and oblique,
    // as code 9 shows.
    EXPECT_EQ(standardFontWidths(StandardFamily::Arial, 2)[code], standardFontWidths(StandardFamily::Arial, 0)[code]);
    EXPECT_EQ(standardFontWidths(StandardFamily::Arial, 3)[code], standardFontWidths(StandardFamily::Arial, 1)[code]);
  }
  // Only style & 3 chooses the face.
  EXPECT_EQ(&standardFontWidths(StandardFamily::Arial, 4), &standardFontWidths(StandardFamily::Arial, 0));
  // In two's complement -1 & 3 is 3. Comparing addresses proves that the same table is returned
  // and not an equal copy.
  EXPECT_EQ(&standardFontWidths(StandardFamily::Arial, -1), &standardFontWidths(StandardFamily::Arial, 3));
  const auto& a = standardFontWidths(StandardFamily::Arial, 0);
  EXPECT_EQ(a['A'] + a['a'], 1223);
  for (int style : {0, 1, 2, 3}) {
    // The fixed width holds for control codes as well, so no code is left out.
    for (int code = 0; code < 256; ++code) EXPECT_EQ(standardFontWidths(StandardFamily::CourierNew, style)[code], 600);
  }
}

TEST(StandardFontMetrics, SymbolFonts) {
  const auto& s = standardFontWidths(StandardFamily::Symbol, 3);
  // Symbol expects 600 for codes without a glyph, such as 127, 160 and 255, but 332 for the
  // control codes 0 and 29. The change comes between 29 and 30.
  const std::pair<int, int> symbol[] = {{32, 250},  {34, 713},   {65, 722},  {92, 863},  {97, 631},
                                        {124, 200}, {164, 167},  {171, 1042}, {183, 460}, {188, 1000},
                                        {212, 890}, {242, 274},  {254, 494}, {0, 332},   {29, 332},
                                        {30, 600},  {31, 600},   {127, 600}, {160, 600}, {240, 600},
                                        {255, 600}, {141, 600}};
  for (auto [code, width] : symbol) EXPECT_EQ(s[code], width) << "Symbol code " << code;
  EXPECT_EQ(s['a'] + s['b'] + s['c'], 1729);

  const auto& z = standardFontWidths(StandardFamily::ZapfDingbats, 0);
  // Here the empty codes from 127 up, such as 142 and 255, have width 0, unlike in Symbol, while
  // the control codes 0 and 31 keep 600.
  const std::pair<int, int> dingbats[] = {{32, 278},  {33, 974},  {61, 494},  {120, 138}, {128, 390},
                                          {138, 234}, {141, 334}, {161, 732}, {212, 894}, {214, 1016},
                                          {231, 463}, {239, 874}, {241, 874}, {254, 918}, {0, 600},
                                          {31, 600},  {127, 0},   {142, 0},   {160, 0},   {240, 0},
                                          {255, 0}};
  for (auto [code, width] : dingbats) EXPECT_EQ(z[code], width) << "ZapfDingbats code " << code;
  // These 40 codes are the circled digits, four sets of ten, all of one width.
  for (int code = 172; code <= 211; ++code) EXPECT_EQ(z[code], 788);
}

TEST(StandardFontMetrics, FamilyNamesAndFaces) {
  // Case and spaces do not matter, so "sym bol" is found, but the whole name must match: "Arial
  // Black" is not taken for Arial. Helvetica and Times are accepted as other names for Arial and
  // Times New Roman.
  const std::pair<const char*, std::optional<StandardFamily>> cases[] = {
      {"times new roman", StandardFamily::TimesNewRoman}, {"Times", StandardFamily::TimesNewRoman},
      {"COURIER", StandardFamily::CourierNew},            {"courier new", StandardFamily::CourierNew},
      {"CourierNew", StandardFamily::CourierNew},         {"Helvetica", StandardFamily::Arial},
      {"arial", StandardFamily::Arial},                   {"sym bol", StandardFamily::Symbol},
      {"zapf dingbats", StandardFamily::ZapfDingbats},    {"Gill Sans (Light)", std::nullopt},
      {"", std::nullopt},                                 {"Arial Black", std::nullopt},
  };
  for (const auto& [name, family] : cases) EXPECT_EQ(qv::standardFamilyOf(name), family) << name;

  EXPECT_EQ(qv::standardStyleSuffix(0), "");
  // The suffix uses the low two bits as well: 4 becomes 0, 5 becomes 1, 6 becomes 2 and -1 becomes
  // 3.
  EXPECT_EQ(qv::standardStyleSuffix(4), "");
  EXPECT_EQ(qv::standardStyleSuffix(5), ",Bold");
  EXPECT_EQ(qv::standardStyleSuffix(6), ",Italic");
  EXPECT_EQ(qv::standardStyleSuffix(-1), ",BoldItalic");

  EXPECT_EQ(qv::standardFamilyInfo(StandardFamily::Arial).height, 1221);
  EXPECT_EQ(qv::standardFamilyInfo(StandardFamily::TimesNewRoman).baseLine, -216);
  EXPECT_EQ(qv::standardFamilyInfo(StandardFamily::CourierNew).height, 1133);
  EXPECT_EQ(qv::standardFamilyInfo(StandardFamily::Symbol).height, 1225);
  EXPECT_EQ(qv::standardFamilyInfo(StandardFamily::ZapfDingbats).baseLine, -221);
}
