// Helpers of the data entry tests: a log window on a project of the tests' own making in a
// support folder of its own, clicks and keys into its lists, answers to modal pop-ups, grabs.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "LogWindowTestSupport.h"
#include "ui/logwindow/frmLog.h"
#include "ui/controls/ZtListBox.h"

class LogData;

namespace qv::test::entry {

// Runs act on the next pop-up menu or modal window as soon as it is up.
void whenPopup(std::function<void(QMenu*)> act);
void whenModal(std::function<void(QWidget*)> act);
// Chooses the menu item with this caption as a user would; closes the menu when there is none.
void chooseItem(QMenu* menu, const QString& caption);
QStringList menuCaptions(QMenu* menu);

// Clicks the centre of a cell of a list.
void clickCell(ZtListBox* list, int row, int column);
// Clicks the cell, types the text into its editor and presses key (none: Qt::Key_unknown).
void typeInto(ZtListBox* list, int row, int column, const QString& text, Qt::Key key = Qt::Key_Return);

// A log window on a support folder of its own, with a template "test.tpl" made from the master
// template (with edits of the test's choosing) beside the master templates.
class DataEntryWindow : public LogWindowFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a template into the templates folder, from the master text after replacing each
  // `from` by `to`.
  std::filesystem::path writeTemplate(const std::string& name,
                                      const std::vector<std::pair<std::string, std::string>>& edits = {});
  // A new window shown at its design size on the given project text (empty: a new project).
  frmLog* open(const std::string& projectText = {});
  LogData& log(int i = 0);
  // Saves the window's project into the folder and returns the saved file.
  std::filesystem::path save(const std::string& name = "saved.qv4");
  // An attribute of the saved file, read with Python's XML parser: the value of attribute name
  // of the element the ElementTree path finds.
  std::string savedAttribute(const std::filesystem::path& file, const std::string& path, const std::string& name);

  frmLog* w = nullptr;

 private:
  // The window's seams as the program sets them; each test gets them back afterwards.
  std::function<double()> tickCount_;
  std::function<std::optional<frmLog::PickedDate>(QWidget*)> pickDate_;
  std::function<bool(Header&)> editHeaderText_;
  std::function<frmLog::LayerEditor> layerEditor_;
  std::function<frmLog::SampleEditor> sampleEditor_;
};

}  // namespace qv::test::entry
