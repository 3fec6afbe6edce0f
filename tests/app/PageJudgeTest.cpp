// The whole-page judge itself: a fault laid over a good page by a tool we did not write (qpdf's
// overlay of a page our writer draws, or an edit of the page's drawing in qpdf's plain form) is
// found, and only where the rules say.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "PageJudge.h"
#include "base/AppState.h"
#include "model/MiscExtends.h"
#include "model/clsFileData.h"
#include "pdf/veDAD.h"
#include "patterns/clsPrintHatchPatterns.h"
#include "support/LibrarySheetJudge.h"
#include "support/PdfTools.h"
#include "support/ProjectGenerator.h"
#include "support/TestSupport.h"
#include "template/clsTemplateData.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

// The document with the drawing laid over its first page: our writer draws it on a page of the
// same size (inches from the top-left), and qpdf lays that page over the document's first.
fs::path overlaid(const fs::path& pdf, double widthInches, double heightInches, const std::function<void(veDAD&)>& draw,
                  const fs::path& out) {
  const fs::path over = out.parent_path() / (out.stem().string() + "-drawing.pdf");
  veDAD w;
  w.BeginDoc(over.string());
  w.SetScale(1, 0);
  w.SetPaperSize(255, static_cast<float>(widthInches), static_cast<float>(heightInches));
  w.BeginPage(0);
  draw(w);
  w.EndDoc();
  const CommandResult laid = runCommand("qpdf " + shellQuote(pdf.string()) + " --overlay " + shellQuote(over.string()) +
                                        " --to=1 -- " + shellQuote(out.string()));
  EXPECT_EQ(laid.exitCode, 0) << laid.output;
  return out;
}

std::vector<std::string> faultsWith(const DocumentFaults& found, const std::string& part) {
  std::vector<std::string> with;
  for (const std::string& f : found.faults)
    if (f.find(part) != std::string::npos) with.push_back(f);
  return with;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

class PageJudgeFinds : public AppFixture {
 protected:
  // The sample project printed on the master template laid out on Letter, with its log body on
  // the first and the later pages.
  struct SamplePages {
    fs::path pdf;
    LogBody first, later;
  };
  // Prints a layer boundary at top ft below ground at ground ft, beside the scale's tick of 15 ft,
  // and judges the page, on which the one elevation label there reads "40".
  void judgeBoundaryBesideATick(const std::string& top, const std::string& ground);

  SamplePages printSampleOnLetter() {
    app().SetupFolders();
    const fs::path tplFile =
        templateOnPaper(appState().fTemplates / appState().masterTemplateName.front(), "Letter", home.path());
    clsTemplateData tpl;
    tpl.OpenTemplate(tplFile, false);
    return {printEveryLog(fs::path(QV_RESOURCES_DIR) / "tutoriallog.txt", tplFile, home.path(),
                          home.path() / "sample.pdf", "judge-sample.pdf", dialogs),
            logBody(tpl, 1), logBody(tpl, 2)};
  }
  // Judges the page drawn for the log body: where a label is expected standing nearer another
  // tick than its own, the judge finds exactly that one, the label with the text; else none.
  void expectLabelNearerAnotherTick(const fs::path& pdf, const LogBody& body, bool expected, const std::string& text) {
    const DocumentFaults found = judgeDocument({"the page", pdf, false, body, body, {}, {}, {}, {}}, home.path());
    const std::vector<std::string> nearer = faultsWith(found, " stands nearer the tick of ");
    EXPECT_EQ(nearer.size(), expected ? 1u : 0u) << joined(found.faults);
    if (expected && !nearer.empty()) EXPECT_NE(nearer[0].find("label \"" + text + "\""), std::string::npos) << nearer[0];
  }

  // The fence sheet of a fixture project (tests/fixtures/pages), printed through the master
  // template into fence.pdf, as the judge takes it; what the print said in printed.
  Printed fenceSheetOf(const std::string& fixture, FenceSheetPrinted& printed) {
    app().SetupFolders();
    const fs::path tplFile = appState().fTemplates / appState().masterTemplateName.front();
    const fs::path project = fs::path(QV_FIXTURES_DIR) / "pages" / (fixture + ".qv4");
    const fs::path pdf = printFenceSheet(project, tplFile, home.path() / "fence.pdf", dialogs, viewed, &printed);
    EXPECT_FALSE(pdf.empty()) << fixture;
    clsFileData data;
    data.Open(readFile(project));
    return judgedFenceSheet("the fence", pdf, data, printed);
  }
};

TEST_F(PageJudgeFinds, AWhiteBoxOverAColumnLineBreaksTheLine) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  const SamplePages sample = printSampleOnLetter();
  ASSERT_FALSE(sample.pdf.empty());
  const fs::path& pdf = sample.pdf;
  const LogBody &first = sample.first, &later = sample.later;
  const std::vector<PlacedWord> words = placedWords(pdf, 1);
  ASSERT_GT(titleWordsFound(first, words), 0) << "the first page is a first log page";

  // A column line inside the body, and a depth on it where no word stands near.
  const ColumnLines* column = nullptr;
  for (const ColumnLines& c : first.columns)
    if (c.leftLine && c.xL > first.left + 0.5) {
      column = &c;
      break;
    }
  ASSERT_NE(column, nullptr);
  const double x = column->xL;
  double y = 0;
  for (double at = first.scaleTop + 1; at < first.scaleBottom - 0.5 && y == 0; at += 0.05)
    if (std::none_of(words.begin(), words.end(), [&](const PlacedWord& w) {
          return w.xMax > x - 0.15 && w.xMin < x + 0.15 && w.yMax > at - 0.15 && w.yMin < at + 0.25;
        }))
      y = at;
  ASSERT_GT(y, 0) << "no clear stretch beside the " << column->titles[0] << " column's line";

  const fs::path doctored = overlaid(
      pdf, 8.5, 11,
      [&](veDAD& w) {
        w.SetColorFill("#FFFFFF");
        w.DrawRect(static_cast<float>(x - 0.04), static_cast<float>(y), 0.08f, 0.1f, 5);
      },
      home.path() / "doctored.pdf");

  const DocumentFaults before = judgeDocument({"the sample", pdf, false, first, later, {}, {}, {}, {}}, home.path());
  const DocumentFaults after = judgeDocument({"the sample", doctored, false, first, later, {}, {}, {}, {}}, home.path());
  EXPECT_TRUE(faultsWith(before, "page 1: the " + column->titles[0] + " column's left line is broken").empty())
      << joined(before.faults);
  const std::vector<std::string> broken =
      faultsWith(after, "page 1: the " + column->titles[0] + " column's left line is broken");
  ASSERT_EQ(broken.size(), 1u) << joined(after.faults);
  EXPECT_NE(broken[0].find(" at " + std::to_string(x).substr(0, 4)), std::string::npos) << broken[0];
  // Nothing else was covered: the white box lies on the line alone.
  EXPECT_EQ(after.faults.size(), before.faults.size() + 1) << joined(after.faults);
}

TEST_F(PageJudgeFinds, WordsOverWordsAreFaultsOnAFenceSheetWhereOverlappingStripsShareThePlotToo) {
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  FenceSheetPrinted printed;
  const Printed sheet = fenceSheetOf("fence-close-borings", printed);
  const fs::path& pdf = sheet.pdf;
  const PlotFrame frame = sheet.frame;
  const std::vector<PlotFrame> shared = sheet.shared;
  ASSERT_EQ(shared.size(), 1u) << "the two borings 10 ft apart are named as overlapping";
  const PlotFrame& room = shared[0];

  // Two words printed over each other: above the plot over the two strips, where only the
  // strips' titles may stand, and inside the plot where the strips' columns overlap.
  const double x = (room.left + room.right) / 2 - 0.15;
  const auto twoWordsAt = [&](double baseline, const std::string& name) {
    return overlaid(
        pdf, 11, 8.5,
        [&](veDAD& w) {
          w.SetFont("Helvetica", 7, 0, 0);
          w.DrawText(static_cast<float>(x), static_cast<float>(baseline), "Crossing", 1);
          w.DrawText(static_cast<float>(x + 0.02), static_cast<float>(baseline), "Crossing", 1);
        },
        home.path() / name);
  };
  const fs::path abovePlot = twoWordsAt(frame.top - 0.3, "above-plot.pdf");
  const fs::path inStrips = twoWordsAt(room.bottom - 0.2, "in-strips.pdf");
  const DocumentFaults above = judgeDocument({"above the plot", abovePlot, true, {}, {}, frame, shared, {}, {}}, home.path());
  const DocumentFaults inside = judgeDocument({"in the strips", inStrips, true, {}, {}, frame, shared, {}, {}}, home.path());
  EXPECT_EQ(faultsWith(above, "\"Crossing\"").size(), 1u) << joined(above.faults);
  EXPECT_EQ(faultsWith(inside, "\"Crossing\"").size(), 1u) << joined(inside.faults);
}

TEST_F(PageJudgeFinds, AFenceTextOverAnotherStripsTextIsAFault) {
  // Fifteen borings 0.4 in apart, each strip's columns over the next ones': the sheet as printed
  // holds no word over another, and a strip's own text laid over a text of the strip beside it,
  // where the two share the plot, is found.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  FenceSheetPrinted printed;
  const Printed sheet = fenceSheetOf("fence-fifteen-close-letter", printed);
  const fs::path& pdf = sheet.pdf;
  ASSERT_FALSE(sheet.shared.empty()) << "the borings 0.4 in apart are named as overlapping";
  const DocumentFaults asPrinted = judgeDocument(sheet, home.path());
  EXPECT_TRUE(faultsWith(asPrinted, "lie over each other").empty()) << joined(asPrinted.faults);

  // A sample ID of one strip standing where two strips share the plot, with a USCS text of
  // another strip laid over it.
  const std::vector<PlacedWord> words = placedWords(pdf, 1);
  const auto target = std::find_if(words.begin(), words.end(), [&](const PlacedWord& w) {
    return w.text.rfind("S-", 0) == 0 && std::any_of(sheet.shared.begin(), sheet.shared.end(), [&](const PlotFrame& r) {
             return w.xMid() > r.left && w.xMid() < r.right && w.yMid() > r.top && w.yMid() < r.bottom;
           });
  });
  ASSERT_NE(target, words.end()) << "no sample ID where two strips share the plot";
  Printed doctored = sheet;
  doctored.pdf = overlaid(
      pdf, 11, 8.5,
      [&](veDAD& w) {
        w.SetFont("Helvetica", 4, 0, 0);
        w.DrawText(static_cast<float>(target->xMin), static_cast<float>(target->yMax - 0.01), "SW", 1);
      },
      home.path() / "text-over-text.pdf");
  const DocumentFaults found = judgeDocument(doctored, home.path());
  const std::vector<std::string> over = faultsWith(found, "lie over each other");
  ASSERT_EQ(over.size(), 1u) << joined(found.faults);
  EXPECT_NE(over[0].find("\"" + target->text + "\""), std::string::npos) << over[0];
  EXPECT_NE(over[0].find("\"SW\""), std::string::npos) << over[0];
}

// An uncompressed true-colour TGA picture of one shade.
std::string solidTga(int width, int height, unsigned char shade) {
  std::string file(18, '\0');
  file[2] = 2;  // true colour, uncompressed
  file[12] = static_cast<char>(width & 0xFF);
  file[13] = static_cast<char>(width >> 8);
  file[14] = static_cast<char>(height & 0xFF);
  file[15] = static_cast<char>(height >> 8);
  file[16] = 24;
  file.append(static_cast<std::size_t>(width * height * 3), static_cast<char>(shade));
  return file;
}

TEST_F(PageJudgeFinds, AWordOnAPictureInTheColumnsIsFoundWhateverThePictureShowsThere) {
  // A sample's remark with a picture of one even shade laid over it, which neither whitens its
  // letters nor draws a line through them: the judge sees the picture as a mark the word stands
  // on. The same picture in a clear stretch of the column, or over the page's header, is no fault.
  if (!pdfToolsAvailable() || !toolAvailable("gs") || !toolAvailable("mutool") || !toolAvailable("pdfimages"))
    GTEST_SKIP() << "qpdf, poppler, MuPDF and Ghostscript are needed";
  const SamplePages sample = printSampleOnLetter();
  ASSERT_FALSE(sample.pdf.empty());
  const fs::path& pdf = sample.pdf;
  const LogBody &first = sample.first, &later = sample.later;
  const std::vector<PlacedWord> words = placedWords(pdf, 1);
  const std::vector<PlacedWord> remark = wordsNamed(words, "Pushed");
  ASSERT_FALSE(remark.empty()) << "the first page shows a sample's remark";
  const PlacedWord& word = remark[0];
  const fs::path picture = home.path() / "grey.tga";
  writeFile(picture, solidTga(40, 20, 200));
  const auto pictureAt = [&](double left, double top, const std::string& name) {
    return overlaid(
        pdf, 8.5, 11,
        [&](veDAD& w) {
          w.DrawImage(picture.string(), static_cast<float>(left), static_cast<float>(top), 0.4f, 0.2f, 1, "", false);
        },
        home.path() / name);
  };
  // A clear stretch of the remark's column below it: no word within the picture's box.
  double clear = 0;
  for (double at = word.yMax + 0.3; at < first.scaleBottom - 0.3 && clear == 0; at += 0.05)
    if (std::none_of(words.begin(), words.end(), [&](const PlacedWord& w) {
          return w.xMax > word.xMin - 0.05 && w.xMin < word.xMin + 0.45 && w.yMax > at - 0.05 && w.yMin < at + 0.25;
        }))
      clear = at;
  ASSERT_GT(clear, 0) << "no clear stretch below the remark";

  const DocumentFaults before = judgeDocument({"the sample", pdf, false, first, later, {}, {}, {}, {}}, home.path());
  struct Case {
    const char* name;
    double left, top;
    bool fault;
  };
  const Case cases[] = {
      {"over-remark.pdf", word.xMin - 0.05, word.yMid() - 0.1, true},
      {"clear.pdf", word.xMin - 0.05, clear, false},
      {"over-header.pdf", 0.6, 0.55, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DocumentFaults after =
        judgeDocument({"the sample", pictureAt(c.left, c.top, c.name), false, first, later, {}, {}, {}, {}}, home.path());
    const std::vector<std::string> on = faultsWith(after, " stands on the picture from ");
    if (c.fault) {
      ASSERT_EQ(on.size(), 1u) << joined(after.faults);
      EXPECT_NE(on[0].find("page 1: \"Pushed\""), std::string::npos) << on[0];
    } else {
      EXPECT_TRUE(on.empty()) << joined(on);
    }
    EXPECT_EQ(after.faults.size(), before.faults.size() + on.size()) << joined(after.faults);
  }
}

// The document with its drawing edited in qpdf's plain form: edit gets the page streams as text
// and changes them; fix-qdf then mends the streams' lengths.
fs::path edited(const fs::path& pdf, const std::function<void(std::string&)>& edit, const fs::path& out) {
  const fs::path plain = out.parent_path() / (out.stem().string() + "-plain.pdf");
  const CommandResult opened = runCommand("qpdf --qdf --object-streams=disable " + shellQuote(pdf.string()) + " " +
                                          shellQuote(plain.string()));
  EXPECT_EQ(opened.exitCode, 0) << opened.output;
  std::string text = readFile(plain);
  edit(text);
  writeFile(plain, text);
  const CommandResult fixed = runCommand("fix-qdf " + shellQuote(plain.string()) + " > " + shellQuote(out.string()));
  EXPECT_EQ(fixed.exitCode, 0) << fixed.output;
  return out;
}

// Doctors a page's drawing: the shown text (as "(S-1) Tj") drawn empty.
void drawnEmpty(std::string& page, const std::string& shown) {
  const std::size_t at = page.find(shown);
  ASSERT_NE(at, std::string::npos) << shown;
  page.replace(at, shown.size(), "() Tj");
}

// Doctors a page's drawing: the text block holding the shown text clipped at x points from the
// page's left (the page draws in points from its top-left corner).
void clippedAt(std::string& page, const std::string& shown, double x) {
  const std::size_t text = page.find(shown);
  ASSERT_NE(text, std::string::npos) << shown;
  const std::size_t begin = page.rfind("BT", text), end = page.find("ET", text);
  ASSERT_TRUE(begin != std::string::npos && end != std::string::npos);
  char clip[64];
  std::snprintf(clip, sizeof clip, "q 0 0 %.2f 100000 re W n\n", x);
  page.insert(end + 2, "\nQ");
  page.insert(begin, clip);
}

TEST_F(PageJudgeFinds, ATextLeftOutWithoutANoteOrHiddenByAClipIsLost) {
  // A page that holds all its log's texts, and the same page with a sample's ID taken out of its
  // drawing, and with the last word of a description clipped away: both are found, named as the
  // notes name a text, and nothing else.
  if (!pdfToolsAvailable() || !toolAvailable("gs") || !toolAvailable("fix-qdf"))
    GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  app().SetupFolders();
  const fs::path tplFile =
      templateOnPaper(appState().fTemplates / appState().masterTemplateName.front(), "Letter", home.path());
  clsTemplateData tpl;
  tpl.OpenTemplate(tplFile, false);
  // Layers from 0, 12 and 30 ft, samples S-1 at 10 ft and S-2 at 32 ft; the layer from 12 ft
  // to 30 ft, all on the first page, says where the boring ends.
  const fs::path project = home.path() / "boring.qv4";
  const std::string fixture = readFile(fs::path(QV_FIXTURES_DIR) / "pages" / "open-last-layer.qv4");
  const std::string text = std::regex_replace(fixture, std::regex(R"(&lt;b&gt;SILT \(ML\)&lt;/b&gt;: grey, moist)"),
                                              "Bottom of boring at 29.11 m");
  ASSERT_NE(text, fixture);
  writeFile(project, text);
  std::vector<std::string> notes;
  const fs::path pdf = printEveryLog(project, tplFile, home.path(), home.path() / "boring.pdf", "judge-boring.pdf",
                                     dialogs, &notes);
  ASSERT_FALSE(pdf.empty());
  clsFileData data;
  data.Open(project);
  const Printed printed{"the boring", pdf, false, logBody(tpl, 1), logBody(tpl, 2), {}, {}, heldTexts(data, tpl),
                        notes};
  const DocumentFaults good = judgeDocument(printed, home.path());
  ASSERT_TRUE(good.faults.empty()) << joined(good.faults);
  EXPECT_GT(good.textsHeld, 20);

  // Where the description's last word stands, to clip it away.
  const std::vector<PlacedWord> words = placedWords(pdf, 1);
  const std::vector<PlacedWord> m = wordsNamed(words, "m");
  ASSERT_EQ(m.size(), 1u);
  ASSERT_EQ(wordsNamed(words, "S-1").size(), 1u);

  struct Case {
    const char* fault;
    std::function<void(std::string&)> edit;
    const char* found;  // what the fault names
  };
  const Case cases[] = {
      {"no-id", [](std::string& page) { drawnEmpty(page, "(S-1) Tj"); },
       "page 1: the sample ID \"S-1\" of log B-34 at 10 (the sample id column) is not seen on page 1 and the notes "
       "do not name it"},
      {"clipped-m",
       // The description clipped short of its last word.
       [&](std::string& page) { clippedAt(page, "(Bottom of boring at 29.11 m) Tj", m[0].xMin * 72 - 0.5); },
       "page 1: the description \"Bottom of boring at 29.11 m\" of log B-34 at 12 (the material description column) "
       "is not seen on page 1 and the notes do not name it; drawn but hidden or cut: \"m\""},
  };
  for (const Case& c : cases) {
    Printed doctored = printed;
    doctored.pdf = edited(pdf, c.edit, home.path() / (std::string(c.fault) + ".pdf"));
    const DocumentFaults found = judgeDocument(doctored, home.path());
    ASSERT_EQ(found.faults.size(), 1u) << c.fault << ":\n" << joined(found.faults);
    EXPECT_NE(found.faults[0].find(c.found), std::string::npos) << found.faults[0];
  }
}

TEST_F(PageJudgeFinds, AMeasuredDepthsLabelLeftOutOrATextAwayFromItsOwnSampleIsFound) {
  // A page that holds all its log's texts, and the same page with a boundary's depth label taken
  // out of its drawing; with a sample's blow count moved beside the next sample, tied to its own
  // by a leader; and with the blow count moved half an inch below its own sample, tied to it by a
  // leader that ends a tenth of an inch short of the sample's box. Each is found, and nothing
  // else; the count so moved with a leader that reaches its box is no fault.
  if (!pdfToolsAvailable() || !toolAvailable("gs") || !toolAvailable("fix-qdf"))
    GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  app().SetupFolders();
  const fs::path tplFile =
      templateOnPaper(appState().fTemplates / appState().masterTemplateName.front(), "Letter", home.path());
  clsTemplateData tpl;
  tpl.OpenTemplate(tplFile, false);
  // Layers from 0, 12 and 30 ft, the boundary at 12 ft labelled beside the scale; samples S-1 at
  // 10 ft (14 blows) and S-2 at 32 ft, each 18 in long.
  const fs::path project = fs::path(QV_FIXTURES_DIR) / "pages" / "open-last-layer.qv4";
  std::vector<std::string> notes;
  const fs::path pdf = printEveryLog(project, tplFile, home.path(), home.path() / "boring.pdf", "judge-depths.pdf",
                                     dialogs, &notes);
  ASSERT_FALSE(pdf.empty());
  clsFileData data;
  data.Open(project);
  const std::vector<HeldLog> held = heldTexts(data, tpl);
  const Printed printed{"the boring", pdf, false, logBody(tpl, 1), logBody(tpl, 2), {}, {}, held, notes};
  const DocumentFaults good = judgeDocument(printed, home.path());
  ASSERT_TRUE(good.faults.empty()) << joined(good.faults);

  const std::vector<PlacedWord> words = placedWords(pdf, 1);
  const std::vector<PlacedWord> blows = wordsNamed(words, "14");
  ASSERT_EQ(blows.size(), 1u);
  ASSERT_FALSE(wordsNamed(words, "12").empty());
  const PlacedWord& count = blows[0];
  const LogBody& body = printed.first;
  const double pageTop = held[0].pageDepths[0].first, pageFoot = held[0].pageDepths[0].second;
  const auto yOf = [&](double depth) {
    return body.scaleTop + (depth - pageTop) / (pageFoot - pageTop) * (body.scaleBottom - body.scaleTop);
  };
  // The leader runs beside the count: over its middle, where the count stood centred on its point
  // of the blow graph, it would run on into the graph's stroke from that point.
  const double boxBottom = yOf(11.5), x = count.xMin, leaderX = count.xMax + 0.02;
  // The count written at a height, and a leader from its top up to a height.
  const auto moved = [&](double baseline, double leaderEnd) {
    return [=](veDAD& w) {
      w.SetFont("Arial", 7, 0, 0);
      w.DrawText(static_cast<float>(x), static_cast<float>(baseline), "14", 1);
      w.SetLineWidth(0.25f / 72);
      w.DrawLine(static_cast<float>(leaderX), static_cast<float>(baseline - 0.1), static_cast<float>(leaderX),
                 static_cast<float>(leaderEnd), 0);
    };
  };
  const double below = boxBottom + 0.5;
  struct Case {
    const char* fault;
    bool takeBlows;  // the count taken out of the page's drawing
    std::function<void(veDAD&)> over;
    const char* found;  // what the fault names; none: no fault
    const char* why = "";
  };
  const Case cases[] = {
      {"no-boundary-label", false, nullptr,
       "page 1: the depth label \"12\" of log B-34 at 12 (the depth column) is not seen on page 1 and the notes do "
       "not name it"},
      {"beside-the-next", true, moved(yOf(28), boxBottom - 0.02),
       "page 1: the blows \"14\" of log B-34 at 10 stands at ", ", nearer the sample at 32 than its own"},
      {"short-leader", true, moved(below, boxBottom + 0.1), "page 1: the blows \"14\" of log B-34 at 10 stands at ",
       "with no leader from it reaching its own"},
      {"whole-leader", true, moved(below, boxBottom - 0.02), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    Printed doctored = printed;
    doctored.pdf = edited(
        pdf, [&](std::string& page) { drawnEmpty(page, c.takeBlows ? "(14) Tj" : "(12) Tj"); },
        home.path() / (std::string(c.fault) + "-edited.pdf"));
    if (c.over) doctored.pdf = overlaid(doctored.pdf, 8.5, 11, c.over, home.path() / (std::string(c.fault) + ".pdf"));
    // The count written anew stands on the blow graph's line, which its old white ground no longer
    // covers there: that stroke is found too, and is not what the case is about.
    const DocumentFaults judged = judgeDocument(doctored, home.path());
    std::vector<std::string> faults;
    for (const std::string& f : judged.faults)
      if (!c.takeBlows || f.find("runs through \"14\"") == std::string::npos) faults.push_back(f);
    if (!c.found) {
      EXPECT_TRUE(faults.empty()) << joined(faults);
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_NE(faults[0].find(c.found), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find(c.why), std::string::npos) << faults[0];
  }
}

TEST_F(PageJudgeFinds, AMeasuredLabelBesideTheGridLabelItsTickGaveWayToIsSeen) {
  // A boundary just below the tick of 15 ft, whose label the tick's gives way to, as a tick's
  // label may:
  // - 0.008 ft below, under ground at 55.004 ft: both elevation labels read "40", and the one
  //   "40" on the page is the boundary's;
  // - 0.004 ft below, a round-off from the tick, under ground at 55.007 ft: the tick's label
  //   reads "40.01", the boundary's "40", and the page shows the boundary's.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  for (const auto& [top, ground] : {std::pair<std::string, std::string>{"15.008", "55.004"}, {"15.004", "55.007"}}) {
    SCOPED_TRACE(top);
    judgeBoundaryBesideATick(top, ground);
  }
}

void PageJudgeFinds::judgeBoundaryBesideATick(const std::string& top, const std::string& ground) {
  app().SetupFolders();
  const fs::path tplFile =
      templateOnPaper(appState().fTemplates / appState().masterTemplateName.front(), "Letter", home.path());
  clsTemplateData tpl;
  tpl.OpenTemplate(tplFile, false);
  const std::string fixture = readFile(fs::path(QV_FIXTURES_DIR) / "pages" / "open-last-layer.qv4");
  std::string text =
      std::regex_replace(fixture, std::regex(R"(Top="12" Type="Known)"), "Top=\"" + top + "\" Type=\"Known");
  text = std::regex_replace(text, std::regex(R"(Index="17" Value="55")"), "Index=\"17\" Value=\"" + ground + "\"");
  ASSERT_NE(text.find(top), std::string::npos);
  ASSERT_NE(text.find(ground), std::string::npos);
  const fs::path project = home.path() / "boring.qv4";
  writeFile(project, text);
  std::vector<std::string> notes;
  const fs::path pdf = printEveryLog(project, tplFile, home.path(), home.path() / "boring.pdf", "judge-grid.pdf",
                                     dialogs, &notes);
  ASSERT_FALSE(pdf.empty());
  const std::vector<PlacedWord> words = placedWords(pdf, 1);
  ASSERT_EQ(wordsNamed(words, "40").size(), 1u);
  ASSERT_TRUE(wordsNamed(words, "40.01").empty());
  clsFileData data;
  data.Open(project);
  const Printed printed{"the boring", pdf, false, logBody(tpl, 1), logBody(tpl, 2), {}, {}, heldTexts(data, tpl),
                        notes};
  const DocumentFaults judged = judgeDocument(printed, home.path());
  EXPECT_TRUE(judged.faults.empty()) << joined(judged.faults);
}

TEST_F(PageJudgeFinds, AFenceTextLeftOutWithoutANoteOrHiddenByAClipIsLost) {
  // A fence sheet that holds all its texts or names them, and the same sheet with a strip's
  // material or a distance label taken out of its drawing, with an elevation label clipped short,
  // and with the note that names a plan label left out dropped: each is found, named as the notes
  // name a text, and nothing else.
  if (!pdfToolsAvailable() || !toolAvailable("gs") || !toolAvailable("fix-qdf"))
    GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  FenceSheetPrinted sheet;
  const Printed printed = fenceSheetOf("fence-strip-over-title", sheet);
  const fs::path& pdf = printed.pdf;
  const DocumentFaults good = judgeDocument(printed, home.path());
  ASSERT_TRUE(good.faults.empty()) << joined(good.faults);
  EXPECT_GT(good.textsHeld, 50);
  const std::string planLabel = "The label of boring \"B-31A (offset boring)\" is left off the site plan";
  ASSERT_EQ(std::count_if(sheet.notes.begin(), sheet.notes.end(),
                          [&](const std::string& n) { return n.rfind(planLabel, 0) == 0; }),
            1);

  struct Case {
    const char* fault;
    std::function<void(std::string&)> edit;  // of the page's drawing; none: the plan label's note is dropped
    const char* found;                       // what the fault begins with
  };
  const Case cases[] = {
      {"no-material", [](std::string& page) { drawnEmpty(page, "(CL) Tj"); },
       "the fence: the material \"CL\" of boring \"B-6A (offset boring)\" is not seen where it belongs on the sheet and the notes do "
       "not name it"},
      {"no-distance", [](std::string& page) { drawnEmpty(page, "(250) Tj"); },
       "the fence: the distance label \"250\" is not seen where it belongs on the sheet and the notes do not name it"},
      {"clipped-10",
       // The elevation label left of the plot, clipped short of its last figure.
       [](std::string& page) { clippedAt(page, "(10) Tj", 88.5); },
       "the fence: the elevation label \"10\" is not seen where it belongs on the sheet and the notes do not name "
       "it; drawn but hidden or cut: \"10\""},
      {"no-note", nullptr,
       "the fence: the plan label \"B-31A (offset boring)\" of boring \"B-31A (offset boring)\" is not seen where it "
       "belongs on the sheet and the notes do not name it"},
  };
  for (const Case& c : cases) {
    Printed doctored = printed;
    if (c.edit)
      doctored.pdf = edited(pdf, c.edit, home.path() / (std::string(c.fault) + ".pdf"));
    else
      std::erase_if(doctored.notes, [&](const std::string& n) { return n.rfind(planLabel, 0) == 0; });
    const DocumentFaults found = judgeDocument(doctored, home.path());
    ASSERT_EQ(found.faults.size(), 1u) << c.fault << ":\n" << joined(found.faults);
    EXPECT_EQ(found.faults[0].rfind(c.found, 0), 0u) << found.faults[0];
  }
  // The distance label left out and named in the notes, as the axis names one with no room, is not lost.
  Printed named = printed;
  named.pdf = edited(pdf, [](std::string& page) { drawnEmpty(page, "(250) Tj"); }, home.path() / "named-distance.pdf");
  named.notes.push_back("The distance label 250 under the fence plot is left out: the labels beside it leave no room for it.");
  const DocumentFaults namedFaults = judgeDocument(named, home.path());
  EXPECT_TRUE(namedFaults.faults.empty()) << joined(namedFaults.faults);
}

// A page of our writer's drawing, inches from the top-left.
fs::path drawnPage(const fs::path& pdf, double widthInches, double heightInches,
                   const std::function<void(veDAD&)>& draw) {
  veDAD w;
  w.BeginDoc(pdf.string());
  w.SetScale(1, 0);
  w.SetPaperSize(255, static_cast<float>(widthInches), static_cast<float>(heightInches));
  w.BeginPage(0);
  draw(w);
  w.EndDoc();
  return pdf;
}

void drawBox(veDAD& w, double left, double top, double right, double bottom) {
  const auto l = static_cast<float>(left), t = static_cast<float>(top), r = static_cast<float>(right),
             b = static_cast<float>(bottom);
  w.DrawLine(l, t, r, t, 0);
  w.DrawLine(r, t, r, b, 0);
  w.DrawLine(r, b, l, b, 0);
  w.DrawLine(l, b, l, t, 0);
}

TEST_F(PageJudgeFinds, AScaleLabelOfAMinusSignAPointAndAFigureIsSeenWholeUnlessCut) {
  // Elevation labels "-.1", at a few fractions of a pixel along the line: the figure's blank side
  // is wider than the marks before it, and the label is whole all the same. Clipped short of its
  // figure, it is lost.
  if (!pdfToolsAvailable() || !toolAvailable("gs") || !toolAvailable("fix-qdf"))
    GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  LogBody body;
  body.top = 1, body.scaleTop = 1.5, body.scaleBottom = 9.5, body.bottom = 10, body.left = 0.5, body.right = 2.5;
  body.columns = {{{"ELEVATION", "ELEVATION"}, "elevation", 0.5, 1.0, false, false, false}};
  HeldLog log;
  log.label = "B-1";
  log.pageDepths = {{0, 8}};
  constexpr int kLabels = 8;
  const fs::path pdf = drawnPage(home.path() / "labels.pdf", 8.5, 11, [&](veDAD& w) {
    w.SetLineWidth(0.01f);
    drawBox(w, body.left, body.top, body.right, body.bottom);
    w.SetFont("Arial", 7, 0, 0);
    for (int k = 0; k < kLabels; ++k)
      w.DrawText(static_cast<float>(0.6 + k / 1200.0), static_cast<float>(body.scaleTop + k + 0.5 + 0.035), "-.1", 1);
  });
  for (int k = 0; k < kLabels; ++k) {
    HeldText t;
    t.what = "the elevation label";
    t.text = "-0.1";
    t.number = true;
    t.value = -0.1;
    t.depth = k + 0.5;
    t.column = 0;
    t.pages = {1};
    log.texts.push_back(t);
  }
  const Printed printed{"the labels", pdf, false, body, body, {}, {}, {log}, {}};
  const DocumentFaults whole = judgeDocument(printed, home.path());
  EXPECT_TRUE(whole.faults.empty()) << joined(whole.faults);

  Printed cut = printed;
  // The first label clipped just past its point: the figure is gone.
  cut.pdf =
      edited(pdf, [](std::string& page) { clippedAt(page, "(-.1) Tj", 0.6 * 72 + 4.5); }, home.path() / "cut.pdf");
  const DocumentFaults found = judgeDocument(cut, home.path());
  ASSERT_EQ(found.faults.size(), 1u) << joined(found.faults);
  // The labels read alike: the one left without a word is the last, the cut word is the first.
  EXPECT_NE(found.faults[0].find("the elevation label \"-0.1\" of log B-1 at "), std::string::npos) << found.faults[0];
  EXPECT_NE(found.faults[0].find("; drawn but hidden or cut: \"-.1\" (at 0.600 in, 1.965 in)"), std::string::npos)
      << found.faults[0];
}

TEST_F(PageJudgeFinds, EachFenceTextIsReadAsItsOwn) {
  // Above the plot, turned titles side by side: "MW-1 (nested well, deep)" in two lines, beside it
  // "MW-8 (nested well, deep)" broken between its letters into a line of a letter or two each,
  // running on past the box its title is looked for in, and "B-14" among its lines. Right of
  // the plot, the elevation label "20"; a strip's value "20", cut off past the plot's side as the
  // notes say, is looked for where the label stands. Each title reads its own words, and the
  // label is seen; a title's line or the label left out is lost.
  if (!pdfToolsAvailable() || !toolAvailable("gs") || !toolAvailable("fix-qdf"))
    GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  const PlotFrame frame{1.5, 1.5, 10, 7};
  constexpr double kPitch = 4.884 / 72;  // the titles' lines, 4 pt
  const double x0 = 1.6;
  const auto turned = [](veDAD& w, double x, double foot, const std::vector<std::string>& lines) {
    w.BeginSpace(static_cast<float>(x), static_cast<float>(foot), 1, 1, 90);
    for (std::size_t i = 0; i < lines.size(); ++i)
      w.DrawText(0, static_cast<float>((static_cast<double>(i) + 0.75) * kPitch), lines[i], 1);
    w.EndSpace();
  };
  const fs::path pdf = drawnPage(home.path() / "sheet.pdf", 11, 8.5, [&](veDAD& w) {
    w.SetLineWidth(0.01f);
    drawBox(w, frame.left, frame.top, frame.right, frame.bottom);
    w.SetFont("Arial", 4, 1, 0);
    turned(w, x0, frame.top - 0.05, {"MW-1 (nested", "well, deep)"});
    turned(w, x0 + 1.25 * kPitch, frame.top - 0.5,
           {"M", "W-", "8", "(n", "es", "te", "d", "w", "ell", ",", "de", "ep", ")"});
    turned(w, x0 + 2.6 * kPitch, frame.top - 0.05, {"B-14"});
    w.SetFont("Arial", 7, 0, 0);
    w.DrawText(static_cast<float>(frame.right + 0.05), 3.03f, "20", 1);
  });
  HeldFence held;
  const auto title = [&](const std::string& text, double right) {
    HeldFenceText t;
    t.what = "the title";
    t.text = text;
    t.boring = text;
    t.where = {x0 - 0.5, 0, right, frame.bottom};
    t.y = frame.top - 0.3;
    held.texts.push_back(t);
  };
  // The broken title is looked for first, as the seeds that showed it did.
  title("MW-8 (nested well, deep)", x0 + 0.4);
  title("MW-1 (nested well, deep)", x0 + 0.6);
  title("B-14", x0 + 0.6);
  HeldFenceText value;
  value.what = "the value";
  value.text = "20";
  value.boring = "B-35";
  value.inPlot = true;
  value.where = {frame.right - 0.3, frame.top - 0.1, frame.right + 0.4, frame.bottom + 0.1};
  value.y = frame.top;
  value.namedBy = {{"The strip of boring B-35 is cut off at the ", ""}};
  held.texts.push_back(value);
  HeldFenceText label;
  label.what = "the elevation label";
  label.text = "20";
  label.number = true;
  label.value = 20;
  label.y = 3;
  label.where = {frame.right, frame.top - 0.15, frame.right + 0.35, frame.bottom + 0.15};
  held.texts.push_back(label);
  const std::vector<std::string> notes = {"The strip of boring B-35 is cut off at the right side of the fence plot."};
  const Printed printed{"the sheet", pdf, true, {}, {}, frame, {}, {}, notes, held};
  const DocumentFaults good = judgeDocument(printed, home.path());
  EXPECT_TRUE(good.faults.empty()) << joined(good.faults);

  struct Case {
    const char* fault;
    std::function<void(std::string&)> edit;
    const char* found;  // what the fault begins with
  };
  const Case cases[] = {
      {"no-mw1-line", [](std::string& page) { drawnEmpty(page, "(MW-1 \\(nested) Tj"); },
       "the sheet: the title \"MW-1 (nested well, deep)\" of boring MW-1 (nested well, deep) is not seen"},
      // A piece of the broken title gone, it reads the other title's words, and that one is lost:
      // a title is lost either way.
      {"no-mw8-piece", [](std::string& page) { drawnEmpty(page, "(te) Tj"); }, "the sheet: the title \"MW-"},
      {"no-label", [](std::string& page) { drawnEmpty(page, "(20) Tj"); },
       "the sheet: the elevation label \"20\" is not seen"},
  };
  for (const Case& c : cases) {
    Printed doctored = printed;
    doctored.pdf = edited(pdf, c.edit, home.path() / (std::string(c.fault) + ".pdf"));
    const DocumentFaults found = judgeDocument(doctored, home.path());
    ASSERT_EQ(found.faults.size(), 1u) << c.fault << ":\n" << joined(found.faults);
    EXPECT_EQ(found.faults[0].rfind(c.found, 0), 0u) << found.faults[0];
  }
}

TEST_F(PageJudgeFinds, AFenceStripTextNearerAnotherRecordThanItsOwnIsAFault) {
  // A strip's sample column of three samples, 0.2 in apart: S-1 and S-3 beside their boxes, S-2
  // where each case sets it, with a leader to its own box where it stands off it. S-2 reads as
  // its own while it stands nearer its own box than the others', a leader or not; where S-2 has
  // no length and lies inside S-3's box, S-3's is no other's record.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  const PlotFrame frame{1.5, 1.5, 10, 7};
  using Boxes = std::vector<std::pair<double, double>>;
  const Boxes apart{{3.0, 3.1}, {3.3, 3.4}, {3.6, 3.7}}, inside{{3.0, 3.1}, {3.62, 3.62}, {3.6, 3.7}};
  constexpr double kX = 4, kMiddleToBaseline = 0.029;  // Arial at 6 pt: its words' boxes' middles
  struct Case {
    const char* where;
    const Boxes& boxes;
    double y;  // the middle of S-2's word
    bool fault;
  };
  const Case cases[] = {
      {"on its box", apart, 3.35, false},
      {"below its box, nearer it than the next", apart, 3.47, false},
      {"above its box, nearer it than the one before", apart, 3.23, false},
      {"beside the next sample, a leader to its own", apart, 3.64, true},
      {"beside the sample before, a leader to its own", apart, 3.1, true},
      {"without length inside the next one's box", inside, 3.67, false},
      {"without length inside the next one's box, beside the one before", inside, 3.1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const Boxes& boxes = c.boxes;
    const fs::path pdf = drawnPage(home.path() / "column.pdf", 11, 8.5, [&](veDAD& w) {
      w.SetLineWidth(0.01f);
      drawBox(w, frame.left, frame.top, frame.right, frame.bottom);
      w.SetFont("Arial", 6, 0, 0);
      const double ys[] = {3.05, c.y, 3.68};
      // (S-2 a little to the right, where its word stands clear of the others'.)
      for (int i = 0; i < 3; ++i)
        w.DrawText(static_cast<float>(kX + (i == 1 ? 0.15 : 0)), static_cast<float>(ys[i] + kMiddleToBaseline),
                   "S-" + std::to_string(i + 1), 1);
      const double top = boxes[1].first, bottom = boxes[1].second;
      if (c.y - 0.04 > bottom || c.y + 0.04 < top) {
        const double from = c.y > bottom ? c.y - 0.04 : c.y + 0.04, to = c.y > bottom ? bottom : top;
        w.DrawLine(static_cast<float>(kX + 0.12), static_cast<float>(from), static_cast<float>(kX + 0.12),
                   static_cast<float>(to), 0);
      }
    });
    HeldFence held;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      HeldFenceText t;
      t.what = "the sample ID";
      t.text = "S-" + std::to_string(i + 1);
      t.boring = "\"B-1\"";
      t.inPlot = true;
      t.where = {kX - 0.1, frame.top - 0.1, kX + 0.3, frame.bottom + 0.1};
      t.y = (boxes[i].first + boxes[i].second) / 2;
      t.record = HeldFenceText::Record{boxes[i].first, boxes[i].second, t.text};
      for (std::size_t j = 0; j < boxes.size(); ++j)
        if (j != i) t.otherRecords.push_back({boxes[j].first, boxes[j].second, "S-" + std::to_string(j + 1)});
      held.texts.push_back(t);
    }
    const DocumentFaults found = judgeDocument({"the sheet", pdf, true, {}, {}, frame, {}, {}, {}, held}, home.path());
    const std::vector<std::string> nearer = faultsWith(found, " nearer the record at ");
    ASSERT_EQ(nearer.size(), c.fault ? 1u : 0u) << joined(found.faults);
    if (c.fault) EXPECT_EQ(nearer[0].rfind("the sheet: the sample ID \"S-2\" of boring \"B-1\" stands at ", 0), 0u) << nearer[0];
  }
}

TEST_F(PageJudgeFinds, FenceTextsOfLikeWordsEachFindTheirOwn) {
  // In a strip's column, materials stacked down from their layers as the placer sets them, centred: "GM",
  // "GW-GM" broken after its hyphen, "GW" and "GW-GM" again, each layer's height above its text,
  // the first GM's nearer the second line's "GM", the rest of the first "GW-GM". Above the plot,
  // the headings "MC %" of two strips whose columns overlap, each centred over its own column,
  // the far strip's lifted a line above the near one's and both looked for at the upper line's
  // height. In another strip's column, two blow counts "50", and under the plot the distance
  // label "50" below them. Each text reads its own words; a piece of the broken material, the near
  // heading or a blow count left out is lost: a strip's text, which the plot clips, never takes a
  // word under the plot.
  if (!pdfToolsAvailable() || !toolAvailable("gs") || !toolAvailable("fix-qdf"))
    GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  const PlotFrame frame{1, 1.5, 8, 6};
  constexpr double kPitch = 4.884 / 72;  // lines at 4 pt
  const double column = 4, width = 0.2, stackTop = 3;
  const std::vector<std::string> stacked = {"GM", "GW-", "GM", "GW", "GW-", "GM"};
  // The columns of "MC %" of B-5 and of B-5-3, 0.2 in wide, overlapping; the headings' lines.
  const double nearLeft = 1.467, farLeft = 1.583, farLine = 1.34, nearLine = farLine + 1.3 * kPitch;
  const double blows = 6;  // the blow counts' column
  const fs::path pdf = drawnPage(home.path() / "sheet.pdf", 11, 8.5, [&](veDAD& w) {
    w.SetLineWidth(0.01f);
    drawBox(w, frame.left, frame.top, frame.right, frame.bottom);
    w.SetFont("Arial", 4, 0, 0);
    for (std::size_t i = 0; i < stacked.size(); ++i)
      w.DrawText(static_cast<float>(column + width / 2), static_cast<float>(stackTop + static_cast<double>(i) * kPitch),
                 stacked[i], 4);
    w.DrawText(static_cast<float>(farLeft + width / 2), static_cast<float>(farLine), "MC %", 4);
    w.DrawText(static_cast<float>(nearLeft + width / 2), static_cast<float>(nearLine), "MC %", 4);
    for (const double y : {2.3, 4.5}) w.DrawText(static_cast<float>(blows + width / 2), static_cast<float>(y), "50", 4);
    w.SetFont("Arial", 7, 0, 0);
    w.DrawText(static_cast<float>(blows + width / 2), static_cast<float>(frame.bottom + 0.12), "50", 4);
  });
  HeldFence held;
  for (const auto& [text, y] : std::vector<std::pair<std::string, double>>{
           {"GM", stackTop + 1.6 * kPitch}, {"GW-GM", stackTop + 1.7 * kPitch}, {"GW", stackTop + 1.8 * kPitch},
           {"GW-GM", stackTop + 3 * kPitch}}) {
    HeldFenceText t;
    t.what = "the material";
    t.text = text;
    t.boring = "B-8";
    t.inPlot = true;
    t.where = {column - 0.02, frame.top - 0.1, column + width + 0.02, frame.bottom + 0.1};
    t.centre = column + width / 2;
    t.y = y;
    held.texts.push_back(t);
  }
  // The near strip's heading is looked for first, as the seed that showed it had it.
  const std::vector<std::pair<std::string, double>> headed = {{"B-5", nearLeft}, {"B-5-3", farLeft}};
  for (const auto& [boring, left] : headed) {
    HeldFenceText t;
    t.what = "the heading";
    t.text = "MC %";
    t.boring = boring;
    t.where = {left - 0.01, 0, left + width + 0.01, frame.bottom};
    t.y = farLine - 0.03;
    t.centre = left + width / 2;
    held.texts.push_back(t);
  }
  for (const double y : {2.3, 4.5}) {
    HeldFenceText t;
    t.what = "the blow count";
    t.text = "50";
    t.boring = "B-4";
    t.inPlot = true;
    t.where = {blows - 0.02, frame.top - 0.1, blows + width + 0.02, frame.bottom + 0.1};
    t.centre = blows + width / 2;
    t.y = y;
    held.texts.push_back(t);
  }
  HeldFenceText label;
  label.what = "the distance label";
  label.text = "50";
  label.number = true;
  label.value = 50;
  label.where = {blows - 0.4, frame.bottom, blows + width + 0.4, frame.bottom + 0.25};
  label.y = frame.bottom + 0.08;
  held.texts.push_back(label);
  const Printed printed{"the sheet", pdf, true, {}, {}, frame, {}, {}, {}, held};
  const DocumentFaults good = judgeDocument(printed, home.path());
  EXPECT_TRUE(good.faults.empty()) << joined(good.faults);

  struct Case {
    const char* fault;
    std::function<void(std::string&)> edit;
    const char* found;  // what the fault begins with
  };
  const Case cases[] = {
      // The upper blow count gone, the lower one's word is the nearest to it; the lower is lost,
      // not the distance label under it.
      {"no-upper-blows", [](std::string& page) { drawnEmpty(page, "(50) Tj"); },
       "the sheet: the blow count \"50\" of boring B-4 is not seen"},
      {"no-first-piece", [](std::string& page) { drawnEmpty(page, "(GW-) Tj"); },
       "the sheet: the material \"GW-GM\" of boring B-8 is not seen"},
      // The near heading gone (drawn after the far one), the far one's words are not its own.
      {"no-near-heading",
       [](std::string& page) {
         const std::size_t far = page.find("(MC %) Tj");
         ASSERT_NE(far, std::string::npos);
         page.replace(page.find("(MC %) Tj", far + 1), 9, "() Tj");
       },
       "the sheet: the heading \"MC %\" of boring B-5 is not seen"},
  };
  for (const Case& c : cases) {
    Printed doctored = printed;
    doctored.pdf = edited(pdf, c.edit, home.path() / (std::string(c.fault) + ".pdf"));
    const DocumentFaults found = judgeDocument(doctored, home.path());
    ASSERT_EQ(found.faults.size(), 1u) << c.fault << ":\n" << joined(found.faults);
    EXPECT_EQ(found.faults[0].rfind(c.found, 0), 0u) << found.faults[0];
  }
}

TEST_F(PageJudgeFinds, AStripTextReadsItsOwnWordsBesideOverlappingColumnsAndHeadings) {
  // Two strips whose blow count columns lie over each other, the far one's 0.066 in to the right
  // of the near one's: the near strip's two counts "50/0" beside their samples (the second just
  // above a sample without a count), the far one's "50/0" stacked down below its own sample, the
  // first of its column, under the near strip's second. In a third column a count "10-10-10"
  // lifted up among the headings, broken after its hyphen, its second line level with a heading
  // "N" set just left of it. Each text reads its own words; a count drawn empty is found.
  if (!pdfToolsAvailable() || !toolAvailable("gs") || !toolAvailable("fix-qdf"))
    GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  const PlotFrame frame{1, 1.5, 8, 6};
  constexpr double kPitch = 4.884 / 72;  // lines at 4 pt
  constexpr double kMiddleToBaseline = 0.019;  // Arial at 4 pt: its words' boxes' middles
  const double width = 0.2, nearColumn = 3.9, farColumn = nearColumn + 0.066, lifted = 6.9;
  const fs::path pdf = drawnPage(home.path() / "sheet.pdf", 11, 8.5, [&](veDAD& w) {
    w.SetLineWidth(0.01f);
    drawBox(w, frame.left, frame.top, frame.right, frame.bottom);
    w.SetFont("Arial", 4, 0, 0);
    const auto centred = [&](double column, double middle, const std::string& text) {
      w.DrawText(static_cast<float>(column + width / 2), static_cast<float>(middle + kMiddleToBaseline), text, 4);
    };
    centred(nearColumn, 3.277, "50/0");
    centred(nearColumn, 3.014, "50/0");
    centred(farColumn, 3.344, "50/0");
    centred(lifted, 2.0, "10-10-");
    centred(lifted, 2.0 + kPitch, "10");
    centred(lifted - 0.105, 2.0 + kPitch, "N");
  });
  HeldFence held;
  // A column's counts, each with its record, read against the column's other records.
  const auto column = [&](const std::string& boring, double left, const std::vector<HeldFenceText::Record>& records) {
    for (const HeldFenceText::Record& r : records) {
      if (r.text.empty()) continue;
      HeldFenceText t;
      t.what = "the blow count";
      t.text = r.text;
      t.boring = boring;
      t.inPlot = true;
      t.where = {left - 0.02, frame.top - 0.1, left + width + 0.02, frame.bottom + 0.1};
      t.centre = left + width / 2;
      t.y = (r.top + r.bottom) / 2;
      t.record = r;
      for (const HeldFenceText::Record& other : records)
        if (&other != &r) t.otherRecords.push_back(other);
      held.texts.push_back(t);
    }
  };
  column("\"B-16\"", nearColumn, {{3.0, 3.0, "50/0"}, {3.27, 3.27, "50/0"}, {3.353, 3.388, ""}});
  column("\"MW-1\"", farColumn, {{3.0, 3.0, "50/0"}});
  column("\"B-18\"", lifted, {{2.22, 2.246, "10-10-10"}, {2.6, 2.63, ""}});
  HeldFenceText heading;
  heading.what = "the heading";
  heading.text = "N";
  heading.boring = "\"B-19\"";
  heading.where = {lifted - 0.2, 0, lifted + 0.1, frame.bottom};
  heading.y = 2.0 + kPitch;
  heading.centre = lifted - 0.005;
  held.texts.push_back(heading);
  const Printed printed{"the sheet", pdf, true, {}, {}, frame, {}, {}, {}, held};
  const DocumentFaults good = judgeDocument(printed, home.path());
  EXPECT_TRUE(good.faults.empty()) << joined(good.faults);

  struct Case {
    const char* fault;
    const char* shown;  // drawn empty, the first drawn of its text
    const char* found;  // what the fault begins with
  };
  const Case cases[] = {
      {"no-near-second", "(50/0) Tj", "the sheet: the blow count \"50/0\" of boring \"B-16\""},
      {"no-second-line", "(10) Tj", "the sheet: the blow count \"10-10-10\" of boring \"B-18\" is not seen"},
  };
  for (const Case& c : cases) {
    Printed doctored = printed;
    doctored.pdf = edited(pdf, [&](std::string& page) { drawnEmpty(page, c.shown); },
                          home.path() / (std::string(c.fault) + ".pdf"));
    const DocumentFaults found = judgeDocument(doctored, home.path());
    ASSERT_EQ(found.faults.size(), 1u) << c.fault << ":\n" << joined(found.faults);
    EXPECT_EQ(found.faults[0].rfind(c.found, 0), 0u) << found.faults[0];
  }
}

TEST_F(PageJudgeFinds, AFenceTextLeftOutByItsOwnNoteTakesNoWordsOfALikeTextFurtherDown) {
  // A strip cut off at the plot's bottom, whose note names every text of its column: a thin
  // layer's "GW-GM" that had no room, named by a note of its own too, the "GM" of the layer under
  // it, and a "GW-GM" further down, broken after its hyphen, set on its own layer. The one set
  // reads its own words, whether or not its own is looked for before the thin layer's; moved up
  // beside the "GM" layer, it is found standing there, read against its own layer.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  const PlotFrame frame{1, 1.5, 8, 6};
  constexpr double kPitch = 4.884 / 72;  // lines at 4 pt
  const double column = 4, width = 0.2;
  struct Layer {
    std::string text;
    double top, bottom;
  };
  const std::vector<Layer> layers = {{"GW-GM", 3.0, 3.005}, {"GM", 3.005, 3.3}, {"GW-GM", 4.0, 4.3}};
  const std::string cut = "The strip of boring \"B-1\" is cut off at the ";
  const std::vector<std::string> notes = {
      "There was no room for the material \"GW-GM\" of boring \"B-1\" at 51.26 ft; it is left out.",
      cut + "bottom of the fence plot."};
  HeldFence held;
  for (const Layer& l : layers) {
    HeldFenceText t;
    t.what = "the material";
    t.text = l.text;
    t.boring = "\"B-1\"";
    t.inPlot = true;
    t.where = {column - 0.02, frame.top - 0.1, column + width + 0.02, frame.bottom + 0.1};
    t.y = (l.top + l.bottom) / 2;
    t.record = HeldFenceText::Record{l.top, l.bottom, l.text};
    for (const Layer& other : layers)
      if (&other != &l) t.otherRecords.push_back({other.top, other.bottom, other.text});
    const std::string at = &l == &layers[0] ? "51.26" : &l == &layers[1] ? "51.37" : "69.57";
    t.namedBy = {{"There was no room for ", "the material \"" + l.text + "\" of boring \"B-1\" at " + at + " "}, {cut, ""}};
    held.texts.push_back(t);
  }
  struct Case {
    const char* where;
    double firstLine;  // of the lower "GW-GM"
    bool fault;
  };
  const Case cases[] = {{"on its layer", 4.14, false}, {"beside the GM layer", 3.2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const fs::path pdf = drawnPage(home.path() / "sheet.pdf", 11, 8.5, [&](veDAD& w) {
      w.SetLineWidth(0.01f);
      drawBox(w, frame.left, frame.top, frame.right, frame.bottom);
      w.SetFont("Arial", 4, 0, 0);
      const auto centred = [&](double y, const std::string& text) {
        w.DrawText(static_cast<float>(column + width / 2), static_cast<float>(y), text, 4);
      };
      centred(3.02 + kPitch, "GM");
      centred(c.firstLine, "GW-");
      centred(c.firstLine + kPitch, "GM");
    });
    const DocumentFaults found =
        judgeDocument({"the sheet", pdf, true, {}, {}, frame, {}, {}, notes, held}, home.path());
    if (!c.fault) {
      EXPECT_TRUE(found.faults.empty()) << joined(found.faults);
      continue;
    }
    ASSERT_EQ(found.faults.size(), 1u) << joined(found.faults);
    EXPECT_EQ(found.faults[0].rfind("the sheet: the material \"GW-GM\" of boring \"B-1\" stands at ", 0), 0u)
        << found.faults[0];
    EXPECT_NE(found.faults[0].find("than its own at 4.000 in–4.300 in"), std::string::npos) << found.faults[0];
  }
}

// Samples' boxes crossed by an X, from the side line at side to width right of it.
template <std::size_t N>
void drawCrossedBoxes(veDAD& w, double side, double width, const double (&tops)[N], const double (&heights)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    const auto t = static_cast<float>(tops[i]), b = static_cast<float>(tops[i] + heights[i]);
    const auto l = static_cast<float>(side), r = static_cast<float>(side + width);
    w.DrawRect(l, t, r - l, b - t, 2, 0, 255);
    w.DrawLine(l, t, r, b, 0);
    w.DrawLine(l, b, r, t, 0);
  }
}

TEST_F(PageJudgeFinds, ALineStandsWhereItIsDrawnThoughAnXsDiagonalsMeetIt) {
  // A scale's side line, and beside it boxes crossed by an X whose bottom lines end on the side
  // line: the judge reads each bottom line (and top line) where it is drawn, not lifted by the
  // diagonals running into its corner. Boxes of a few heights, so the diagonals meet the
  // corner at a few angles.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  const fs::path pdf = home.path() / "boxes.pdf";
  const double boxTops[] = {1, 3, 5}, heights[] = {0.21, 0.4, 0.12}, side = 1, width = 0.4;
  veDAD w;
  w.BeginDoc(pdf.string());
  w.SetScale(1, 0);
  w.SetPaperSize(255, 8.5f, 11);
  w.BeginPage(0);
  w.SetLineWidth(0.02f);
  w.DrawLine(static_cast<float>(side), 0.5f, static_cast<float>(side), 7, 0);
  drawCrossedBoxes(w, side, width, boxTops, heights);
  w.EndDoc();
  const int dpi = 300;
  const PageRaster bare(pdf, 1, dpi, PageRaster::Text::LeftOut);
  ASSERT_TRUE(bare.ok()) << bare.error();
  const int x = static_cast<int>(side * dpi);
  const std::vector<double> marks =
      horizontalMarks(bare, x - 39, x + 39, dpi / 2, 7 * dpi, 9, [&](int from, int to) { return from <= x + 4 && to >= x - 4; });
  std::vector<double> drawn;
  for (std::size_t i = 0; i < std::size(boxTops); ++i) {
    drawn.push_back(boxTops[i]);
    drawn.push_back(boxTops[i] + heights[i]);
  }
  ASSERT_EQ(marks.size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i)
    EXPECT_NEAR(marks[i] / dpi, drawn[i], 1.5 / dpi) << "the line at " << drawn[i] << " in";
}

TEST_F(PageJudgeFinds, AnXsDiagonalsAtTheCornerOfABoxAreNoTick) {
  // A scale's side line with short ticks drawn into it, and beside it samples' boxes crossed by
  // an X whose top and bottom lines run on past the reach of a tick: such a line is no tick, and
  // neither are the first rows of its diagonals, still joined to the side line at its corner.
  // The ticks are found, one just above a box's top, and nothing else. With narrow boxes and
  // thick lines the diagonals leave the side line so steeply that the row after the longest of
  // their first rows holds no ink past that row's run, only a few rows further on: their first
  // rows are still no tick.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  struct Case {
    const char* name;
    std::vector<double> heights;  // of the boxes at 1, 3 and 5 in
    double width, lineWidth;
    std::vector<double> ticks;
  };
  const Case cases[] = {
      {"wide boxes", {0.21, 0.4, 0.12}, 1.2, 0.01, {0.7, 2.5, 2.96, 6}},
      {"narrow boxes, thick lines", {0.6, 0.5, 0.45}, 0.3, 0.014, {0.7, 2.96, 6}},
  };
  const double boxTops[] = {1, 3, 5}, side = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pdf = home.path() / "crossed-boxes.pdf";
    const double heights[] = {c.heights[0], c.heights[1], c.heights[2]};
    veDAD w;
    w.BeginDoc(pdf.string());
    w.SetScale(1, 0);
    w.SetPaperSize(255, 8.5f, 11);
    w.BeginPage(0);
    w.SetLineWidth(static_cast<float>(c.lineWidth));
    w.DrawLine(static_cast<float>(side), 0.5f, static_cast<float>(side), 7, 0);
    for (const double t : c.ticks) {
      const auto y = static_cast<float>(t);
      w.DrawLine(static_cast<float>(side - 0.1), y, static_cast<float>(side), y, 0);
    }
    drawCrossedBoxes(w, side, c.width, boxTops, heights);
    w.EndDoc();
    const int dpi = 300;
    const PageRaster bare(pdf, 1, dpi, PageRaster::Text::LeftOut);
    ASSERT_TRUE(bare.ok()) << bare.error();
    const int x = static_cast<int>(side * dpi), x1 = x - 39, x2 = x + 39;
    const std::vector<double> marks = horizontalMarks(bare, x1, x2, dpi / 2, 7 * dpi, 9, [&](int from, int to) {
      return (std::abs(from - x) <= 4 || std::abs(to - x) <= 4) && from > x1 && to < x2;
    });
    std::string found;
    for (const double m : marks) found += " " + std::to_string(m / dpi);
    ASSERT_EQ(marks.size(), c.ticks.size()) << found;
    for (std::size_t i = 0; i < c.ticks.size(); ++i)
      EXPECT_NEAR(marks[i] / dpi, c.ticks[i], 1.5 / dpi) << "the tick at " << c.ticks[i] << " in";
  }
}

TEST_F(PageJudgeFinds, AFilledBoxAgainstTheSideLineMarksItsEdgesAndATickIntoItNotItsMiddle) {
  // A sample's box filled black against a scale's side line reads as its top and bottom edges,
  // never as a mark at its middle, which a label beside the box would be judged against. So does
  // a split spoon's box, run on past the reach of a tick with white bars across its far part: the
  // black stripes between the bars, cut short by them, are no ticks; a tick drawn from the
  // scale's side into the box marks where it is drawn.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  struct Case {
    const char* name;
    double tick, width;        // the tick drawn from the side, and the box's width
    std::vector<double> bars;  // the tops of the white bars across the box's far part
    int reach;                 // how far right of the side the marks are looked for, pixels
    std::vector<double> marks;
  };
  const Case cases[] = {
      {"a box, a tick above it", 2.2, 0.15, {}, 60, {2.2, 2.5, 2.8}},
      {"a barred box, a tick into it", 2.68, 0.3, {2.53, 2.6, 2.72}, 39, {2.5, 2.68, 2.8}},
  };
  const double side = 1, top = 2.5, bottom = 2.8;
  const int dpi = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pdf = home.path() / "filled-box.pdf";
    veDAD w;
    w.BeginDoc(pdf.string());
    w.SetScale(1, 0);
    w.SetPaperSize(255, 8.5f, 11);
    w.BeginPage(0);
    w.SetLineWidth(0.01f);
    w.DrawLine(static_cast<float>(side), 0.5f, static_cast<float>(side), 7, 0);
    w.DrawLine(static_cast<float>(side - 0.1), static_cast<float>(c.tick), static_cast<float>(side),
               static_cast<float>(c.tick), 0);
    w.DrawRect(static_cast<float>(side), static_cast<float>(top), static_cast<float>(c.width),
               static_cast<float>(bottom - top), 4 | 2, 0, 255);
    w.SetColorFill("#FFFFFF");
    for (const double bar : c.bars)
      w.DrawRect(static_cast<float>(side + 0.12), static_cast<float>(bar), 0.18f, 0.03f, 5);
    w.EndDoc();
    const PageRaster bare(pdf, 1, dpi, PageRaster::Text::LeftOut);
    ASSERT_TRUE(bare.ok()) << bare.error();
    const int x = static_cast<int>(side * dpi), x1 = x - 39, x2 = x + c.reach;
    const auto atSide = [&](int from, int to) {
      return (std::abs(from - x) <= 4 || std::abs(to - x) <= 4) && from > x1 && to < x2;
    };
    const std::vector<double> marks = horizontalMarks(bare, x1, x2, dpi / 2, 7 * dpi, 9, atSide, 12);
    std::string found;
    for (const double m : marks) found += " " + std::to_string(m / dpi);
    ASSERT_EQ(marks.size(), c.marks.size()) << found;
    for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_NEAR(marks[i] / dpi, c.marks[i], 2.0 / dpi) << found;
  }
}

TEST_F(PageJudgeFinds, ATickMergedIntoABoxsLineBesideTheScaleIsMarkedWhereItIsDrawn) {
  // Two ticks drawn from a scale's side line 1.2 points apart, the lower one at the top
  // line of a box beside the scale that runs on past the reach of a tick: at the render's
  // resolution they are one patch of ink, the lower tick's rows one run with the box's line. The
  // lower tick is marked where it is drawn, not only the upper one (a label of the lower tick
  // judged against the upper one would be read as standing off its tick). Lines a point wide.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  constexpr double kPt = 1.0 / 72;
  const double side = 1, upper = 2.5, lower = upper + 1.2 * kPt, far = 3.2;
  const int dpi = 300;
  const fs::path pdf = home.path() / "merged-tick.pdf";
  const auto f = [](double v) { return static_cast<float>(v); };
  veDAD w;
  w.BeginDoc(pdf.string());
  w.SetScale(1, 0);
  w.SetPaperSize(255, 8.5f, 11);
  w.BeginPage(0);
  w.SetLineWidth(f(kPt));
  w.DrawLine(f(side), 0.5f, f(side), 7, 0);
  for (const double t : {upper, lower, far}) w.DrawLine(f(side - 0.06), f(t), f(side), f(t), 0);
  w.DrawRect(f(side), f(lower), 0.4f, 0.3f, 2, 0, 255);
  w.EndDoc();
  const PageRaster bare(pdf, 1, dpi, PageRaster::Text::LeftOut);
  ASSERT_TRUE(bare.ok()) << bare.error();
  const int x = static_cast<int>(side * dpi), x1 = x - 39, x2 = x + 39;
  const auto atSide = [&](int from, int to) {
    return (std::abs(from - x) <= 4 || std::abs(to - x) <= 4) && from > x1 && to < x2;
  };
  const std::vector<double> marks = horizontalMarks(bare, x1, x2, dpi / 2, 7 * dpi, 9, atSide, 12);
  std::string found;
  for (const double m : marks) found += " " + std::to_string(m / dpi);
  for (const double t : {upper, lower, far})
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [&](double m) { return std::fabs(m / dpi - t) <= 1.5 / dpi; }))
        << "the tick at " << t << " in:" << found;
}

// The marks read on a 300 dpi render without texts between heights y1 and y2 (page points)
// beside a side line at x (points), ticks drawn from it either way: each tick (points) is among
// them, within two pixels.
void expectTicksMarkedBesideTheSideLine(const fs::path& pdf, double side, double y1, double y2,
                                        const std::vector<double>& ticks) {
  constexpr double kPt = 1.0 / 72;
  const int dpi = 300;
  const PageRaster bare(pdf, 1, dpi, PageRaster::Text::LeftOut);
  ASSERT_TRUE(bare.ok()) << bare.error();
  const int x = static_cast<int>(std::lround(side * kPt * dpi)), x1 = x - 39, x2 = x + 39;
  const auto atSide = [&](int from, int to) {
    return (std::abs(from - x) <= 4 || std::abs(to - x) <= 4) && from > x1 && to < x2;
  };
  const std::vector<double> marks = horizontalMarks(bare, x1, x2, static_cast<int>(y1 * kPt * dpi),
                                                    static_cast<int>(y2 * kPt * dpi), 9, atSide, 12, {x});
  std::string found;
  for (const double m : marks) found += " " + std::to_string(m / dpi);
  for (const double t : ticks)
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(),
                            [&](double m) { return std::fabs(m / dpi - t * kPt) <= 2.0 / dpi; }))
        << "the tick at " << t * kPt << " in:" << found;
}

TEST_F(PageJudgeFinds, ATickEndingOnTheSideLineBesideABowtiesSlantingEdgeStandsWhereItIsDrawn) {
  // A boundary's tick drawn into the depth column, ending on the side line it shares with the
  // samples column, a little above the foot of a sample's box whose lower half is a black
  // triangle, and the scale's tick on the box's foot line, where a page drew them (an A4 page, in
  // points): the triangle's slanting edge passes a pixel or two beyond the side line in the tick's
  // rows and joins it just below. What slants on past the side line is the box's, not the tick's
  // stroke going on: the tick is marked where it is drawn, and so is the foot.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  constexpr double kPt = 1.0 / 72;
  const double side = 84.141, boxTop = 655.438, boxBottom = 679.017, boxWidth = 21.035;
  const double boundary = 676.502, footTick = 678.86, aboveTick = 663.141;
  const fs::path pdf = home.path() / "tick-by-a-bowtie.pdf";
  const auto f = [](double points) { return static_cast<float>(points * kPt); };
  drawnPage(pdf, 596 * kPt, 842 * kPt, [&](veDAD& w) {
    w.SetLineWidth(f(0.9));
    w.DrawLine(f(side), f(600), f(side), f(720), 0);
    for (const double t : {aboveTick, boundary, footTick}) w.DrawLine(f(side - 7.012), f(t), f(side), f(t), 0);
    const double middle = (boxTop + boxBottom) / 2, right = side + boxWidth, centre = side + boxWidth / 2;
    w.DrawRect(f(side), f(boxTop), f(boxWidth), f(boxBottom - boxTop), 2, 0, 255);
    for (const double end : {boxTop, boxBottom})
      w.DrawPolyline({side * kPt, end * kPt, right * kPt, end * kPt, centre * kPt, middle * kPt, side * kPt, end * kPt},
                     4 | 2);
  });
  expectTicksMarkedBesideTheSideLine(pdf, side, 640, 700, {aboveTick, boundary, footTick});
}

TEST_F(PageJudgeFinds, ATickAtTheFootOfAShallowCrossedBoxStandsWhereItIsDrawn) {
  // Ticks drawn into the depth column up to the side line it shares with the samples column,
  // beside a sample's box three points tall crossed by an X, where a Legal page drew them (in
  // points): one just under the box's top, one a quarter point above its foot. The X's diagonals
  // leave the corners so flatly that the row above the foot holds a run from the side line out
  // along the diagonal, longer than the tick's, meeting the tick's rows only at the side line.
  // That run is the diagonal's, slanting on: the tick beside it is marked where it is drawn.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  constexpr double kPt = 1.0 / 72;
  const double side = 61.2, boxTop = 303.732, boxHeight = 3.063, boxWidth = 21.6;
  const std::vector<double> ticks{300.877, 304.467, 306.538, 312.388};
  const fs::path pdf = home.path() / "tick-at-a-shallow-box.pdf";
  const auto f = [](double points) { return static_cast<float>(points * kPt); };
  drawnPage(pdf, 612 * kPt, 1008 * kPt, [&](veDAD& w) {
    w.SetLineWidth(f(0.9));
    w.DrawLine(f(side), f(250), f(side), f(350), 0);
    for (const double t : ticks) w.DrawLine(f(side), f(t), f(side - 7.2), f(t), 0);
    const double right = side + boxWidth, bottom = boxTop + boxHeight;
    w.BeginClip(f(side), f(boxTop), f(boxWidth), f(boxHeight));
    w.DrawLine(f(side), f(boxTop), f(right), f(bottom), 0);
    w.DrawLine(f(right), f(boxTop), f(side), f(bottom), 0);
    w.EndClip();
    w.DrawRect(f(side), f(boxTop), f(boxWidth), f(boxHeight), 0, 0, 255);
  });
  expectTicksMarkedBesideTheSideLine(pdf, side, 280, 330, ticks);
}

TEST_F(PageJudgeFinds, TicksJustBelowACrossedBoxsTopLineStandWhereTheyAreDrawn) {
  // Two boundaries' ticks and a tick of the scale drawn from a side line close under the top line
  // of a box crossed by an X beside it, which runs on past the reach of a tick: at the render's
  // resolution the line, the X's first rows and the ticks are one patch of ink, yet a reader sees
  // the ticks where they are drawn, the longest of them marked between the patch's edges. On
  // either side of the side line.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  const double side = 1, top = 2.5, height = 0.2, width = 0.4;
  const double longTicks[] = {top + 0.0192, top + 0.032}, shortTick = top + 0.0448;
  const int dpi = 300;
  for (const int toward : {-1, 1}) {  // the side the ticks are drawn to; the box on the other
    SCOPED_TRACE(toward < 0 ? "ticks left of the side line" : "ticks right of it");
    const fs::path pdf = home.path() / "ticks-under-a-box.pdf";
    veDAD w;
    w.BeginDoc(pdf.string());
    w.SetScale(1, 0);
    w.SetPaperSize(255, 8.5f, 11);
    w.BeginPage(0);
    w.SetLineWidth(0.014f);
    w.DrawLine(static_cast<float>(side), 0.5f, static_cast<float>(side), 7, 0);
    const auto tick = [&](double y, double length) {
      w.DrawLine(static_cast<float>(side + toward * length), static_cast<float>(y), static_cast<float>(side),
                 static_cast<float>(y), 0);
    };
    for (const double t : longTicks) tick(t, 0.08);
    tick(shortTick, 0.04);
    const double boxTop[] = {top}, boxHeight[] = {height};
    drawCrossedBoxes(w, toward < 0 ? side : side - width, width, boxTop, boxHeight);
    w.EndDoc();
    const PageRaster bare(pdf, 1, dpi, PageRaster::Text::LeftOut);
    ASSERT_TRUE(bare.ok()) << bare.error();
    const int x = static_cast<int>(side * dpi), x1 = x - 39, x2 = x + 39;
    const auto atSide = [&](int from, int to) {
      return (std::abs(from - x) <= 4 || std::abs(to - x) <= 4) && from > x1 && to < x2;
    };
    const std::vector<double> marks = horizontalMarks(bare, x1, x2, dpi / 2, 7 * dpi, 9, atSide, 12);
    std::string found;
    for (const double m : marks) found += " " + std::to_string(m / dpi);
    const double ticksMiddle = (longTicks[0] + longTicks[1]) / 2;
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(),
                            [&](double m) { return std::fabs(m / dpi - ticksMiddle) <= 2.0 / dpi; }))
        << "no mark at " << ticksMiddle << " in:" << found;
    for (const double m : marks)
      EXPECT_TRUE(m / dpi > top - 2.0 / dpi && m / dpi < shortTick + 2.0 / dpi) << "a mark at " << m / dpi << " in";
  }
}


TEST_F(PageJudgeFinds, TheScalesTopLabelIsReadAtAThickTopLineItsTickIsOneWith) {
  // A depth column under a thick top line, its first tick a little below the line, and a line
  // beside the scale from its side line (a sample box's foot) a point below the middle of the
  // figures of that tick's label, set just inside the top line. Where
  // the gap between the line and the tick is no wider than between two ticks two points apart,
  // the label is the scale's top label, read at the line; the gap is reckoned from the line's
  // inner edge, not its middle. Where the tick stands clear of the line, the label reads at the
  // box's foot, and is found.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  constexpr double kPt = 1.0 / 72;
  const double xL = 1, xR = 1.35, lineTop = 1.5, lineBottom = 9.5, topLine = 2 * kPt, perFoot = 0.2;
  LogBody body;
  body.top = 1;
  body.scaleTop = lineTop;
  body.scaleBottom = lineBottom;
  body.bottom = 9.6;
  body.left = 0.5;
  body.right = 3;
  body.columns = {{{"Depth", ""}, "depth", xL, xR, true, true, true},
                  {{"Samples", ""}, "samples", xR, 2, true, true, true}};
  struct Case {
    const char* name;
    double tickBelowEdge;  // the first tick below the top line's inner edge
    bool found;
  };
  const Case cases[] = {{"a tick one with the line", 1.5 * kPt, false}, {"a tick clear of the line", 2.8 * kPt, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pdf = home.path() / "top-label.pdf";
    const auto f = [](double v) { return static_cast<float>(v); };
    veDAD w;
    w.BeginDoc(pdf.string());
    w.SetScale(1, 0);
    w.SetPaperSize(255, 8.5f, 11);
    w.BeginPage(0);
    w.SetLineWidth(f(topLine));
    w.DrawLine(f(body.left), f(lineTop), f(body.right), f(lineTop), 0);
    w.SetLineWidth(f(0.5 * kPt));
    w.DrawLine(f(body.left), f(lineBottom), f(body.right), f(lineBottom), 0);
    for (const double x : {xL, xR, 2.0}) w.DrawLine(f(x), f(lineTop), f(x), f(lineBottom), 0);
    w.SetFontSize(7);
    const double edge = lineTop + topLine / 2, height = w.TextHeight(), figures = w.FiguresMiddle();
    const double first = edge + c.tickBelowEdge;
    const auto label = [&](double top, const std::string& text) {
      w.DrawTextBox(f(xL), f(top), f(xR - 0.1 - xL), f(height), text, 32 | 4, 1, 0, 255);
    };
    for (int k = 0; k < 5; ++k) {
      const double y = first + k * 5 * perFoot;
      w.DrawLine(f(xR - 0.1), f(y), f(xR), f(y), 0);
      if (k > 0) label(y - height / 2, std::to_string(35 + 5 * k));
    }
    label(edge, "35");
    const double foot = edge + figures + kPt;
    w.DrawLine(f(xR), f(foot), f(xR + 0.08), f(foot), 0);
    w.EndDoc();
    expectLabelNearerAnotherTick(pdf, body, c.found, "35");
  }
}

TEST_F(PageJudgeFinds, TheScalesTopLabelIsReadAtTheLineThoughAThinLayersTicksMergeWithItsOwn) {
  // The scale's first tick a point and two thirds under the top line's inner edge, a thin layer's
  // top and bottom drawn half a point and a point and a half under it, and a sample's filled box
  // beside the scale starting just below the middle of the figures of the first tick's label, set
  // just inside the top line, where an A5 page drew them (in points): at the render's resolution
  // the three ticks are one mark no thicker than a line, read at its middle, which lies farther
  // from the line than ticks a reader takes as one, while the label's own tick lies nearer. The
  // label is the scale's top label, read at the line. The same label set lower, its figures by
  // the next tick, is still found.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  constexpr double kPt = 1.0 / 72;
  const double xL = 24.765, xR = 42.1, next = 56.959, lineTop = 234, lineBottom = 556.972, first = 236.109;
  const double perMetre = 9.2275;
  LogBody body;
  body.top = 200 * kPt;
  body.scaleTop = lineTop * kPt;
  body.scaleBottom = lineBottom * kPt;
  body.bottom = 560 * kPt;
  body.left = xL * kPt;
  body.right = 104 * kPt;
  body.columns = {{{"Depth", ""}, "depth", xL * kPt, xR * kPt, true, true, true},
                  {{"Samples", ""}, "samples", xR * kPt, next * kPt, true, true, true}};
  struct Case {
    const char* name;
    double labelLower;  // how far below the top line's inner edge the label's top stands, points
    bool found;
  };
  const Case cases[] = {{"just inside the top line", 0.07, false}, {"by the next tick", 6.2, true}};
  const auto f = [](double points) { return static_cast<float>(points * kPt); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pdf = home.path() / "top-label-by-a-thin-layer.pdf";
    drawnPage(pdf, 421 * kPt, 596 * kPt, [&](veDAD& w) {
      w.SetLineWidth(f(0.9));
      for (const double y : {lineTop, lineBottom}) w.DrawLine(f(xL), f(y), f(body.right / kPt), f(y), 0);
      for (const double x : {xL, xR, next}) w.DrawLine(f(x), f(200), f(x), f(lineBottom), 0);
      const auto tick = [&](double y, double length) { w.DrawLine(f(xR), f(y), f(xR - length), f(y), 0); };
      for (int metre = 0; metre <= 30; ++metre) tick(first + metre * perMetre, metre % 5 ? 2.476 : 4.953);
      for (const double y : {236.751, 237.673}) tick(y, 4.953);
      w.DrawRect(f(xR), f(240.328), f(14.859), f(2.813), 2, 0, 255);
      w.DrawRect(f(xR), f(240.328), f(7.429), f(2.813), 4 | 2, 0, 255);
      w.SetFontSize(7);
      const double height = w.TextHeight() / kPt, figures = w.FiguresMiddle() / kPt;
      const auto label = [&](double top, const std::string& text) {
        w.DrawTextBox(f(xL), f(top), f(xR - 7 - xL), f(height), text, 8 | 2, 1, 0, 255);
      };
      for (int metre = 5; metre <= 30; metre += 5) label(first + metre * perMetre - figures, std::to_string(metre));
      label(lineTop + 0.45 + c.labelLower, "0");
    });
    expectLabelNearerAnotherTick(pdf, body, c.found, "0");
  }
}

TEST_F(PageJudgeFinds, ALabelOnTicksTheRenderMergesIntoABandReadsAtItsOwn) {
  // A scale's tick with a thin layer's ticks 0.8 points above it and 1.2 points below, lines 0.9
  // points wide, where a page drew them (its scale, at the same place down the paper, so the
  // render's pixels fall the same way): at the render's resolution the three are one band of ink
  // thicker than a line, read at its edges, the middle tick lost in it. The edges lie farther
  // apart than ticks a reader takes as one, yet each within that of the label's value, so both
  // are its own: a label set a little below its tick, nearer it than the tick below, is read at
  // its tick though the band's top edge lies nearer its value. The same label set nearer the tick
  // a foot above is still found.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  constexpr double kPt = 1.0 / 72;
  const double xL = 1, xR = 1.35, lineTop = 379.725 * kPt, perFoot = 20.1 * kPt, lineBottom = lineTop + 15 * perFoot;
  LogBody body;
  body.top = 1;
  body.scaleTop = lineTop;
  body.scaleBottom = lineBottom;
  body.bottom = lineBottom + 0.1;
  body.left = 0.5;
  body.right = 3;
  body.columns = {{{"Depth", ""}, "depth", xL, xR, true, true, true},
                  {{"Samples", ""}, "samples", xR, 2, true, true, true}};
  struct Case {
    const char* name;
    double labelOff;  // the middle of the label's figures below its tick, inches
    bool found;
  };
  const Case cases[] = {{"a little below its tick", 0.45 * kPt, false},
                        {"nearer the tick a foot above", -0.6 * perFoot, true}};
  const auto f = [](double v) { return static_cast<float>(v); };
  const auto yOf = [&](double depth) { return lineTop + depth * perFoot; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pdf = home.path() / "ticks-in-a-band.pdf";
    drawnPage(pdf, 8.5, 11, [&](veDAD& w) {
      w.SetLineWidth(f(0.9 * kPt));
      for (const double y : {lineTop, lineBottom}) w.DrawLine(f(body.left), f(y), f(body.right), f(y), 0);
      for (const double x : {xL, xR, 2.0}) w.DrawLine(f(x), f(lineTop), f(x), f(lineBottom), 0);
      const auto tick = [&](double y, double length) { w.DrawLine(f(xR - length), f(y), f(xR), f(y), 0); };
      w.SetFontSize(7);
      const double height = w.TextHeight(), figures = w.FiguresMiddle();
      const auto label = [&](double y, const std::string& text) {
        w.DrawTextBox(f(xL), f(y - figures), f(xR - 0.12 - xL), f(height), text, 32 | 2, 1, 0, 255);
      };
      for (int foot = 1; foot < 15; ++foot) tick(yOf(foot), foot % 5 ? 0.05 : 0.1);
      for (const int foot : {2, 4, 6, 8, 12, 14}) label(yOf(foot), std::to_string(foot));
      for (const double off : {-0.804 * kPt, 1.206 * kPt}) tick(yOf(10) + off, 0.1);
      label(yOf(10) + c.labelOff, "10");
    });
    expectLabelNearerAnotherTick(pdf, body, c.found, "10");
  }
}

TEST_F(PageJudgeFinds, ALabelsTickBesideABoxRunningOnPastTheScaleIsItsOwn) {
  // A boundary's tick drawn into the depth column from the side line it shares with the samples
  // column, where a sample's box beside it runs on past the reach of a tick: the tick's row is one
  // run of ink with the box, yet it is a tick, and the label is read against it. Not against a
  // mark two points or so off it that a reader tells apart: the bottom line under a filled box the
  // tick is the top of, or another tick just below a thin crossed box the tick is the top of. Each
  // label stands nearer its own tick than the next tick the other way, and nearer that tick than
  // the mark. Drawn with thicker lines, the tick stands just under the bottom line of a crossed box
  // whose X meets that line at the side line: where the diagonal joins the side line is no mark.
  // A label that does stand nearer another tick is still found.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  constexpr double kPt = 1.0 / 72;
  const double xL = 1, xR = 1.35, lineTop = 1.5, perFoot = 0.3, lineBottom = lineTop + 20 * perFoot;
  LogBody body;
  body.top = 1;
  body.scaleTop = lineTop;
  body.scaleBottom = lineBottom;
  body.bottom = 7.6;
  body.left = 0.5;
  body.right = 3;
  body.columns = {{{"Depth", ""}, "depth", xL, xR, true, true, true},
                  {{"Samples", ""}, "samples", xR, 2, true, true, true}};
  struct Case {
    const char* name;
    double boundary;            // its depth, in feet; its label is that number
    double boxTop, boxBottom;   // the sample's box beside it, in feet
    bool crossed;               // by an X, else filled
    double labelOff;            // the middle of the label's line below its tick, inches
    double otherTick;           // another tick's depth, none when 0
    double line;                // the lines' width, points
    bool found;
  };
  const Case cases[] = {
      {"the top of a filled box on the bottom line", 19.9, 19.9, 20, false, -0.131, 0, 0.5, false},
      {"the top of a thin crossed box, a tick below it", 12.4, 12.4, 12.44, true, -0.0576, 12.5, 0.5, false},
      {"the top of a filled box, the label nearer the tick above", 19.9, 19.9, 20, false, -0.153, 0, 0.5, true},
      {"just under a crossed box's bottom line", 12.4, 11.3, 12.358, true, -0.028, 0, 1.2, false},
  };
  const auto f = [](double v) { return static_cast<float>(v); };
  const auto yOf = [&](double depth) { return lineTop + depth * perFoot; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pdf = home.path() / "tick-beside-a-box.pdf";
    veDAD w;
    w.BeginDoc(pdf.string());
    w.SetScale(1, 0);
    w.SetPaperSize(255, 8.5f, 11);
    w.BeginPage(0);
    w.SetLineWidth(f(c.line * kPt));
    for (const double y : {lineTop, lineBottom}) w.DrawLine(f(body.left), f(y), f(body.right), f(y), 0);
    for (const double x : {xL, xR, 2.0}) w.DrawLine(f(x), f(lineTop), f(x), f(lineBottom), 0);
    const auto tick = [&](double depth, double length) {
      w.DrawLine(f(xR - length), f(yOf(depth)), f(xR), f(yOf(depth)), 0);
    };
    w.SetFontSize(7);
    const double height = w.TextHeight();
    // The middle of the label's line at y, as the scale sets a label on its tick.
    const auto label = [&](double y, const std::string& text) {
      w.DrawTextBox(f(xL), f(y - height / 2), f(xR - 0.12 - xL), f(height), text, 32 | 4, 1, 0, 255);
    };
    for (int foot = 1; foot < 20; ++foot) tick(foot, foot % 5 ? 0.05 : 0.1);
    for (const int foot : {5, 10, 15}) label(yOf(foot), std::to_string(foot));
    tick(c.boundary, 0.1);
    label(yOf(c.boundary) + c.labelOff, MiscExtends::FormatNumber(c.boundary));
    if (c.otherTick > 0) tick(c.otherTick, 0.1);
    const double boxTop[] = {yOf(c.boxTop)}, boxHeight[] = {(c.boxBottom - c.boxTop) * perFoot};
    if (c.crossed) drawCrossedBoxes(w, xR, 0.3, boxTop, boxHeight);
    else w.DrawRect(f(xR), f(boxTop[0]), 0.3f, f(boxHeight[0]), 4 | 2, 0, 255);
    w.EndDoc();
    expectLabelNearerAnotherTick(pdf, body, c.found, MiscExtends::FormatNumber(c.boundary));
  }
}

TEST_F(PageJudgeFinds, AnElevationColumnIsReadTheWayItsLabelsStandAtTheirOwnTicks) {
  // An elevation column of three boundaries' labels beside the depth column, in metres, ground at
  // 100.04: 95.7 at 4.34 m, 93.0 at 7.04 m and 90.4 at 9.64 m. The second boundary lies just below
  // a thin layer's top at 6.9 m and the whole tick of 7 m, the three one band on the render, read
  // at its top: its value a point or so from that mark. Two boundaries below carry no label, at
  // 7.7 m and 10.3 m, where a line of the depth column's slope through the whole tick of 5 m puts
  // the second and third values: every value on a tick, every label then nearer another tick than
  // its own. The column reads as its labels stand; the first label set beside the tick of 5 m
  // instead is still found, and only it.
  if (!pdfToolsAvailable() || !toolAvailable("gs")) GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  constexpr double kPt = 1.0 / 72;
  const double xE = 0.6, xL = 1, xR = 1.35, lineTop = 1.5, perMetre = 9.23 * kPt, lineBottom = lineTop + 15 * perMetre;
  const LogBody body{1, lineTop, lineBottom, lineBottom + 0.1, 0.5, 3,
                     {{{"Elevation", ""}, "elevation", xE, xL, true, true, true},
                      {{"Depth", ""}, "depth", xL, xR, true, true, true},
                      {{"Samples", ""}, "samples", xR, 2, true, true, true}}};
  struct Case {
    const char* name;
    double firstAt;  // the depth the first label stands at, metres
    bool found;
  };
  const Case cases[] = {{"each label at its boundary", 4.34, false}, {"the first beside the tick of 5 m", 5, true}};
  const auto f = [](double v) { return static_cast<float>(v); };
  const auto yOf = [&](double depth) { return lineTop + depth * perMetre; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pdf = home.path() / "elevation-column.pdf";
    drawnPage(pdf, 8.5, 11, [&](veDAD& w) {
      w.SetLineWidth(f(0.9 * kPt));
      for (const double y : {lineTop, lineBottom}) w.DrawLine(f(body.left), f(y), f(body.right), f(y), 0);
      for (const double x : {xE, xL, xR, 2.0}) w.DrawLine(f(x), f(lineTop), f(x), f(lineBottom), 0);
      const auto tick = [&](double depth, double length) {
        for (const double right : {xL, xR}) w.DrawLine(f(right - length), f(yOf(depth)), f(right), f(yOf(depth)), 0);
      };
      w.SetFontSize(7);
      const double height = w.TextHeight(), figures = w.FiguresMiddle();
      const auto label = [&](double left, double right, double depth, const std::string& text) {
        w.DrawTextBox(f(left), f(yOf(depth) - figures), f(right - 0.12 - left), f(height), text, 32 | 2, 1, 0, 255);
      };
      for (int metre = 1; metre < 15; ++metre) tick(metre, metre % 5 ? 0.05 : 0.1);
      for (int metre = 2; metre < 15; metre += 2) label(xL, xR, metre, std::to_string(metre));
      for (const double boundary : {4.34, 6.9, 7.7, 9.64, 10.3}) tick(boundary, 0.1);
      tick(7.04, 0.05);
      // The second and third labels set a point and a half off their values, clear of the others.
      label(xE, xL, c.firstAt, "95.7");
      label(xE, xL, 7.04 + 1.5 * kPt / perMetre, "93.0");
      label(xE, xL, 9.64 - 1.5 * kPt / perMetre, "90.4");
    });
    expectLabelNearerAnotherTick(pdf, body, c.found, "95.7");
  }
}

// Doctors a page's drawing: the text block holding the shown text moved down by the points given
// (the page draws from its top-left corner, y down).
void movedDown(std::string& page, const std::string& shown, double points) {
  const std::size_t text = page.find(shown);
  ASSERT_NE(text, std::string::npos) << shown;
  const std::size_t begin = page.rfind("BT", text), end = page.find("ET", text);
  ASSERT_TRUE(begin != std::string::npos && end != std::string::npos);
  char move[64];
  std::snprintf(move, sizeof move, "q 1 0 0 1 0 %.2f cm\n", points);
  page.insert(end + 2, "\nQ");
  page.insert(begin, move);
}

// The key page of a two-line key title on a landscape paper holds; a key text moved across its
// section's foot, and the title's second line moved across the title block's bottom line, are
// each found, and nothing else.
TEST_F(PageJudgeFinds, AKeyTextPastItsSectionOrATitleLinePastItsBlockIsFound) {
  if (!pdfToolsAvailable() || !toolAvailable("gs") || !toolAvailable("fix-qdf"))
    GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  app().SetupFolders();
  const fs::path tplFile =
      templateOnPaper(appState().fTemplates / appState().masterTemplateName.front(), "LegalR", home.path());
  {
    clsTemplateData tpl;
    tpl.OpenTemplate(tplFile, false);
    tpl.Page[0].KeyTitle = "Site Key//Line Two";
    tpl.SaveTemplate();
  }
  clsTemplateData tpl;
  tpl.OpenTemplate(tplFile, false);
  const fs::path project = fs::path(QV_FIXTURES_DIR) / "pages" / "open-last-layer.qv4";
  std::vector<std::string> notes;
  const fs::path pdf =
      printEveryLog(project, tplFile, home.path(), home.path() / "key.pdf", "judge-key.pdf", dialogs, &notes, true);
  ASSERT_FALSE(pdf.empty());
  Printed printed{"the key", pdf, false, logBody(tpl, 1), logBody(tpl, 2), {}, {}, {}, notes};
  printed.key = keyPageFrame(tpl, "");
  const DocumentFaults good = judgeDocument(printed, home.path());
  ASSERT_TRUE(good.faults.empty()) << joined(good.faults);
  const std::vector<std::vector<PlacedWord>> pages = placedWordsByPage(pdf);
  ASSERT_TRUE(isKeyPage(pages.back()));
  const std::vector<PlacedWord> queried = wordsNamed(pages.back(), "Queried");
  ASSERT_EQ(queried.size(), 1u);
  const double toFoot = (printed.key->bottom - queried[0].yMid()) * 72;

  struct Case {
    const char* fault;
    std::function<void(std::string&)> edit;
    const char* found;  // the word the judge names
    const char* why;
  };
  const Case cases[] = {
      {"key-past-foot", [&](std::string& page) { movedDown(page, "(Queried contact between strata) Tj", toFoot); },
       "the key's word \"Queried\" (x ", "crosses the foot of its section"},
      {"title-past-block", [](std::string& page) { movedDown(page, "(Line Two) Tj", 14); },
       "the key title's word \"Line\" (x ", "crosses the title block's lines"},
  };
  for (const Case& c : cases) {
    Printed doctored = printed;
    doctored.pdf = edited(pdf, c.edit, home.path() / (std::string(c.fault) + ".pdf"));
    const DocumentFaults found = judgeDocument(doctored, home.path());
    const std::vector<std::string> named = faultsWith(found, c.found);
    ASSERT_EQ(named.size(), 1u) << c.fault << ":\n" << joined(found.faults);
    EXPECT_NE(named[0].find(c.why), std::string::npos) << named[0];
  }
}

// A library sheet of forty entries holds; an entry moved past the paper's foot, and one drawn
// empty, are each found.
TEST_F(PageJudgeFinds, ALibraryEntryPastTheSheetsFootOrLeftOffIsFound) {
  if (!pdfToolsAvailable() || !toolAvailable("gs") || !toolAvailable("fix-qdf"))
    GTEST_SKIP() << "qpdf, poppler and Ghostscript are needed";
  app().SetupFolders();
  const GeneratedLibraries libraries = generateLibraries(7, 40);
  writeFile(appState().fHatch, libraries.hatchXml);
  clsPrintHatchPatterns sheet;
  sheet.cancelled = true;
  sheet.Print(libraries.hatchNames);
  const fs::path pdf = home.path() / "hatches.pdf";
  fs::rename(sheet.prnFile, pdf);
  const LibrarySheetVerdict good = judgeLibrarySheet(pdf, "Available Hatch Patterns", libraries.hatchNames);
  ASSERT_TRUE(good.faults.empty()) << joined(good.faults);
  ASSERT_EQ(good.entriesFound, 40);
  // The last entry of the first column, its first line as the sheet draws it.
  const std::vector<PlacedWord> words = placedWords(pdf, 1);
  const std::string last = libraries.hatchNames[9];
  const std::string start = last.substr(0, 12);
  const auto at = std::find_if(words.begin(), words.end(), [&](const PlacedWord& w) { return w.text.rfind(start, 0) == 0; });
  ASSERT_NE(at, words.end()) << start;
  const std::string shown = "(" + at->text + ") Tj";
  const double pastFoot = (11.2 - at->yMin) * 72;

  struct Case {
    const char* fault;
    std::function<void(std::string&)> edit;
    const char* found;
  };
  const Case cases[] = {
      {"past-foot", [&](std::string& page) { movedDown(page, shown, pastFoot); }, "is on no page of the sheet"},
      {"left-off", [&](std::string& page) { drawnEmpty(page, shown); }, "is on no page of the sheet"},
  };
  for (const Case& c : cases) {
    const fs::path doctored = edited(pdf, c.edit, home.path() / (std::string(c.fault) + ".pdf"));
    const LibrarySheetVerdict found = judgeLibrarySheet(doctored, "Available Hatch Patterns", libraries.hatchNames);
    bool named = false;
    for (const std::string& f : found.faults) named = named || (f.find(c.found) != std::string::npos && f.find(start) != std::string::npos);
    EXPECT_TRUE(named) << c.fault << ":\n" << joined(found.faults);
  }
}

}  // namespace
}  // namespace qv::test
