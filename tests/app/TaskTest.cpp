// The background task: its events arrive on the main thread in the order the work queued them.
#include <QCoreApplication>
#include <QTest>

#include <atomic>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/Task.h"

namespace qv::test {
namespace {

// Runs tasks with small work functions and compares the events they deliver. Recorder turns each
// signal into a string, so that order and content are checked in one comparison; it must be
// attached before start() and outlive the task's events.
struct Recorder {
  std::vector<std::string> events;
  void attach(Task& t) {
    QObject::connect(&t, &Task::Begin, [this] { events.push_back("Begin"); });
    QObject::connect(&t, &Task::Finished, [this] { events.push_back("Finished"); });
    QObject::connect(&t, &Task::Killed, [this] { events.push_back("Killed"); });
    QObject::connect(&t, &Task::UpdateUIEvent, [this](std::shared_ptr<Task::Dictionary> d) {
      std::string e = "UpdateUI{";
      for (const auto& [k, v] : *d) e += k + "=" + v.toString().toStdString() + ";";
      events.push_back(e + "}");
    });
  }
};

void runToEnd(Task& t, Recorder& r, std::size_t count) {
  t.start();
  // wait() only sees the thread end. The events reach the main thread through its event loop,
  // which the next line keeps running until enough have come.
  t.wait();
  QTRY_COMPARE_WITH_TIMEOUT(r.events.size(), count, 5000);
}

TEST(TaskEvents, BeginUpdatesFinishedInOrder) {
  Task t;
  Recorder r;
  r.attach(t);
  t.Run = [](Task& task) {
    task.UpdateUI();
    // The key "a" is given twice and the later value wins, hence a=2 below.
    task.UpdateUI({{"a", 1}, {"a", 2}, {"b", "x"}});
  };
  runToEnd(t, r, 4);
  EXPECT_EQ(r.events, (std::vector<std::string>{"Begin", "UpdateUI{}", "UpdateUI{a=2;b=x;}", "Finished"}));
}

TEST(TaskEvents, AKilledTaskEndsWithKilledNeverFinished) {
  Task t;
  Recorder r;
  r.attach(t);
  // Shared by two threads, hence atomic. Kill() waits for it, so the step event is surely queued
  // before.
  std::atomic<bool> started{false};
  t.Run = [&started](Task& task) {
    task.UpdateUI({{"step", 1}});
    started = true;
    for (;;) {
      task.CheckKilled();
      QThread::msleep(1);
    }
  };
  t.start();
  while (!started) QThread::msleep(1);
  t.Kill();
  t.wait();
  QTRY_COMPARE_WITH_TIMEOUT(r.events.size(), std::size_t(3), 5000);
  EXPECT_EQ(r.events, (std::vector<std::string>{"Begin", "UpdateUI{step=1;}", "Killed"}));
}

TEST(TaskEvents, AnEventQueuedByAHandlerComesInTheSameFiring) {
  Task t;
  Recorder r;
  r.attach(t);
  // The handler runs after the work has ended, so its update lands behind the Finished already
  // queued.
  QObject::connect(&t, &Task::Begin, [&t] { t.UpdateUI({{"from", "handler"}}); });
  t.Run = [](Task&) {};
  runToEnd(t, r, 3);
  EXPECT_EQ(r.events, (std::vector<std::string>{"Begin", "Finished", "UpdateUI{from=handler;}"}));
}

class TaskErrors : public AppFixture {};

TEST_F(TaskErrors, AFailingWorkDeliversWhatCameBeforeAndReportsTheError) {
  Task t;
  Recorder r;
  r.attach(t);
  dialogs.answer("&Ignore");
  t.Run = [](Task& task) {
    task.UpdateUI({{"n", 1}});
    throw std::runtime_error("work failed");
  };
  t.start();
  t.wait();
  QTRY_COMPARE_WITH_TIMEOUT(dialogs.questions.size(), std::size_t(1), 5000);
  // Gives a wrongly queued Finished or Killed the chance to arrive before the list is compared.
  QCoreApplication::processEvents();
  EXPECT_EQ(r.events, (std::vector<std::string>{"Begin", "UpdateUI{n=1;}"}));
  EXPECT_EQ(dialogs.questions[0].explanation.rfind("std::runtime_error (work failed)", 0), 0u);
}

}  // namespace
}  // namespace qv::test
