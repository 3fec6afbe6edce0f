// The program's data grid beside Qt's own table widget, both with 8 columns, at 1,000 and 10,000
// rows: filling, scrolling page by page to the end (each page painted), editing 1,000 cells
// through the cell editor, and inserting and deleting 100 rows in the middle. Prints the time per
// operation of each and their ratio. Runs on the offscreen platform.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls/ZtListBox.h"

namespace {

constexpr int kColumns = 8;

double secondsOf(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<std::string> rowTexts(int row) {
  std::vector<std::string> cells;
  for (int c = 0; c < kColumns; ++c) cells.push_back("r" + std::to_string(row) + "c" + std::to_string(c));
  return cells;
}

struct Times {
  double fill = 0, scroll = 0, edit = 0, insertDelete = 0;
  int pages = 0;
};

Times runZtListBox(int rows) {
  Times t;
  ZtListBox list;
  list.resize(800, 600);
  list.setColumnCount(kColumns);
  list.show();
  t.fill = secondsOf([&] {
    for (int r = 0; r < rows; ++r) list.AddRow(rowTexts(r));
  });
  QApplication::processEvents();
  t.scroll = secondsOf([&] {
    QScrollBar* bar = list.verticalScrollBar();
    while (true) {
      list.viewport()->repaint();
      ++t.pages;
      if (bar->value() >= bar->maximum()) break;
      bar->setValue(bar->value() + bar->pageStep());
    }
  });
  t.edit = secondsOf([&] {
    for (int i = 0; i < 1000; ++i) {
      list.EditCell((i * 7) % rows, i % kColumns);
      QTest::keyClick(list.ActiveCell(), Qt::Key_X);
    }
  });
  // The last editor closes (Escape) before the rows change, as the table widget's have.
  if (list.ActiveCell()) QTest::keyClick(list.ActiveCell(), Qt::Key_Escape);
  QApplication::processEvents();
  t.insertDelete = secondsOf([&] {
    for (int i = 0; i < 100; ++i) list.InsertRow(rows / 2, std::string());
    for (int i = 0; i < 100; ++i) list.RemoveRow(rows / 2);
  });
  return t;
}

Times runTableWidget(int rows) {
  Times t;
  QTableWidget table(0, kColumns);
  table.resize(800, 600);
  table.verticalHeader()->hide();
  table.show();
  t.fill = secondsOf([&] {
    for (int r = 0; r < rows; ++r) {
      table.insertRow(r);
      std::vector<std::string> cells = rowTexts(r);
      for (int c = 0; c < kColumns; ++c) table.setItem(r, c, new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(c)])));
    }
  });
  QApplication::processEvents();
  table.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  t.scroll = secondsOf([&] {
    QScrollBar* bar = table.verticalScrollBar();
    while (true) {
      table.viewport()->repaint();
      ++t.pages;
      if (bar->value() >= bar->maximum()) break;
      bar->setValue(bar->value() + bar->pageStep());
    }
  });
  t.edit = secondsOf([&] {
    for (int i = 0; i < 1000; ++i) {
      QTableWidgetItem* item = table.item((i * 7) % rows, i % kColumns);
      table.openPersistentEditor(item);
      auto* editor = qobject_cast<QLineEdit*>(table.indexWidget(table.indexFromItem(item)));
      if (editor) QTest::keyClick(editor, Qt::Key_X);
      table.closePersistentEditor(item);
    }
  });
  QApplication::processEvents();
  t.insertDelete = secondsOf([&] {
    for (int i = 0; i < 100; ++i) table.insertRow(rows / 2);
    for (int i = 0; i < 100; ++i) table.removeRow(rows / 2);
  });
  return t;
}

void report(const char* what, double ours, double theirs, int operations) {
  double perOurs = ours / operations * 1e6;
  double perTheirs = theirs / operations * 1e6;
  std::printf("  %-22s ZtListBox %9.2f us/op   QTableWidget %9.2f us/op   ratio %5.2f\n", what, perOurs, perTheirs,
              theirs > 0 ? ours / theirs : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A first small round loads fonts and styles, so that neither list pays for them below.
  runZtListBox(200);
  runTableWidget(200);
  for (int rows : {1000, 10000}) {
    Times ours = runZtListBox(rows);
    Times theirs = runTableWidget(rows);
    std::printf("%d rows, %d columns\n", rows, kColumns);
    report("fill (per row)", ours.fill, theirs.fill, rows);
    report("scroll (per page)", ours.scroll, theirs.scroll, ours.pages);
    report("edit (per cell)", ours.edit, theirs.edit, 1000);
    report("insert+delete (per row)", ours.insertDelete, theirs.insertDelete, 200);
  }
  return 0;
}
