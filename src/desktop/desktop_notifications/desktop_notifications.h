#pragma once
// Desktop notifications: the web interface's three commands, the check that
// the program runs from its application bundle, and the click that every
// window hears of ("desktop-notification-clicked"). The desktop's
// notification service is reached through libnotify; a fake records.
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
#include "shell/shell.h"

namespace tarvels::lib {
class CommandTable;
}

namespace tarvels::platform {

struct NotificationContent {
  std::string identifier;  // trimmed
  std::string title;       // as given
  std::optional<std::string> body;
};

class NotificationCenter {
 public:
  virtual ~NotificationCenter() = default;
  // Hands the notification to the desktop; the answer is only for the log.
  virtual Status show(const NotificationContent& content) = 0;
  // Removes shown notifications with these identifiers.
  virtual Status remove(const std::vector<std::string>& identifiers) = 0;
  virtual Status remove_all() = 0;
  // Receives the identifier of a clicked notification (any thread).
  virtual Status set_click_handler(std::function<void(const std::string& identifier)> handler) = 0;
};

// The desktop's notification service (one per process).
std::shared_ptr<NotificationCenter> libnotify_center();

class FakeNotificationCenter final : public NotificationCenter {
 public:
  Status show(const NotificationContent& content) override;
  Status remove(const std::vector<std::string>& identifiers) override;
  Status remove_all() override;
  Status set_click_handler(std::function<void(const std::string&)> handler) override;

  // What the desktop shows now, in the order shown.
  std::vector<NotificationContent> shown() const;
  // Every call, as "show <id>", "remove <id>,<id>", "remove-all".
  std::vector<std::string> calls() const;
  // A click on the notification with that identifier; false without a handler.
  bool click(const std::string& identifier);
  // The next calls fail with this text (empty: they succeed).
  void fail_with(std::string error);

 private:
  mutable std::mutex mutex_;
  std::vector<NotificationContent> shown_;
  std::vector<std::string> calls_;
  std::function<void(const std::string&)> handler_;
  std::string error_;
};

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
void install_notification_commands(lib::CommandTable& table);

}  // namespace tarvels::platform
