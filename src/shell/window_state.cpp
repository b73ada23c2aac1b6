/*
 * Carries window geometry and visibility from one run to the next through a JSON file in the
 * configuration folder. Set-up fills saved_ from the file, and each created window then looks
 * itself up there by label. Close and exit requests refresh the entries and rewrite the whole
 * file. Labels in deny_ are neither restored nor recorded. Failures to write are logged and do not
 * stop the application.
 */
#include "shell/window_state.h"

#include "common/fs.h"
#include "common/json.h"
#include "shell/log.h"

namespace tarvels::shell {
namespace {
constexpr std::string_view kWindowStateLog = "tarvels_desktop_lib::window_state";
}

void WindowStatePlugin::setup(App& app) {
  auto path = app.paths().config / kFileName;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  auto bytes = fs::read_file(path);
  if (!bytes) return;
  auto parsed = json::parse(*bytes);
  if (!parsed || !parsed->is_object()) {
    log::warn(kWindowStateLog, "ignoring unreadable window state: {}", parsed ? "not an object" : parsed.error());
    return;
  }
  std::lock_guard l(mutex_);
  for (auto it = parsed->begin(); it != parsed->end(); ++it) {
    const Json& v = it.value();
    if (!v.is_object()) continue;
    Geometry g;
    // A member that is missing or not an integer leaves the field at its Geometry default, so one
    // bad number does not discard the entry.
    auto num = [&](const char* k, int& out) {
      if (auto f = v.find(k); f != v.end() && f->is_number_integer()) out = f->get<int>();
    };
    num("x", g.x);
    num("y", g.y);
    num("width", g.width);
    num("height", g.height);
    g.maximized = v.value("maximized", false);
    g.fullscreen = v.value("fullscreen", false);
    saved_[it.key()] = {g, v.value("visible", true)};
  }
  loaded_ = true;
}

void WindowStatePlugin::on_window_created(App&, Window& window) {
  if (deny_.count(window.label())) return;
  std::optional<std::pair<Geometry, bool>> saved;
  {
    // The entry is copied out so that the window calls below run without mutex_ held.
    std::lock_guard l(mutex_);
    if (auto it = saved_.find(window.label()); it != saved_.end()) saved = it->second;
  }
  // An entry without a positive width and height is not applied, but its visible flag still counts
  // below. A label with no entry is shown and focused, as on a first run.
  if (saved && saved->first.width > 0 && saved->first.height > 0) window.set_geometry(saved->first);
  // Windows are created hidden; restoring is what shows them.
  if (!saved || saved->second) {
    window.show();
    window.set_focus();
  }
}

void WindowStatePlugin::remember(Window& window) {
  if (deny_.count(window.label())) return;
  std::lock_guard l(mutex_);
  saved_[window.label()] = {window.geometry(), window.is_visible()};
}

void WindowStatePlugin::on_window_event(App& app, Window& window, const WindowEvent& event) {
  if (event.kind == WindowEventKind::CloseRequested) {
    remember(window);
    save(app);
  }
}

void WindowStatePlugin::on_run_event(App& app, const RunEvent& event) {
  if (event.kind != RunEventKind::ExitRequested) return;
  // Refreshes the windows the application still lists; entries of windows closed earlier stay in
  // saved_ and are written again.
  for (auto& w : app.windows()) remember(*w);
  save(app);
}

void WindowStatePlugin::save(App& app) {
  Json out = Json::object();
  {
    std::lock_guard l(mutex_);
    for (auto& [label, s] : saved_) {
      const auto& g = s.first;
      // These member names must match the ones setup reads, or the state is lost on the next
      // start.
      out[label] = {{"width", g.width}, {"height", g.height}, {"x", g.x},
                    {"y", g.y},         {"maximized", g.maximized}, {"visible", s.second},
                    {"fullscreen", g.fullscreen}};
    }
  }
  if (auto st = fs::ensure_private_dir(app.paths().config); !st) {
    log::warn(kWindowStateLog, "could not save window state: {}", st.error());
    return;
  }
  if (auto st = fs::write_atomic(app.paths().config / kFileName, json::dump(out)); !st)
    log::warn(kWindowStateLog, "could not save window state: {}", st.error());
}

}  // namespace tarvels::shell
