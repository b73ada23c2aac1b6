/*
 * Ties the backend, the plugins and the page commands into one running application. run() sets up
 * the plugins, then the backend calls back to create the configured windows, run the setup hook
 * and announce Ready; Exit follows once the backend returns. Page commands enter through
 * handle_invoke, pass the access list and are answered through a Resolver, which lets one answer
 * through. Events reach pages on the main thread and native listeners on the caller's thread.
 * Windows, listeners, managed state and menu each have their own mutex, and handlers are called
 * after it is released.
 */
#include <algorithm>
#include <cmath>

#include "app_context/context.h"
#include "common/json.h"
#include "common/runtime.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace tarvels::shell {

const char* const kAssetOrigin = "tarvels-asset://localhost";

namespace {
constexpr std::string_view kTarget = "tarvels_desktop_lib::shell";

bool is_local_page(std::string_view url) {
  std::string_view origin = kAssetOrigin;
  if (url.substr(0, origin.size()) != origin) return false;
  // The origin has to end here: a longer host such as "localhostx" shares the prefix but is not
  // local.
  return url.size() == origin.size() || url[origin.size()] == '/' || url[origin.size()] == '?' ||
         url[origin.size()] == '#';
}
}  // namespace

Status check_zoom_factor(double factor) {
  // NaN compares false with everything, so `factor <= 0` alone would let it through.
  if (!std::isfinite(factor) || factor <= 0) return err("invalid zoom factor " + std::to_string(factor));
  return {};
}

std::string app_page_url(std::string_view page) {
  if (page.find("://") != std::string_view::npos) return std::string(page);
  std::string url = kAssetOrigin;
  // "a.html" and "/a.html" give the same address, and an empty page gives the origin with a single
  // "/".
  if (page.empty() || page[0] != '/') url += '/';
  url += page;
  return url;
}

// ---- Resolver ----

struct Resolver::State {
  Sink sink;
  std::atomic<bool> done{false};
  ~State() {
    // Runs when the last Resolver sharing this state goes away. A command that dropped its
    // resolver unanswered is rejected here, so the page is not left waiting.
    if (!done.exchange(true) && sink) sink(false, Json("the command ended without an answer"));
  }
};

Resolver::Resolver(Sink sink) : state_(std::make_shared<State>()) { state_->sink = std::move(sink); }

void Resolver::resolve(const Json& value) const {
  // exchange returns the old value, so when two threads answer at once just the first reaches the
  // sink and the later answer is dropped.
  if (state_ && !state_->done.exchange(true) && state_->sink) state_->sink(true, value);
}

void Resolver::reject_value(const Json& error) const {
  if (state_ && !state_->done.exchange(true) && state_->sink) state_->sink(false, error);
}

void Resolver::reject(std::string_view message) const { reject_value(Json(std::string(message))); }

// A Resolver without state, such as one moved from, can no longer answer and counts as answered.
bool Resolver::answered() const { return !state_ || state_->done.load(); }

// ---- App ----

App::App(std::unique_ptr<Backend> backend, std::shared_ptr<const AppContext> context, AppPaths paths,
         std::vector<std::unique_ptr<Plugin>> plugins, InvokeHandler invoke, WindowEventHandler window_events,
         SetupHandler setup)
    : backend_(std::move(backend)),
      context_(std::move(context)),
      paths_(std::move(paths)),
      plugins_(std::move(plugins)),
      invoke_(std::move(invoke)),
      window_events_(std::move(window_events)),
      setup_(std::move(setup)),
      runtime_(std::make_unique<Runtime>()) {}

// Members are destroyed after this body, so the runtime shuts down while the backend, plugins and
// windows still exist.
App::~App() { runtime_->shutdown(); }

int App::run() {
  // Plugins are set up before any configured window exists, so on_window_created reaches plugins
  // that are ready.
  for (auto& p : plugins_) p->setup(*this);
  int status = backend_->run(*this, [this] {
    // The windows come before the setup hook, which can therefore find them by label. A failure in
    // either step ends the process with 101 before Ready is sent.
    for (const auto& config : context_->windows) {
      auto w = create_window(config);
      if (!w) {
        std::fprintf(stderr, "failed to create window `%s`: %s\n", config.label.c_str(), w.error().c_str());
        std::exit(101);
      }
    }
    if (setup_) {
      auto status = setup_(*this);
      if (!status) {
        std::fprintf(stderr, "Failed to setup app: error encountered during setup hook: %s\n",
                     status.error().c_str());
        std::fflush(stderr);
        std::exit(101);
      }
    }
    dispatch_run_event(RunEvent{RunEventKind::Ready, 0, {}});
  });
  dispatch_run_event(RunEvent{RunEventKind::Exit, status, {}});
  return status;
}

std::shared_ptr<Window> App::get_window(std::string_view label) const {
  std::lock_guard lock(windows_mutex_);
  for (auto& w : windows_)
    if (w->label() == label) return w;
  return nullptr;
}

std::vector<std::shared_ptr<Window>> App::windows() const {
  std::lock_guard lock(windows_mutex_);
  return windows_;
}

// The pointer leads into the context's own list, so it is valid as long as the context is; null
// means no such label is configured.
const WindowConfig* App::window_config(std::string_view label) const {
  for (const auto& c : context_->windows)
    if (c.label == label) return &c;
  return nullptr;
}

Result<std::shared_ptr<Window>> App::create_window(const WindowConfig& config) {
  // Lookups and targeted events go by label, so a taken one is refused before the backend makes
  // anything.
  if (get_window(config.label)) return err("a window with label `" + config.label + "` already exists");
  auto made = backend_->create_window(*this, config);
  if (!made) return made;
  {
    std::lock_guard lock(windows_mutex_);
    windows_.push_back(made.value());
  }
  // The window is already listed and the lock released, so a plugin can call get_window from this
  // hook.
  for (auto& p : plugins_) p->on_window_created(*this, *made.value());
  return made;
}

void App::deliver(const std::string* label, const std::string& event, const Json& payload) {
  // The task may run after the caller has returned, so the label is copied rather than kept as a
  // pointer. The payload sits behind a shared_ptr so that copying the task does not copy the JSON.
  auto task = [this, target = label ? std::optional<std::string>(*label) : std::nullopt, event,
               payload = std::make_shared<Json>(payload)] {
    // The list is read when the task runs, not when the event was emitted. Without a target each
    // window gets the event.
    for (auto& w : windows()) {
      if (target && w->label() != *target) continue;
      backend_->deliver_event(*w, event, *payload);
    }
  };
  run_on_main_thread(std::move(task));
}

void App::emit(const std::string& event, const Json& payload) {
  deliver(nullptr, event, payload);
  notify_listeners(event, payload);
}

void App::emit_to(const std::string& label, const std::string& event, const Json& payload) {
  deliver(&label, event, payload);
  // The label narrows down the pages only; native listeners for this event name are called
  // whatever the target.
  notify_listeners(event, payload);
}

void App::page_emit(const std::optional<std::string>& target, const std::string& event, const Json& payload) {
  if (target) {
    emit_to(*target, event, payload);
  } else {
    emit(event, payload);
  }
}

std::size_t App::listen(std::string event, EventListener listener) {
  std::lock_guard lock(listeners_mutex_);
  auto id = next_listener_++;
  listeners_.emplace(id, std::make_pair(std::move(event), std::move(listener)));
  return id;
}

void App::unlisten(std::size_t id) {
  std::lock_guard lock(listeners_mutex_);
  listeners_.erase(id);
}

void App::notify_listeners(const std::string& event, const Json& payload) {
  std::vector<EventListener> hit;
  {
    std::lock_guard lock(listeners_mutex_);
    for (auto& [id, entry] : listeners_)
      if (entry.first == event) hit.push_back(entry.second);
  }
  // Called on copies without the lock, so a listener may itself call listen or unlisten. One
  // removed by another thread in the meantime can still get this event.
  for (auto& l : hit) l(event, payload);
}

bool App::manage_any(std::type_index type, std::shared_ptr<void> value) {
  std::lock_guard lock(state_mutex_);
  // emplace keeps an existing entry: a second value of the same type is dropped and the answer is
  // false.
  return state_.emplace(type, std::move(value)).second;
}

std::shared_ptr<void> App::state_any(std::type_index type) const {
  std::lock_guard lock(state_mutex_);
  auto it = state_.find(type);
  return it == state_.end() ? nullptr : it->second;
}

void App::run_on_main_thread(std::function<void()> task) {
  // On the main thread the task has finished when this returns; from other threads it is handed to
  // the backend.
  if (backend_->on_main_thread()) {
    task();
  } else {
    backend_->post(std::move(task));
  }
}

Status App::set_menu(std::shared_ptr<Menu> menu) {
  // The backend goes first: if it refuses the menu, menu_ still holds the previous one.
  if (auto st = backend_->set_menu(*this, menu); !st) return st;
  std::lock_guard l(menu_mutex_);
  menu_ = std::move(menu);
  return {};
}

std::shared_ptr<Menu> App::menu() const {
  std::lock_guard l(menu_mutex_);
  return menu_;
}

void App::menu_changed() {
  if (menu()) backend_->menu_changed(*this);
}

void App::on_menu_event(MenuHandler handler) {
  std::lock_guard l(menu_mutex_);
  menu_handler_ = std::move(handler);
}

void App::dispatch_menu_event(const std::string& id) {
  MenuHandler handler;
  {
    std::lock_guard l(menu_mutex_);
    handler = menu_handler_;
  }
  if (!handler) return;
  try {
    handler(*this, id);
  } catch (const std::exception& e) {
    // The failure is logged here so that one broken menu item does not unwind into the caller.
    log::error(kTarget, "the menu item `{}` failed: {}", id, e.what());
  }
}

void App::request_exit(int code) {
  run_on_main_thread([this, code] {
    // The first request wins. Later ones, including those made by plugins while they handle
    // ExitRequested, return here, so windows are destroyed and quit is called once.
    if (exiting_.exchange(true)) return;
    dispatch_run_event(RunEvent{RunEventKind::ExitRequested, code, {}});
    // Windows closed by quitting are destroyed, not asked to close.
    for (auto& w : windows()) w->destroy();
    backend_->quit(code);
  });
}

void App::dispatch_run_event(const RunEvent& event) {
  for (auto& p : plugins_) p->on_run_event(*this, event);
}

void App::dispatch_window_event(const std::string& label, const WindowEvent& event) {
  // This shared_ptr keeps a destroyed window alive for the handlers below after it has left the
  // list. Events for an unlisted label are dropped, so a repeated Destroyed goes no further.
  auto window = get_window(label);
  if (!window) return;
  if (event.kind == WindowEventKind::Destroyed) {
    // A destroyed window is gone before anyone hears of it.
    std::lock_guard lock(windows_mutex_);
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
  }
  for (auto& p : plugins_) p->on_window_event(*this, *window, event);
  if (window_events_) window_events_(*this, *window, event);
}

void App::handle_invoke(Invoke invoke) {
  bool local = is_local_page(invoke.origin);
  const std::string& name = invoke.command;
  // Checked before any lookup, so a forbidden command gets the same answer whether or not it
  // exists.
  if (!context_->acl.allows(name, invoke.window_label, invoke.webview_label, local)) {
    invoke.resolver.reject("Command " + name + " not allowed by ACL");
    return;
  }
  if (name.rfind("plugin:", 0) == 0) {
    auto bar = name.find('|');
    if (bar != std::string::npos) {
      // In "plugin:event|listen" the bar is at 12 and the prefix is 7 long, so the key is the 5
      // characters "event" and the command is "listen".
      std::string_view key(name.data() + 7, bar - 7);
      std::string_view command(name.data() + bar + 1, name.size() - bar - 1);
      for (auto& p : plugins_) {
        // A plugin that answers false leaves the command to the next one with the same key.
        if (!p->command_key().empty() && p->command_key() == key && p->handle_command(*this, command, invoke))
          return;
      }
    }
    // Names with the plugin prefix end here and do not fall through to the application's own
    // handler.
    invoke.resolver.reject("Command " + name + " not found");
    return;
  }
  if (!invoke_ || !invoke_(*this, invoke)) invoke.resolver.reject("Command " + name + " not found");
}

}  // namespace tarvels::shell
