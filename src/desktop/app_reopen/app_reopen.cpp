#include "desktop/app_reopen/app_reopen.h"

#include <future>
#include <system_error>
#include <thread>

#include <pthread.h>

#include "shell/log.h"

namespace tarvels::app_reopen {
namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib::app_reopen";
// A main thread that does not take the work within this time is stuck or
// gone (the loop has ended); the caller gets an error instead of hanging.
constexpr auto kMainThreadBound = std::chrono::seconds(10);
constexpr std::string_view kReopenThread = "tarvels-app-reopen";

Status activate_on_main(shell::App& app) {
  auto main = app.get_window("main");
  if (!main) {
    const WindowConfig* config = app.window_config("main");
    if (!config) return err("The main desktop window is missing from the app configuration");
    auto made = app.create_window(*config);
    if (made) {
      main = made.value();
    } else {
      // Another path may have created it meanwhile.
      main = app.get_window("main");
      if (!main) return err("Could not recreate the main desktop window: " + made.error());
    }
  }
  // The shell's window calls cannot fail; a window that has gone away
  // ignores them.
  main->unminimize();
  main->show();
  main->set_focus();
  return {};
}

class ReopenLifecycle final : public shell::Plugin {
 public:
  std::string_view name() const override { return "app-reopen-lifecycle"; }
  void on_run_event(shell::App& app, const shell::RunEvent& event) override {
    if (event.kind != shell::RunEventKind::Reopen) return;
    if (auto st = schedule_on_worker(app); !st)
      log::warn(kTarget, "Failed to dispatch reopening the main desktop window: {}", st.error());
  }
};

}  // namespace

Status activate_or_recreate_main_window(shell::App& app) {
  if (app.on_main_thread()) return activate_on_main(app);
  auto promise = std::make_shared<std::promise<Status>>();
  auto answer = promise->get_future();
  app.run_on_main_thread([&app, promise] { promise->set_value(activate_on_main(app)); });
  if (answer.wait_for(kMainThreadBound) != std::future_status::ready)
    return err("the main thread did not take the window work in time");
  try {
    return answer.get();
  } catch (const std::future_error&) {
    return err("the main thread ended before the window work ran");
  }
}

void on_second_launch(shell::App& app, const std::vector<std::string>&, const std::string&) {
  if (auto st = activate_or_recreate_main_window(app); !st)
    log::warn(kTarget, "Failed to activate the main desktop window: {}", st.error());
}

Status schedule_on_worker(shell::App& app) {
  try {
    std::thread([&app] {
      // Linux keeps 15 bytes of a thread name.
      pthread_setname_np(pthread_self(), std::string(kReopenThread).substr(0, 15).c_str());
      // Posted, not run here: the activation must come after the event
      // that asked for it has been handled.
      app.backend().post([&app] {
        if (auto st = activate_or_recreate_main_window(app); !st)
          log::warn(kTarget, "Failed to reopen the main desktop window: {}", st.error());
      });
    }).detach();
  } catch (const std::system_error& e) {
    return err(e.what());
  }
  return {};
}

std::unique_ptr<shell::Plugin> lifecycle_plugin() { return std::make_unique<ReopenLifecycle>(); }

}  // namespace tarvels::app_reopen
