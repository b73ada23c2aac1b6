#pragma once
// Start-up and run: the facilities in their order, the command table, the
// set-up step, the threads it starts and the window-event handler.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app_context/context.h"
#include "common/clock.h"
#include "common/result.h"
#include "shell/shell.h"

namespace tarvels::app {

// The operations of other subsystems that start-up and the window-event
// handler call. Each defaults to what this build has (services.cpp).
struct Services {
  std::function<void(shell::App&)> configure_dev_build;
  // Registers the vault as managed state; the error is the vault's code.
  std::function<Status(shell::App&)> open_auth_vault;
  std::function<void(shell::App&)> open_sync_storage;
  // Builds the menu, registers its state and its event handler.
  std::function<Status(shell::App&)> build_menu;
  std::function<Status(shell::App&)> install_click_delegate;
  std::function<Status(shell::App&)> begin_realtime_activity;
  std::function<Status(shell::App&)> set_app_menu;
  std::function<Status(shell::App&, shell::Window& main, double x, double y)> inset_traffic_lights;
  // Removed and pending counts.
  std::function<Result<std::pair<std::uint64_t, std::uint64_t>>(shell::App&)> cleanup_retired_automations;
  std::function<Status(shell::App&, bool allow_admin_prompt)> ensure_cli_current;
  std::function<void(std::string)> set_cli_automatic_install_error;
  std::function<void(shell::App&)> ensure_sync_host;
  std::function<void(shell::App&)> start_agent_serve;

  std::function<void(const std::string& label)> note_close_requested;
  std::function<void(const std::string& label)> forget_badge_window;
  std::function<void(const std::string& label)> forget_destroyed_window;
  std::function<void(shell::App&, const std::string& label, bool exiting)> handle_window_destroyed;

  std::shared_ptr<Clock> clock = system_clock();
};

Services default_services();

// The fourteen facilities, in registration order, then the shell's own
// command groups.
std::vector<std::unique_ptr<shell::Plugin>> make_facilities(const Services& services);

// The set-up step (main thread, once).
Status setup(shell::App& app, const Services& services);
void handle_window_event(shell::App& app, shell::Window& window, const shell::WindowEvent& event,
                         const Services& services);

// One round of the wake watcher: read the wall clock, sleep 10 s, compare.
// Answers true when "desktop-did-wake" was sent.
bool wake_round(Clock& clock, const std::function<void()>& send);

// Builds the context on a thread with an 8 MiB stack; a builder that fails
// ends the process with status 101.
std::shared_ptr<const AppContext> build_context_on_big_stack(const std::function<AppContext()>& build);

shell::AppPaths app_paths(const AppContext& context);

struct RunOptions {
  std::function<std::unique_ptr<shell::Backend>()> backend;
  Services services = default_services();
  std::function<AppContext()> build_context = build_app_context;
  // Runs once the loop is ready, after set-up (the headless driver's input).
  std::function<void(shell::App&)> on_ready;
  std::vector<std::string> args;
};

int run(RunOptions options);

}  // namespace tarvels::app
