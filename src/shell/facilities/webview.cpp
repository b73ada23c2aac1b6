// "plugin:webview|…": web views, one per window with the window's label.
//
//   create_webview_window {options: {label, url?, title?, width?, height?,
//       minWidth?, minHeight?, center?, x?, y?, visible?, focus?, resizable?,
//       decorations?, titleBarStyle?: "visible"|"transparent"|"overlay",
//       hiddenTitle?, dragDropEnabled?, zoomHotkeysEnabled?}} → null once
//       the window exists. `label`: not empty, ASCII letters, digits, "-",
//       "/", ":", "_"; a label in use is refused. `url`: a page of the
//       application ("index.html", "/settings"; the default "index.html"),
//       an address of the application's own origin, or an http(s) address.
//       Absent values take the shell's window defaults (800×600, visible,
//       focused, resizable, decorated). `x` and `y` (both or neither, each
//       within ±1000000) place the window's outer corner and win over
//       `center`.
//   get_all_webviews → [{label, windowLabel}, …]
#include "shell/facilities/facility.h"

namespace tarvels::shell::facilities {
namespace {

bool allowed_window_url(std::string_view url) {
  if (url.find("://") == std::string_view::npos) return true;  // a page of the application
  return url.starts_with("http://") || url.starts_with("https://") || is_local_origin(url);
}

// What the page asked for: the shell's window settings, and the outer
// position of a window placed by the page (a cascade) rather than centred.
struct Request {
  WindowConfig config;
  std::optional<int> x, y;
};

Result<Request> read_config(const Args& args) {
  auto options = args.object("options");
  if (!options) return err(std::move(options).error());
  OptionReader r(args, **options);
  Request request;
  WindowConfig& c = request.config;
  const Json* label = r.find("label");
  if (!label) return err(args.invalid("options", "missing field `label`"));
  if (auto st = r.text("label", c.label); !st) return err(st.error());
  if (!is_valid_name(c.label))
    return err("invalid window label `" + c.label +
               "`: a label is not empty and holds only ASCII letters, digits, `-`, `/`, `:` and `_`");
  if (auto st = r.text("url", c.url); !st) return err(st.error());
  if (c.url.empty()) c.url = "index.html";
  if (!allowed_window_url(c.url))
    return err("invalid window url `" + c.url +
               "`: a window shows a page of the application or an http(s) address");
  std::string style = "visible";
  bool hidden_title = c.hidden_title;
  Status steps[] = {
      r.text("title", c.title),
      r.size("width", c.width),
      r.size("height", c.height),
      r.optional_size("minWidth", c.min_width),
      r.optional_size("minHeight", c.min_height),
      r.flag("center", c.center),
      r.coordinate("x", request.x),
      r.coordinate("y", request.y),
      r.flag("visible", c.visible),
      r.flag("focus", c.focused),
      r.flag("resizable", c.resizable),
      r.flag("decorations", c.decorations),
      r.text("titleBarStyle", style),
      r.flag("hiddenTitle", hidden_title),
      r.flag("dragDropEnabled", c.drag_drop),
      r.flag("zoomHotkeysEnabled", c.zoom_hotkeys),
  };
  for (auto& st : steps)
    if (!st) return err(st.error());
  if (request.x.has_value() != request.y.has_value())
    return err(r.fail(request.x ? "y" : "x", "a position needs both `x` and `y`").error());
  if (request.x) c.center = false;
  if (style != "visible" && style != "transparent" && style != "overlay")
    return err(r.fail("titleBarStyle", "expected \"visible\", \"transparent\" or \"overlay\"").error());
  c.title_bar_overlay = style == "overlay";
  c.hidden_title = hidden_title;
  return request;
}

class WebviewFacility final : public Facility {
 public:
  WebviewFacility() : Facility("webview", "webview") {
    command_async("create_webview_window", [](App& app, const Invoke& invoke, const Args& args) {
      auto config = read_config(args);
      if (!config) {
        invoke.resolver.reject(config.error());
        return;
      }
      // Windows are made on the main thread only.
      app.run_on_main_thread([&app, request = std::move(config).value(), resolver = invoke.resolver] {
        auto made = app.create_window(request.config);
        if (made && request.x && request.y) {
          auto g = (*made)->geometry();
          g.x = *request.x;
          g.y = *request.y;
          (*made)->set_geometry(g);
        }
        if (made) {
          resolver.resolve(Json(nullptr));
        } else {
          resolver.reject(made.error());
        }
      });
    });
    command("get_all_webviews", [](App& app, const Invoke&, const Args&) -> Answer {
      Json list = Json::array();
      for (auto& w : app.windows()) list.push_back({{"label", w->label()}, {"windowLabel", w->label()}});
      return list;
    });
  }
};

}  // namespace

std::unique_ptr<Plugin> make_webview_facility() { return std::make_unique<WebviewFacility>(); }

}  // namespace tarvels::shell::facilities
