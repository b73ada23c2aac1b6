/*
 * Window reports and window ends change a table of counts under a lock and note when the change
 * happened; a worker started on demand sleeps until its deadline, then sets the badge to the
 * largest count. At most one worker runs per state, because worker_running is read and written
 * only under that lock. It is cleared in the same hold in which the worker decides to end, so a
 * later change starts a new one.
 */
#include "desktop/app_badge/badge.h"

#include <algorithm>
#include <thread>

#include "common/json.h"
#include "common/process_value.h"
#include "shell/commands.h"
#include "shell/log.h"

namespace tarvels::app_badge {

BadgeValue badge_value(const std::map<std::string, std::uint32_t>& counts) {
  std::uint32_t largest = 0;
  for (const auto& [label, count] : counts) largest = std::max(largest, count);
  if (largest == 0) return std::nullopt;
  return largest;
}

namespace {

Status spawn_detached(std::function<void()> body) {
  try {
    std::thread(std::move(body)).detach();
  } catch (const std::system_error& e) {
    return err(e.what());
  }
  return {};
}

}  // namespace

BadgeState::BadgeState(BadgeSettings settings) : settings_(std::move(settings)) {
  if (!settings_.clock) settings_.clock = system_clock();
  if (!settings_.set_badge) settings_.set_badge = send_launcher_entry;
  if (!settings_.spawn) settings_.spawn = spawn_detached;
}

void BadgeState::mark_change(Inner& s) {
  auto now = settings_.clock->steady_now();
  if (!s.first_pending) s.first_pending = now;
  s.last_change = now;
}

void BadgeState::start_worker_if_needed(PoisonLock<Inner>::Guard& s) {
  if (!s->first_pending || s->worker_running) return;
  s->worker_running = true;
  if (auto st = settings_.spawn([this] { run_worker(); }); !st) {
    // The change stays pending; the next report or forget tries again.
    s->worker_running = false;
    log::error(kTarget, "failed to spawn thread: {}", st.error());
  }
}

void BadgeState::report(shell::App& app, const std::string& label, std::uint32_t count) {
  auto s = state_.lock();
  if (s.was_poisoned()) return;
  for (const auto& w : app.windows()) s->windows[w->label()] = w;
  // An equal count is no change, so repeated reports of one number do not push the deadline on.
  auto it = s->counts.find(label);
  if (it == s->counts.end() || it->second != count) {
    s->counts[label] = count;
    mark_change(*s);
  }
  start_worker_if_needed(s);
}

void BadgeState::forget_window(const std::string& label) {
  auto s = state_.lock();
  if (s.was_poisoned()) return;
  s->windows.erase(label);
  if (s->counts.erase(label)) mark_change(*s);
  start_worker_if_needed(s);
}

void BadgeState::run_worker() {
  for (;;) {
    std::chrono::steady_clock::duration wait{};
    {
      auto s = state_.lock();
      if (s.was_poisoned()) return;
      if (!s->first_pending || !s->last_change) {
        s->worker_running = false;
        return;
      }
      // Changes at 0, 200, 400, 600 and 800 ms give min(800 + 250, 0 + 1000), so the badge is due
      // at 1000 ms; a single change at 0 is due at 250 ms.
      auto deadline = std::min(*s->last_change + kQuietPeriod, *s->first_pending + kLongestWait);
      auto now = settings_.clock->steady_now();
      if (now < deadline) {
        wait = deadline - now;
      } else {
        apply(*s);
        s->worker_running = false;
        return;
      }
    }
    // Never asleep while holding the lock: reports move the last change on.
    settings_.clock->sleep_for(wait);
  }
}

void BadgeState::apply(Inner& s) {
  // Cleared before the outcome is known: a badge that cannot be set is not tried again until
  // another change comes.
  s.first_pending.reset();
  s.last_change.reset();
  BadgeValue value = badge_value(s.counts);
  // The set flag tells a badge never set from one set to nothing, so a first result of no badge
  // still goes through.
  if (s.last_applied.set && s.last_applied.value == value) return;
  bool any_window = false;
  // Expired windows are dropped only up to the first live one, as one is enough.
  for (auto it = s.windows.begin(); it != s.windows.end();) {
    if (it->second.expired()) {
      it = s.windows.erase(it);
    } else {
      any_window = true;
      break;
    }
  }
  // Without a window the change is dropped.
  if (!any_window) return;
  // Runs while the lock is held, so reports wait until the badge operation returns.
  if (auto st = settings_.set_badge(value); st) {
    s.last_applied = Applied{true, value};
  } else {
    log::debug(kTarget, "Failed to set dock badge count: {}", st.error());
  }
}

bool BadgeState::worker_running() {
  auto s = state_.lock();
  return s->worker_running;
}

void BadgeState::poison() { state_.lock().poison(); }

namespace {
ProcessValue<BadgeSettings> process_settings;
}  // namespace

// The settings are read once, at the first call; a later configure_badge does not reach this
// state.
BadgeState& BADGE_STATE() {
  // Never destroyed: a worker may still run while the process ends.
  static BadgeState* state = new BadgeState(process_settings.get());
  return *state;
}

void configure_badge(BadgeSettings settings) {
  process_settings.set(std::move(settings));
}

void report_app_badge_count(shell::App& app, const std::string& label, std::uint32_t count) {
  BADGE_STATE().report(app, label, count);
}

void forget_window(const std::string& label) { BADGE_STATE().forget_window(label); }

void install_badge_commands(commands::CommandHandlers& table) {
  table.set_handler("report_app_badge_count", [](const commands::CommandCall& call) -> commands::CommandResult {
    report_app_badge_count(call.app(), call.window_label(), call.u32("count"));
    return Json(nullptr);
  });
}

}  // namespace tarvels::app_badge
