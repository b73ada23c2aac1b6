/*
 * Turns menu clicks into actions. handle_menu_event picks by id: most clicks become an event for
 * the target workspace window, while zoom, reload, paste, web pages and the log file are handled
 * natively. With no workspace window open, the event is queued and the main window is opened,
 * whose page fetches it with claim_pending_menu_command. Zoom factors live in the WindowZoom state
 * that build_menu registers, so zooming does nothing before that.
 */
#include "desktop/app_menu/menu_events.h"

#include <charconv>
#include <cmath>

#include "desktop/app_menu/app_menu.h"
#include "desktop/app_menu/desktop_chrome.h"
#include "desktop/app_menu/menu_commands.h"
#include "desktop/app_reopen/app_reopen.h"
#include "common/json.h"
#include "common/runtime.h"
#include "shell/commands.h"
#include "platform/opener.h"
#include "shell/log.h"

namespace tarvels::app_menu {
namespace {

// The opener is looked up on the calling thread and captured by shared pointer, so the task keeps
// it alive and does not touch app.
void open_page_ignoring_failure(shell::App& app, std::string url) {
  // The desktop's handler may take a while to start; the menu must not wait.
  (void)app.runtime().spawn_blocking<bool>("open", [opener = opener_for(app), url = std::move(url)]() -> Result<bool> {
    if (auto st = opener->open(url); !st) return err(st.error());
    return true;
  });
}

}  // namespace

// The prefix is 10 characters long, so "workspace-7" matches and "main-2" does not.
bool is_workspace_window_label(std::string_view label) {
  return label == "main" || label == "settings" || label == "team-setup" || label == "account-portal" ||
         label.substr(0, 10) == "workspace-";
}

// Falls back to "main" without checking that such a window exists, so callers look the label up
// with get_window.
std::string target_workspace_window_label(shell::App& app) {
  for (const auto& w : app.windows())
    if (is_workspace_window_label(w->label()) && w->is_focused()) return w->label();
  return "main";
}

void emit_to_target_workspace(shell::App& app, const std::string& event, const Json& payload) {
  bool any_workspace = false;
  for (const auto& w : app.windows()) any_workspace = any_workspace || is_workspace_window_label(w->label());
  if (any_workspace) {
    std::string target = target_workspace_window_label(app);
    if (app.get_window(target)) app.emit_to(target, event, payload);
    return;
  }
  // Queued before the window is opened, so the command is already waiting when the new page makes
  // its claim.
  queue(event, payload);
  if (auto st = app_reopen::activate_or_recreate_main_window(app); !st)
    log::warn(kTarget, "Failed to open a window for menu command '{}': {}", event, st.error());
}

// The rest must be a whole number that fits 64 bits, with one leading '+' allowed: "tarvel-3" and
// "tarvel-+3" pass, while "tarvel-", "tarvel-3x" and an overflowing number do not. The last test,
// that parsing reached the end, is what rejects "3x".
bool is_numbered_tarvel_id(std::string_view id) {
  constexpr std::string_view prefix = "tarvel-";
  if (id.substr(0, prefix.size()) != prefix) return false;
  std::string_view rest = id.substr(prefix.size());
  if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
  if (rest.empty()) return false;
  std::uint64_t n = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
  return ec == std::errc() && end == rest.data() + rest.size();
}

// Moves to the nearest level above or below, which relies on kZoomLevels being in ascending order.
// At either end the current factor is returned. Any direction other than "in" or "out", such as
// "reset", gives 1.0.
double zoom_step(double current, std::string_view direction) {
  if (direction == "in") {
    // The margin keeps rounding from selecting the current level again: from 0.9999, the threshold
    // is 1.0009, so a level of 1.0 is passed over.
    double c = current + 0.001;
    for (double level : kZoomLevels)
      if (level > c) return level;
    return current;
  }
  if (direction == "out") {
    double c = current - 0.001;
    for (auto it = std::rbegin(kZoomLevels); it != std::rend(kZoomLevels); ++it)
      if (*it < c) return *it;
    return current;
  }
  return 1.0;
}

void zoom_target_window(shell::App& app, std::string_view direction) {
  std::string label = target_workspace_window_label(app);
  auto window = app.get_window(label);
  if (!window) return;
  auto zoom = app.try_state<WindowZoom>();
  if (!zoom) return;
  auto factors = zoom->factors.lock();
  if (factors.was_poisoned()) return;
  auto it = factors->find(label);
  double next = zoom_step(it == factors->end() ? 1.0 : it->second, direction);
  // Stored only if the window accepted the factor, so the next step starts from what is really
  // applied.
  if (window->set_zoom(next)) (*factors)[label] = next;
}

// Takes whichever window has the focus, workspace or not, and sends it the clipboard text as the
// event's payload. With no focused window the clipboard is not read.
void paste_match_style(shell::App& app) {
  std::shared_ptr<shell::Window> focused;
  for (const auto& w : app.windows()) {
    if (w->is_focused()) {
      focused = w;
      break;
    }
  }
  if (!focused) return;
  auto text = app.backend().read_clipboard_text();
  if (!text) {
    log::info(kTarget, "Paste and Match Style found no clipboard text: {}", text.error());
    return;
  }
  app.emit_to(focused->label(), "paste-match-style", Json(*text));
}

// Workspace and numbered ids share one event with the id as payload, so the page tells them apart.
// An id that matches no branch is ignored.
void handle_menu_event(shell::App& app, const std::string& id) {
  if (is_workspace_item(id) || is_numbered_tarvel_id(id)) {
    emit_to_target_workspace(app, "menu-command", Json(id));
  } else if (id == "settings") {
    emit_to_target_workspace(app, "menu-navigate", Json("/settings"));
  } else if (id == "nav-back") {
    emit_to_target_workspace(app, "menu-navigate-back", Json(nullptr));
  } else if (id == "nav-forward") {
    emit_to_target_workspace(app, "menu-navigate-forward", Json(nullptr));
  } else if (id == "new-window") {
    emit_to_target_workspace(app, "menu-new-window", Json(nullptr));
  } else if (id == "open-search") {
    emit_to_target_workspace(app, "menu-open-search", Json(nullptr));
  } else if (id == "check-updates") {
    emit_to_target_workspace(app, "menu-check-updates", Json(nullptr));
  } else if (id == "zoom-in") {
    zoom_target_window(app, "in");
  } else if (id == "zoom-out") {
    zoom_target_window(app, "out");
  } else if (id == "zoom-reset") {
    zoom_target_window(app, "reset");
  } else if (id == "reload") {
    if (auto w = app.get_window(target_workspace_window_label(app))) w->eval("location.reload()");
  } else if (id == "paste-match-style") {
    paste_match_style(app);
  } else if (id == "help") {
    open_page_ignoring_failure(app, kHelpUrl);
  } else if (id == "report-issue") {
    open_page_ignoring_failure(app, kReportIssueUrl);
  } else if (id == "open-log-file") {
    if (auto st = desktop_chrome::open_app_log_file_impl(app); !st) log::error(kTarget, "{}", st.error());
  }
}

void setup_menu_events(shell::App& app) { app.on_menu_event(handle_menu_event); }

// An opener registered with the app takes precedence. Otherwise all callers share one desktop
// opener, made on first use.
std::shared_ptr<platform::Opener> opener_for(shell::App& app) {
  if (auto registered = app.try_state<platform::Opener>()) return registered;
  static auto desktop = std::make_shared<platform::LinuxOpener>();
  return desktop;
}

void install_menu_event_commands(commands::CommandHandlers& table) {
  table.set_handler("claim_pending_menu_command", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto payload = PENDING().claim(call.window_label(), call.text("event"));
    if (!payload) return Json(nullptr);
    // Wrapped in an object because a queued payload may itself be null, as for "nav-back"; a bare
    // null means that nothing was waiting.
    return Json{{"payload", *payload}};
  });
  table.set_handler("zoom_workspace_window", [](const commands::CommandCall& call) -> commands::CommandResult {
    // Zooms the focused workspace window, or "main", just as the menu items do; the caller's own
    // label is not consulted.
    zoom_target_window(call.app(), call.text("direction"));
    return Json(nullptr);
  });
  table.set_handler("show_app_menu", [](const commands::CommandCall& call) -> commands::CommandResult {
    // Popping up a menu needs a registered AppMenu; nothing registers one,
    // so this shows nothing.
    if (auto popup = call.app().try_state<AppMenu>()) {
      std::unique_lock l(popup->mutex, std::try_to_lock);
      (void)l;
    }
    return Json(nullptr);
  });
}

}  // namespace tarvels::app_menu
