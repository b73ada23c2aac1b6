// "plugin:window|…": the windows of the application. Every command takes
// `label` (the window it acts on; the calling window when absent); a window
// that does not exist is "window `<label>` not found". Sizes and positions
// are in the shell's window units, in which the scale factor is 1.
//
//   get_all_windows                     → [label, …] in creation order
//   title                               → text
//   is_visible, is_focused, is_minimized, is_maximized, is_fullscreen → boolean
//   inner_size, outer_size              → {width, height}
//   inner_position, outer_position      → {x, y}
//   scale_factor                        → 1
//   set_title {label, value: text}      → null
//   set_size {label, value: {width, height}} → null
//   set_fullscreen {label, value: boolean}   → null
//   show, set_focus, unminimize, center, close,
//   maximize, unmaximize, toggle_maximize, internal_toggle_maximize → null
#include <cmath>

#include "shell/facilities/facility.h"

namespace tarvels::shell::facilities {
namespace {

using WindowQuery = std::function<Json(Window&)>;
using WindowAction = std::function<Answer(Window&, const Args&)>;

// Takes width and height only; the maximized and fullscreen flags of the same Geometry are
// answered by their own commands.
Json size_of(const Geometry& g) { return Json{{"width", g.width}, {"height", g.height}}; }
Json position_of(const Geometry& g) { return Json{{"x", g.x}, {"y", g.y}}; }

// Reads one side of the `value` object for set_size. A side that is absent or null counts as
// missing, and each failure is reported against the argument `value`, since that is what the page
// passed.
Result<int> pixels(const Args& args, const Json& size, const char* key) {
  auto it = size.find(key);
  if (it == size.end() || it->is_null())
    return err(args.invalid("value", std::string("missing field `") + key + "`"));
  auto n = json::as_f64(*it);
  if (!n) return err(args.invalid("value", n.error()));
  // The finiteness test has to stay: NaN compares false with both bounds and would otherwise pass.
  // The range is checked before rounding, so 0.6 is refused although it would round to 1, while
  // 800.5 becomes 801. The upper bound also keeps the cast to int within range.
  if (!std::isfinite(*n) || *n < 1 || *n > 1'000'000)
    return err(args.invalid("value", std::string("`") + key + "` must be between 1 and 1000000"));
  return static_cast<int>(std::lround(*n));
}

// Changes one flag in a copy of the current geometry and hands the whole record back, because
// set_geometry takes position, size and both flags together.
void set_maximized(Window& w, bool on) {
  auto g = w.geometry();
  g.maximized = on;
  w.set_geometry(g);
}

// The constructor registers every command. `query` and `simple` both wrap `action`, which finds
// the target window, so the lookup and its error are written once.
class WindowFacility final : public Facility {
 public:
  WindowFacility() : Facility("window", "window") {
    // Goes to `command` directly: the answer concerns the application, so no target window is
    // looked up.
    command("get_all_windows", [](App& app, const Invoke&, const Args&) -> Answer {
      Json labels = Json::array();
      for (auto& w : app.windows()) labels.push_back(w->label());
      return labels;
    });

    query("title", [](Window& w) { return Json(w.title()); });
    query("is_visible", [](Window& w) { return Json(w.is_visible()); });
    query("is_focused", [](Window& w) { return Json(w.is_focused()); });
    query("is_minimized", [](Window& w) { return Json(w.is_minimized()); });
    query("is_maximized", [](Window& w) { return Json(w.geometry().maximized); });
    query("is_fullscreen", [](Window& w) { return Json(w.geometry().fullscreen); });
    // The window keeps a single size and position, so the inner and outer commands give equal
    // answers.
    query("inner_size", [](Window& w) { return size_of(w.geometry()); });
    query("outer_size", [](Window& w) { return size_of(w.geometry()); });
    query("inner_position", [](Window& w) { return position_of(w.geometry()); });
    query("outer_position", [](Window& w) { return position_of(w.geometry()); });
    // The window is not used, yet it is still looked up, so an unknown label is an error here too.
    query("scale_factor", [](Window&) { return Json(1.0); });

    action("set_title", [](Window& w, const Args& args) -> Answer {
      auto title = args.text("value");
      if (!title) return err(std::move(title).error());
      w.set_title(*title);
      return Json(nullptr);
    });
    action("set_size", [](Window& w, const Args& args) -> Answer {
      auto value = args.object("value");
      if (!value) return err(std::move(value).error());
      // Both sides are checked before the window is touched: {width: 800, height: 0} is refused
      // and the width stays as it was.
      auto width = pixels(args, **value, "width");
      if (!width) return err(std::move(width).error());
      auto height = pixels(args, **value, "height");
      if (!height) return err(std::move(height).error());
      // Start from the current geometry, not an empty one: the GTK window applies every field, so
      // position, maximized and fullscreen must be carried over.
      auto g = w.geometry();
      g.width = *width;
      g.height = *height;
      w.set_geometry(g);
      return Json(nullptr);
    });
    action("set_fullscreen", [](Window& w, const Args& args) -> Answer {
      auto value = args.required("value");
      if (!value) return err(std::move(value).error());
      auto on = json::as_bool(**value);
      if (!on) return err(args.invalid("value", on.error()));
      auto g = w.geometry();
      g.fullscreen = *on;
      w.set_geometry(g);
      return Json(nullptr);
    });
    simple("show", [](Window& w) { w.show(); });
    simple("set_focus", [](Window& w) { w.set_focus(); });
    simple("unminimize", [](Window& w) { w.unminimize(); });
    simple("center", [](Window& w) { w.center(); });
    simple("close", [](Window& w) { w.close(); });
    simple("maximize", [](Window& w) { set_maximized(w, true); });
    simple("unmaximize", [](Window& w) { set_maximized(w, false); });
    simple("toggle_maximize", [](Window& w) { set_maximized(w, !w.geometry().maximized); });
    // Same body as toggle_maximize; keep the two in step.
    simple("internal_toggle_maximize", [](Window& w) { set_maximized(w, !w.geometry().maximized); });
  }

 private:
  // The window is looked up at each call, not at registration, so windows made later are found.
  // `act` is moved into the handler because it must outlive the constructor.
  void action(std::string name, WindowAction act) {
    command(std::move(name), [act = std::move(act)](App& app, const Invoke& invoke, const Args& args) -> Answer {
      auto w = target_window(app, invoke, args);
      if (!w) return err(std::move(w).error());
      return act(**w, args);
    });
  }
  void query(std::string name, WindowQuery q) {
    action(std::move(name), [q = std::move(q)](Window& w, const Args&) -> Answer { return q(w); });
  }
  // For actions with no arguments and no failure to report: null means `act` returned, not that
  // the window system has finished the change.
  void simple(std::string name, std::function<void(Window&)> act) {
    action(std::move(name), [act = std::move(act)](Window& w, const Args&) -> Answer {
      act(w);
      return Json(nullptr);
    });
  }
};

}  // namespace

std::unique_ptr<Plugin> make_window_facility() { return std::make_unique<WindowFacility>(); }

}  // namespace tarvels::shell::facilities
