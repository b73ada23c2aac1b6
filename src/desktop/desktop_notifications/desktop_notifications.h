#pragma once
// Desktop notifications: the web interface's three commands, the check that
// the program runs from its application bundle, and the click that every
// window hears of ("desktop-notification-clicked"), over the desktop's
// notification service (platform/notifications.h).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/json_fwd.h"
#include "common/result.h"
#include "platform/notifications.h"
#include "shell/shell.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::platform {

struct DesktopNotificationRequest {
  std::string identifier, title;
  std::optional<std::string> body, icon;
};
Result<DesktopNotificationRequest> read_desktop_notification_request(const Json& value);

// Trimmed, blanks dropped, later repeats dropped; in order of first appearance.
std::vector<std::string> normalized_notification_identifiers(const std::vector<std::string>& identifiers);

class DesktopNotifications {
 public:
  struct Settings {
    // The service; nothing: libnotify's.
    std::shared_ptr<NotificationCenter> center;
    // The running program's path; nothing: /proc/self/exe.
    std::function<Result<std::filesystem::path>()> executable;
  };
  explicit DesktopNotifications(Settings settings);

  // The service, once the program is known to run from an application bundle.
  Result<std::shared_ptr<NotificationCenter>> notification_center();
  Status show_desktop_notification(const DesktopNotificationRequest& input);
  Status dismiss_desktop_notifications(const std::vector<std::string>& identifiers);
  Status dismiss_all_desktop_notifications();
  // Clicks go to `app`'s windows; the first application stays.
  Status install_click_delegate(shell::App& app);
  // How often the service was looked up.
  int center_lookups() const;

 private:
  Settings settings_;
  mutable std::mutex mutex_;
  shell::App* app_ = nullptr;
  bool delegate_installed_ = false;
  int lookups_ = 0;
};

// The process-wide notifications; `configure` (before first use) replaces
// its service and program path, for tests and the test driver.
DesktopNotifications& desktop_notifications();
void configure_desktop_notifications(DesktopNotifications::Settings settings);

// show_desktop_notification, dismiss_desktop_notifications,
// dismiss_all_desktop_notifications.
void install_notification_commands(commands::CommandHandlers& table);

}  // namespace tarvels::platform
