#pragma once
// A headless application run on a thread of its own, for tests that need
// windows, events and commands. Requests run on its main thread through
// `on_main`, which waits for them.
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "app_context/context.h"
#include "common/json.h"
#include "app/run.h"
#include "shell/headless.h"
#include "shell/shell.h"
#include "support/temp_home.h"

namespace tarvels::testing {

struct Answer {
  bool ok = false;
  Json value;
};

class HeadlessApp {
 public:
  struct Options {
    std::vector<std::unique_ptr<shell::Plugin>> plugins;
    shell::InvokeHandler invoke;
    shell::WindowEventHandler window_events;
    shell::SetupHandler setup;
    std::function<void(AppContext&)> edit_context;
    // False: use the folders the test already set (to run twice on one home).
    bool own_home = true;
    // The application's folders, when not those of the (temporary) home.
    std::optional<shell::AppPaths> paths;
  };

  HeadlessApp();
  explicit HeadlessApp(Options options) {
    if (options.own_home) home_ = std::make_unique<TempHome>();
    auto context = std::make_shared<AppContext>(build_app_context());
    if (options.edit_context) options.edit_context(*context);
    auto paths = options.paths ? *options.paths : app::app_paths(*context);
    app_ = std::make_unique<shell::App>(std::make_unique<shell::HeadlessBackend>(), context, paths,
                                        std::move(options.plugins), std::move(options.invoke),
                                        std::move(options.window_events), std::move(options.setup));
    std::promise<void> ready;
    auto started = ready.get_future();
    auto* app = app_.get();
    thread_ = std::thread([app, &ready] {
      app->backend().post([&ready] { ready.set_value(); });
      app->run();
    });
    started.wait();
  }

  ~HeadlessApp() { exit_and_wait(); }

  // Asks the application to exit and waits until its loop has ended.
  void exit_and_wait() {
    if (!thread_.joinable()) return;
    app_->request_exit(0);
    thread_.join();
  }

  shell::App& app() { return *app_; }

  template <class F>
  auto on_main(F&& f) {
    using R = decltype(f());
    std::promise<R> p;
    auto fut = p.get_future();
    app_->backend().post([&] {
      if constexpr (std::is_void_v<R>) {
        f();
        p.set_value();
      } else {
        p.set_value(f());
      }
    });
    return fut.get();
  }

  // Invokes a command as a page of `window` would, and waits for the answer.
  Answer invoke(const std::string& command, Json args = Json::object(), const std::string& window = "main",
                std::string origin = std::string(shell::kAssetOrigin) + "/index.html") {
    auto promise = std::make_shared<std::promise<Answer>>();
    auto fut = promise->get_future();
    shell::Invoke inv;
    inv.command = command;
    inv.args = std::make_shared<Json>(std::move(args));
    inv.window_label = window;
    inv.webview_label = window;
    inv.origin = std::move(origin);
    inv.resolver = shell::Resolver([promise](bool ok, const Json& v) { promise->set_value(Answer{ok, v}); });
    app_->backend().post([this, inv = std::move(inv)]() mutable { app_->handle_invoke(std::move(inv)); });
    return fut.get();
  }

  std::vector<shell::HeadlessEvent> events(const std::string& label) {
    return on_main([&] {
      auto w = app_->get_window(label);
      return w ? shell::HeadlessBackend::take_events(*w) : std::vector<shell::HeadlessEvent>{};
    });
  }

 private:
  std::unique_ptr<TempHome> home_;
  std::unique_ptr<shell::App> app_;
  std::thread thread_;
};

inline HeadlessApp::HeadlessApp() : HeadlessApp(Options()) {}

}  // namespace tarvels::testing
