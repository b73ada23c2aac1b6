#pragma once
// The desktop's notification service, reached through libnotify; a fake
// records what it is asked to show.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"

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

}  // namespace tarvels::platform
