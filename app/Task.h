// A thread for work that must report to the user interface: its events (Begin, UpdateUI,
// Finished, Killed) are queued under a lock and raised on the main thread by a zero-period
// single-shot timer armed at each queued event, in the order they were queued. Killing is a flag
// the work checks (ShouldStop / CheckKilled); the work then ends with Killed, never Finished.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <QThread>
#include <QVariant>

class QTimer;

class TaskEvent {
 public:
  enum Types { Begin = 0, Finished = 1, UpdateUI = 2, Killed = 3 };
  explicit TaskEvent(int type) : Type(type) {}
  std::shared_ptr<std::map<std::string, QVariant>> Arguments;
  int Type;
};

class Task : public QThread {
  Q_OBJECT

 public:
  using Dictionary = std::map<std::string, QVariant>;

  explicit Task(QObject* parent = nullptr);
  ~Task() override;

  // The work; runs on the task's thread.
  std::function<void(Task&)> Run;

  // Queues an UpdateUI event carrying this dictionary (the same object).
  virtual void UpdateUI(std::shared_ptr<Dictionary> arguments);
  // Builds a dictionary from name/value pairs, a later pair replacing an earlier one.
  void UpdateUI(const std::vector<std::pair<std::string, QVariant>>& pairs = {});

  // Asks the work to stop; the work sees it at its next CheckKilled.
  void Kill() { killed_ = true; }
  bool ShouldStop() const { return killed_; }
  // Ends the work as killed when Kill was asked.
  void CheckKilled();

 signals:
  void Begin();
  void Finished();
  void Killed();
  void UpdateUIEvent(std::shared_ptr<Task::Dictionary> arguments);

 protected:
  void run() override;

 private:
  struct KillSignal {};
  void InternalPushEvent(TaskEvent event);
  void InternalDispatchEvents();
  std::deque<TaskEvent> mEvents;
  std::mutex mLock;
  QTimer* mTimer = nullptr;
  std::atomic<bool> killed_{false};
};
