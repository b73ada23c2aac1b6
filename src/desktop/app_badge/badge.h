#pragma once
// The number on the application's launcher icon: the largest count that the
// open windows report. Reports only update a shared state; a short-lived
// worker applies the result once reports have been quiet for 250 ms, and at
// most 1 s after the first change it has not applied yet.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/clock.h"
#include "common/poison_lock.h"
#include "common/result.h"
#include "platform/launcher_entry.h"
#include "shell/shell.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::app_badge {

inline constexpr std::string_view kTarget = "tarvels_desktop_lib::app_badge";
inline constexpr std::chrono::milliseconds kQuietPeriod{250};
inline constexpr std::chrono::milliseconds kLongestWait{1000};

// A number, or nothing: no badge.
using BadgeValue = std::optional<std::uint32_t>;

struct BadgeSettings {
  std::shared_ptr<Clock> clock;
  // The badge operation (called from the worker). Nothing: the launcher
  // entry signal on the session bus.
  std::function<Status(BadgeValue)> set_badge;
  // Starts the worker body on a thread of its own. Nothing: a detached thread.
  std::function<Status(std::function<void()>)> spawn;
};

class BadgeState {
 public:
  explicit BadgeState(BadgeSettings settings);

  // A window's count; the windows of `app` are the ones the worker may set
  // the badge through.
  void report(shell::App& app, const std::string& label, std::uint32_t count);
  // A destroyed window's count no longer counts.
  void forget_window(const std::string& label);
  // The worker's body: waits for the reports to settle, applies once, ends.
  void run_worker();

  bool worker_running();
  // A holder that failed half-way leaves the state unusable (tests).
  void poison();

 private:
  struct Applied {
    bool set = false;  // false: nothing set yet
    BadgeValue value;
  };
  struct Inner {
    std::map<std::string, std::uint32_t> counts;
    std::map<std::string, std::weak_ptr<shell::Window>> windows;
    std::optional<std::chrono::steady_clock::time_point> first_pending, last_change;
    Applied last_applied;
    bool worker_running = false;
  };
  void mark_change(Inner& s);
  void apply(Inner& s);
  void start_worker_if_needed(PoisonLock<Inner>::Guard& s);

  BadgeSettings settings_;
  PoisonLock<Inner> state_;
};

// The badge value of a set of counts: nothing when empty or all zero.
BadgeValue badge_value(const std::map<std::string, std::uint32_t>& counts);

// The process-wide state; `configure_badge` (before first use) replaces its
// clock, badge operation or thread start.
BadgeState& BADGE_STATE();
void configure_badge(BadgeSettings settings);

void report_app_badge_count(shell::App& app, const std::string& label, std::uint32_t count);
void forget_window(const std::string& label);

// The badge operation of the real desktop.
using platform::send_launcher_entry;

// report_app_badge_count.
void install_badge_commands(commands::CommandHandlers& table);

}  // namespace tarvels::app_badge
