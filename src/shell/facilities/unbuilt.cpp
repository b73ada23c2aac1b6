// Facilities whose granted commands this build does not carry yet: every one
// of them answers "plugin:<key>|<command> is not available in this build".
// Core groups: image, menu, path, resources, tray. Registered facility:
// window-decoration (key "decoration").
#include "shell/facilities/facilities.h"
#include "shell/facilities/facility.h"

namespace tarvels::shell::facilities {
namespace {

class UnbuiltFacility final : public Facility {
 public:
  UnbuiltFacility(std::string name, std::string key) : Facility(std::move(name), std::move(key)) {}
};

}  // namespace

std::unique_ptr<Plugin> make_unbuilt_facility(std::string name, std::string key) {
  return std::make_unique<UnbuiltFacility>(std::move(name), std::move(key));
}

std::unique_ptr<Plugin> make_window_decoration_facility() {
  return make_unbuilt_facility("window-decoration", "decoration");
}

std::vector<std::unique_ptr<Plugin>> make_core_facilities() {
  std::vector<std::unique_ptr<Plugin>> p;
  p.push_back(make_app_facility());
  p.push_back(make_event_facility());
  p.push_back(make_window_facility());
  p.push_back(make_webview_facility());
  for (const char* key : {"image", "menu", "path", "resources", "tray"}) p.push_back(make_unbuilt_facility(key, key));
  return p;
}

}  // namespace tarvels::shell::facilities
