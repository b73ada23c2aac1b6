/*
 * Fills the Services table that start-up and the window-event handler call, binding each entry to
 * the subsystem that does the work. Entries whose signature already fits are assigned directly,
 * and the others are wrapped in small lambdas. Nothing is opened or started here; that happens
 * when setup or handle_window_event calls an entry.
 */
#include "cli_agent/agent_serve/agent_serve.h"
#include "desktop/app_menu/desktop_chrome.h"
#include "desktop/app_menu/install.h"
#include "credentials/auth_vault/auth_vault.h"
#include "cli_agent/cli_install/cli_install.h"
#include "desktop/dev_build/dev_build.h"
#include "app/run.h"
#include "desktop/app_badge/badge.h"
#include "desktop/desktop_notifications/desktop_notifications.h"
#include "ai_integration/retired_automations/retired_automations.h"
#include "credentials/sync_storage/sync_host.h"
#include "credentials/sync_storage/sync_storage.h"
#include "desktop/window_session/window_session.h"

namespace tarvels::app {

// What start-up calls of each subsystem. An entry that only succeeds stands
// in for a subsystem that this build does not have yet.
Services default_services() {
  // Every function must be set, since its callers do not test for an empty one and calling an
  // empty std::function throws. `clock` keeps the default from its declaration.
  Services s;
  s.configure_dev_build = [](shell::App& app) { dev_build::configure(app); };
  s.open_auth_vault = auth_vault::open_auth_vault;
  s.open_sync_storage = sync_storage::open_sync_storage;
  s.build_menu = app_menu::build_and_install_menu;
  // The notification service is fetched when the entry is called, not when the table is filled.
  s.install_click_delegate = [](shell::App& app) { return platform::desktop_notifications().install_click_delegate(app); };
  s.begin_realtime_activity = desktop_chrome::begin_realtime_activity;
  s.set_app_menu = app_menu::set_app_menu;
  s.inset_traffic_lights = desktop_chrome::inset_traffic_lights;
  s.cleanup_retired_automations = retired_automations::cleanup_retired_ai_tool_scheduler_automations;
  // Reconciliation records its own failures in the status it leaves behind.
  s.ensure_cli_current = [](shell::App& app, bool allow_admin) -> Status {
    (void)cli_install::ensure_cli_current_impl(app, allow_admin);
    // With this constant success, setup's own failure branch for reconciliation does not run under
    // the default services.
    return {};
  };
  s.set_cli_automatic_install_error = [](std::string e) { cli_install::set_cli_automatic_install_error(std::move(e)); };
  s.ensure_sync_host = sync_host::ensure_sync_host;
  s.start_agent_serve = agent_serve::start_agent_serve;
  s.note_close_requested = [](const std::string& label) { window_session::note_close_requested(label); };
  s.forget_badge_window = app_badge::forget_window;
  s.forget_destroyed_window = [](const std::string& label) { window_session::forget_destroyed_window(label); };
  s.handle_window_destroyed = sync_host::handle_window_destroyed;
  return s;
}

}  // namespace tarvels::app
