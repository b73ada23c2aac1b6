#pragma once
// Test helpers of the sync window, its storage and the login request: a
// temporary folder, environment variables set for one test, and an
// application on the headless backend with its loop on a thread of its own.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_context/context.h"
#include "common/json.h"
#include "app/commands.h"
#include "shell/headless.h"
#include "shell/shell.h"
#include "support/headless_app.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"

namespace tarvels::test_support {

using ::tarvels::testing::TempDir;

using ::tarvels::testing::ScopedEnv;
// A home and XDG folders of its own.
using TestHome = ::tarvels::testing::TempHome;

// The shared headless application with the given windows (all shown), the
// data folder, a set-up step, a handler of destroyed windows and a command
// table; called window first.
class HeadlessApp {
 public:
  struct Options {
    std::vector<std::string> windows = {"main"};
    std::filesystem::path data;
    std::function<void(shell::App&)> setup;
    std::function<void(shell::App&, const std::string& label)> on_destroyed;
    std::shared_ptr<commands::CommandTable> table;
  };

  explicit HeadlessApp(Options o) : app_(options(std::move(o))) {}

  void exit_and_wait() { app_.exit_and_wait(); }
  shell::App& app() { return app_.app(); }

  template <class F>
  auto on_main(F f) -> decltype(f()) {
    return app_.on_main(std::move(f));
  }

  using Answer = ::tarvels::testing::Answer;

  // Calls a command as the page of `window` would and waits for its answer.
  Answer invoke(const std::string& window, const std::string& command, Json args) {
    return app_.invoke(command, std::move(args), window);
  }

  std::vector<shell::HeadlessEvent> events(const std::shared_ptr<shell::Window>& w) {
    return on_main([w] { return shell::HeadlessBackend::take_events(*w); });
  }

 private:
  static ::tarvels::testing::HeadlessApp::Options options(Options o) {
    ::tarvels::testing::HeadlessApp::Options h;
    h.own_home = false;
    h.edit_context = [windows = o.windows](AppContext& c) {
      c.identifier = "app.tarvels.desktop.test";
      c.windows.clear();
      for (const auto& label : windows) {
        WindowConfig w;
        w.label = label;
        w.title = label;
        c.windows.push_back(w);
      }
    };
    shell::AppPaths paths;
    paths.data = o.data;
    h.paths = paths;
    if (auto table = o.table)
      h.invoke = [table](shell::App& a, const shell::Invoke& inv) { return table->dispatch(a, inv); };
    if (auto destroyed = o.on_destroyed) {
      h.window_events = [destroyed](shell::App& a, shell::Window& w, const shell::WindowEvent& e) {
        if (e.kind == shell::WindowEventKind::Destroyed) destroyed(a, w.label());
      };
    }
    if (auto setup = o.setup) {
      h.setup = [setup](shell::App& a) -> Status {
        setup(a);
        return {};
      };
    }
    return h;
  }

  ::tarvels::testing::HeadlessApp app_;
};

}  // namespace tarvels::test_support
