// The program's data grid beside Qt's own table widget, both with 8 columns, at 1,000 and 10,000
// rows: filling, scrolling page by page to the end (each page painted), editing 1,000 cells
// through the cell editor, and inserting and deleting 100 rows in the middle. Prints the time per
// operation of each and their ratio. Runs on the offscreen platform. Each round runs both, taking
// turns at going first, so that neither always runs on a warmer or a busier machine; each figure
// is the median, least and greatest of the rounds (the first argument, 5 by default).
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../BenchSupport.h"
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

// Each round's time per operation of both lists, and their ratio.
struct Rounds {
  std::vector<double> ours, theirs, ratio;
  void add(double oursSeconds, double theirsSeconds, int operations) {
    ours.push_back(oursSeconds / operations * 1e6);
    theirs.push_back(theirsSeconds / operations * 1e6);
    ratio.push_back(theirsSeconds > 0 ? oursSeconds / theirsSeconds : 0.0);
  }
};

void report(const char* what, const Rounds& r) {
  std::printf("  %-22s ZtListBox %s us/op   QTableWidget %s us/op   ratio %s\n", what,
              qv::bench::spreadText(r.ours, "%.2f").c_str(), qv::bench::spreadText(r.theirs, "%.2f").c_str(),
              qv::bench::spreadText(r.ratio, "%.2f").c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  // A first small round loads fonts and styles, so that neither list pays for them below.
  runZtListBox(200);
  runTableWidget(200);
  for (int rows : {1000, 10000}) {
    Rounds fill, scroll, edit, insertDelete;
    for (int r = 0; r < rounds; ++r) {
      Times ours, theirs;
      if (r % 2 == 0) {
        ours = runZtListBox(rows);
        theirs = runTableWidget(rows);
      } else {
        theirs = runTableWidget(rows);
        ours = runZtListBox(rows);
      }
      fill.add(ours.fill, theirs.fill, rows);
      scroll.add(ours.scroll, theirs.scroll, ours.pages);
      edit.add(ours.edit, theirs.edit, 1000);
      insertDelete.add(ours.insertDelete, theirs.insertDelete, 200);
    }
    std::printf("%d rows, %d columns; %d rounds, each figure median (min .. max)\n", rows, kColumns, rounds);
    report("fill (per row)", fill);
    report("scroll (per page)", scroll);
    report("edit (per cell)", edit);
    report("insert+delete (per row)", insertDelete);
  }
  return 0;
}
