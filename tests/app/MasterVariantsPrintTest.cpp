// The sample project printed through each master template the program writes at start-up: the
// plain master, the two laboratory variants, the well variant and the field variant. Every
// document must pass qpdf, render silently in MuPDF and Ghostscript, and carry the header
// values and the columns its template shows.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "base/AppState.h"
#include "model/clsFileData.h"
#include "print/noThreadPrint.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"
#include "template/clsTemplateData.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

class MasterVariantsPrint : public AppFixture {
 protected:
  // Prints every log of the sample project through a template into a file of its own.
  fs::path print(const fs::path& templateFile, const fs::path& out) {
    return printEveryLog(fs::path(QV_RESOURCES_DIR) / "tutoriallog.txt", templateFile, home.path(), out,
                         templateFile.filename().replace_extension(".pdf").string(), dialogs);
  }
};

TEST_F(MasterVariantsPrint, SampleProjectPrintsThroughEveryVariant) {
  if (!pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are needed";
  app().SetupFolders();
  const auto& names = appState().masterTemplateName;
  ASSERT_EQ(names.size(), 5u);
  // The column titles each variant prints, and those it leaves out.
  struct Expect {
    std::vector<std::string> present, absent;
  };
  const Expect expected[] = {
      {{"REMARKS", "Graphic Log"}, {"Well Log", "Moisture Content", "Dry Density"}},
      {{"Moisture Content", "Dry Density"}, {"Well Log", "Passing No. 200"}},
      {{"Moisture Content", "Dry Density", "Passing No. 200", "Liquid Limit"}, {"Well Log", "Plasticity Index"}},
      {{"Well Log", "Moisture Content", "Dry Density", "REMARKS"}, {"Passing No. 200"}},
      {{"Moisture Content", "REMARKS"}, {"Dry Density", "Well Log", "Graphic Log", "USCS Symbol"}},
  };
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const fs::path pdf = print(appState().fTemplates / names[i], home.path() / ("variant" + std::to_string(i) + ".pdf"));
    ASSERT_FALSE(pdf.empty());
    const auto check = qpdfCheck(pdf);
    EXPECT_TRUE(check.ok) << check.output;
    EXPECT_EQ(pdfInfoField(pdfInfo(pdf).output, "Pages"), "10");
    // Words as they read, whatever the line breaks of narrower columns.
    const std::string text = std::regex_replace(runCommand("pdftotext " + shellQuote(pdf.string()) + " -").output, std::regex("\\s+"), " ");
    for (const char* value : {"LOG OF BORING", "Riverside Commerce Park", "24-1187", "Hollow-stem auger",
                              "Delta Drilling", "Bottom of boring at 41.5 feet", "Bottom of boring at 9 meters"})
      EXPECT_NE(text.find(value), std::string::npos) << value;
    for (const std::string& title : expected[i].present) EXPECT_NE(text.find(title), std::string::npos) << title;
    for (const std::string& title : expected[i].absent) EXPECT_EQ(text.find(title), std::string::npos) << title;
    if (toolAvailable("mutool")) {
      auto r = runCommand("mutool draw -q -r 20 -o " + shellQuote((home.path() / "m%d.png").string()) + " " +
                          shellQuote(pdf.string()) + " 2>&1");
      const std::string said = std::regex_replace(r.output, std::regex("warning: ICC support is not available\\n?"), "");
      EXPECT_EQ(r.exitCode, 0);
      EXPECT_EQ(said, "");
    }
    if (toolAvailable("gs")) {
      auto r = runCommand("gs -q -dNOPAUSE -dBATCH -sDEVICE=nullpage " + shellQuote(pdf.string()) + " 2>&1");
      EXPECT_EQ(r.exitCode, 0);
      EXPECT_EQ(r.output, "");
    }
  }
}

}  // namespace
}  // namespace qv::test
