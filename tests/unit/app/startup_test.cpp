/*
 * Exercises application start-up from facility registration to window events, without the real
 * system services. A Services value is filled with hooks that write to a shared Recorder,
 * run_setup passes it to setup inside a HeadlessApp, and the tests compare the recorded names with
 * the expected order. One set-up step reports from a detached thread, so the Recorder is locked
 * and can be waited on. Further tests cover process exits, context creation on its own thread,
 * version parsing and the wake watcher's arithmetic.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "common/json.h"
#include "app/run.h"
#include "support/headless_app.h"

namespace tarvels::app {
namespace {

TEST(Startup, RegistersTheFourteenFacilitiesInOrder) {
  auto facilities = make_facilities(default_services());
  std::vector<std::string> names;
  for (auto& f : facilities) names.emplace_back(f->name());
  // Cuts off whatever follows the first fourteen names. A shorter list would be padded with empty
  // strings and so still fail the comparison.
  names.resize(14);
  EXPECT_EQ(names, (std::vector<std::string>{"single-instance", "window-state", "app-reopen-lifecycle",
                                             "window-session-lifecycle", "store", "opener", "notification",
                                             "updater", "deep-link", "launch-deep-links", "dialog", "clipboard",
                                             "window-decoration", "log"}));
}

// A clock whose sleep never returns, so the wake watcher started by set-up
// stays parked for the rest of the test binary.
class ParkedClock final : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override { return {}; }
  std::chrono::steady_clock::time_point steady_now() const override { return {}; }
  void sleep_for(std::chrono::nanoseconds) override {
    std::mutex m;
    std::unique_lock l(m);
    // Mutex and condition variable are locals, so no other thread can notify them, and the false
    // predicate sends a spurious wake-up back to waiting.
    std::condition_variable().wait(l, [] { return false; });
  }
};

// Shared by the set-up thread and the detached reconciliation thread, so calls is touched only
// while m is held. Tests keep it in a shared_ptr because that thread may outlive the test body.
struct Recorder {
  std::mutex m;
  std::condition_variable changed;
  std::vector<std::string> calls;
  void add(std::string s) {
    {
      std::lock_guard l(m);
      calls.push_back(std::move(s));
    }
    // Notifying after the inner scope has released m lets a woken waiter take the lock at once.
    changed.notify_all();
  }
  // Returns as soon as `n` calls are in; the bound only ends a test whose
  // thread never reports.
  void await_count(std::size_t n) {
    std::unique_lock l(m);
    // The predicate is tested before the first wait, so calls that arrived earlier are not missed.
    changed.wait_for(l, std::chrono::seconds(30), [&] { return calls.size() >= n; });
  }
  // Hands out a copy made under the lock, so a caller can walk the list while add still runs on
  // another thread.
  std::vector<std::string> get() {
    std::lock_guard l(m);
    return calls;
  }
};

// Each hook holds its own reference to the recorder, so a late call from a detached thread still
// has somewhere to write. The click delegate, the realtime activity and the CLI reconciliation
// fail on purpose: set-up has to succeed despite all three.
Services recording_services(const std::shared_ptr<Recorder>& r) {
  Services s = default_services();
  s.clock = std::make_shared<ParkedClock>();
  s.configure_dev_build = [r](shell::App&) { r->add("dev_build"); };
  s.open_auth_vault = [r](shell::App&) -> Status {
    r->add("vault");
    return {};
  };
  s.open_sync_storage = [r](shell::App&) { r->add("sync_storage"); };
  s.build_menu = [r](shell::App&) -> Status {
    r->add("menu");
    return {};
  };
  s.install_click_delegate = [r](shell::App&) -> Status {
    r->add("click_delegate");
    return err("no bundle");
  };
  s.begin_realtime_activity = [r](shell::App&) -> Status {
    r->add("activity");
    return err("refused");
  };
  s.set_app_menu = [r](shell::App&) -> Status {
    r->add("app_menu");
    return {};
  };
  s.inset_traffic_lights = [r](shell::App&, shell::Window& w, double x, double y) -> Status {
    // The offsets are cut to whole numbers to keep the text stable: 14.0 and 18.0 on window main
    // give "inset main 14x18".
    r->add("inset " + w.label() + " " + std::to_string(int(x)) + "x" + std::to_string(int(y)));
    return {};
  };
  s.cleanup_retired_automations = [r](shell::App&) -> Result<std::pair<std::uint64_t, std::uint64_t>> {
    r->add("cleanup");
    return std::pair<std::uint64_t, std::uint64_t>{0, 0};
  };
  s.ensure_cli_current = [r](shell::App&, bool admin) -> Status {
    // The ordering test picks out the thread's entries by the prefixes "reconcile" and
    // "install_error", so no other hook may record text that begins with either.
    r->add(admin ? "reconcile admin" : "reconcile");
    return err("link refused");
  };
  s.set_cli_automatic_install_error = [r](std::string e) { r->add("install_error " + e); };
  s.ensure_sync_host = [r](shell::App&) { r->add("sync_host"); };
  s.start_agent_serve = [r](shell::App&) { r->add("agent_serve"); };
  return s;
}

// Runs setup inside a headless application and returns its Status. The hook itself reports success
// even when setup failed, because a failing hook ends the process, as the death test below shows.
// The hook must run exactly once: a second set_value would throw.
Status run_setup(const Services& services) {
  std::promise<Status> result;
  testing::HeadlessApp::Options options;
  options.setup = [&](shell::App& app) -> Status {
    result.set_value(setup(app, services));
    return {};
  };
  testing::HeadlessApp h(std::move(options));
  // Blocks until the hook has delivered its result. The hook refers to locals of this function, so
  // returning earlier would leave it with dangling references.
  return result.get_future().get();
}

TEST(Startup, SetupStepsRunInOrderAndOnlyWarnWhereAllowed) {
  auto r = std::make_shared<Recorder>();
  auto status = run_setup(recording_services(r));
  ASSERT_TRUE(status.ok()) << status.error();
  // The reconciliation thread is detached; wait until it has reported.
  r->await_count(13);
  // The thirteen awaited entries are eleven from the set-up sequence and two from the
  // reconciliation thread.
  auto calls = r->get();
  std::vector<std::string> in_order(calls.begin(), calls.end());
  // The thread's two calls may interleave with the last two steps.
  std::vector<std::string> thread_calls, main_calls;
  // rfind with position 0 is a prefix test. Splitting keeps the relative order within each group,
  // so "reconcile", "sync_host", "install_error link refused" yields the same two lists as any
  // other interleaving of the two threads.
  for (auto& c : in_order) (c.rfind("reconcile", 0) == 0 || c.rfind("install_error", 0) == 0 ? thread_calls : main_calls).push_back(c);
  // The entries after click_delegate and activity show that their errors did not stop the
  // sequence.
  EXPECT_EQ(main_calls, (std::vector<std::string>{"dev_build", "vault", "sync_storage", "menu", "click_delegate",
                                                  "activity", "app_menu", "inset main 14x18", "cleanup",
                                                  "sync_host", "agent_serve"}));
  EXPECT_EQ(thread_calls, (std::vector<std::string>{"reconcile", "install_error link refused"}));
}

TEST(Startup, AFailingVaultEndsSetupBeforeAnythingElse) {
  auto r = std::make_shared<Recorder>();
  auto services = recording_services(r);
  services.open_auth_vault = [r](shell::App&) -> Status {
    r->add("vault");
    return err("KEYCHAIN_UNAVAILABLE");
  };
  auto status = run_setup(services);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error(), "Failed to initialize the persistent authentication credential vault (KEYCHAIN_UNAVAILABLE)");
  // Gives a reconciliation thread, had one been started by mistake, time to record itself before
  // the list is read.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(r->get(), (std::vector<std::string>{"dev_build", "vault"}));
}

TEST(Startup, FatalSetupSteps) {
  struct Case {
    const char* name;
    // Applied after recording_services, so it replaces one recording hook with a failing one that
    // records nothing.
    std::function<void(Services&)> edit;
    const char* error;
  };
  const Case cases[] = {
      {"menu", [](Services& s) { s.build_menu = [](shell::App&) -> Status { return err("menu broke"); }; },
       "menu broke"},
      {"app menu", [](Services& s) { s.set_app_menu = [](shell::App&) -> Status { return err("no app menu"); }; },
       "no app menu"},
      {"inset",
       [](Services& s) {
         s.inset_traffic_lights = [](shell::App&, shell::Window&, double, double) -> Status { return err("x"); };
       },
       "failed to inset the traffic lights of `main`: x"},
  };
  for (const auto& c : cases) {
    auto r = std::make_shared<Recorder>();
    auto services = recording_services(r);
    c.edit(services);
    auto status = run_setup(services);
    ASSERT_FALSE(status.ok()) << c.name;
    EXPECT_EQ(status.error(), c.error) << c.name;
    auto calls = r->get();
    // sync_host comes after all three failing steps in the normal order, so its absence shows that
    // set-up stopped early.
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "sync_host") == calls.end()) << c.name;
  }
}

// The statement runs in a child process, and the last argument is a regular expression matched
// against its stderr, hence the escaped parentheses. GoogleTest runs suites whose name ends in
// DeathTest first, here before the Startup tests leave parked threads behind.
TEST(StartupDeathTest, ASetupFailureEndsTheProcess) {
  EXPECT_EXIT(
      {
        testing::HeadlessApp::Options options;
        options.setup = [](shell::App&) -> Status { return err("Failed to initialize the persistent authentication credential vault (X)"); };
        testing::HeadlessApp h(std::move(options));
      },
      ::testing::ExitedWithCode(101),
      "Failed to setup app: error encountered during setup hook: Failed to initialize the persistent authentication "
      "credential vault \\(X\\)");
}

TEST(StartupDeathTest, AContextThatCannotBeBuiltExits101) {
  // The return type must be spelled out: a body that only throws would otherwise be deduced as
  // void.
  EXPECT_EXIT(build_context_on_big_stack([]() -> AppContext { throw std::runtime_error("invalid version `x`"); }),
              ::testing::ExitedWithCode(101), "generated application context failed during its creation");
}

TEST(Startup, TheContextThreadHasAnEightMebibyteStack) {
  auto ctx = build_context_on_big_stack([] {
    // Deeper than a default 8 MiB main-thread limit would not matter; what
    // matters is that 6 MiB of locals fit on the context thread.
    volatile char big[6 * 1024 * 1024];
    big[0] = 1;
    big[sizeof(big) - 1] = 2;
    auto c = build_app_context();
    // Appends nothing while big[0] still reads 1, so the name check below also covers the array's
    // content.
    c.product_name += big[0] == 1 ? "" : "?";
    return c;
  });
  ASSERT_NE(ctx, nullptr);
  EXPECT_EQ(ctx->product_name, "Tarvels");
}

// A version needs three numeric parts without leading zeros: "2.19" lacks the third, "x" is no
// number and "02" starts with a zero. In the accepted text the pre-release part ends at the plus
// sign, giving "beta.1".
TEST(Startup, BadConfigurationValuesStopTheContext) {
  EXPECT_FALSE(parse_semver("2.19").ok());
  EXPECT_FALSE(parse_semver("2.19.x").ok());
  EXPECT_FALSE(parse_semver("02.1.0").ok());
  auto v = parse_semver("2.19.0-beta.1+abc");
  ASSERT_TRUE(v.ok());
  EXPECT_EQ(v->minor, 19u);
  EXPECT_EQ(v->pre, "beta.1");
}

// Wall-clock readings scripted per round: the reading before and after the sleep.
class ScriptedClock final : public Clock {
 public:
  explicit ScriptedClock(std::chrono::system_clock::duration jump) : jump_(jump) {}
  std::chrono::system_clock::time_point now() const override { return now_; }
  std::chrono::steady_clock::time_point steady_now() const override { return {}; }
  // Moves the wall clock by the scripted jump whatever duration was asked for, so a case can
  // pretend that a 10 s sleep took an hour.
  void sleep_for(std::chrono::nanoseconds d) override {
    slept_ += d;
    now_ += jump_;
  }
  std::chrono::nanoseconds slept_{};

 private:
  // Starting 1000 hours in keeps the reading positive when a case sets the clock back: minus one
  // hour leaves 999.
  std::chrono::system_clock::time_point now_ = std::chrono::system_clock::time_point{} + std::chrono::hours(1000);
  std::chrono::system_clock::duration jump_;
};

TEST(Startup, WakeWatcherRounds) {
  using namespace std::chrono;
  struct Case {
    const char* name;
    system_clock::duration elapsed;
    bool wake;
  };
  // The limit is exclusive: 25 s of elapsed wall time is no wake, 25.000001 s is one. A negative
  // difference is no wake either.
  const Case cases[] = {
      {"plain sleep", seconds(10), false},
      {"exactly 25 s", seconds(25), false},
      {"25 s and a nanosecond", seconds(25) + microseconds(1), true},
      {"25.5 s", milliseconds(25500), true},
      {"computer slept an hour", hours(1), true},
      {"clock set back an hour", -hours(1), false},
  };
  for (const auto& c : cases) {
    ScriptedClock clock(c.elapsed);
    int sent = 0;
    EXPECT_EQ(wake_round(clock, [&] { ++sent; }), c.wake) << c.name;
    EXPECT_EQ(sent, c.wake ? 1 : 0) << c.name;
    // Each round sleeps for 10 s in total, whether or not it reports a wake. The clock is new for
    // each case, so nothing adds up across rounds.
    EXPECT_EQ(clock.slept_, seconds(10)) << c.name;
  }
}

TEST(Startup, WindowEventsReachTheirHandlersInOrder) {
  auto r = std::make_shared<Recorder>();
  Services s = default_services();
  s.note_close_requested = [r](const std::string& l) { r->add("close_requested " + l); };
  s.forget_badge_window = [r](const std::string& l) { r->add("badge " + l); };
  s.forget_destroyed_window = [r](const std::string& l) { r->add("session " + l); };
  s.handle_window_destroyed = [r](shell::App&, const std::string& l, bool exiting) {
    // The suffix appears only when the application is exiting. Closing a single window must not
    // produce it.
    r->add("sync_host " + l + (exiting ? " exiting" : ""));
  };
  testing::HeadlessApp::Options options;
  options.window_events = [s](shell::App& app, shell::Window& w, const shell::WindowEvent& e) {
    handle_window_event(app, w, e, s);
  };
  testing::HeadlessApp h(std::move(options));
  h.on_main([&] {
    WindowConfig c;
    c.label = "settings";
    ASSERT_TRUE(h.app().create_window(c).ok());
  });
  h.on_main([&] { h.app().get_window("settings")->close(); });
  // An empty task that waits for another turn of the main thread, so the events caused by close()
  // are handled before the calls are read.
  h.on_main([] {});
  EXPECT_EQ(r->get(), (std::vector<std::string>{"close_requested settings", "badge settings", "session settings",
                                                "sync_host settings"}));
}

}  // namespace
}  // namespace tarvels::app
