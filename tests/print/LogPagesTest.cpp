// The pages of a log: how many the template's amounts and the log's depth give, in which units,
// what a page below the log's end shows, and the depth question of a log without layers.
#include <algorithm>
#include <cmath>
#include <optional>

#include "PrintFixture.h"
#include "base/TextUtil.h"
#include "model/LogData.h"
#include "model/Sample.h"
#include "model/WellLabel.h"
#include "print/PrintUnits.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"

namespace qv::test {
namespace {

class LogPagesTest : public PrintFixture {
 protected:
  static std::shared_ptr<clsFileData> project(const std::string& unitsIn, const std::string& unitsOut,
                                              const std::string& top, const std::string& bottom,
                                              const std::string& offset = "") {
    auto p = std::make_shared<clsFileData>();
    p->Logs.clear();
    auto log = std::make_shared<LogData>();
    log->Label = "B-7";
    log->UnitsIn = unitsIn;
    log->UnitsOut = unitsOut;
    log->PrintedOffset = offset;
    log->Layers.clear();
    for (const auto& [t, b] : {std::pair<std::string, std::string>{"0", "2"}, {top, bottom}}) {
      auto layer = std::make_shared<Layer>();
      layer->Top = t;
      layer->Bottom = b;
      layer->SoilType = "CL";
      log->Layers.push_back(layer);
    }
    p->Logs.push_back(log);
    return p;
  }

  // Prints log 0 with the given key, first and remaining amounts; the template object is kept
  // for what the job noted.
  std::filesystem::path print(std::shared_ptr<clsFileData> p, const std::vector<std::string>& amounts) {
    t = std::make_unique<clsTemplateData>();
    t->fd = std::move(p);
    t->OpenTemplate(masterTemplate(), false);
    for (std::size_t k = 0; k < 3; ++k) t->Page[k].LogAmount = amounts[k];
    const std::filesystem::path out = dir_ / "log.pdf";
    t->Print_Initialize(std::nullopt, out);
    t->Print(0, 0, false);
    t->Print_Close(true);
    return out;
  }

  static int pages(const std::filesystem::path& pdf) {
    return std::stoi(pdfInfoField(pdfInfo(pdf).output, "Pages"));
  }

  std::unique_ptr<clsTemplateData> t;
};

TEST_F(LogPagesTest, PageCountFollowsTheAmountsTheDeepestBottomAndTheUnits) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const struct {
    const char* in;
    const char* out;
    const char* top;
    const char* bottom;
    const char* offset;
    std::vector<std::string> amounts;
    int pages;
  } cases[] = {
      {"english", "english", "20", "30", "", {"0", "30", "40"}, 1},
      {"english", "english", "20", "30.01", "", {"0", "30", "40"}, 2},  // a last layer's bottom counts
      {"english", "english", "20", "70", "", {"0", "30", "40"}, 2},
      {"english", "english", "20", "70.01", "", {"0", "30", "40"}, 3},
      {"english", "english", "20", "", "", {"0", "0", "40"}, 2},      // no first page depth: 1 + 1
      {"english", "english", "20", "41", "", {"0", "abc", "40"}, 3},   // a first amount that is no number is 0
      {"metric", "english", "5", "10", "", {"0", "30", "40"}, 2},      // 32.8 ft
      {"english", "metric", "90", "100", "", {"0", "30", "40"}, 2},    // 30.48 m
      {"english", "metric", "90", "98", "", {"0", "30", "40"}, 1},     // 29.87 m
      {"english", "english", "20", "34", "", {"5", "30", "40"}, 1},    // page 1 shows 5 to 35
      {"english", "english", "20", "36", "", {"5", "30", "40"}, 2},    // the key amount is counted
      {"english", "english", "20", "25", "10", {"0", "30", "40"}, 2},  // shifted down by the offset
      {"metric", "english", "5", "8", "1", {"0", "30", "40"}, 1},      // 8 m + 1 m = 29.5 ft
      {"metric", "english", "5", "8.5", "1", {"0", "30", "40"}, 2},    // 9.5 m = 31.2 ft
  };
  for (const auto& c : cases) {
    const auto out = print(project(c.in, c.out, c.top, c.bottom, c.offset), c.amounts);
    EXPECT_EQ(pages(out), c.pages) << c.in << " -> " << c.out << ", bottom " << c.bottom << ", offset " << c.offset
                                   << ", amounts " << c.amounts[0] << "/" << c.amounts[1] << "/" << c.amounts[2];
  }
}

TEST_F(LogPagesTest, ALastLayerWithoutABottomFillsItsPagesDownToTheTypedBoringDepth) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  // Clay from 28 ft without a bottom, the boring typed 38.5 ft deep: the first page shows 0 to
  // 30 ft, the second 30 to 70 ft.
  auto p = project("english", "english", "28", "");
  p->Logs[0]->Header[LogData::kTotalDepthHeader] = "38.5";
  const auto out = print(p, {"0", "30", "40"});
  ASSERT_EQ(pages(out), 2);
  auto inked = [](const Rgb& pixel) { return !pixel.isWhite(); };
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    // The graphic column beside its turned title; depths by two labels of the depth scale clear
    // of its ends, where a label may stand off its tick.
    const std::vector<PlacedWord> words = placedWords(out, page);
    const std::vector<PlacedWord> title = wordsNamed(words, "Graphic");
    const int a = page == 1 ? 20 : 35;
    const std::vector<PlacedWord> atA = wordsNamed(words, std::to_string(a));
    const std::vector<PlacedWord> atB = wordsNamed(words, std::to_string(a + 5));
    ASSERT_TRUE(!title.empty() && !atA.empty() && !atB.empty());
    auto yOf = [&](double depth) { return atA[0].yMid() + (depth - a) * (atB[0].yMid() - atA[0].yMid()) / 5; };
    const double x1 = title[0].xMid() - 0.08, x2 = title[0].xMid() + 0.08;
    PageRaster sheet(out, page, 100);
    ASSERT_TRUE(sheet.ok()) << sheet.error();
    const double from = page == 1 ? 28 : 30, to = page == 1 ? 30 : 38.5;
    EXPECT_GT(sheet.count(x1, yOf(from) + 0.03, x2, yOf(to) - 0.03, inked), 0) << "the clay's symbol";
    if (page == 2) EXPECT_EQ(sheet.count(x1, yOf(38.5) + 0.03, x2, yOf(45), inked), 0) << "nothing below the boring";
  }
}

TEST_F(LogPagesTest, RemainingAmountOfZeroPrintsOnePageAndSaysSo) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  for (const char* remaining : {"0", "-5"}) {
    const auto out = print(project("english", "english", "20", "90"), {"0", "30", remaining});
    EXPECT_EQ(pages(out), 1) << remaining;
    ASSERT_EQ(t->printNotes.size(), 1u);
    EXPECT_NE(t->printNotes[0].find("B-7"), std::string::npos);
  }
}

TEST_F(LogPagesTest, LaterPagesAreDrawnWhenInputAndOutputUnitsDiffer) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  // 20 m is 65.6 ft: page 2 (30 to 70 ft) holds log.
  const auto out = print(project("metric", "english", "15", "20"), {"0", "30", "40"});
  ASSERT_EQ(pages(out), 2);
  EXPECT_NE(pdfToText(out, 2).output.find("LOG OF BORING"), std::string::npos);
}

TEST_F(LogPagesTest, BlankLogAsksForADepthAndKeepsTheProjectAsItWas) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  auto p = project("english", "english", "0", "");
  p->Logs[0]->Layers.clear();
  dialogs_.answerText("75");
  const auto out = print(p, {"0", "30", "40"});
  ASSERT_EQ(dialogs_.textPrompts.size(), 1u);
  EXPECT_EQ(dialogs_.textPrompts[0], "Input in log units|How much log to print for log B-7?|30");
  EXPECT_EQ(pages(out), 3);
  EXPECT_TRUE(t->blankLogs);
  EXPECT_FALSE(t->Cancelled);
  EXPECT_NE(pdfToText(out, 1).output.find("_____"), std::string::npos);
  EXPECT_TRUE(p->Logs[0]->Layers.empty());
  EXPECT_EQ(p->Logs[0]->Header[3], "");
}

TEST_F(LogPagesTest, CancelledOrNonNumericDepthPrintsNothingForTheLog) {
  for (std::optional<std::string> answer : {std::optional<std::string>(), std::optional<std::string>("abc")}) {
    auto p = project("english", "english", "0", "");
    p->Logs[0]->Layers.clear();
    p->Logs[0]->Header[3] = "_____";
    dialogs_.answerText(answer);
    t = std::make_unique<clsTemplateData>();
    t->fd = p;
    t->OpenTemplate(masterTemplate(), false);
    t->Print_Initialize(std::nullopt, dir_ / "blank.pdf");
    t->Print(0, 0, false);
    EXPECT_TRUE(t->Cancelled);
    EXPECT_TRUE(t->blankLogs);
    EXPECT_TRUE(p->Logs[0]->Layers.empty());
    EXPECT_EQ(p->Logs[0]->Header[3], "_____");
    t->Print_Close(false);
    EXPECT_TRUE(opened.empty());
  }
}

// A depth to print that is no number above 0 is refused with a message naming the question, and
// the question comes again with its old answer; a Cancel then prints nothing for the log, a
// number (a decimal comma too) prints down to it.
TEST_F(LogPagesTest, AWrongDepthToPrintIsRefusedAndAskedAgain) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const std::string question = "Input in log units|How much log to print for log B-7?|30";
  for (const char* wrong : {"abc", "3012 5", "-5", "0", "1.234,5", ""}) {
    SCOPED_TRACE(wrong);
    for (const std::optional<std::string>& then : {std::optional<std::string>(), std::optional<std::string>("45,5")}) {
      auto p = project("english", "english", "0", "");
      p->Logs[0]->Layers.clear();
      dialogs_.textPrompts.clear();
      dialogs_.messages.clear();
      dialogs_.answerText(std::string(wrong));
      dialogs_.answerText(then);
      const auto out = print(p, {"0", "30", "40"});
      EXPECT_EQ(dialogs_.textPrompts, (std::vector<std::string>{question, question}));
      ASSERT_EQ(dialogs_.messages.size(), 1u);
      EXPECT_EQ(dialogs_.messages[0], "How much log to print for log B-7 must be a number above 0, such as 30 or 12,5. \"" +
                                          std::string(wrong) + "\" is not, so the question is asked again.");
      EXPECT_EQ(t->Cancelled, !then.has_value());
      EXPECT_TRUE(p->Logs[0]->Layers.empty());
      if (then) EXPECT_EQ(pages(out), 2);  // 45.5 reaches past the first page's 30
    }
  }
}

TEST_F(LogPagesTest, LastBlankLogGetsNoKeyPage) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  auto p = sampleProject();
  p->Logs[1]->Layers.clear();
  p->Logs[1]->Header[15].clear();
  dialogs_.answerText("25");
  auto j = job(p, 0, 1);
  j->Run();
  ASSERT_FALSE(j->Failed);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(pages(opened[0]), 3);  // B-1 on two pages, the blank B-2 on one, no key
  EXPECT_EQ(pdfToText(opened[0]).output.find("COLUMN DESCRIPTIONS"), std::string::npos);
}

// Column Setup lets the displayed columns grow wider than the log body: a column that does not
// fit whole inside the body's frame is left off the page whole, never cut through its words at
// the frame, and named in the notes; nothing is drawn past the frame, on the log's pages nor on
// the key page, and the columns that fit are drawn.
TEST_F(LogPagesTest, ColumnsWiderThanTheBodyAreLeftOffWholeAndNamed) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  for (const char* paper : {"letter", "a5", "tabloid"}) {
    SCOPED_TRACE(paper);
    const auto tpl = dir_ / "wide.tpl";
    std::filesystem::copy_file(masterTemplate(), tpl, std::filesystem::copy_options::overwrite_existing);
    {
      clsTemplateData edit;
      edit.OpenTemplate(tpl, false);
      for (auto& page : edit.Page) page.PaperSizeOutput(paper);
      // The description column, third from the right, runs 1.5 in past the body.
      for (Column& c : edit.Column)
        if (equalsIgnoreCase(c.getColumnType(), "Material Description")) c.Width = "5 in";
      edit.SaveTemplate();
    }
    clsTemplateData wide;
    wide.OpenTemplate(tpl, false);
    auto j = job(sampleProject(), 0, 0, tpl);
    j->Run();
    ASSERT_FALSE(j->Failed);
    for (const char* column : {"Material Description", "Consistency", "Remarks"}) {
      const std::string note = std::string("The column \"") + column +
                               "\" is left off the page: the displayed columns are wider than the log body.";
      EXPECT_EQ(std::count(j->Notes.begin(), j->Notes.end(), note), 1) << note;
    }
    for (const std::string& note : j->Notes) EXPECT_EQ(note.find("cut off"), std::string::npos) << note;
    // No word of the description is on the log's first page; the graphic column beside it is drawn.
    const std::string text = pdfToText(j->OutputFile, 1).output;
    EXPECT_EQ(text.find("LEAN"), std::string::npos);
    EXPECT_NE(text.find("Graphic"), std::string::npos);

    for (const int pageKind : {1, 2, 0}) {
      const int page = pageKind == 0 ? 3 : pageKind;  // B-1's two pages, then the key page
      const Section* body = nullptr;
      for (const Section& s : wide.Page[static_cast<std::size_t>(pageKind)].Section)
        if (equalsIgnoreCase(s.Name, "log")) body = &s;
      ASSERT_TRUE(body);
      const double xScale = wide.Page[static_cast<std::size_t>(pageKind)].xScale();
      const double yScale = wide.Page[static_cast<std::size_t>(pageKind)].yScale();
      const double right = print::inches(body->x2) * xScale;
      const double top = print::inches(body->y1), bottom = print::inches(body->y2) * yScale;
      const PageRaster raster(j->OutputFile, page, 100);
      ASSERT_TRUE(raster.ok()) << raster.error();
      // Right of the frame's line, down the body's height, the paper is blank.
      const int marks = raster.count(right + 0.03, top + 0.03, raster.width() / 100.0, bottom - 0.03,
                                     [](const Rgb& p) { return !p.isWhite(); });
      EXPECT_EQ(marks, 0) << "drawn past the frame on page " << page;
    }
  }
}

// The well's labels stand in the remarks column: with that column left off the page they go with
// it, never drawn where it would have stood past the frame.
TEST_F(LogPagesTest, WellLabelsGoWithARemarksColumnLeftOffThePage) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const auto tpl = dir_ / "wide-well.tpl";
  std::filesystem::copy_file(masterTemplate(), tpl, std::filesystem::copy_options::overwrite_existing);
  {
    clsTemplateData edit;
    edit.OpenTemplate(tpl, false);
    // The well column, narrower than the remarks column, pushes the remarks column part way past
    // the body's frame.
    edit.Displayed.insert(std::find(edit.Displayed.begin(), edit.Displayed.end(), "Material Description"),
                          "Well Log");
    edit.layoutDisplayedColumns();
    edit.SaveTemplate();
  }
  auto p = sampleProject();
  auto label = std::make_shared<WellLabel>();
  label->Label = "Bentonite seal";
  label->Top = "5";
  p->Logs[4]->Well.Labels.push_back(label);  // MW-1
  auto j = job(p, 4, 4, tpl);
  j->printKey = false;
  j->Run();
  ASSERT_FALSE(j->Failed);
  const std::string remarksLeftOff =
      "The column \"Remarks\" is left off the page: the displayed columns are wider than the log body.";
  EXPECT_EQ(std::count(j->Notes.begin(), j->Notes.end(), remarksLeftOff), 1);
  for (const std::string& note : j->Notes) EXPECT_EQ(note.find("Well Log"), std::string::npos) << note;
  const std::string text = pdfToText(j->OutputFile, 1).output;
  EXPECT_EQ(text.find("Bentonite"), std::string::npos);

  clsTemplateData wide;
  wide.OpenTemplate(tpl, false);
  const Section* body = nullptr;
  for (const Section& s : wide.Page[1].Section)
    if (equalsIgnoreCase(s.Name, "log")) body = &s;
  ASSERT_TRUE(body);
  const double right = print::inches(body->x2) * wide.Page[1].xScale();
  const double top = print::inches(body->y1), bottom = print::inches(body->y2) * wide.Page[1].yScale();
  const PageRaster raster(j->OutputFile, 1, 100);
  ASSERT_TRUE(raster.ok()) << raster.error();
  EXPECT_EQ(raster.count(right + 0.03, top + 0.03, raster.width() / 100.0, bottom - 0.03,
                         [](const Rgb& pixel) { return !pixel.isWhite(); }),
            0);
}

// A well label and a sample's remark a hair below it share the remarks column beside the well: the
// label stands at its depth and the remark stacks below it, tied to its sample by a leader in the
// column's margin, rather than being left out because the label covers its sample.
TEST_F(LogPagesTest, AWellLabelAndARemarkJustBelowItBothStandInTheRemarksColumn) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  const auto tpl = dir_ / "well-remarks.tpl";
  std::filesystem::copy_file(masterTemplate(), tpl, std::filesystem::copy_options::overwrite_existing);
  {
    clsTemplateData edit;
    edit.OpenTemplate(tpl, false);
    // The well column in the consistency's place, just left of the remarks column, the description
    // giving up the room it takes more.
    *std::find(edit.Displayed.begin(), edit.Displayed.end(), "Consistency") = "Well Log";
    for (Column& c : edit.Column)
      if (equalsIgnoreCase(c.getColumnType(), "Material Description")) c.Width = "2.2 in";
    edit.layoutDisplayedColumns();
    edit.SaveTemplate();
  }
  auto p = sampleProject();
  LogData& log = *p->Logs[4];  // MW-1
  log.Well.Labels.clear();
  auto label = std::make_shared<WellLabel>();
  label->Label = "Bentonite seal, hydrated chips";
  label->Top = "10";
  log.Well.Labels.push_back(label);
  auto sample = std::make_shared<Sample>();
  sample->Top = "10.2";
  sample->Length = "3";
  sample->Label = "S-9";
  sample->Remarks = "PID 12 ppm";
  sample->VerticalPosition = "top";
  log.Samples = {sample};
  auto j = job(p, 4, 4, tpl);
  j->printKey = false;
  j->Run();
  ASSERT_FALSE(j->Failed);
  for (const std::string& note : j->Notes) EXPECT_EQ(note.find("no room"), std::string::npos) << note;

  const std::vector<PlacedWord> words = placedWords(j->OutputFile, 1);
  const auto find = [&](const std::string& text) {
    const auto at = std::find_if(words.begin(), words.end(), [&](const PlacedWord& w) { return w.text == text; });
    return at == words.end() ? std::optional<PlacedWord>() : std::optional<PlacedWord>(*at);
  };
  const std::optional<PlacedWord> bentonite = find("Bentonite"), chips = find("chips"), pid = find("PID");
  ASSERT_TRUE(bentonite && chips);
  ASSERT_TRUE(pid) << "the remark is left out";
  // In depth order, one below the other.
  EXPECT_GT(pid->yMin, chips->yMax);
  for (const PlacedWord& a : words)
    for (const PlacedWord& b : words)
      if (&a != &b)
        EXPECT_FALSE(a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax)
            << "\"" << a.text << "\" over \"" << b.text << "\"";
}

TEST_F(LogPagesTest, AScaleLabelKeepsOffOnlyTheSampleLinesAtItsOwnColumnsSides) {
  // The master template's columns: elevation, depth, sample type. Two boundaries 0.32 m apart
  // crowd the second's labels 2 pt under its tick, past the foot of a sample's box 1 pt under it.
  // The box meets the depth column's side line, where it reads as a tick: the depth label is
  // left out and named. The elevation column is a column away from it and keeps its label; it
  // loses it only to a sample's boundary drawn across itself.
  if (!pdfToolsAvailable()) GTEST_SKIP() << "poppler is needed";
  struct Case {
    const char* name;
    const char* sampler;
    bool boundariesInElevation;
    std::vector<std::string> leftOut;
  };
  const Case cases[] = {
      {"a box beside the depth column", "SS", false, {"depth label \"11.56\""}},
      {"a sample without a sampler draws no box", "", false, {}},
      {"the sample's boundaries across the elevation column", "SS", true,
       {"depth label \"11.56\"", "elevation label \"88.44\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto tpl = dir_ / "boundaries.tpl";
    std::filesystem::copy_file(masterTemplate(), tpl, std::filesystem::copy_options::overwrite_existing);
    if (c.boundariesInElevation) {
      clsTemplateData edit;
      edit.OpenTemplate(tpl, false);
      for (Column& column : edit.Column)
        if (equalsIgnoreCase(column.getColumnType(), "Elevation")) column.PrintBoundarySample = "1";
      edit.SaveTemplate();
    }
    auto p = sampleProject();
    LogData& log = *p->Logs[0];
    log.UnitsIn = log.UnitsOut = "metric";
    log.PrintedOffset = "";
    log.Header[LogData::kElevationHeader] = "100";
    log.Layers.clear();
    const char* bounds[] = {"0", "11.24", "11.56", "20"};
    for (std::size_t i = 0; i + 1 < std::size(bounds); ++i) {
      auto layer = std::make_shared<Layer>();
      layer->Top = bounds[i];
      layer->Bottom = bounds[i + 1];
      layer->SoilType = "CL";
      layer->ShowOnDepthColumn = layer->ShowOnElevationColumn = "true";
      log.Layers.push_back(layer);
    }
    auto sample = std::make_shared<Sample>();
    sample->Top = "10";
    sample->Length = "164";  // cm: down to 11.64 m
    sample->Label = "S-1";
    sample->SampleType = c.sampler;
    log.Samples = {sample};
    auto j = job(p, 0, 0, tpl);
    j->printKey = false;
    j->Run();
    ASSERT_FALSE(j->Failed);

    std::vector<std::string> named;
    for (const std::string& note : j->Notes)
      if (note.find("left out") != std::string::npos) named.push_back(note);
    const std::vector<PlacedWord> words = placedWords(j->OutputFile, 1);
    for (const char* label : {"depth label \"11.56\"", "elevation label \"88.44\""}) {
      const bool out = std::find(c.leftOut.begin(), c.leftOut.end(), label) != c.leftOut.end();
      const std::string text = std::string(label).substr(std::string(label).find('"') + 1, 5);
      const bool shown =
          std::any_of(words.begin(), words.end(), [&](const PlacedWord& w) { return w.text == text; });
      const bool isNamed = std::any_of(named.begin(), named.end(),
                                       [&](const std::string& note) { return note.find(label) != std::string::npos; });
      EXPECT_EQ(shown, !out) << label;
      EXPECT_EQ(isNamed, out) << label;
    }
    EXPECT_EQ(named.size(), c.leftOut.size());
  }
}

}  // namespace
}  // namespace qv::test
