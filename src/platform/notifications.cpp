/*
 * Stands in for the desktop by keeping the shown notifications, a text log of requests and the
 * click handler in memory, all under one mutex. A scripted error makes requests fail before they
 * change what is shown, yet show and the removals are logged first, so a test can see a failed
 * attempt.
 */
#include "platform/notifications.h"

namespace tarvels::platform {

Status FakeNotificationCenter::show(const NotificationContent& content) {
  std::lock_guard l(mutex_);
  calls_.push_back("show " + content.identifier);
  if (!error_.empty()) return err(error_);
  shown_.push_back(content);
  return {};
}

Status FakeNotificationCenter::remove(const std::vector<std::string>& identifiers) {
  std::lock_guard l(mutex_);
  std::string joined;
  // The comma goes in only once there is text before it: a and b give "a,b".
  for (const auto& id : identifiers) joined += (joined.empty() ? "" : ",") + id;
  calls_.push_back("remove " + joined);
  if (!error_.empty()) return err(error_);
  std::erase_if(shown_, [&](const NotificationContent& c) {
    return std::find(identifiers.begin(), identifiers.end(), c.identifier) != identifiers.end();
  });
  return {};
}

Status FakeNotificationCenter::remove_all() {
  std::lock_guard l(mutex_);
  calls_.push_back("remove-all");
  if (!error_.empty()) return err(error_);
  shown_.clear();
  return {};
}

Status FakeNotificationCenter::set_click_handler(std::function<void(const std::string&)> handler) {
  std::lock_guard l(mutex_);
  if (!error_.empty()) return err(error_);
  handler_ = std::move(handler);
  return {};
}

std::vector<NotificationContent> FakeNotificationCenter::shown() const {
  std::lock_guard l(mutex_);
  return shown_;
}

std::vector<std::string> FakeNotificationCenter::calls() const {
  std::lock_guard l(mutex_);
  return calls_;
}

bool FakeNotificationCenter::click(const std::string& identifier) {
  std::function<void(const std::string&)> handler;
  {
    std::lock_guard l(mutex_);
    // The handler is copied and called after the lock is released, because it may call back into
    // this object and the mutex is not recursive.
    handler = handler_;
  }
  if (!handler) return false;
  // The identifier is passed on whether or not such a notification is shown.
  handler(identifier);
  return true;
}

void FakeNotificationCenter::fail_with(std::string error) {
  std::lock_guard l(mutex_);
  error_ = std::move(error);
}

}  // namespace tarvels::platform
