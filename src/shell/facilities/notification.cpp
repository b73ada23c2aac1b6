// "plugin:notification|…": the page's notification permission.
//
//   is_permission_granted  → true
//   request_permission     → "granted"
//
// The desktop notification service posts for any application without asking
// the person first, so there is no permission to withhold; pages still ask
// before their first notification, as they must elsewhere. Posting itself
// goes through the application's own notification command, so the other
// granted commands of this facility stay refused.
#include "shell/facilities/facilities.h"
#include "shell/facilities/facility.h"

namespace tarvels::shell::facilities {
namespace {

class NotificationFacility final : public Facility {
 public:
  NotificationFacility() : Facility("notification", "notification") {
    command("is_permission_granted", [](App&, const Invoke&, const Args&) -> Answer { return Json(true); });
    command("request_permission", [](App&, const Invoke&, const Args&) -> Answer { return Json("granted"); });
  }
};

}  // namespace

std::unique_ptr<Plugin> make_notification_facility() { return std::make_unique<NotificationFacility>(); }

}  // namespace tarvels::shell::facilities
