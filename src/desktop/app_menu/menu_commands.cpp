/*
 * Holds a single menu command in a slot until the window it is meant for claims it. queue stamps
 * the command with a steady clock and claim checks its age. A poisoned slot makes queue do nothing
 * and claim return nothing.
 */
#include "desktop/app_menu/menu_commands.h"

#include "common/json.h"

namespace tarvels::app_menu {

PendingMenuCommands::PendingMenuCommands(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

std::shared_ptr<Clock> PendingMenuCommands::clock() const {
  std::lock_guard l(clock_mutex_);
  return clock_;
}

void PendingMenuCommands::set_clock(std::shared_ptr<Clock> clock) {
  std::lock_guard l(clock_mutex_);
  clock_ = std::move(clock);
}

void PendingMenuCommands::queue(const std::string& event, const Json& payload) {
  auto now = clock()->steady_now();
  auto slot = slot_.lock();
  if (slot.was_poisoned()) return;
  *slot = Held{"main", event, std::make_shared<Json>(payload), now};
}

std::optional<Json> PendingMenuCommands::claim(const std::string& window_label, const std::string& event) {
  auto now = clock()->steady_now();
  auto slot = slot_.lock();
  if (slot.was_poisoned() || !slot->has_value()) return std::nullopt;
  const Held& held = **slot;
  // Age is checked before the target, so any claim clears an expired command. At exactly 30 s it
  // is still valid.
  if (now - held.queued_at > kPendingLifetime) {
    slot->reset();
    return std::nullopt;
  }
  if (held.target != window_label || held.event != event) return std::nullopt;
  // Copied before the reset, which destroys what held refers to.
  Json payload = *held.payload;
  slot->reset();
  return payload;
}

void PendingMenuCommands::poison() { slot_.lock().poison(); }

PendingMenuCommands& PENDING() {
  // Never destroyed: a menu event may arrive while the process ends.
  static auto* pending = new PendingMenuCommands();
  return *pending;
}

void queue(const std::string& event, const Json& payload) { PENDING().queue(event, payload); }

}  // namespace tarvels::app_menu
