/*
 * Brings the application up and runs it. run() prepares the services, facilities, command table,
 * context and paths, then hands them to shell::App, whose callbacks lead back to dispatch, setup
 * and handle_window_event. setup opens the stores and menus in a fixed order and starts two
 * detached threads, one for CLI reconciliation and one that watches for wake-ups. Subsystem work
 * in setup and the window handler goes through the Services functions, so a caller can replace it
 * through RunOptions.
 */
#include "app/run.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <pthread.h>

#include "cli_agent/agent_serve/agent_serve.h"
#include "ai_integration/ai_cli_setup/operations.h"
#include "ai_integration/ai_tool_setup/setup.h"
#include "desktop/app_reopen/app_reopen.h"
#include "common/fs.h"
#include "common/json.h"
#include "common/memory.h"
#include "common/runtime.h"
#include "app/commands.h"
#include "platform/opener.h"
#include "shell/facilities/deep_link.h"
#include "shell/facilities/facilities.h"
#include "desktop/launch_deep_links/launch_deep_links.h"
#include "shell/log.h"
#include "shell/single_instance.h"
#include "shell/window_state.h"
#include "desktop/updater/updater.h"
#include "desktop/window_session/window_session.h"

namespace tarvels::app {


namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib";

// A facility of the shell that this build registers by name only; its
// issue fills it in.
class NamedFacility final : public shell::Plugin {
 public:
  NamedFacility(std::string name, std::string key) : name_(std::move(name)), key_(std::move(key)) {}
  std::string_view name() const override { return name_; }
  std::string_view command_key() const override { return key_; }

 private:
  std::string name_, key_;
};

// Connects the log to the application's lifetime: setup points it at the log folder and the
// windows, and the Exit event resets it.
class LogFacility final : public shell::Plugin {
 public:
  std::string_view name() const override { return "log"; }
  std::string_view command_key() const override { return "log"; }
  void setup(shell::App& app) override {
    log::Settings s;
    s.dir = app.paths().log;
    // This sink keeps a reference to `app`, so it must not be called once the application is gone.
    s.to_windows = [&app](log::Level level, std::string_view, std::string_view line) {
      app.emit("log://log", Json{{"message", std::string(line)}, {"level", static_cast<int>(level)}});
    };
    log::configure(std::move(s));
  }
  void on_run_event(shell::App&, const shell::RunEvent& event) override {
    if (event.kind == shell::RunEventKind::Exit) log::reset();
  }
  bool handle_command(shell::App& app, std::string_view command, const shell::Invoke& invoke) override {
    return shell::facilities::handle_log_command(app, command, invoke);
  }
};

// A set-up run may take many minutes, and the blocking pool is waited for
// when the application ends: quitting stops those runs instead.
class SetupRunsAtExit final : public shell::Plugin {
 public:
  std::string_view name() const override { return "setup-runs"; }
  void on_run_event(shell::App&, const shell::RunEvent& event) override {
    if (event.kind != shell::RunEventKind::Exit) return;
    ai_cli_setup::cancel_all_operations();
    ai_tool_setup::cancel_all_ai_tool_setups();
  }
};

// Nobody joins these threads, so the body must own or outlive what it uses. When no thread can be
// started the whole process ends, since start-up does not go on without them.
void start_detached(const char* what, std::function<void()> body) {
  try {
    std::thread(std::move(body)).detach();
  } catch (const std::system_error& e) {
    std::fprintf(stderr, "failed to spawn the %s thread: %s\n", what, e.what());
    std::exit(101);
  }
}

// The links this process was started with; the deep-link receiver answers
// them to pages as its current links.
launch_deep_links::CurrentUrls launch_links_of_this_launch() {
  // The argument reader is made once, when the facilities are built; the inner function runs
  // later, when an application exists to pass to it.
  return [from_arguments = launch_deep_links::launch_argument_links()](shell::App& app) {
    auto links = from_arguments(app);
    auto state = app.try_state<shell::facilities::DeepLinkState>();
    // An empty list leaves the receiver's current links as they are, and a missing receiver state
    // is passed over. The links are returned either way.
    if (links && state && !links->empty()) state->set_current(*links);
    return links;
  };
}

// The opener facility and the commands that open AI tool links hand their
// targets to the same desktop handler.
const std::shared_ptr<platform::Opener>& desktop_opener() {
  static const std::shared_ptr<platform::Opener> opener = std::make_shared<platform::LinuxOpener>();
  return opener;
}

}  // namespace

std::vector<std::unique_ptr<shell::Plugin>> make_facilities(const Services&) {
  std::vector<std::unique_ptr<shell::Plugin>> p;
  p.push_back(std::make_unique<shell::SingleInstancePlugin>(app_reopen::on_second_launch));
  p.push_back(std::make_unique<shell::WindowStatePlugin>(std::set<std::string>{"sync-host"}));
  p.push_back(app_reopen::lifecycle_plugin());
  p.push_back(window_session::lifecycle_plugin());
  p.push_back(shell::facilities::make_store_facility());
  p.push_back(shell::facilities::make_opener_facility(desktop_opener()));
  p.push_back(shell::facilities::make_notification_facility());
  p.push_back(updater::make_facility({}));
  p.push_back(shell::facilities::make_deep_link_facility());
  p.push_back(launch_deep_links::lifecycle_plugin({launch_links_of_this_launch(), nullptr}));
  p.push_back(shell::facilities::make_dialog_facility());
  p.push_back(std::make_unique<NamedFacility>("clipboard", "clipboard"));
  p.push_back(shell::facilities::make_window_decoration_facility());
  p.push_back(std::make_unique<LogFacility>());
  p.push_back(std::make_unique<SetupRunsAtExit>());
  p.push_back(agent_serve::lifecycle_plugin());
  // The shell's own command groups (windows, events, web views, …) come
  // after the registered facilities; their order does not matter.
  for (auto& f : shell::facilities::make_core_facilities()) p.push_back(std::move(f));
  return p;
}

// Compares wall-clock time with the time slept. A normal round measures about 10 s and sends
// nothing; a machine suspended for 60 s during the sleep measures about 70 s, which is over 25, so
// the message goes out. Setting the clock forward by more than 15 s looks the same as a wake.
bool wake_round(Clock& clock, const std::function<void()>& send) {
  auto before = clock.now();
  clock.sleep_for(std::chrono::seconds(10));
  auto after = clock.now();
  // A clock that was set back during the sleep is not taken for a wake.
  if (after < before) return false;
  if (after - before > std::chrono::seconds(25)) {
    send();
    return true;
  }
  return false;
}

// A returned error means that set-up failed: the vault, both menu steps, the `main` window and the
// traffic lights can cause it. The click delegate, the realtime activity and the scheduler cleanup
// only log a warning, and the steps after them still run.
Status setup(shell::App& app, const Services& s) {
  app.manage<platform::Opener>(desktop_opener());
  s.configure_dev_build(app);
  // A run that was killed mid-write may have left temporaries (the
  // development credential file's hold every token) in the folders the
  // application writes its files to.
  for (const auto& dir : {app.paths().data, app.paths().config}) fs::remove_atomic_leftovers_in(dir);
  if (auto st = s.open_auth_vault(app); !st)
    return err("Failed to initialize the persistent authentication credential vault (" + st.error() + ")");
  s.open_sync_storage(app);
  if (auto st = s.build_menu(app); !st) return st;
  auto main = app.get_window("main");
  if (!main) return err("the window `main` is missing");
  if (auto st = s.install_click_delegate(app); !st)
    log::warn(kTarget, "Failed to install macOS notification click delegate: {}", st.error());
  if (auto st = s.begin_realtime_activity(app); !st)
    log::warn(kTarget, "Failed to begin macOS realtime activity: {}", st.error());
  if (auto st = s.set_app_menu(app); !st) return st;
  if (auto st = s.inset_traffic_lights(app, *main, 14.0, 18.0); !st)
    return err("failed to inset the traffic lights of `main`: " + st.error());
  auto cleanup = s.cleanup_retired_automations(app);
  // Three outcomes: a failure is logged as a warning, a cleanup with any count above zero is
  // logged with both counts, and one that found nothing stays silent.
  if (!cleanup) {
    log::warn(kTarget, "Retired native scheduler cleanup could not complete and will retry on startup");
  } else if (cleanup->first != 0 || cleanup->second != 0) {
    log::info(kTarget, "Retired native scheduler cleanup completed: {} removed, {} pending retry", cleanup->first,
              cleanup->second);
  }
  // Runs beside start-up, so setup does not wait for it. The thread takes its own copy of the
  // services, and `false` withholds the administrator prompt.
  start_detached("reconciliation", [&app, s] {
    if (auto st = s.ensure_cli_current(app, false); !st) {
      s.set_cli_automatic_install_error(st.error());
      log::warn(kTarget, "Automatic CLI reconciliation failed: {}", st.error());
    }
  });
  // Loops for the life of the process. Each round reads a new starting time, so time spent sending
  // the event is not counted in the next round.
  start_detached("wake watcher", [&app, clock = s.clock] {
    for (;;) wake_round(*clock, [&app] { app.emit("desktop-did-wake", Json(nullptr)); });
  });
  s.ensure_sync_host(app);
  s.start_agent_serve(app);
  return {};
}

void handle_window_event(shell::App& app, shell::Window& window, const shell::WindowEvent& event,
                         const Services& s) {
  switch (event.kind) {
    case shell::WindowEventKind::CloseRequested:
      // A close request is only noted here; the per-window records are dropped when the window is
      // really destroyed.
      s.note_close_requested(window.label());
      break;
    case shell::WindowEventKind::Destroyed:
      s.forget_badge_window(window.label());
      s.forget_destroyed_window(window.label());
      // The exit flag is read at this moment, so the handler can tell a window closed by itself
      // from one that goes down with the application.
      s.handle_window_destroyed(app, window.label(), window_session::APP_EXITING.load());
      break;
    default:
      break;
  }
}

namespace {
// Lives on the stack of build_context_on_big_stack. The thread may use it through a plain pointer
// because that function joins the thread before it returns.
struct ContextJob {
  const std::function<AppContext()>* build;
  std::shared_ptr<const AppContext> result;
};

// No exception may leave a thread's start function, so each one is reported and ends the process
// here.
void* context_thread(void* arg) {
  auto* job = static_cast<ContextJob*>(arg);
  try {
    job->result = std::make_shared<const AppContext>((*job->build)());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the generated application context failed during its creation: %s\n", e.what());
    // std::_Exit runs no exit handlers and need not flush streams, so the message is flushed
    // first.
    std::fflush(stderr);
    std::_Exit(101);
  } catch (...) {
    std::fprintf(stderr, "the generated application context failed during its creation\n");
    std::fflush(stderr);
    std::_Exit(101);
  }
  return nullptr;
}
}  // namespace

// Uses pthreads directly because std::thread has no way to set a stack size.
std::shared_ptr<const AppContext> build_context_on_big_stack(const std::function<AppContext()>& build) {
  ContextJob job{&build, nullptr};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 8u * 1024u * 1024u);
  pthread_t thread;
  int rc = pthread_create(&thread, &attr, context_thread, &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    std::fprintf(stderr, "unable to create thread with 8MiB stack\n");
    std::abort();
  }
  // After the join the result is complete and no other thread touches the job.
  pthread_join(thread, nullptr);
  return job.result;
}

shell::AppPaths app_paths(const AppContext& context) {
  shell::AppPaths p;
  p.data = fs::xdg_data_home() / context.identifier;
  p.config = fs::xdg_config_home() / context.identifier;
  p.log = fs::xdg_state_home() / context.identifier / "logs";
  // The path is cleaned as text, without looking at the disk: an executable in /opt/app/bin gives
  // /opt/app/Resources.
  p.resources = (fs::executable_dir() / ".." / "Resources").lexically_normal();
  return p;
}

int run(RunOptions options) {
  // A child that goes away must not take the application with it.
  std::signal(SIGPIPE, SIG_IGN);
  memory::keep_large_blocks();
  // Shared because the window-event and set-up callbacks both keep the services after this line's
  // scope has handed them over.
  auto services = std::make_shared<Services>(std::move(options.services));
  auto facilities = make_facilities(*services);
  auto table = commands::make_command_table();
  auto context = build_context_on_big_stack(options.build_context);
  auto paths = app_paths(*context);
  auto on_ready = options.on_ready;
  shell::App app(
      options.backend(), context, paths, std::move(facilities),
      [table](shell::App& a, const shell::Invoke& invoke) { return table->dispatch(a, invoke); },
      [services](shell::App& a, shell::Window& w, const shell::WindowEvent& e) {
        handle_window_event(a, w, e, *services);
      },
      [services, on_ready](shell::App& a) -> Status {
        auto st = setup(a, *services);
        // The ready callback is skipped when set-up failed or when none was given.
        if (st && on_ready) on_ready(a);
        return st;
      });
  return app.run();
}

}  // namespace tarvels::app
