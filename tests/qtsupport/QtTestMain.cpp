// The main of every desktop test program: one QApplication on the platform the environment names
// (offscreen under ctest), the Fusion style and a fixed palette, so grabs look the same everywhere.
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

// A test program whose code needs the program's own application object (a QApplication subclass)
// defines this to make it; the others get a plain QApplication.
QApplication* qvCreateTestApplication(int& argc, char** argv) __attribute__((weak));

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No input method: tests type through key events. A loaded input method plug-in leaves
  // thread-local storage that the leak checker trips over at exit, after every test has passed.
  if (qEnvironmentVariableIsEmpty("QT_IM_MODULE")) qputenv("QT_IM_MODULE", "none");
  std::unique_ptr<QApplication> app(qvCreateTestApplication ? qvCreateTestApplication(argc, argv)
                                                            : new QApplication(argc, argv));
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(QApplication::style()->standardPalette());
  return RUN_ALL_TESTS();
}
