#include "credentials/sync_storage/sync_host.h"

#include <algorithm>

#include "common/json.h"
#include "shell/log.h"

namespace tarvels::sync_host {
namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib::sync_host";

// What the window's settings ask of the web engine. WebKitGTK has no
// scheduling policy for inactive views, so only these two have an equivalent.
constexpr const char* kSchedulingSettings = "pageVisibilityBasedProcessSuppression=off, hiddenPageDOMTimerThrottling=off";

}  // namespace

WindowConfig sync_host_config() {
  WindowConfig c;
  c.label = kLabel;
  c.url = "index.html";
  c.title = "Tarvels Sync";
  c.width = 320;
  c.height = 240;
  c.visible = false;
  c.focused = false;
  c.throttle_when_hidden = false;
  // One web process less: the hidden page runs beside the main window's.
  c.share_process_with = "main";
  return c;
}

void ensure_sync_host(shell::App& app) {
  if (!app.on_main_thread()) {
    app.run_on_main_thread([&app] { ensure_sync_host(app); });
    return;
  }
  if (app.get_window(kLabel)) return;
  auto made = app.create_window(sync_host_config());
  if (!made) {
    log::warn(kTarget, "Failed to create the desktop sync host: {}", made.error());
    return;
  }
  log::info(kTarget, "Desktop sync host scheduling: {}", kSchedulingSettings);
}

void handle_window_destroyed(shell::App& app, const std::string& label, bool exiting) {
  if (exiting) return;
  auto windows = app.windows();
  if (label != kLabel) {
    app.emit_to(kLabel, kWindowClosedEvent, Json(label));
    return;
  }
  bool other_remains = std::any_of(windows.begin(), windows.end(), [&](const auto& w) {
    return w->label() != label && w->label() != kLabel;
  });
  if (!other_remains) return;
  log::warn(kTarget, "Desktop sync host closed unexpectedly; recreating it");
  // Queued rather than run here: the shell is still dispatching this
  // window's destruction.
  app.backend().post([&app] { ensure_sync_host(app); });
}

}  // namespace tarvels::sync_host
