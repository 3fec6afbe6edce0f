// The print commands with the "Print Options" dialog, chosen from the menu bar and answered by
// clicking the dialog's own controls: Cancel prints nothing, "Print in Color" off prints a page
// without colour, "Print Key" off leaves out the key page, and "Print All With Options" prints
// every log of the project in list order. The PDF handed to the viewer is judged by pdfinfo,
// pdftotext and pixel probes of pages rendered by pdftoppm.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>

#include "DataEntryTestSupport.h"
#include "LogWindowTestSupport.h"
#include "app/MenuBar1.h"
#include "app/frmPrintDialog.h"
#include "base/AppState.h"
#include "model/Layer.h"
#include "model/LogData.h"
#include "model/clsFileData.h"
#include "support/PageRaster.h"
#include "support/PdfTools.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/ituneslist.h"
#include "ui/editors/ccColor.h"
#include "ui/editors/frmFence.h"
#include "ui/editors/frmLayers.h"
#include "ui/logwindow/frmLog.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Listed on purpose out of alphabetical order: "in order" means the project's order.
const std::vector<std::string> kLabels = {"North-7", "Alpha-2", "Mid-5"};

// A saved project of three shallow logs (one page each), whose layers are coloured materials.
std::shared_ptr<clsFileData> colouredProject() {
  auto project = std::make_shared<clsFileData>();
  project->Logs.clear();
  for (const std::string& label : kLabels) {
    auto log = std::make_shared<LogData>();
    log->Label = label;
    log->Header[3] = label;
    log->Layers.clear();
    // The last entry, without a material, marks the bottom of the boring.
    const char* const materials[][3] = {
        {"0", "GW", "gravel"}, {"3", "CL", "clay"}, {"6", "SP", "sand"}, {"9", "", "bottom"}};
    for (const auto& m : materials) {
      auto layer = std::make_shared<Layer>();
      layer->Top = m[0];
      layer->SoilType = m[1];
      layer->Description = std::string(m[2]) + " of " + label;
      log->Layers.push_back(layer);
    }
    project->Logs.push_back(log);
  }
  return project;
}

// What a choice in the dialog did: which boxes were clicked, and what the window showed meanwhile.
struct Answer {
  bool clickColor = false;     // uncheck "Print in Color"
  bool clickKey = false;       // uncheck "Print Key"
  bool cancel = false;         // leave with Cancel instead of Print
  QString keyTitle;            // typed over the key title when not empty
  std::string grab;            // where to save a grab of the dialog, when not empty
};

struct Seen {
  bool shown = false;
  QString title;
  bool colorChecked = false, backChecked = false, keyChecked = false, logChecked = false, logEnabled = true;
  QString keyTitle;
  QString status;
  bool wheelVisible = false;
};

int coloured(const PageRaster& page) {
  int n = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const Rgb p = page.pixel(x, y);
      if (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 40) ++n;
    }
  return n;
}

// The graphic log column beside the first log's first layer, in inches: left, top, right, bottom.
constexpr std::array<double, 4> kSwatch = {3.2, 3.3, 3.5, 3.8};

class PrintWithOptions : public LogWindowFixture {
 protected:
  void SetUp() override {
    LogWindowFixture::SetUp();
    if (!pdfToolsAvailable()) GTEST_SKIP() << "qpdf and poppler are not installed";
    project = home / "Site.qv4";
    colouredProject()->Save(project);
    w = window();
    w->FileOpen(project, "");
    ASSERT_EQ(w->lbLogs->LastIndex(), 3);
    // A template whose log shows the materials' symbols, chosen in the window's list.
    int row = -1;
    for (int r = 1; r < w->lbTemplates->RowCount(); ++r)
      if (w->lbTemplates->Cell(r, 0) == "(master 2 lab).tpl") row = r;
    ASSERT_GT(row, 0);
    QTest::mouseClick(w->lbTemplates->viewport(), Qt::LeftButton, {},
                      w->lbTemplates->visualRect(w->lbTemplates->model().index(row, 0)).center());
    ASSERT_EQ(w->selectedTemplate(), "(master 2 lab).tpl");
    app().ActiveWindow = w;
    w->activateWindow();
  }

  // Chooses the menu item and answers the options dialog through its controls.
  Seen choose(const char* item, const Answer& a) {
    Seen seen;
    entry::whenModal([&](QWidget* modal) {
      auto* d = qobject_cast<frmPrintDialog*>(modal);
      if (!d) {
        modal->close();
        return;
      }
      seen.shown = true;
      seen.title = d->windowTitle();
      seen.colorChecked = d->cbColor->isChecked();
      seen.backChecked = d->cbBackColor->isChecked();
      seen.keyChecked = d->cbPrintKey->isChecked();
      seen.logChecked = d->cbPrintLog->isChecked();
      seen.logEnabled = d->cbPrintLog->isEnabled();
      seen.keyTitle = d->tfKeyTitle->text();
      seen.status = w->Panel(QStringLiteral("Status"));
      seen.wheelVisible = w->ProgressWheel1->isVisible();
      if (a.clickColor) QTest::mouseClick(d->cbColor, Qt::LeftButton, {}, QPoint(8, d->cbColor->height() / 2));
      if (a.clickKey) QTest::mouseClick(d->cbPrintKey, Qt::LeftButton, {}, QPoint(8, d->cbPrintKey->height() / 2));
      if (!a.keyTitle.isEmpty()) {
        QTest::mouseClick(d->tfKeyTitle, Qt::LeftButton);
        d->tfKeyTitle->selectAll();
        QTest::keyClicks(d->tfKeyTitle, a.keyTitle);
      }
      if (!a.grab.empty()) saveGrab(d, a.grab);
      QTest::mouseClick(a.cancel ? d->pbCancel : d->pbPrint, Qt::LeftButton);
    });
    QAction* action = MenuBar1::instance().item(QString::fromUtf8(item));
    EXPECT_NE(action, nullptr) << item;
    if (action) action->trigger();
    return seen;
  }

  std::vector<fs::path> temporaryPdfs() const {
    std::vector<fs::path> out;
    const fs::path folder = appState().fTemporaryFolder;
    if (!folder.empty() && fs::is_directory(folder))
      for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".pdf") out.push_back(e.path());
    return out;
  }

  // A copy of the PDF the last print handed to the viewer: a print in the same second takes the
  // same name in the temporary folder.
  fs::path keepPrinted(const std::string& name) {
    const fs::path copy = home / name;
    if (!viewed.empty()) fs::copy_file(viewed.back(), copy, fs::copy_options::overwrite_existing);
    return copy;
  }

  int pages(const fs::path& pdf) {
    return std::atoi(pdfInfoField(pdfInfo(pdf).output, "Pages").c_str());
  }

  fs::path project;
  frmLog* w = nullptr;
};

TEST_F(PrintWithOptions, CancelPrintsNothingAndTheStatusIsReadyAgain) {
  const std::string before = readFile(project);
  const auto pdfsBefore = temporaryPdfs();
  for (const char* item : {"FilePrintLogWithOptions", "FilePrintAllWithOptions"}) {
    SCOPED_TRACE(item);
    const Seen seen = choose(item, {.clickColor = true, .clickKey = true, .cancel = true});
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "Print Options");
    EXPECT_EQ(seen.status, "Preparing output...");
    EXPECT_TRUE(seen.wheelVisible);
    EXPECT_TRUE(viewed.empty());
    EXPECT_EQ(temporaryPdfs(), pdfsBefore);
    EXPECT_EQ(w->Panel(QStringLiteral("Status")), "Ready");
    EXPECT_FALSE(w->ProgressWheel1->isVisible());
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  }
  EXPECT_EQ(readFile(project), before);
}

// A print the user leaves with Cancel or Escape, wherever it asks, changes nothing of the project:
// a new project (whose blank log asks how much of it to print) and a saved one stay unmarked,
// and closing the window asks nothing.
TEST_F(PrintWithOptions, ACancelledPrintLeavesAnUnchangedProjectUnchanged) {
  // The real fence dialog, as the program installs it.
  const auto installed = frmLog::fenceDialog();
  frmLog::fenceDialog() = [](clsFileData& data, clsTemplateData& tmpl, bool printMode) {
    frmFence window;
    const bool print = window.Display(data, tmpl, printMode);
    return frmLog::FenceAnswer(print, window.settingsEdited());
  };
  ASSERT_TRUE(w->FileSave());
  const std::string saved = readFile(project);
  frmLog* fresh = window();
  ASSERT_FALSE(fresh->selectedTemplate().empty());

  struct Case {
    const char* what;
    const char* item;
    bool escapeInADialog;  // else the length prompt of a blank log is cancelled
  };
  const Case cases[] = {
      {"Ctrl+P", nullptr, false},
      {"Print All in Project", "FilePrintAll", false},
      {"Print Log With Options", "FilePrintLogWithOptions", true},
      {"Print All With Options", "FilePrintAllWithOptions", true},
      {"Print Fence", "FilePrintFence", true},
  };
  for (frmLog* target : {fresh, w}) {
    const bool blank = target == fresh;
    const QString title = blank ? QStringLiteral("Quorvix - Unsaved Document") : QStringLiteral("Quorvix - Site.qv4");
    target->raise();
    QApplication::setActiveWindow(target);
    ASSERT_TRUE(QTest::qWaitForWindowActive(target));
    app().ActiveWindow = target;
    ASSERT_FALSE(target->ContentsChanged());
    for (const Case& c : cases) {
      // A saved log with layers prints Ctrl+P at once, without a prompt to cancel.
      if (!blank && !c.escapeInADialog) continue;
      SCOPED_TRACE(std::string(c.what) + (blank ? ", a new project" : ", a saved project"));
      const std::size_t prompts = dialogs.textPrompts.size();
      bool escaped = false;
      if (c.escapeInADialog)
        entry::whenModal([&](QWidget* modal) {
          escaped = true;
          QTest::keyClick(modal, Qt::Key_Escape);
        });
      // An empty script cancels the length prompt.
      if (c.item) MenuBar1::instance().item(QString::fromLatin1(c.item))->trigger();
      else QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
      if (c.escapeInADialog) EXPECT_TRUE(escaped);
      else EXPECT_GT(dialogs.textPrompts.size(), prompts);
      EXPECT_TRUE(viewed.empty());
      EXPECT_FALSE(target->ContentsChanged());
      EXPECT_EQ(target->windowTitle(), title);
    }
  }
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  EXPECT_EQ(readFile(project), saved);
  for (frmLog* target : {fresh, w}) EXPECT_TRUE(target->close());
  EXPECT_TRUE(dialogs.questions.empty()) << dialogs.questions.front().message;
  frmLog::fenceDialog() = installed;
}

// The same log printed with the prefilled choices and with "Print in Color" unchecked: the first
// page shows the materials' colours, the second none; the template keeps printing in colour.
TEST_F(PrintWithOptions, ColorUncheckedPrintsAPageWithoutColour) {
  const Seen inColour = choose("FilePrintLogWithOptions", {.grab = "frmPrintDialog-prefilled"});
  ASSERT_TRUE(inColour.shown);
  EXPECT_TRUE(inColour.colorChecked);  // the template prints in colour
  EXPECT_FALSE(inColour.backChecked);  // and without hatch backgrounds
  EXPECT_TRUE(inColour.keyChecked);
  EXPECT_TRUE(inColour.logChecked);
  EXPECT_FALSE(inColour.logEnabled);
  ASSERT_EQ(viewed.size(), 1u) << (dialogs.messages.empty() ? "" : dialogs.messages.front());
  const fs::path colourPdf = keepPrinted("colour.pdf");

  const Seen plain = choose("FilePrintLogWithOptions", {.clickColor = true});
  ASSERT_TRUE(plain.shown);
  EXPECT_TRUE(plain.colorChecked);  // unchecking it last time changed nothing in the template
  ASSERT_EQ(viewed.size(), 2u);
  const fs::path plainPdf = keepPrinted("plain.pdf");
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();

  for (const fs::path& pdf : {colourPdf, plainPdf}) EXPECT_TRUE(qpdfCheck(pdf).ok) << qpdfCheck(pdf).output;
  const PageRaster colourPage(colourPdf, 1, 100);
  const PageRaster plainPage(plainPdf, 1, 100);
  ASSERT_TRUE(colourPage.ok()) << colourPage.error();
  ASSERT_TRUE(plainPage.ok()) << plainPage.error();
  EXPECT_GT(coloured(colourPage), 200);
  EXPECT_EQ(coloured(plainPage), 0);
  // The symbols are drawn all the same, in black: the graphic log column beside the first three
  // layers.
  const auto dark = [](const Rgb& p) { return p.isDark(); };
  EXPECT_GT(plainPage.count(3.2, 3.3, 3.5, 5.0, dark), 100);
  // Both pages show the same log: only the colour differs.
  EXPECT_NE(pdfToText(plainPdf, 1).output.find("gravel of North-7"), std::string::npos);
  // Kept for a person to look at.
  fs::create_directories(fs::current_path() / "grabs");
  renderPage(plainPdf, 1, fs::current_path() / "grabs" / "print-colour-off.png", 110);
  renderPage(colourPdf, 1, fs::current_path() / "grabs" / "print-colour-on.png", 110);
}

// With the key page the print has one page more, the last, titled as typed in the dialog;
// with "Print Key" unchecked that page and its title are gone.
TEST_F(PrintWithOptions, KeyUncheckedPrintsNoKeyPage) {
  ASSERT_TRUE(choose("FilePrintLogWithOptions", {.keyTitle = "Legend Zeta"}).shown);
  const fs::path withKey = keepPrinted("with-key.pdf");
  ASSERT_TRUE(choose("FilePrintLogWithOptions", {.clickKey = true, .keyTitle = "Legend Zeta"}).shown);
  const fs::path withoutKey = keepPrinted("without-key.pdf");
  ASSERT_EQ(viewed.size(), 2u) << (dialogs.messages.empty() ? "" : dialogs.messages.front());
  EXPECT_EQ(pages(withKey), 2);
  EXPECT_EQ(pages(withoutKey), 1);
  EXPECT_NE(pdfToText(withKey, 2).output.find("Legend Zeta"), std::string::npos);
  EXPECT_EQ(pdfToText(withoutKey).output.find("Legend Zeta"), std::string::npos);
  EXPECT_NE(pdfToText(withoutKey, 1).output.find("North-7"), std::string::npos);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
}

// "Print All With Options" prints every log, one page each in the project's order, then the key.
TEST_F(PrintWithOptions, PrintAllPrintsEveryLogInOrder) {
  // The second log is the current one; all are printed all the same.
  QTest::mouseClick(w->lbLogs->viewport(), Qt::LeftButton, {},
                    w->lbLogs->visualRect(w->lbLogs->model().index(2, 0)).center());
  ASSERT_EQ(w->currentLog(), 1);
  struct Case {
    bool clickKey;
    int pages;
  };
  for (const Case& c : {Case{false, 4}, Case{true, 3}}) {
    SCOPED_TRACE(c.clickKey ? "without key" : "with key");
    viewed.clear();
    ASSERT_TRUE(choose("FilePrintAllWithOptions", {.clickKey = c.clickKey}).shown);
    ASSERT_EQ(viewed.size(), 1u) << (dialogs.messages.empty() ? "" : dialogs.messages.front());
    const fs::path pdf = keepPrinted("all.pdf");
    EXPECT_TRUE(qpdfCheck(pdf).ok);
    ASSERT_EQ(pages(pdf), c.pages);
    for (int p = 1; p <= 3; ++p) {
      const std::string text = pdfToText(pdf, p).output;
      for (std::size_t k = 0; k < kLabels.size(); ++k)
        EXPECT_EQ(text.find(kLabels[k]) != std::string::npos, static_cast<int>(k) == p - 1)
            << "page " << p << ", " << kLabels[k];
    }
    // And in one reading of the whole file, the labels come in the project's order.
    const std::string all = pdfToText(pdf).output;
    const std::size_t a = all.find("North-7"), b = all.find("Alpha-2"), m = all.find("Mid-5");
    ASSERT_NE(m, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, m);
    EXPECT_EQ(w->Panel(QStringLiteral("Status")), "Ready");
  }
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
}

// A layer typed straight into the grid has no colours of its own. The grid and the layer editor
// show them as white, and passing the layer through the editor leaves it so: the saved file holds
// no black, and the layer prints in colour as it did before the editor saw it.
TEST_F(PrintWithOptions, AGridTypedLayerKeepsItsLookThroughTheLayerEditor) {
  // The first log's layers typed into the grid: a gravel layer, and the bottom of the boring.
  ASSERT_EQ(w->currentLog(), 0);
  LogData& log = *w->fd->Logs[0];
  log.Layers.clear();
  w->GetLayers(log.Layers);
  w->useLayerForm = false;
  w->tpData->setCurrentIndex(0);
  QCoreApplication::processEvents();
  // A press below the last row gives the grid blank rows to type into.
  auto type = [this](int row, int column, const char* text) {
    if (row > w->lbLayers->LastIndex())
      QTest::mouseClick(w->lbLayers->viewport(), Qt::LeftButton, {}, QPoint(20, w->lbLayers->viewport()->height() - 5));
    entry::typeInto(w->lbLayers, row, column, QString::fromLatin1(text));
  };
  type(0, 0, "0");
  type(0, 3, "GW");
  type(1, 0, "3");
  ASSERT_EQ(log.Layers.size(), 2u);
  EXPECT_EQ(log.Layers[0]->SoilType, "GW");
  EXPECT_EQ(log.Layers[0]->ColorOverride, "");
  EXPECT_EQ(log.Layers[0]->BackColorOverride, "");

  // The grid's colour cell shows a white swatch.
  const QModelIndex colourCell = w->lbLayers->model().index(0, 7);
  w->lbLayers->scrollTo(colourCell);
  QCoreApplication::processEvents();
  const QRect cell = w->lbLayers->visualRect(colourCell);
  const QImage grid = w->lbLayers->viewport()->grab().toImage();
  saveGrab(w->lbLayers, "layers-grid-typed-layer");
  EXPECT_EQ(QColor(grid.pixel(cell.left() + 6, cell.top() + 6)), QColor(Qt::white));

  ASSERT_TRUE(choose("FilePrintLogWithOptions", {}).colorChecked);
  ASSERT_EQ(viewed.size(), 1u) << (dialogs.messages.empty() ? "" : dialogs.messages.front());
  const fs::path before = keepPrinted("typed.pdf");

  // Through the layer editor and out by its "Finished" button.
  w->useLayerForm = true;
  QColor colour, back;
  entry::whenModal([&](QWidget* modal) {
    auto* form = qobject_cast<frmLayers*>(modal);
    ASSERT_NE(form, nullptr);
    colour = form->cbColor->GetColor();
    back = form->cbBackColor->GetColor();
    QTest::mouseClick(form->cmdDone, Qt::LeftButton);
  });
  entry::clickCell(w->lbLayers, 0, 0);
  EXPECT_EQ(colour, QColor(Qt::white));
  EXPECT_EQ(back, QColor(Qt::white));
  ASSERT_EQ(log.Layers.size(), 2u);
  ASSERT_TRUE(w->FileSave());

  // The saved colours, read by Python's XML parser: none of them black.
  const std::string script =
      "import sys, xml.etree.ElementTree as ET\n"
      "d = ET.parse(sys.argv[1]).getroot().find('Dataset/Soil_Layers/Data')\n"
      "print(d.get('ColorOverride')); print(d.get('BackColorOverride'))\n";
  const CommandResult saved = runCommand("python3 -c " + shellQuote(script) + " " + shellQuote(project.string()));
  ASSERT_EQ(saved.exitCode, 0) << saved.output;
  for (const std::string& value : {saved.output.substr(0, saved.output.find('\n')),
                                   saved.output.substr(saved.output.find('\n') + 1)}) {
    const std::string text = value.substr(0, value.find('\n'));
    EXPECT_TRUE(text.empty() || text == "&h00FFFFFF" || text == "&hFFFFFF") << text;
  }

  ASSERT_TRUE(choose("FilePrintLogWithOptions", {}).colorChecked);
  ASSERT_EQ(viewed.size(), 2u);
  const fs::path after = keepPrinted("edited.pdf");
  const PageRaster typed(before, 1, 100);
  const PageRaster edited(after, 1, 100);
  ASSERT_TRUE(typed.ok()) << typed.error();
  ASSERT_TRUE(edited.ok()) << edited.error();
  // The gravel's swatch in the graphic log column: hatched in the material's own colours, not
  // filled black, and the same as before.
  const auto inked = [](const Rgb& p) { return !p.isWhite(); };
  const auto dark = [](const Rgb& p) { return p.isDark(); };
  const auto [x1, y1, x2, y2] = kSwatch;
  const int area = static_cast<int>((x2 - x1) * 100) * static_cast<int>((y2 - y1) * 100);
  EXPECT_GT(typed.count(x1, y1, x2, y2, inked), 0);
  EXPECT_LT(edited.count(x1, y1, x2, y2, dark), area / 10);
  EXPECT_EQ(edited.count(x1, y1, x2, y2, inked), typed.count(x1, y1, x2, y2, inked));
  fs::create_directories(fs::current_path() / "grabs");
  renderPage(before, 1, fs::current_path() / "grabs" / "print-grid-typed-layer.png", 110);
  renderPage(after, 1, fs::current_path() / "grabs" / "print-grid-typed-layer-after-editor.png", 110);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
}

}  // namespace
}  // namespace qv::test
