// "plugin:event|…": events between pages and the native side.
//
//   emit {event, payload?}                 → null; to every window and to
//                                            native listeners
//   emit_to {target: label, event, payload?} → null; to the window `target`
//                                            only (and native listeners)
//   listen {event, target?, handler: number} → an event id (number); the
//                                            page keeps its handler, the id
//                                            is what it unlistens with
//   unlisten {event, eventId: number}      → null (an unknown id too)
//
// Event names: not empty, ASCII letters, digits, "-", "/", ":" and "_".
// Every window's page receives every event sent to it; the listener record
// lets a window's listeners go when the window does.
#include <mutex>

#include "shell/facilities/facility.h"

namespace tarvels::shell::facilities {
namespace {

struct Listener {
  std::string window;
  std::string event;
  std::uint64_t handler;
};

Result<std::string> event_name(const Args& args) {
  auto name = args.text("event");
  if (!name) return name;
  if (!is_valid_name(*name))
    return err(args.invalid("event",
                            "Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`."));
  return name;
}

class EventFacility final : public Facility {
 public:
  EventFacility() : Facility("event", "event") {
    command("emit", [](App& app, const Invoke&, const Args& args) -> Answer {
      auto event = event_name(args);
      if (!event) return err(std::move(event).error());
      const Json* payload = args.find("payload");
      app.page_emit(std::nullopt, *event, payload ? *payload : Json(nullptr));
      return Json(nullptr);
    });
    command("emit_to", [](App& app, const Invoke&, const Args& args) -> Answer {
      auto event = event_name(args);
      if (!event) return err(std::move(event).error());
      auto target = args.text("target");
      if (!target) return err(std::move(target).error());
      const Json* payload = args.find("payload");
      app.page_emit(*target, *event, payload ? *payload : Json(nullptr));
      return Json(nullptr);
    });
    command("listen", [this](App&, const Invoke& invoke, const Args& args) -> Answer {
      auto event = event_name(args);
      if (!event) return err(std::move(event).error());
      auto handler = args.u64("handler");
      if (!handler) return err(std::move(handler).error());
      std::lock_guard l(mutex_);
      auto id = next_id_++;
      listeners_.emplace(id, Listener{invoke.window_label, *event, *handler});
      return Json(id);
    });
    command("unlisten", [this](App&, const Invoke&, const Args& args) -> Answer {
      auto event = event_name(args);
      if (!event) return err(std::move(event).error());
      auto id = args.u64("eventId");
      if (!id) return err(std::move(id).error());
      std::lock_guard l(mutex_);
      auto it = listeners_.find(*id);
      if (it != listeners_.end() && it->second.event == *event) listeners_.erase(it);
      return Json(nullptr);
    });
  }

  void on_window_event(App&, Window& window, const WindowEvent& event) override {
    if (event.kind != WindowEventKind::Destroyed) return;
    std::lock_guard l(mutex_);
    std::erase_if(listeners_, [&](const auto& entry) { return entry.second.window == window.label(); });
  }

 private:
  std::mutex mutex_;
  std::map<std::uint64_t, Listener> listeners_;
  std::uint64_t next_id_ = 1;
};

}  // namespace

std::unique_ptr<Plugin> make_event_facility() { return std::make_unique<EventFacility>(); }

}  // namespace tarvels::shell::facilities
