#pragma once
// The desktop shell layer: the one set of interfaces that the rest of the
// native side uses for windows, events, commands and state. Two backends
// implement it: GTK/WebKitGTK for real windows and a headless one for tests.
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "app_context/window_config.h"
#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels {
class Runtime;
struct AppContext;
}  // namespace tarvels

namespace tarvels::shell {

class App;
class Window;
struct Menu;

struct Geometry {
  int x = 0, y = 0;
  int width = 0, height = 0;
  bool maximized = false;
  bool fullscreen = false;
};

enum class WindowEventKind { CloseRequested, Destroyed, Focused, Unfocused, Moved, Resized };

struct WindowEvent {
  WindowEventKind kind;
};

enum class RunEventKind { Ready, ExitRequested, Exit, Reopen, Opened };

struct RunEvent {
  RunEventKind kind;
  int exit_code = 0;             // ExitRequested
  std::vector<std::string> urls;  // Opened
};

// What a page asks of the open dialog.
struct OpenDialogRequest {
  std::string title;
  // Folders rather than files.
  bool directory = false;
  bool multiple = false;
  // Where the dialog starts; nothing: where the desktop starts it.
  std::optional<std::string> default_path;
};

// The absolute paths chosen (one unless `multiple`), nothing when the person
// cancelled, or why no dialog could be shown.
using OpenDialogAnswer = Result<std::optional<std::vector<std::string>>>;

// A window handle. Safe to hold and call from any thread: calls made off the
// main thread are carried to it; queries answer the last known state.
class Window {
 public:
  virtual ~Window() = default;
  const std::string& label() const { return label_; }

  virtual bool is_visible() const = 0;
  virtual bool is_focused() const = 0;
  virtual bool is_minimized() const { return false; }
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void set_focus() = 0;
  virtual void unminimize() {}
  virtual void set_title(std::string title) = 0;
  virtual std::string title() const = 0;
  // Asks to close (the close-requested event, then destruction).
  virtual void close() = 0;
  // Destroys without asking.
  virtual void destroy() = 0;
  virtual Geometry geometry() const = 0;
  virtual void set_geometry(const Geometry& g) = 0;
  virtual void center() {}
  virtual void eval(std::string script) = 0;
  virtual Status set_zoom(double factor) = 0;
  virtual double zoom() const = 0;
  // The address of the page that the window shows now.
  virtual std::string url() const = 0;
  virtual void navigate(std::string url) = 0;

 protected:
  explicit Window(std::string label) : label_(std::move(label)) {}

 private:
  std::string label_;
};

// The one-shot answer of a call: exactly one of resolve/reject reaches the
// page. A call whose every copy is dropped unanswered is rejected, so a page
// never waits forever.
class Resolver {
 public:
  using Sink = std::function<void(bool ok, const Json& value)>;
  Resolver() = default;
  explicit Resolver(Sink sink);
  void resolve(const Json& value) const;
  // A rejection record (or any JSON value the page receives as the error).
  void reject_value(const Json& error) const;
  void reject(std::string_view message) const;
  bool answered() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// One command call as the bridge hands it over.
struct Invoke {
  std::string command;
  std::shared_ptr<Json> args;  // always an object
  std::string window_label;
  std::string webview_label;
  std::string origin;  // the address of the page that sent the call
  Resolver resolver;
};

// The program's own command table. Answers false when the name is unknown.
using InvokeHandler = std::function<bool(App&, const Invoke&)>;
using WindowEventHandler = std::function<void(App&, Window&, const WindowEvent&)>;
using SetupHandler = std::function<Status(App&)>;
using EventListener = std::function<void(const std::string& event, const Json& payload)>;
// A click on a program item of the application menu, with the item's id.
using MenuHandler = std::function<void(App&, const std::string& id)>;

// A shell facility ("plugin"). Facilities see lifecycle events in the order
// in which they were registered.
class Plugin {
 public:
  virtual ~Plugin() = default;
  // Registration name, e.g. "single-instance", "window-state".
  virtual std::string_view name() const = 0;
  // The key word of its commands ("plugin:<key>|<command>"); empty: none.
  virtual std::string_view command_key() const { return {}; }
  virtual void setup(App&) {}
  virtual void on_window_created(App&, Window&) {}
  virtual void on_window_event(App&, Window&, const WindowEvent&) {}
  virtual void on_run_event(App&, const RunEvent&) {}
  // A command of this facility that passed the permission check. Answers
  // false for a command it does not have.
  virtual bool handle_command(App&, std::string_view /*command*/, const Invoke&) { return false; }
};

// What a backend does natively; the App holds everything else.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::string_view name() const = 0;
  // Main thread only.
  virtual Result<std::shared_ptr<Window>> create_window(App& app, const WindowConfig& config) = 0;
  // Runs the event loop on the calling thread (the main thread) until quit;
  // `ready` runs once on the loop before anything else.
  virtual int run(App& app, std::function<void()> ready) = 0;
  virtual void post(std::function<void()> task) = 0;
  virtual bool on_main_thread() const = 0;
  virtual void quit(int exit_code) = 0;
  // Hands an event to a window's page (main thread).
  virtual void deliver_event(Window& window, const std::string& event, const Json& payload) = 0;
  // Shows the application menu (main thread); windows made later get it too.
  virtual Status set_menu(App&, const std::shared_ptr<Menu>&) { return {}; }
  // The menu's items or entries changed (main thread).
  virtual void menu_changed(App&) {}
  // The text on the clipboard, or why there is none.
  virtual Result<std::string> read_clipboard_text() { return err("the clipboard is not available"); }
  // Shows the open dialog modal to `parent` (main thread). `done` runs once,
  // on the main thread, when the person has answered or the dialog has gone.
  virtual void open_dialog(Window& parent, const OpenDialogRequest& request, std::function<void(OpenDialogAnswer)> done) {
    (void)parent;
    (void)request;
    done(err("this backend shows no dialogs"));
  }
  // Seconds since the last input on the whole computer, as the system
  // answers it; nothing when the system cannot tell.
  virtual std::optional<double> system_idle_seconds() { return std::nullopt; }
};

struct AppPaths {
  std::filesystem::path data, config, log, resources;
};

class App {
 public:
  App(std::unique_ptr<Backend> backend, std::shared_ptr<const AppContext> context, AppPaths paths,
      std::vector<std::unique_ptr<Plugin>> plugins, InvokeHandler invoke, WindowEventHandler window_events,
      SetupHandler setup);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs the loop: creates the configured windows, runs the set-up step,
  // then dispatches until an exit. Answers the exit status.
  int run();

  const AppContext& context() const { return *context_; }
  const AppPaths& paths() const { return paths_; }
  Backend& backend() { return *backend_; }
  Runtime& runtime() { return *runtime_; }
  const std::vector<std::unique_ptr<Plugin>>& plugins() const { return plugins_; }
  template <class P>
  P* plugin() const {
    for (auto& p : plugins_)
      if (auto* q = dynamic_cast<P*>(p.get())) return q;
    return nullptr;
  }

  // Windows.
  std::shared_ptr<Window> get_window(std::string_view label) const;
  std::vector<std::shared_ptr<Window>> windows() const;
  // Main thread only. Fails when the label is taken.
  Result<std::shared_ptr<Window>> create_window(const WindowConfig& config);
  // The configured window definition with that label, if any.
  const WindowConfig* window_config(std::string_view label) const;

  // Events to pages: to all windows (hidden ones too) or to one label.
  // Any thread; delivered on the main thread. Native listeners hear both.
  void emit(const std::string& event, const Json& payload);
  void emit_to(const std::string& label, const std::string& event, const Json& payload);
  // Native listeners of events (including those that pages send).
  std::size_t listen(std::string event, EventListener listener);
  void unlisten(std::size_t id);

  // Managed state by type; the first registration of a type wins.
  template <class T>
  bool manage(std::shared_ptr<T> value) {
    return manage_any(std::type_index(typeid(T)), std::static_pointer_cast<void>(std::move(value)));
  }
  template <class T>
  std::shared_ptr<T> try_state() const {
    return std::static_pointer_cast<T>(state_any(std::type_index(typeid(T))));
  }

  // The application menu (main thread). Replaces any earlier one.
  Status set_menu(std::shared_ptr<Menu> menu);
  std::shared_ptr<Menu> menu() const;
  // Tells the backend that the menu's items or entries changed.
  void menu_changed();
  void on_menu_event(MenuHandler handler);
  // Called by the backends on the main thread for a program item's click.
  void dispatch_menu_event(const std::string& id);

  // Runs on the main thread (at once when already there).
  void run_on_main_thread(std::function<void()> task);
  bool on_main_thread() const { return backend_->on_main_thread(); }
  // Asks the application to exit: facilities hear ExitRequested, windows
  // are destroyed, the loop ends with `code`.
  void request_exit(int code);
  bool exit_requested() const { return exiting_.load(); }

  // Called by the backends.
  void handle_invoke(Invoke invoke);
  void dispatch_window_event(const std::string& label, const WindowEvent& event);
  void dispatch_run_event(const RunEvent& event);
  // A page's own events ("plugin:event|emit"): carried to pages and listeners.
  void page_emit(const std::optional<std::string>& target, const std::string& event, const Json& payload);

 private:
  bool manage_any(std::type_index type, std::shared_ptr<void> value);
  std::shared_ptr<void> state_any(std::type_index type) const;
  void notify_listeners(const std::string& event, const Json& payload);
  void deliver(const std::string* label, const std::string& event, const Json& payload);

  std::unique_ptr<Backend> backend_;
  std::shared_ptr<const AppContext> context_;
  AppPaths paths_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
  InvokeHandler invoke_;
  WindowEventHandler window_events_;
  SetupHandler setup_;
  std::unique_ptr<Runtime> runtime_;

  mutable std::mutex windows_mutex_;
  std::vector<std::shared_ptr<Window>> windows_;  // creation order

  mutable std::mutex state_mutex_;
  std::map<std::type_index, std::shared_ptr<void>> state_;

  std::mutex listeners_mutex_;
  std::map<std::size_t, std::pair<std::string, EventListener>> listeners_;
  std::size_t next_listener_ = 1;

  std::atomic<bool> exiting_{false};

  mutable std::mutex menu_mutex_;
  std::shared_ptr<Menu> menu_;
  MenuHandler menu_handler_;
};

// A zoom factor a web view can take: finite and above zero.
Status check_zoom_factor(double factor);

// Resolves an "index.html" or "/route" page to the address that windows load.
std::string app_page_url(std::string_view page);
// The application's own asset origin, whose pages may call commands.
extern const char* const kAssetOrigin;

}  // namespace tarvels::shell
