/*
 * Implements the clock interface with the standard library's clocks and a sleep that blocks the
 * calling thread.
 */
#include "common/clock.h"

#include <thread>

namespace tarvels {
namespace {
class SystemClock final : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
  std::chrono::steady_clock::time_point steady_now() const override { return std::chrono::steady_clock::now(); }
  void sleep_for(std::chrono::nanoseconds d) override { std::this_thread::sleep_for(d); }
};
}  // namespace

std::shared_ptr<Clock> system_clock() {
  // Built on the first call and shared by later ones.
  static auto clock = std::make_shared<SystemClock>();
  return clock;
}

}  // namespace tarvels
