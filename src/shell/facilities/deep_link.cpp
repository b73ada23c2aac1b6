// "plugin:deep-link|…": the deep-link receiver.
//
//   get_current → [url, …] the addresses the application was last opened
//                 with, or null when it was opened without any
//
// Addresses that the system hands to the running application (the Opened
// run event) become the current ones; the launch-deep-links hook, which
// comes after this facility, queues them and sends them to the windows.
#include "shell/facilities/deep_link.h"

#include "shell/facilities/facilities.h"
#include "shell/facilities/facility.h"

namespace tarvels::shell::facilities {

void DeepLinkState::set_current(std::vector<std::string> urls) {
  std::lock_guard l(mutex_);
  current_ = std::move(urls);
}

std::optional<std::vector<std::string>> DeepLinkState::current() const {
  std::lock_guard l(mutex_);
  return current_;
}

namespace {

class DeepLinkFacility final : public Facility {
 public:
  explicit DeepLinkFacility(std::shared_ptr<DeepLinkState> state)
      : Facility("deep-link", "deep-link"), state_(state ? std::move(state) : std::make_shared<DeepLinkState>()) {
    command("get_current", [this](App&, const Invoke&, const Args&) -> Answer {
      auto urls = state_->current();
      if (!urls) return Json(nullptr);
      Json list = Json::array();
      for (auto& u : *urls) list.push_back(u);
      return list;
    });
  }

  // Hooks set up after this one find the state by type.
  void setup(App& app) override { app.manage(state_); }

  void on_run_event(App&, const RunEvent& event) override {
    if (event.kind != RunEventKind::Opened || event.urls.empty()) return;
    state_->set_current(event.urls);
  }

 private:
  std::shared_ptr<DeepLinkState> state_;
};

}  // namespace

std::unique_ptr<Plugin> make_deep_link_facility(std::shared_ptr<DeepLinkState> state) {
  return std::make_unique<DeepLinkFacility>(std::move(state));
}

}  // namespace tarvels::shell::facilities
