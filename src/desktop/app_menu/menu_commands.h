#pragma once
// The one menu command held while no workspace window is open: the main
// window, opened for it, claims it once its page listens for menu events.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "common/clock.h"
#include "common/json_fwd.h"
#include "common/poison_lock.h"

namespace tarvels::app_menu {

inline constexpr std::chrono::seconds kPendingLifetime{30};

class PendingMenuCommands {
 public:
  explicit PendingMenuCommands(std::shared_ptr<Clock> clock = system_clock());
  // Replaces whatever is held; the target is always "main".
  void queue(const std::string& event, const Json& payload);
  // The held payload when it is for this window and event and at most 30 s
  // old; a claim that finds it older empties the slot.
  std::optional<Json> claim(const std::string& window_label, const std::string& event);
  void set_clock(std::shared_ptr<Clock> clock);
  // A holder that failed half-way leaves the slot unusable (tests).
  void poison();

 private:
  struct Held {
    std::string target, event;
    std::shared_ptr<Json> payload;
    std::chrono::steady_clock::time_point queued_at;
  };
  std::shared_ptr<Clock> clock() const;

  mutable std::mutex clock_mutex_;
  std::shared_ptr<Clock> clock_;
  PoisonLock<std::optional<Held>> slot_;
};

// The process-wide slot.
PendingMenuCommands& PENDING();

void queue(const std::string& event, const Json& payload);

}  // namespace tarvels::app_menu
