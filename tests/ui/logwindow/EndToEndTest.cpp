// A user's path through the real window: open a project of three logs with every kind of entry
// from File > Open Project, change a layer's description and a sample's ID by clicking their
// cells and typing, save from the toolbar, open the file again in a new window and find both
// edits, then write the log as a PDF and export the project as comma-separated text. Output is
// judged by qpdf, pdftotext and Python's csv module.
#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "LogWindowTestSupport.h"
#include "app/MenuBar1.h"
#include "app/Toolbar1.h"
#include "base/AppState.h"
#include "model/Image.h"
#include "model/Layer.h"
#include "model/LogData.h"
#include "model/Sample.h"
#include "model/clsFileData.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ituneslist.h"
#include "ui/logwindow/frmLog.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Clicks a cell of a grid, replaces its text by typing and presses Return.
void typeIntoCell(ZtListBox* list, int row, int column, const QString& text) {
  QTableView* view = list;
  const QRect cell = view->visualRect(view->model()->index(row, column));
  ASSERT_TRUE(cell.isValid()) << row << "," << column;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  QLineEdit* editor = list->ActiveCell();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
}

class EndToEnd : public LogWindowFixture {};

TEST_F(EndToEnd, OpenEditSaveReopenPrintAndExport) {
  for (const char* tool : {"qpdf", "pdftotext", "python3"})
    if (!toolAvailable(tool)) GTEST_SKIP() << tool << " is not installed";

  // The project: three logs of the sample project (layers, samples, water, recoveries, a well)
  // and a picture.
  clsFileData sample;
  sample.Open(sampleText());
  clsFileData project;
  project.Logs = {sample.Logs[0], sample.Logs[1], sample.Logs[4]};
  auto picture = std::make_shared<Image>();
  picture->Top = "2";
  picture->Column = "Custom Column 3";
  picture->Length = "1";
  picture->Filename = (fs::path(QV_RESOURCES_DIR) / "zt2.bmp").string();
  project.Logs[0]->Images.push_back(picture);
  const fs::path file = home / "Project.qv4";
  project.Save(file);

  // Formatted entry off: the grids are edited in place.
  MenuBar1::instance().item(QStringLiteral("ToolsFormattedEntry"))->setChecked(false);
  frmLog* w = window();
  w->Activate();
  app().ActiveWindow = w;
  dialogs.answerFile(file);
  app().MenuItemChosen(QStringLiteral("FileOpen"));
  ASSERT_EQ(w->f, file);
  ASSERT_EQ(w->lbLogs->LastIndex(), 3);
  ASSERT_GT(w->lbLayers->RowCount(), 0);
  ASSERT_GT(w->lbSamples->RowCount(), 0);

  w->tpData->setCurrentIndex(0);
  QCoreApplication::processEvents();
  typeIntoCell(w->lbLayers, 0, 5, QStringLiteral("Zebrastone"));
  w->tpData->setCurrentIndex(2);
  QCoreApplication::processEvents();
  typeIntoCell(w->lbSamples, 0, 2, QStringLiteral("SX-77"));
  EXPECT_TRUE(w->ContentsChanged());
  EXPECT_TRUE(w->windowTitle().endsWith(" *"));
  EXPECT_EQ(w->fd->Logs[0]->Layers[0]->Description, "Zebrastone");
  EXPECT_EQ(w->fd->Logs[0]->Samples[0]->Label, "SX-77");

  w->MainToolbar->FileSave->trigger();
  EXPECT_FALSE(w->ContentsChanged());
  EXPECT_EQ(w->windowTitle(), "Quorvix - Project.qv4");
  // The opening's copy and the save's backups fall within one second and share one name.
  EXPECT_EQ(std::distance(fs::directory_iterator(appState().fBackups / "Project.qv4"), fs::directory_iterator()), 1);

  // A second window finds the edits in its grids, once the first has closed: a file is open in
  // one window at most.
  ASSERT_TRUE(w->close());
  auto* again = new frmLog();
  again->FileNew();
  again->show();
  again->FileOpen(file, "");
  ASSERT_EQ(again->fd->Logs.size(), 3u);
  EXPECT_EQ(again->lbLayers->Cell(0, 5), "Zebrastone");
  EXPECT_EQ(again->lbSamples->Cell(0, 2), "SX-77");

  // Save PDF.
  app().ActiveWindow = again;
  dialogs.answerFile(home / "log.pdf");
  app().MenuItemChosen(QStringLiteral("FileSavePDF"));
  ASSERT_TRUE(fs::exists(home / "log.pdf")) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  EXPECT_EQ(runCommand("qpdf --check " + shellQuote((home / "log.pdf").string())).exitCode, 0);
  const CommandResult text = runCommand("pdftotext -layout " + shellQuote((home / "log.pdf").string()) + " -");
  EXPECT_NE(text.output.find("Zebrastone"), std::string::npos);
  EXPECT_NE(text.output.find("SX-77"), std::string::npos);
  EXPECT_TRUE(viewed.empty());
  EXPECT_EQ(again->Panel("Status"), "Ready");

  // Comma-separated export of the three logs, read by Python's csv module.
  dialogs.answerFile(home / "export");
  ASSERT_TRUE(again->runMenuItem(QStringLiteral("FileExportCSV")));
  const fs::path csv = home / "export.csv";
  ASSERT_TRUE(fs::exists(csv));
  const std::string script =
      "import csv, sys\n"
      "data = open(sys.argv[1], 'rb').read()\n"
      "assert data.count(b'\\n') == data.count(b'\\r\\n'), 'bare line feed'\n"
      "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
      "titles = [r for r in rows if r and r[0] == 'Log']\n"
      "layers = [r for r in rows if len(r) > 1 and r[1] == 'Layer']\n"
      "samples = [r for r in rows if len(r) > 1 and r[1] == 'Sample']\n"
      "assert len(titles) == 3 and all(len(t) == 20 for t in titles), titles\n"
      "assert layers and all(len(r) == 13 for r in layers)\n"
      "assert samples and all(len(r) == 20 for r in samples)\n"
      "assert any(r[6] == 'Zebrastone' for r in layers)\n"
      "assert any(r[9] == 'SX-77' for r in samples)\n"
      "print(len(layers), len(samples))\n";
  writeFile(home / "check.py", script);
  const CommandResult check = runCommand("python3 " + shellQuote((home / "check.py").string()) + " " + shellQuote(csv.string()));
  EXPECT_EQ(check.exitCode, 0) << check.output;
  clsFileData back;
  back.Open(file);
  std::size_t layers = 0, samples = 0;
  for (const auto& log : back.Logs) layers += log->Layers.size(), samples += log->Samples.size();
  EXPECT_EQ(check.output, std::to_string(layers) + " " + std::to_string(samples) + "\n");
}

}  // namespace
}  // namespace qv::test
