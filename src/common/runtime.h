#pragma once
// The task runtime of asynchronous commands: a fixed pool of workers for the
// command bodies, a separate pool for blocking work (files, child processes,
// git), and a fair mutex that such tasks hold across their blocking work.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/result.h"

namespace tarvels {

class ThreadPool {
 public:
  // `max_threads` threads at most; idle threads above `min_threads` end after
  // `idle` so that a burst of blocking work does not keep threads forever.
  ThreadPool(std::string name, std::size_t min_threads, std::size_t max_threads,
             std::chrono::milliseconds idle = std::chrono::seconds(10));
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  void post(std::function<void()> task);
  // The calling thread of this pool is about to wait for something other
  // than work (a lock): the pool may start one thread beyond its maximum
  // for as long, so that its capacity for other tasks stays.
  void begin_blocking();
  void end_blocking();
  // The pool of the calling thread, or null outside every pool.
  static ThreadPool* current();
  // Stops taking tasks and joins the threads after the queued ones ran.
  void shutdown();

 private:
  void worker_loop();
  void start_thread_locked();

  std::string name_;
  std::size_t min_, max_;
  std::chrono::milliseconds idle_;
  std::mutex mutex_;
  std::condition_variable cv_, done_;
  std::deque<std::function<void()>> queue_;
  std::size_t idle_threads_ = 0, live_threads_ = 0, blocked_ = 0;
  bool stopping_ = false;
};

class Runtime {
 public:
  Runtime(std::size_t workers = 0, std::size_t blocking_max = 64);

  // Runs a command body on a worker.
  void spawn(std::function<void()> task) { workers_.post(std::move(task)); }

  // Runs blocking work on the blocking pool. A body that throws is reported
  // as "<label> task failed: <what>", the form every command words it in.
  template <class T>
  std::future<Result<T>> spawn_blocking(std::string label, std::function<Result<T>()> work) {
    auto promise = std::make_shared<std::promise<Result<T>>>();
    auto future = promise->get_future();
    blocking_.post([promise, label = std::move(label), work = std::move(work)]() mutable {
      try {
        promise->set_value(work());
      } catch (const std::exception& e) {
        promise->set_value(err(label + " task failed: " + e.what()));
      } catch (...) {
        promise->set_value(err(label + " task failed: unknown error"));
      }
    });
    return future;
  }

  void shutdown();

 private:
  ThreadPool workers_;
  ThreadPool blocking_;
};

// A first-come first-served mutex held across long work (a whole child
// program's run); tasks queue in the order they asked. A pool thread that
// waits for it is made up for by its pool, so that waiters never hold back
// unrelated tasks.
class AsyncMutex {
 public:
  class Guard {
   public:
    explicit Guard(AsyncMutex* m) : m_(m) {}
    Guard(Guard&& o) noexcept : m_(o.m_) { o.m_ = nullptr; }
    Guard& operator=(Guard&&) = delete;
    ~Guard() {
      if (m_) m_->unlock();
    }

   private:
    AsyncMutex* m_;
  };

  Guard lock();
  // Answers a guard only when nobody holds or waits for the mutex.
  std::optional<Guard> try_lock();
  // Holder and waiters together.
  std::size_t queued();

 private:
  void unlock();
  std::mutex mutex_;
  std::condition_variable cv_;
  unsigned long long next_ticket_ = 0, serving_ = 0;
};

}  // namespace tarvels
