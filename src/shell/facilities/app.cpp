// "plugin:app|…": what the application is.
//
//   version                    → the application's version text ("2.19.0")
//   name                       → the product name ("Tarvels")
//   identifier                 → the bundle identifier ("app.tarvels.desktop")
//   shell_version              → the shell layer's version (it is built with
//                                the application, so the same text)
//   bundle_type                → "app" when running from the application
//                                bundle layout (…/X.app/Contents), else null
//   supports_multiple_windows  → true
//   register_listener {event, handler: number}  → null (acknowledged; this
//                                shell sends no application-level events)
//   remove_listener {event, channelId: number}  → null (acknowledged)
#include "app_context/context.h"
#include "shell/facilities/facilities.h"
#include "shell/facilities/facility.h"

namespace tarvels::shell::facilities {
namespace {

class AppFacility final : public Facility {
 public:
  AppFacility() : Facility("app", "app") {
    command("version", [](App& app, const Invoke&, const Args&) -> Answer { return Json(app.context().version_text); });
    command("name", [](App& app, const Invoke&, const Args&) -> Answer { return Json(app.context().product_name); });
    command("identifier",
            [](App& app, const Invoke&, const Args&) -> Answer { return Json(app.context().identifier); });
    command("shell_version",
            [](App& app, const Invoke&, const Args&) -> Answer { return Json(app.context().version_text); });
    command("bundle_type", [](App& app, const Invoke&, const Args&) -> Answer {
      auto contents = app.paths().resources.lexically_normal().parent_path();
      bool bundled = contents.filename() == "Contents" && contents.parent_path().extension() == ".app";
      return bundled ? Json("app") : Json(nullptr);
    });
    command("supports_multiple_windows", [](App&, const Invoke&, const Args&) -> Answer { return Json(true); });
    command("register_listener", [](App&, const Invoke&, const Args&) -> Answer { return Json(nullptr); });
    command("remove_listener", [](App&, const Invoke&, const Args&) -> Answer { return Json(nullptr); });
  }
};

}  // namespace

std::unique_ptr<Plugin> make_app_facility() { return std::make_unique<AppFacility>(); }

}  // namespace tarvels::shell::facilities
