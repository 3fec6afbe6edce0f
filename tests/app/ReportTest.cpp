// The report of errors nobody handled: readable names, the trimmed stack, the system log line,
// the dialog's sentences and buttons, and the quiet second after "&Quit" on a fake clock.
#include <stdexcept>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/StackTrace.h"
#include "model/NilObjectException.h"
#include "model/XmlFile.h"

namespace qv::test {
namespace {

// Follows an unhandled error from its raw parts to what the user sees. TrimStackTrace and
// Description are checked alone first, then UnhandledException, which joins their results in one
// dialog and sends the untrimmed frames to the log. The answer scripted in dialogs decides whether
// requestQuit is called, and the time of that quit decides how later errors are treated. The last
// test lets an exception escape from a Qt event handler instead of calling UnhandledException
// itself.
struct Trim {
  std::vector<std::string> in;
  std::vector<std::string> out;
};

TEST(StackTrim, TheCasesOfTheWalk) {
  // Frames that are empty or start with a percent sign vanish, and a run of frames without any
  // percent sign shrinks to its last one: _x, _y, _z leave _z. Frames with a signature all stay,
  // even when equal. In a signature the first o< opens the parenthesis, a neighbouring o< becomes
  // a comma, and text after the types is kept, as in (App,FolderItem)i8bb.
  const Trim cases[] = {
      {{}, {}},
      {{"%outer"}, {}},
      {{"App.TrimStackTrace%%o<App>&A1s"}, {"App.TrimStackTrace (App)&A1s"}},
      {{"frmLog.frmLog.FileSave%b%o<frmLog.frmLog>"}, {"frmLog.frmLog.FileSave (frmLog.frmLog)"}},
      {{"App.UpdateTemplate%%o<App>o<FolderItem>i8bb"}, {"App.UpdateTemplate (App,FolderItem)i8bb"}},
      {{"vbRoutines.Int%i8%v"}, {"vbRoutines.Intv"}},
      {{"a.b%%o<A>", "_x", "_y", "_z", "c.d%%o<C>"}, {"a.b (A)", "_z", "c.d (C)"}},
      {{"a.b%%o<A>", "_x", "c.d%%o<C>"}, {"a.b (A)", "_x", "c.d (C)"}},
      {{"plain", "plain"}, {"plain"}},
      {{"f.g%%o<F>", "f.g%%o<F>"}, {"f.g (F)", "f.g (F)"}},
      {{"", "a.b%%o<A>", "c"}, {"a.b (A)", "c"}},
      {{"m.n%%o<A>i8o<X>"}, {"m.n (A)i8o<X)"}},
      {{"a.b%%o<A>", "%start"}, {"a.b (A)"}},
  };
  for (const Trim& c : cases) {
    std::vector<std::string> stack = c.in;
    // Trimming changes the vector in place, hence the copy of the constant case.
    TrimStackTrace(stack);
    EXPECT_EQ(stack, c.out) << (c.in.empty() ? "(empty)" : c.in.front());
  }
}

// Has no std::exception base and so no what(); its description can come from the type name alone.
class Gadget {};
// The empty message must leave no parentheses behind, and the Exception suffix is cut from the
// name shown.
class WidgetException : public std::runtime_error {
 public:
  WidgetException() : std::runtime_error("") {}
};
class Exception : public std::runtime_error {
 public:
  Exception() : std::runtime_error("") {}
};

TEST(ErrorNames, ReadableKindAndMessage) {
  EXPECT_EQ(Description(nullptr), "<null>");
  EXPECT_EQ(Description(std::make_exception_ptr(std::bad_cast())), "Illegal Cast (std::bad_cast)");
  EXPECT_EQ(Description(std::make_exception_ptr(std::out_of_range("vector index"))), "Out Of Bounds (vector index)");
  // Same type as the line before: the message text alone tells a missing map key from a bad index.
  EXPECT_EQ(Description(std::make_exception_ptr(std::out_of_range("map::at"))), "Key Not Found (map::at)");
  EXPECT_EQ(Description(std::make_exception_ptr(NilObjectException("x"))), "Nil Object (Nil object: x)");
  EXPECT_EQ(Description(std::make_exception_ptr(std::bad_alloc())), "Out Of Memory");
  EXPECT_EQ(Description(std::make_exception_ptr(XmlReadError("bad"))), "Unsupported Format (bad)");
  EXPECT_EQ(Description(std::make_exception_ptr(WidgetException())), "qv::test::(anonymous namespace)::Widget");
  // Cutting the suffix would leave an empty name here, so a fixed text stands in; the next line
  // shows that the suffix matches in any case.
  EXPECT_EQ(readableClassName("Exception"), "Unknown exc type");
  EXPECT_EQ(readableClassName("ParseEXCEPTION"), "Parse");
  EXPECT_EQ(Description(std::make_exception_ptr(std::runtime_error("disk full"))), "std::runtime_error (disk full)");
  EXPECT_EQ(Description(std::make_exception_ptr(Gadget())), "qv::test::(anonymous namespace)::Gadget");
}

class Report : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // Both hooks are replaced so that time moves only when a test changes now, and a quit is
    // counted while the test process keeps running.
    app().tickCount = [this] { return now; };
    app().requestQuit = [this] { ++quits; };
  }
  double now = 1000;
  int quits = 0;
};

TEST_F(Report, ShowsTheTrimmedStackAndLogsTheRawOne) {
  // The answer must be queued before the error is reported, because the dialog is answered during
  // that call.
  dialogs.answer("&Ignore");
  EXPECT_TRUE(app().UnhandledException(std::make_exception_ptr(std::runtime_error("boom")),
                                       {"frmLog.frmLog.FileSave%b%o<frmLog.frmLog>", "%main"}));
  ASSERT_EQ(dialogs.questions.size(), 1u);
  const DialogRequest& q = dialogs.questions[0];
  EXPECT_EQ(q.message, "Internal Error (exception)");
  EXPECT_EQ(q.explanation, "std::runtime_error (boom)\n\nYou may give this info to the developer of this program:\n"
                           "• frmLog.frmLog.FileSave (frmLog.frmLog)");
  EXPECT_EQ(q.actionCaption, "&Quit");
  EXPECT_EQ(q.cancelCaption, "&Ignore");
  // The log keeps every frame as it came, joined by semicolons, including %main, which the dialog
  // leaves out.
  EXPECT_EQ(logLines, std::vector<std::string>{"Internal Error (exception). std::runtime_error (boom). "
                                               "frmLog.frmLog.FileSave%b%o<frmLog.frmLog>; %main"});
  EXPECT_EQ(quits, 0);
}

TEST_F(Report, AFailedAssertionIsTitledSo) {
  app().UnhandledException(std::make_exception_ptr(std::logic_error("x")), {"Exceptions.Assert%%s", "a.b%%"});
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].message, "Internal Error (failed assertion)");
  // The assertion routine's own frame is left out of the stack shown, so the list begins with its
  // caller.
  EXPECT_EQ(dialogs.questions[0].explanation.find("Exceptions.Assert"), std::string::npos);
}

TEST_F(Report, ErrorsWithinASecondOfQuitAreOnlyLogged) {
  dialogs.answer("&Quit");
  app().UnhandledException(std::make_exception_ptr(std::runtime_error("first")), {});
  EXPECT_EQ(quits, 1);
  // The clock stands at 1030, 30 ticks after the quit at 1000, so no second dialog opens.
  now += 30;
  app().UnhandledException(std::make_exception_ptr(std::runtime_error("second")), {});
  EXPECT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(logLines.back(), "exc while quit -> ignored");
  // Now 1061, which is 61 ticks after the quit: the quiet time is over and the third error is
  // asked about again.
  now += 31;
  dialogs.answer("&Ignore");
  app().UnhandledException(std::make_exception_ptr(std::runtime_error("third")), {});
  EXPECT_EQ(dialogs.questions.size(), 2u);
  // The reset is logged before the third error's own line, which makes it the last but one.
  EXPECT_EQ(logLines[logLines.size() - 2], "exc after quit -> reset");
}

TEST_F(Report, AnErrorThrownInsideAnEventReachesTheReport) {
  dialogs.answer("&Ignore");
  QObject target;
  QObject::connect(&target, &QObject::objectNameChanged, [] { throw std::runtime_error("in a handler"); });
  struct Rename : QEvent {
    Rename() : QEvent(QEvent::User) {}
  };
  class Thrower : public QObject {
   protected:
    bool event(QEvent* e) override {
      if (e->type() == QEvent::User) throw std::runtime_error("in an event");
      return QObject::event(e);
    }
  } thrower;
  Rename e;
  // sendEvent delivers at once through the application object, so the exception is caught and
  // reported before this call returns; if it were not caught there, it would leave through this
  // line and fail the test.
  QCoreApplication::sendEvent(&thrower, &e);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  // Searching backwards from position 0 tests for a prefix, since the text after the description
  // is not fixed here.
  EXPECT_EQ(dialogs.questions[0].explanation.rfind("std::runtime_error (in an event)", 0), 0u);
}

}  // namespace
}  // namespace qv::test
