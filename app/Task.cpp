#include "app/Task.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "app/App.h"
#include <QTimer>

Task::Task(QObject* parent) : QThread(parent) {
  mTimer = new QTimer(this);
  mTimer->setSingleShot(true);
  mTimer->setInterval(0);
  connect(mTimer, &QTimer::timeout, this, &Task::InternalDispatchEvents);
}

Task::~Task() {
  Kill();
  wait();
}

void Task::UpdateUI(std::shared_ptr<Dictionary> arguments) {
  TaskEvent e(TaskEvent::UpdateUI);
  e.Arguments = std::move(arguments);
  InternalPushEvent(std::move(e));
}

void Task::UpdateUI(const std::vector<std::pair<std::string, QVariant>>& pairs) {
  auto d = std::make_shared<Dictionary>();
  for (const auto& [name, value] : pairs) (*d)[name] = value;
  UpdateUI(d);
}

void Task::CheckKilled() {
  if (killed_) throw KillSignal{};
}

void Task::run() {
  InternalPushEvent(TaskEvent(TaskEvent::Begin));
  try {
    if (Run) Run(*this);
  } catch (const KillSignal&) {
    InternalPushEvent(TaskEvent(TaskEvent::Killed));
    return;
  } catch (...) {
    // Any other error goes to the report of unhandled errors, on the main thread; nothing more
    // is queued.
    std::exception_ptr error = std::current_exception();
    QMetaObject::invokeMethod(qApp, [error] {
      if (App* a = App::instance()) a->UnhandledException(error, {});
    }, Qt::QueuedConnection);
    return;
  }
  InternalPushEvent(TaskEvent(TaskEvent::Finished));
}

void Task::InternalPushEvent(TaskEvent event) {
  std::lock_guard<std::mutex> lock(mLock);
  mEvents.push_back(std::move(event));
  // The timer lives on the main thread: arm it there, still under the lock, so an event is never
  // left queued without a firing to come.
  QMetaObject::invokeMethod(mTimer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void Task::InternalDispatchEvents() {
  for (;;) {
    std::unique_lock<std::mutex> lock(mLock);
    if (mEvents.empty()) return;
    TaskEvent e = std::move(mEvents.front());
    mEvents.pop_front();
    lock.unlock();
    switch (e.Type) {
      case TaskEvent::Begin: emit Begin(); break;
      case TaskEvent::Finished: emit Finished(); break;
      case TaskEvent::UpdateUI: emit UpdateUIEvent(e.Arguments); break;
      case TaskEvent::Killed: emit Killed(); break;
      default: break;
    }
  }
}
