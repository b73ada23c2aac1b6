#pragma once
// A process-wide value that tests and the test driver replace before its
// first use; the holder it configures reads it once.
#include <mutex>
#include <utility>

namespace tarvels {

template <class T>
class ProcessValue {
 public:
  void set(T value) {
    std::lock_guard l(mutex_);
    value_ = std::move(value);
  }
  T get() const {
    std::lock_guard l(mutex_);
    return value_;
  }

 private:
  mutable std::mutex mutex_;
  T value_{};
};

}  // namespace tarvels
