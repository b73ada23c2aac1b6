#pragma once
// Test helpers of the sync window, its storage and the login request: a
// temporary folder, environment variables set for one test, and an
// application on the headless backend with its loop on a thread of its own.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app_context/context.h"
#include "common/json.h"
#include "lib/commands.h"
#include "shell/headless.h"
#include "shell/shell.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"

namespace tarvels::test_support {

using ::tarvels::testing::TempDir;

using ::tarvels::testing::ScopedEnv;
// A home and XDG folders of its own.
using TestHome = ::tarvels::testing::TempHome;

class HeadlessApp {
 public:
  struct Options {
    std::vector<std::string> windows = {"main"};
    std::filesystem::path data;
    std::function<void(shell::App&)> setup;
    std::function<void(shell::App&, const std::string& label)> on_destroyed;
    std::shared_ptr<lib::CommandTable> table;
  };

  explicit HeadlessApp(Options o) : table_(o.table) {
    auto context = std::make_shared<AppContext>();
    context->identifier = "app.tarvels.desktop.test";
    for (const auto& label : o.windows) {
      shell::WindowConfig c;
      c.label = label;
      c.title = label;
      context->windows.push_back(c);
    }
    shell::AppPaths paths;
    paths.data = o.data;
    auto table = table_;
    app_ = std::make_unique<shell::App>(
        std::make_unique<shell::HeadlessBackend>(), context, paths, std::vector<std::unique_ptr<shell::Plugin>>{},
        [table](shell::App& a, const shell::Invoke& inv) { return table && table->dispatch(a, inv); },
        [destroyed = o.on_destroyed](shell::App& a, shell::Window& w, const shell::WindowEvent& e) {
          if (e.kind == shell::WindowEventKind::Destroyed && destroyed) destroyed(a, w.label());
        },
        [setup = o.setup, this](shell::App& a) -> Status {
          if (setup) setup(a);
          ready_.set_value();
          return {};
        });
    loop_ = std::thread([this] { app_->run(); });
    ready_.get_future().wait();
  }

  ~HeadlessApp() { exit_and_wait(); }

  // Asks the application to exit and waits until its loop has ended.
  void exit_and_wait() {
    if (!loop_.joinable()) return;
    app_->request_exit(0);
    loop_.join();
  }

  shell::App& app() { return *app_; }

  // Runs `f` on the loop and waits for it.
  template <class F>
  auto on_main(F f) -> decltype(f()) {
    std::packaged_task<decltype(f())()> task(std::move(f));
    auto done = task.get_future();
    auto shared = std::make_shared<decltype(task)>(std::move(task));
    app_->backend().post([shared] { (*shared)(); });
    return done.get();
  }

  struct Answer {
    bool ok;
    Json value;
  };

  // Calls a command as the page of `window` would and waits for its answer.
  Answer invoke(const std::string& window, const std::string& command, Json args) {
    auto promise = std::make_shared<std::promise<Answer>>();
    auto answered = promise->get_future();
    shell::Invoke inv;
    inv.command = command;
    inv.args = std::make_shared<Json>(std::move(args));
    inv.window_label = window;
    inv.webview_label = window;
    inv.origin = std::string(shell::kAssetOrigin) + "/index.html";
    inv.resolver = shell::Resolver([promise](bool ok, const Json& v) { promise->set_value(Answer{ok, v}); });
    app_->backend().post([this, inv = std::move(inv)]() mutable {
      if (!table_->dispatch(*app_, inv)) inv.resolver.reject("Command " + inv.command + " not found");
    });
    return answered.get();
  }

  std::vector<shell::HeadlessEvent> events(const std::shared_ptr<shell::Window>& w) {
    return on_main([w] { return shell::HeadlessBackend::take_events(*w); });
  }

 private:
  std::shared_ptr<lib::CommandTable> table_;
  std::unique_ptr<shell::App> app_;
  std::promise<void> ready_;
  std::thread loop_;
};

}  // namespace tarvels::test_support
