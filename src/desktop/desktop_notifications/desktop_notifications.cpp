/*
 * Checks notification requests from the page and passes them to a notification center, which is
 * handed out only while the program runs from an .app folder. The command handlers turn JSON into
 * calls on one process-wide object, and its methods fetch the center through the same bundle check
 * before they show, remove or listen for clicks. Settings are taken once, when that object is
 * first asked for, so they have to be configured earlier. The mutex guards the lookup count, the
 * application pointer and the installed flag, and is not held during calls to the center.
 */
#include "desktop/desktop_notifications/desktop_notifications.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "common/fs.h"
#include "common/json.h"
#include "common/text.h"
#include "common/process_value.h"
#include "shell/commands.h"
#include "shell/log.h"

namespace tarvels::platform {

// Takes an object or an array whose positions follow kFields: {"identifier":"a","title":"b"} and
// ["a","b"] read the same. Unknown object keys are ignored, and an array may stop after the title
// but not run past four elements.
Result<DesktopNotificationRequest> read_desktop_notification_request(const Json& v) {
  static const char* const kFields[] = {"identifier", "title", "body", "icon"};
  if (v.is_array() && v.size() > 4)
    return err(fmt::format("invalid length {}, expected fewer elements in array", v.size()));
  if (!v.is_object() && !v.is_array())
    return err("invalid type: " + json::describe_unexpected(v) + ", expected struct DesktopNotificationRequest");
  // Gives a pointer into v, or null when the key or position is absent, so the loops below need
  // not know which form was sent.
  auto find = [&](std::size_t i) -> const Json* {
    if (v.is_object()) {
      auto it = v.find(kFields[i]);
      return it == v.end() ? nullptr : &*it;
    }
    return i < v.size() ? &v[i] : nullptr;
  };
  DesktopNotificationRequest r;
  // The first two fields are required. The array ["a"] fails at i = 1 with "invalid length 1",
  // while an object without a title is told the field's name.
  for (std::size_t i = 0; i < 2; ++i) {
    const Json* f = find(i);
    if (!f) {
      if (v.is_object()) return err(fmt::format("missing field `{}`", kFields[i]));
      return err(fmt::format("invalid length {}, expected struct DesktopNotificationRequest with 4 elements", v.size()));
    }
    auto s = json::as_string(*f);
    if (!s) return err(s.error());
    (i == 0 ? r.identifier : r.title) = std::move(*s);
  }
  for (std::size_t i = 2; i < 4; ++i) {
    const Json* f = find(i);
    // Absent and null mean the same for body and icon: the value stays unset.
    if (!f || f->is_null()) continue;
    auto s = json::as_string(*f);
    if (!s) return err(s.error());
    (i == 2 ? r.body : r.icon) = std::move(*s);
  }
  return r;
}

// Trimming comes before the comparison, so {" a ", "b", "a", ""} becomes {"a", "b"}.
std::vector<std::string> normalized_notification_identifiers(const std::vector<std::string>& identifiers) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const auto& raw : identifiers) {
    std::string id(text::trim(raw));
    if (id.empty() || !seen.insert(id).second) continue;
    out.push_back(std::move(id));
  }
  return out;
}

DesktopNotifications::DesktopNotifications(Settings settings) : settings_(std::move(settings)) {}

int DesktopNotifications::center_lookups() const {
  std::lock_guard l(mutex_);
  return lookups_;
}

Result<std::shared_ptr<NotificationCenter>> DesktopNotifications::notification_center() {
  {
    std::lock_guard l(mutex_);
    // Counted before the checks, so lookups that end in an error are included.
    ++lookups_;
  }
  Result<std::filesystem::path> exe = std::filesystem::path();
  if (settings_.executable) {
    exe = settings_.executable();
  } else {
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    exe = ec ? Result<std::filesystem::path>(err(ec.message())) : Result<std::filesystem::path>(path);
  }
  if (!exe) return err("Failed to resolve current executable: " + exe.error());
  bool in_bundle = false;
  // Walks from the executable itself up through its parents and accepts an .app folder at any
  // depth and in any letter case, so /opt/Tarvels.App/Contents/MacOS/tarvels passes at its third
  // parent.
  for (auto p = *exe; !p.empty(); p = p.parent_path()) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".app") {
      in_bundle = true;
      break;
    }
    // The parent of the root is the root again, so without this stop an absolute path outside a
    // bundle would loop forever. A relative path ends by becoming empty.
    if (p == p.parent_path()) break;
  }
  if (!in_bundle)
    return err("macOS UserNotifications are unavailable outside a .app bundle. Current executable: " +
               fs::path_text(*exe));
  return settings_.center ? settings_.center : libnotify_center();
}

Status DesktopNotifications::show_desktop_notification(const DesktopNotificationRequest& input) {
  // Dismissal by identifier trims as well, so " a " shown here can be removed as "a". The title is
  // trimmed only for the blank check and reaches the desktop unchanged.
  std::string identifier(text::trim(input.identifier));
  if (identifier.empty()) return err("Notification identifier is required.");
  if (text::trim(input.title).empty()) return err("Notification title is required.");
  auto center = notification_center();
  if (!center) return err(center.error());
  // A new notification replaces the one with the same identifier.
  if (auto st = (*center)->remove({identifier}); !st) return st;
  NotificationContent content{identifier, input.title, std::nullopt};
  // An empty body is treated as no body.
  if (input.body && !input.body->empty()) content.body = input.body;
  // The desktop's answer is not the page's concern: it may refuse for want
  // of permission, or have no notification service running.
  if (auto st = (*center)->show(content); !st)
    log::warn("tarvels_desktop_lib::macos_desktop_notifications", "The desktop did not show notification '{}': {}",
              identifier, st.error());
  return {};
}

Status DesktopNotifications::dismiss_desktop_notifications(const std::vector<std::string>& identifiers) {
  auto ids = normalized_notification_identifiers(identifiers);
  // With nothing left to remove, this succeeds before the bundle check, so a blank list is no
  // error even outside a bundle.
  if (ids.empty()) return {};
  auto center = notification_center();
  if (!center) return err(center.error());
  return (*center)->remove(ids);
}

Status DesktopNotifications::dismiss_all_desktop_notifications() {
  auto center = notification_center();
  if (!center) return err(center.error());
  return (*center)->remove_all();
}

// May be called again after a failure: the flag is set only once the center has accepted the
// handler, and later calls then return early. The application is remembered even when the
// installation fails.
Status DesktopNotifications::install_click_delegate(shell::App& app) {
  {
    std::lock_guard l(mutex_);
    if (!app_) app_ = &app;
    if (delegate_installed_) return {};
  }
  // The lock above must be released by now, because notification_center() takes the same mutex and
  // it is not recursive.
  auto center = notification_center();
  if (!center) return err(center.error());
  // The handler keeps a plain pointer to this object, so the object must outlive the center's use
  // of it. The process-wide instance does, as it is never destroyed.
  auto st = (*center)->set_click_handler([this](const std::string& identifier) {
    shell::App* app;
    {
      std::lock_guard l(mutex_);
      // Only the pointer is read under the lock; the event is emitted after its release, so a
      // listener that calls back into this object cannot deadlock.
      app = app_;
    }
    if (app) app->emit("desktop-notification-clicked", Json{{"identifier", identifier}});
  });
  if (!st) return st;
  std::lock_guard l(mutex_);
  delegate_installed_ = true;
  return {};
}

namespace {
// Copied into the shared object when that is built; a value set afterwards does not reach it.
ProcessValue<DesktopNotifications::Settings> process_settings;
}  // namespace

DesktopNotifications& desktop_notifications() {
  // Never destroyed: the desktop may report a click while the process ends.
  static DesktopNotifications* instance = new DesktopNotifications(process_settings.get());
  return *instance;
}

void configure_desktop_notifications(DesktopNotifications::Settings settings) {
  process_settings.set(std::move(settings));
}

void install_notification_commands(commands::CommandHandlers& table) {
  table.set_handler("show_desktop_notification", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto input = read_desktop_notification_request(call.value("input"));
    // Malformed input is reported as an argument error for "input", whereas failures of the
    // notification call itself reject the command with their text.
    if (!input) return call.invalid_args("input", input.error());
    if (auto st = desktop_notifications().show_desktop_notification(*input); !st) return commands::reject(st.error());
    return Json(nullptr);
  });
  table.set_handler("dismiss_desktop_notifications", [](const commands::CommandCall& call) -> commands::CommandResult {
    if (auto st = desktop_notifications().dismiss_desktop_notifications(call.list("identifiers")); !st)
      return commands::reject(st.error());
    return Json(nullptr);
  });
  table.set_handler("dismiss_all_desktop_notifications", [](const commands::CommandCall&) -> commands::CommandResult {
    if (auto st = desktop_notifications().dismiss_all_desktop_notifications(); !st) return commands::reject(st.error());
    return Json(nullptr);
  });
}

}  // namespace tarvels::platform
