#include "common/runtime.h"

#include <algorithm>

#include <pthread.h>

namespace tarvels {

ThreadPool::ThreadPool(std::string name, std::size_t min_threads, std::size_t max_threads,
                       std::chrono::milliseconds idle)
    : name_(std::move(name)), min_(min_threads), max_(std::max<std::size_t>(1, max_threads)), idle_(idle) {}

ThreadPool::~ThreadPool() { shutdown(); }

namespace {
thread_local ThreadPool* current_pool = nullptr;
}

ThreadPool* ThreadPool::current() { return current_pool; }

void ThreadPool::start_thread_locked() {
  ++live_threads_;
  std::thread([this] { worker_loop(); }).detach();
}

void ThreadPool::post(std::function<void()> task) {
  std::unique_lock lock(mutex_);
  if (stopping_) return;
  queue_.push_back(std::move(task));
  // Threads that wait for a lock do not count against the maximum.
  if (queue_.size() > idle_threads_ && live_threads_ < max_ + blocked_) {
    start_thread_locked();
  } else {
    cv_.notify_one();
  }
}

void ThreadPool::begin_blocking() {
  std::unique_lock lock(mutex_);
  ++blocked_;
  if (!stopping_ && queue_.size() > idle_threads_ && live_threads_ < max_ + blocked_) start_thread_locked();
}

void ThreadPool::end_blocking() {
  // A thread above the maximum ends once it has been idle for a while.
  std::unique_lock lock(mutex_);
  --blocked_;
}

void ThreadPool::worker_loop() {
  current_pool = this;
  pthread_setname_np(pthread_self(), name_.substr(0, 15).c_str());
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_threads_;
    bool woke = cv_.wait_for(lock, idle_, [&] { return stopping_ || !queue_.empty(); });
    --idle_threads_;
    if (queue_.empty()) {
      if (stopping_ || (!woke && live_threads_ > min_)) break;
      continue;
    }
    // A pool above its maximum while its waiters are back at work lets the
    // extra thread go instead of taking more work.
    if (live_threads_ > max_ + blocked_ && !stopping_) {
      cv_.notify_one();
      break;
    }
    auto task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    try {
      task();
    } catch (...) {
      // A task's failure is its own to report; the worker lives on.
    }
    task = nullptr;
    lock.lock();
  }
  --live_threads_;
  done_.notify_all();
}

void ThreadPool::shutdown() {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  cv_.notify_all();
  // A pool thread that shuts its own pool down cannot wait for itself.
  std::size_t self = current_pool == this ? 1 : 0;
  done_.wait(lock, [&] { return live_threads_ <= self; });
}

Runtime::Runtime(std::size_t workers, std::size_t blocking_max)
    : workers_("tokio-runtime-w", workers ? workers : std::max(4u, std::thread::hardware_concurrency()),
               workers ? workers : std::max(4u, std::thread::hardware_concurrency())),
      blocking_("blocking", 0, blocking_max) {}

void Runtime::shutdown() {
  workers_.shutdown();
  blocking_.shutdown();
}

AsyncMutex::Guard AsyncMutex::lock() {
  std::unique_lock lock(mutex_);
  auto ticket = next_ticket_++;
  if (serving_ == ticket) return Guard(this);
  // The wait may last a whole child program's run per holder ahead of us.
  auto* pool = ThreadPool::current();
  if (pool) {
    lock.unlock();
    pool->begin_blocking();
    lock.lock();
  }
  cv_.wait(lock, [&] { return serving_ == ticket; });
  if (pool) {
    lock.unlock();
    pool->end_blocking();
    lock.lock();
  }
  return Guard(this);
}

std::optional<AsyncMutex::Guard> AsyncMutex::try_lock() {
  std::unique_lock lock(mutex_);
  if (serving_ != next_ticket_) return std::nullopt;
  ++next_ticket_;
  return Guard(this);
}

std::size_t AsyncMutex::queued() {
  std::unique_lock lock(mutex_);
  return static_cast<std::size_t>(next_ticket_ - serving_);
}

void AsyncMutex::unlock() {
  {
    std::unique_lock lock(mutex_);
    ++serving_;
  }
  cv_.notify_all();
}

}  // namespace tarvels
