/*
 * Answers the window-chrome, idle-time and log-file requests that install_chrome_commands
 * registers. Idle time comes from the app's backend and is turned into a JSON reply. The log-file
 * path first prepares the folder and file, then hands the file to the opener that opener_for
 * selects; the menu's "open-log-file" item uses the same function. The chrome and activity calls
 * have no native work to do here and report success.
 */
#include "desktop/app_menu/desktop_chrome.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "desktop/app_menu/menu_events.h"
#include "common/fs.h"
#include "common/fs.h"
#include "common/json.h"
#include "common/text.h"
#include "shell/commands.h"
#include "platform/idle.h"
#include "platform/opener.h"
#include "shell/log.h"

namespace tarvels::desktop_chrome {

namespace stdfs = std::filesystem;

Status inset_traffic_lights(shell::App&, shell::Window&, double, double) { return {}; }

void apply_window_chrome(shell::App& app, const std::string& label) {
  auto window = app.get_window(label);
  if (!window) {
    log::warn(log::kLib, "apply_window_chrome: no window labelled '{}'", label);
    return;
  }
  if (auto st = inset_traffic_lights(app, *window, kTrafficLightInsetX, kTrafficLightInsetY); !st)
    log::warn(log::kLib, "Failed to inset traffic lights for '{}': {}", label, st.error());
}

Status begin_realtime_activity(shell::App&) { return {}; }

Json SystemIdleState::to_json() const {
  return Json{{"supported", supported}, {"idleMs", idle_ms}, {"sampledAtMs", sampled_at_ms}};
}

// A missing reading and one that cannot be converted to milliseconds both give supported = false
// with idle_ms 0. A caller must look at supported first, because 0 with supported = true means the
// computer is in use right now.
SystemIdleState get_system_idle_state(shell::App& app) {
  SystemIdleState s;
  s.sampled_at_ms = platform::unix_ms(std::chrono::system_clock::now());
  auto seconds = app.backend().system_idle_seconds();
  auto ms = seconds ? platform::idle_ms_from_seconds(*seconds) : std::nullopt;
  s.supported = ms.has_value();
  s.idle_ms = ms.value_or(0);
  return s;
}

namespace {

// Leaves the folder and an openable log file in place, or returns a message that names the step
// that failed.
Status create_log_file(const stdfs::path& dir) {
  if (dir.empty()) return err("Failed to resolve app log directory: the application has no log folder");
  std::error_code ec;
  ec = fs::create_private_dirs(dir);
  if (ec) return err(fmt::format("Failed to create app log directory at {}: {}", dir.string(), ec.message()));
  // The web interface's records can name workspaces and people.
  if (::chmod(dir.c_str(), 0700) != 0)
    return err(fmt::format("Failed to create app log directory at {}: {}", dir.string(), std::strerror(errno)));
  auto file = dir / kWebviewLogFile;
  // Without O_TRUNC, existing log text is kept. The mode 0600 applies only when this call creates
  // the file. The descriptor is closed at once, since only the file's existence is needed.
  int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return err(fmt::format("Failed to create app log file at {}: {}", file.string(), std::strerror(errno)));
  ::close(fd);
  return {};
}

}  // namespace

// The file is prepared first so that the opener has something to open on a first run. A failure of
// either step is logged once at the end and also returned to the caller.
Status open_app_log_file_impl(shell::App& app) {
  const auto& dir = app.paths().log;
  Status result = create_log_file(dir);
  if (result) {
    auto file = dir / kWebviewLogFile;
    if (auto st = app_menu::opener_for(app)->open(fs::path_text(file)); !st)
      result = err(fmt::format("Failed to open app log file at {}: {}", file.string(), st.error()));
  }
  if (!result) log::write(log::Level::Error, log::kLib, result.error());
  return result;
}

void install_chrome_commands(commands::CommandHandlers& table) {
  table.set_handler("apply_window_chrome", [](const commands::CommandCall& call) -> commands::CommandResult {
    apply_window_chrome(call.app(), call.text("label"));
    return Json(nullptr);
  });
  table.set_handler("get_system_idle_state", [](const commands::CommandCall& call) -> commands::CommandResult {
    return get_system_idle_state(call.app()).to_json();
  });
  table.set_handler("open_app_log_file", [](const commands::CommandCall& call) -> commands::CommandResult {
    if (auto st = open_app_log_file_impl(call.app()); !st) return commands::reject(st.error());
    return Json(nullptr);
  });
}

}  // namespace tarvels::desktop_chrome
