#pragma once
// Time as the code sees it, so tests can run days of waiting in no time.
#include <chrono>
#include <memory>

namespace tarvels {

class Clock {
 public:
  virtual ~Clock() = default;
  // Wall-clock time; can jump when the user or the network sets the clock.
  virtual std::chrono::system_clock::time_point now() const = 0;
  virtual std::chrono::steady_clock::time_point steady_now() const = 0;
  virtual void sleep_for(std::chrono::nanoseconds d) = 0;
};

// The real clock and sleep.
std::shared_ptr<Clock> system_clock();

}  // namespace tarvels
