// The desktop's notification service through libnotify. Notifications shown
// by this process are kept by identifier so that a later one can replace or
// remove them; a click arrives as the default action on the GLib main loop.
#include <libnotify/notify.h>

#include <map>
#include <mutex>

#include "platform/notifications.h"

namespace tarvels::platform {
namespace {

// Takes ownership of the error: the message is copied before the error is freed, so the caller
// must not use or free it afterwards. A null error gives the fallback text.
std::string take_error(GError* error, const char* fallback) {
  std::string text = error && error->message ? error->message : fallback;
  if (error) g_error_free(error);
  return text;
}

class LibnotifyCenter final : public NotificationCenter {
 public:
  Status show(const NotificationContent& content) override {
    if (auto st = init(); !st) return st;
    NotifyNotification* n =
        notify_notification_new(content.title.c_str(), content.body ? content.body->c_str() : nullptr, nullptr);
    notify_notification_set_hint(n, "sound-name", g_variant_new_string("message-new-instant"));
    // The action outlives the caller's content, so it gets its own copy of the identifier, which
    // g_free releases along with the action.
    notify_notification_add_action(n, "default", "Open", on_default_action, g_strdup(content.identifier.c_str()),
                                   g_free);
    // Connected with this as data, which is what forget later uses to find and disconnect the
    // handler.
    g_signal_connect(n, "closed", G_CALLBACK(on_closed), this);
    GError* error = nullptr;
    if (!notify_notification_show(n, &error)) {
      // Nothing has been stored yet, so the only reference is dropped here, and an earlier
      // notification with this identifier stays on record.
      g_signal_handlers_disconnect_by_data(n, this);
      g_object_unref(n);
      return err(take_error(error, "the notification service did not answer"));
    }
    std::lock_guard l(mutex_);
    auto& slot = shown_[content.identifier];
    if (slot) forget(slot);
    slot = n;
    return {};
  }

  Status remove(const std::vector<std::string>& identifiers) override {
    // Entries leave the map under the lock, and their references pass to this list. The calls to
    // the desktop then run without the lock, so a slow answer does not block other callers. An
    // identifier given twice is not found the second time and is closed once.
    std::vector<NotifyNotification*> closing;
    {
      std::lock_guard l(mutex_);
      for (const auto& id : identifiers) {
        auto it = shown_.find(id);
        if (it == shown_.end()) continue;
        closing.push_back(it->second);
        shown_.erase(it);
      }
    }
    return close_all(closing);
  }

  Status remove_all() override {
    std::vector<NotifyNotification*> closing;
    {
      std::lock_guard l(mutex_);
      for (auto& [id, n] : shown_) closing.push_back(n);
      shown_.clear();
    }
    return close_all(closing);
  }

  Status set_click_handler(std::function<void(const std::string&)> handler) override {
    if (auto st = init(); !st) return st;
    std::lock_guard l(mutex_);
    handler_ = std::move(handler);
    return {};
  }

 private:
  static Status init() {
    // Initialized once, even with several threads calling; a failed start is remembered and not
    // tried again.
    static const bool ready = notify_init("Tarvels");
    if (!ready) return err("the desktop notification library could not start");
    return {};
  }

  void forget(NotifyNotification* n) {
    g_signal_handlers_disconnect_by_data(n, this);
    g_object_unref(n);
  }

  Status close_all(const std::vector<NotifyNotification*>& closing) {
    std::string failure;
    for (auto* n : closing) {
      GError* error = nullptr;
      // Only the first failure is reported, but the loop still closes the rest. take_error frees
      // the error it reads; the other branch frees later ones.
      if (!notify_notification_close(n, &error) && failure.empty())
        failure = take_error(error, "the notification service did not answer");
      else if (error)
        g_error_free(error);
      // The reference is given up even when closing failed, since the map no longer holds the
      // notification.
      forget(n);
    }
    if (!failure.empty()) return err(failure);
    return {};
  }

  static void on_default_action(NotifyNotification*, char*, gpointer identifier) {
    auto* self = static_cast<LibnotifyCenter*>(instance().get());
    std::function<void(const std::string&)> handler;
    {
      std::lock_guard l(self->mutex_);
      // Copied out so that the handler runs without the lock and can itself show or remove
      // notifications.
      handler = self->handler_;
    }
    if (handler && identifier) handler(static_cast<const char*>(identifier));
  }

  // The desktop closed it (expired, dismissed by the user, or after a click).
  static void on_closed(NotifyNotification* n, gpointer data) {
    auto* self = static_cast<LibnotifyCenter*>(data);
    std::lock_guard l(self->mutex_);
    for (auto it = self->shown_.begin(); it != self->shown_.end(); ++it) {
      // The signal brings only the object, so the search compares pointers, not identifiers. If
      // remove has already taken the entry out, nothing matches and the reference is not released
      // twice.
      if (it->second == n) {
        self->shown_.erase(it);
        self->forget(n);
        return;
      }
    }
  }

 public:
  // The static pointer keeps its reference for good, so the plain this handed to the closed signal
  // stays valid.
  static std::shared_ptr<NotificationCenter> instance() {
    // Never destroyed: libnotify may call back while the process ends.
    static auto* center = new std::shared_ptr<NotificationCenter>(std::make_shared<LibnotifyCenter>());
    return *center;
  }

 private:
  std::mutex mutex_;
  // Each entry owns one reference to its notification, which forget releases.
  std::map<std::string, NotifyNotification*> shown_;
  std::function<void(const std::string&)> handler_;
};

}  // namespace

std::shared_ptr<NotificationCenter> libnotify_center() { return LibnotifyCenter::instance(); }

}  // namespace tarvels::platform
