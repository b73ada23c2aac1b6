#pragma once
// Runs an App on the GTK backend under a real display: the loop on the
// test's thread (GTK's thread), the test's steps on a second thread that
// waits for what the pages do.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app_context/assets.h"
#include "app_context/context.h"
#include "common/json.h"
#include "shell/gtk/gtk_backend.h"
#include "shell/shell.h"

namespace tarvels::gtk_test {

// Long enough for a page to load in a sanitizer build on a slow machine;
// only a hang reaches it.
inline constexpr auto kPatience = std::chrono::seconds(90);

// Gives the process temporary home and XDG folders (the web processes
// inherit them), once.
void use_temporary_home();
const std::filesystem::path& temporary_root();

#define TARVELS_REQUIRE_DISPLAY()                                         \
  do {                                                                    \
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (DISPLAY is unset)"; \
  } while (0)

// A few files served the way the asset scheme serves pages.
class FixtureAssets final : public AssetTable {
 public:
  void put(std::string key, std::string bytes) { files_[std::move(key)] = std::move(bytes); }
  std::optional<std::string> get(std::string_view key) const override;
  bool contains(std::string_view key) const override { return files_.count(std::string(key)) > 0; }
  std::vector<std::string> keys() const override;
  std::vector<std::string> script_hashes(std::string_view) const override { return {}; }
  std::vector<std::string> style_hashes(std::string_view) const override { return {}; }

 private:
  std::map<std::string, std::string> files_;
};

// Serves `assets`: "/" is "/index.html", pages get `csp`, every answer the
// application's origin as the allowed origin, a missing file 404.
AssetResponse serve_fixture(const FixtureAssets& assets, std::string_view csp, std::string_view url);

struct RecordedWindowEvent {
  std::string label;
  shell::WindowEventKind kind;
};

class Session;

struct AppSpec {
  std::shared_ptr<AppContext> context;
  std::shared_ptr<const FixtureAssets> assets;  // null: the backend's default serving
  std::string csp = "default-src 'self'";
  std::vector<std::unique_ptr<shell::Plugin>> plugins;
  shell::InvokeHandler invoke;
  // Which backend factory serves (the probe test uses the application's).
  std::function<std::unique_ptr<shell::Backend>(shell::gtk::GtkBackendOptions)> make_backend =
      shell::gtk::make_gtk_backend;
};

// A context like the application's, with one visible "main" window at
// `page` and the bridge as its only global script.
std::shared_ptr<AppContext> test_context(std::string page = "index.html");

// Runs the App until `body` returns (it then asks to exit with 0, unless it
// asked for an exit itself); answers the loop's exit status.
int run_app(AppSpec spec, const std::function<void(Session&)>& body);

class Session {
 public:
  explicit Session(shell::App& app) : app_(app) {}
  shell::App& app() { return app_; }

  // Runs `task` on the GTK thread and waits for it.
  template <class F>
  auto on_main(F task) -> decltype(task()) {
    using R = decltype(task());
    auto promise = std::make_shared<std::promise<R>>();
    auto future = promise->get_future();
    app_.run_on_main_thread([promise, task = std::move(task)]() mutable {
      if constexpr (std::is_void_v<R>) {
        task();
        promise->set_value();
      } else {
        promise->set_value(task());
      }
    });
    if (future.wait_for(kPatience) != std::future_status::ready) throw std::runtime_error("the loop did not answer");
    return future.get();
  }

  std::shared_ptr<shell::Window> window(const std::string& label = "main") { return app_.get_window(label); }

  // The JSON value of `script` in the window's page.
  Result<Json> eval(const std::string& label, const std::string& script);
  // Waits until `expression` is neither undefined nor null; answers it.
  Result<Json> wait_for(const std::string& label, const std::string& expression);
  // Starts `promise_expression` in the page and waits for how it settles:
  // {"ok":true,"value":V} or {"ok":false,"error":E}.
  Result<Json> settle(const std::string& label, const std::string& promise_expression);
  // Waits until `condition` holds (polled).
  bool wait_until(const std::function<bool()>& condition);

  std::vector<RecordedWindowEvent> window_events();
  void record(RecordedWindowEvent e);

 private:
  shell::App& app_;
  std::mutex mutex_;
  std::vector<RecordedWindowEvent> events_;
  int next_slot_ = 0;
};

// The text a program writes on its standard output (and its exit status).
struct ProgramOutput {
  int status = -1;
  std::string text;
};
ProgramOutput run_program(const std::string& command_line);

// The X window of a realized widget (0 before it is on the screen).
unsigned long x11_window_id(GtkWidget* widget);

}  // namespace tarvels::gtk_test
