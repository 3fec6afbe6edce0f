// Barcodes: the encoding rules on their own, the widths and content lines the writer draws,
// and whole symbols rendered by poppler and read back by zbar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/TextUtil.h"
#include "pdf/BarcodeEncoding.h"
#include "pdf/veDAD.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

namespace {

using qv::test::TempDir;

// Makes the page buffer and the parts of the drawing state that a barcode might disturb readable
// from the tests.
class Writer : public veDAD {
 public:
  using veDAD::mvarBufferPage;
  using veDAD::mvarFontFamily;
  using veDAD::mvarFontSize;
  using veDAD::mvarGSCount;
  using veDAD::mvarLineWidth;

  // Returns the open page's content as separate operator lines, split at the carriage returns.
  // Empty pieces are dropped, so tests can count the lines and address them by index.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (auto& l : qv::split(zzBStringValue(mvarBufferPage), "\r")) {
      if (!l.empty()) out.push_back(l);
    }
    return out;
  }
  // Throws away what has been written to the open page so far, such as the output of page setup or
  // SetFont, so that later checks see only the barcode.
  void clearPage() { zzBStringInit(mvarBufferPage); }
};

// A fresh document with one open, emptied page; unit 0 is points and 1 is inches. The destructor's
// body runs before the members go, so the document is aborted while its temporary folder still
// exists.
struct Page {
  TempDir dir;
  Writer w;
  explicit Page(std::int64_t unit = 0) {
    w.BeginDoc((dir / "t.pdf").string());
    w.SetScale(unit, 1);
    w.BeginPage();
    w.clearPage();
  }
  ~Page() { w.AbortDoc(); }
};

// Keeps only filled rectangles, which leaves out text and stroked lines. The size tests come first
// because the subtraction would wrap around on shorter lines.
std::vector<std::string> rectangles(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (auto& l : lines) {
    if (l.size() > 5 && l.compare(l.size() - 5, 5, " re f") == 0) out.push_back(l);
    if (l.size() > 6 && l.compare(l.size() - 6, 6, " re f*") == 0) out.push_back(l);
  }
  return out;
}

// Reads the operands of one content line and passes over the operators. A number is recognised by
// a leading digit or minus sign, so one written as .72 would be missed.
std::vector<float> numbers(const std::string& line) {
  std::vector<float> out;
  for (auto& piece : qv::split(line, " ")) {
    if (!piece.empty() && (std::isdigit(static_cast<unsigned char>(piece[0])) || piece[0] == '-')) {
      out.push_back(std::stof(piece));
    }
  }
  return out;
}

// These are the type codes DrawBarCode takes. The enum is unscoped so that they convert to the
// integer argument without a cast.
enum Type : std::int64_t { EAN13 = 0, CODE39 = 1, I25 = 2, POSTNET = 4, CODE128 = 8, EAN8 = 16 };

}  // namespace

// Each row lists the start code, the data, the check value and the stop 106. For 1234 the check is
// 105 + 1 * 12 + 2 * 34 = 185, and 185 mod 103 = 82. Two digits alone stay in set B. An odd run of
// digits at the start leaves its last digit to set B, while after a letter its first digit goes
// there. Data that cannot be encoded gives an empty list.
TEST(Barcode, Code128ChoosesCodeSetsAndCheck) {
  struct Case {
    const char* data;
    std::vector<int> values;
  } cases[] = {
      {"1234", {105, 12, 34, 82, 106}},
      {"AB", {104, 33, 34, 102, 106}},
      {"12", {104, 17, 18, 54, 106}},
      {"12345", {105, 12, 34, 100, 21, 54, 106}},
      {"A1234", {104, 33, 99, 12, 34, 95, 106}},
      {"A12345", {104, 33, 17, 99, 23, 45, 64, 106}},
      {"AB123456", {104, 33, 34, 99, 12, 34, 56, 26, 106}},
      {"", {}},
      {"A\tB", {}},
      {"caf\xC3\xA9", {}},  // 233
      {"\xC3\x86", {}},     // 198
  };
  for (auto& c : cases) EXPECT_EQ(qv::barcode::code128Values(c.data), c.values) << c.data;
  // Ordinary symbols are 11 modules wide and the stop symbol 13; a value past the stop gives an
  // empty pattern.
  EXPECT_EQ(qv::barcode::code128Pattern(0), "11011001100");
  EXPECT_EQ(qv::barcode::code128Pattern(106), "1100011101011");
  EXPECT_EQ(qv::barcode::code128Pattern(107), "");
}

TEST(Barcode, Code39FullAsciiAndCheck) {
  // Characters outside the basic set become a shift character and a letter. The zero byte needs
  // the counted string constructor, since a literal would end before it, and the last literal is
  // split so that the B is not read as part of the hex escape.
  const std::pair<std::string, std::string> mapped[] = {
      {"CODE39", "CODE39"}, {"ab", "+A+B"},  {std::string(1, '\0'), "%U"}, {"\x01", "$A"}, {"\x7F", "%T"},
      {"@", "%V"},          {"`", "%W"},     {"[", "%K"},                 {":", "/Z"},     {"!", "/A"},
      {"$/+%", "$/+%"},     {"A\xC3\xA9" "B", "AB"},  // characters above 127 are left out
  };
  for (auto& [data, expected] : mapped) {
    std::string out;
    EXPECT_TRUE(qv::barcode::code39Characters(data, out));
    EXPECT_EQ(out, expected) << data;
  }
  // The check is the sum of the character values mod 43: 12 + 24 + 13 + 14 + 3 + 9 = 75 leaves 32,
  // which is W. The second sum is taken over the characters after mapping: 41 + 10 + 41 + 11 = 103
  // leaves 17, which is H.
  EXPECT_EQ(qv::barcode::code39Check("CODE39"), 'W');
  EXPECT_EQ(qv::barcode::code39Check("+A+B"), 'H');
  std::string out;
  // The asterisk frames the symbol, so inside the data it is refused, whereas characters above 127
  // are merely dropped.
  EXPECT_FALSE(qv::barcode::code39Characters("A*B", out));
  // Small letters are narrow elements and capitals wide ones; each pattern has nine elements,
  // three of them wide.
  EXPECT_EQ(qv::barcode::code39Pattern('0'), "bwbWBwBwb");
  EXPECT_EQ(qv::barcode::code39Pattern('*'), "bWbwBwBwb");
}

TEST(Barcode, CheckDigitsAndRuns) {
  auto digits = [](const std::string& s) {
    std::vector<int> d;
    for (char c : s) d.push_back(c - '0');
    return d;
  };
  // Weights of 3 and 1 alternate from the rightmost digit: 3 * 23 + 20 = 89, so 1 is needed to
  // reach 90. The last EAN case sums to exactly 60 and must give 0, not 10.
  EXPECT_EQ(qv::barcode::eanCheckDigit(digits("400638133393")), 1);
  EXPECT_EQ(qv::barcode::eanCheckDigit(digits("123456789012")), 8);
  EXPECT_EQ(qv::barcode::eanCheckDigit(digits("9638507")), 4);
  EXPECT_EQ(qv::barcode::eanCheckDigit(digits("1234567")), 0);
  // Digits are interleaved in pairs: 1 is wnnnw in the bars and 2 is nwnnw in the spaces, which
  // together read wnnwnnnnww between the start nnnn and the closing wnnn.
  EXPECT_EQ(qv::barcode::i25Elements("12", false), "nnnnwnnwnnnnwwwnnn");
  // 1234 with its check digit 8 is padded to 012348.
  EXPECT_EQ(qv::barcode::i25Elements("1234", true), qv::barcode::i25Elements("012348", false));
  EXPECT_EQ(qv::barcode::i25Elements("A1", false), qv::barcode::i25Elements("01", false));
  // The digits add up to 15, so the check digit is 5. Six digits of five bars and two frame bars
  // make 32.
  EXPECT_EQ(qv::barcode::postnetBars("12345"), "1" "00011" "00101" "00110" "01001" "01010" "01010" "1");
  EXPECT_EQ(qv::barcode::postnetBars("12345-6789"), qv::barcode::postnetBars("12345 6789"));
  // Nine digits and the check digit make 50 bars, plus the two frame bars. Without a separator, as
  // in the next line, only the first five digits count.
  EXPECT_EQ(qv::barcode::postnetBars("12345-6789").size(), 52u);
  EXPECT_EQ(qv::barcode::postnetBars("123456789"), qv::barcode::postnetBars("12345"));
}

// For Code 39, the A and its two framing asterisks take 16 modules each, and 20 more give 68
// modules of 0.72 points. For Postnet, 32 bars at a pitch of 3.6 points and 14.4 points more give
// 129.6.
TEST(Barcode, WidthsFollowTheSymbolSizes) {
  struct Case {
    std::int64_t type;
    const char* data;
    bool check;
    double points;  // at magnification 1
  } cases[] = {
      {CODE128, "1234", false, 76 * 0.72}, {CODE39, "A", false, 68 * 0.72},   {CODE39, "CODE39", true, 165 * 0.72},
      {CODE39, "ab", false, 116 * 0.72},   {EAN13, "400638133393", false, 105.768},
      {EAN8, "9638507", false, 79.56},     {I25, "12", false, 38 * 0.72},     {I25, "1234", true, 74 * 0.72},
      {POSTNET, "12345", false, 129.6},    {POSTNET, "12345-6789", false, 201.6},
  };
  for (auto& c : cases) {
    Page points(0);
    EXPECT_NEAR(points.w.DrawBarCode(c.type, c.data, 10, 10, false, 1, 0, c.check), c.points, 1e-3) << c.data;
    Page inches(1);
    // The inch page also prints the readable line, so this shows too that the text does not change
    // the returned width.
    EXPECT_NEAR(inches.w.DrawBarCode(c.type, c.data, 1, 1, true, 1, 0, c.check), c.points / 72, 1e-5) << c.data;
    // The magnification is held to 0.8 .. 2.0.
    Page low(0);
    EXPECT_NEAR(low.w.DrawBarCode(c.type, c.data, 0, 0, false, 0.5f, 0, c.check), c.points * 0.8, 2e-3);
    Page high(0);
    EXPECT_NEAR(high.w.DrawBarCode(c.type, c.data, 0, 0, false, 3, 0, c.check), c.points * 2, 2e-3);
  }
}

TEST(Barcode, PointsAndInchesDrawTheSameContent) {
  for (std::int64_t type : {EAN13, CODE39, I25, POSTNET, CODE128, EAN8}) {
    Page points(0);
    // 72 and 144 points are the same place as 1 and 2 inches, so the rectangles must agree as
    // text, character for character.
    points.w.DrawBarCode(type, "123456789012", 72, 144, true, 1.2f, 0, true);
    Page inches(1);
    inches.w.DrawBarCode(type, "123456789012", 1, 2, true, 1.2f, 0, true);
    EXPECT_EQ(rectangles(points.w.lines()), rectangles(inches.w.lines())) << type;
  }
}

TEST(Barcode, RefusedDataDrawsNothing) {
  // Besides empty data there are characters that cannot be encoded, one digit too few for each EAN
  // type, and type codes that do not exist. The lone accented letter for Code 39 is dropped and
  // leaves nothing to draw.
  const std::pair<std::int64_t, std::string> refused[] = {
      {EAN13, ""},  {CODE39, ""},           {I25, ""},           {POSTNET, ""},     {CODE128, ""},
      {EAN8, ""},   {CODE128, "tab\there"}, {CODE128, "\xC3\x86"}, {CODE39, "A*B"}, {CODE39, "\xC3\xA9"},
      {EAN13, "40063813339"}, {EAN8, "963850"}, {3, "123"}, {5, "123"}, {9, "123"}, {-1, "123"},
  };
  for (auto& [type, data] : refused) {
    for (bool showText : {false, true}) {
      Page p(0);
      p.w.SetFont("Times", 9, 1, 0);
      // The depth is taken after the font is set; a refusal that came between a save and its
      // restore would leave it raised.
      const auto depth = p.w.mvarGSCount;
      p.w.clearPage();
      EXPECT_EQ(p.w.DrawBarCode(type, data, 10, 10, showText, 1, 0, true), 0.0f) << type << " " << data;
      EXPECT_TRUE(rectangles(p.w.lines()).empty()) << type << " " << data;
      EXPECT_EQ(p.w.mvarGSCount, depth);
      EXPECT_EQ(p.w.mvarFontSize, 9.0f);
    }
  }
}

TEST(Barcode, ReadableLineLeavesTheDrawingStateAsItWas) {
  Page p(0);
  p.w.SetFont("Arial", 12, 2, 0);
  p.w.SetLineWidth(0.5f);
  const auto family = p.w.mvarFontFamily;
  const auto depth = p.w.mvarGSCount;
  p.w.clearPage();
  // The page and the state are not reset between the types, so a setting that one of them fails to
  // restore would also disturb the checks of the next.
  for (std::int64_t type : {EAN13, CODE39, I25, POSTNET, CODE128, EAN8}) {
    EXPECT_GT(p.w.DrawBarCode(type, "123456789012", 10, 10, true, 1, 0, true), 0.0f);
    EXPECT_EQ(p.w.mvarFontFamily, family) << type;
    EXPECT_EQ(p.w.mvarFontSize, 12.0f) << type;
    EXPECT_EQ(p.w.mvarLineWidth, 0.5f) << type;
    EXPECT_EQ(p.w.mvarGSCount, depth) << type;
  }
  // Code 39 strokes its bars at their own widths and sets the line width back afterwards.
  p.w.clearPage();
  p.w.DrawBarCode(CODE39, "A", 0, 0, false, 1, 0, false);
  const auto lines = p.w.lines();
  // The A and its two asterisks have five bars each. Every bar writes a width line and a stroke
  // line, which gives 30, and the restored width is the last one.
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[0], "0.72 w");
  // A stroke is centred on its path, so the first narrow bar, from 7.2 to 7.92, is drawn at 7.56.
  EXPECT_EQ(lines[1], "7.56 0 m 7.56 14.4 l S");
  EXPECT_EQ(lines.back(), "0.5 w");
}

TEST(Barcode, PostnetBarsReadBackFromTheContent) {
  Page p(0);
  p.w.DrawBarCode(POSTNET, "12345", 0, 0, false, 1, 0, false);
  const auto bars = rectangles(p.w.lines());
  // This has to stop the test on a mismatch, because the bars are addressed by index further down.
  ASSERT_EQ(bars.size(), 32u);
  std::string run;
  for (auto& bar : bars) {
    auto n = numbers(bar);
    ASSERT_EQ(n.size(), 4u) << bar;
    EXPECT_FLOAT_EQ(n[2], 1.44f);
    EXPECT_FLOAT_EQ(n[1] + n[3], 9.0f);  // every bar stands on the same foot
    // Height alone carries the data: a tall bar reads as 1 and a short one as 0.
    run += n[3] > 5 ? '1' : '0';
  }
  // Frame, 1 2 3 4 5, the check digit 5, frame.
  EXPECT_EQ(run, "1" "00011" "00101" "00110" "01001" "01010" "01010" "1");
  // The first bar starts 7.2 points in and the next one 3.6 further on, the same pitch that gives
  // the total width of 129.6 points.
  EXPECT_FLOAT_EQ(numbers(bars[0])[0], 7.2f);
  EXPECT_FLOAT_EQ(numbers(bars[1])[0], 10.8f);
}

TEST(Barcode, RenderedSymbolsScan) {
  if (!qv::test::pdfToolsAvailable() || !qv::test::toolAvailable("zbarimg")) GTEST_SKIP() << "poppler or zbar missing";
  // The expected text is in zbar's form, symbology and then data. The EAN types add their check
  // digit even with check false, and the Code 39 reader reports the check character W as part of
  // the data.
  struct Case {
    std::int64_t type;
    const char* data;
    bool check;
    const char* expected;
  } cases[] = {
      {EAN13, "400638133393", false, "EAN-13:4006381333931"},
      {EAN8, "9638507", false, "EAN-8:96385074"},
      {CODE128, "AB123456", false, "CODE-128:AB123456"},
      {CODE128, "A12345", false, "CODE-128:A12345"},
      {CODE128, "Log B-1 depth 12.5 m", false, "CODE-128:Log B-1 depth 12.5 m"},
      {CODE39, "CODE39", true, "CODE-39:CODE39W"},
      {CODE39, "B-1 $/+%", false, "CODE-39:B-1 $/+%"},
      {I25, "123456", false, "I2/5:123456"},
      {I25, "1234567", true, "I2/5:12345670"},
  };
  TempDir dir;
  const auto pdf = dir / "codes.pdf";
  Writer w;
  w.BeginDoc(pdf.string());  // inches
  // Each symbol has a page to itself, so a scan can find only its own code. At magnification 2 a
  // module of 1.44 points covers 6 pixels at 300 dpi.
  for (auto& c : cases) {
    w.BeginPage();
    w.SetFont("Times", 11, 0, 0);
    EXPECT_GT(w.DrawBarCode(c.type, c.data, 1, 1, true, 2, 0, c.check), 0.0f) << c.data;
  }
  w.EndDoc();
  auto check = qv::test::qpdfCheck(pdf);
  ASSERT_TRUE(check.ok) << check.output;
  int page = 1;
  // Must run in the same order as the drawing loop, as the page number is the only link between a
  // case and its picture.
  for (auto& c : cases) {
    const auto stem = dir / ("p" + std::to_string(page));
    // With -singlefile pdftoppm adds only .png to the stem and no page number, which is the name
    // the scan then opens.
    auto r = qv::test::runCommand("pdftoppm -r 300 -gray -png -singlefile -f " + std::to_string(page) + " -l " +
                                  std::to_string(page) + " " + qv::test::shellQuote(pdf.string()) + " " +
                                  qv::test::shellQuote(stem.string()));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto scan = qv::test::runCommand("zbarimg -q " + qv::test::shellQuote(stem.string() + ".png") + " 2>&1");
    EXPECT_NE(scan.output.find(c.expected), std::string::npos) << c.data << ": " << scan.output;
    ++page;
  }
}

TEST(Barcode, EmptyDataLeavesASoundDocument) {
  TempDir dir;
  const auto pdf = dir / "empty.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.BeginPage();
  // The refused calls happen on a real page here, so anything half written or unbalanced would
  // reach the finished file.
  for (std::int64_t type : {EAN13, CODE39, I25, POSTNET, CODE128, EAN8}) {
    EXPECT_EQ(w.DrawBarCode(type, "", 1, 1, true, 1, 0, true), 0.0f);
  }
  w.EndDoc();
  if (!qv::test::pdfToolsAvailable()) GTEST_SKIP() << "qpdf missing";
  auto check = qv::test::qpdfCheck(pdf);
  EXPECT_TRUE(check.ok) << check.output;
}
