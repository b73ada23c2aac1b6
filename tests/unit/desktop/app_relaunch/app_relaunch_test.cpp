/*
 * Tests relaunching in its two halves: the running app starts its own executable again as a helper
 * and then asks to exit, and the helper waits for that parent to go away before it opens the
 * bundle anew. Both halves take an env struct of callbacks, so the parent id, clock, executable
 * path, opener and process start are replaced here and no real bundle is opened. One test runs the
 * built headless program with the helper flag instead, and another sends the command through the
 * command table from an executable outside a bundle.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include <sys/wait.h>

#include "desktop/app_relaunch/app_relaunch.h"
#include "app/commands.h"
#include "support/headless_app.h"

namespace tarvels {
namespace {

namespace relaunch = app_relaunch;

TEST(AppRelaunch, BundleOfAnExecutable) {
  struct Case {
    const char* exe;
    std::optional<std::string> bundle;
  } cases[] = {
      {"/Applications/Tarvels.app/Contents/MacOS/tarvels-desktop", "/Applications/Tarvels.app"},
      {"/x/Tarvels.app/Contents/MacOS/tarvels-desktop-headless", "/x/Tarvels.app"},
      {"/x/Tarvels.APP/Contents/MacOS/tarvels-desktop", std::nullopt},
      {"/x/Tarvels/Contents/MacOS/tarvels-desktop", std::nullopt},
      {"/x/Tarvels.app/Content/MacOS/tarvels-desktop", std::nullopt},
      {"/x/Tarvels.app/Contents/bin/tarvels-desktop", std::nullopt},
      {"/usr/bin/tarvels-desktop", std::nullopt},
  };
  for (const auto& c : cases) {
    auto b = relaunch::app_bundle_from_executable(c.exe);
    EXPECT_EQ(b ? std::optional<std::string>(b->string()) : std::nullopt, c.bundle) << c.exe;
  }
  // Linux adds " (deleted)" to the text of a process's executable link once the file has been
  // removed or replaced, so the suffix is cut to get the path back. A path without it stays as it
  // is.
  EXPECT_EQ(relaunch::executable_from_link_text("/a/Tarvels.app/Contents/MacOS/t (deleted)"),
            "/a/Tarvels.app/Contents/MacOS/t");
  EXPECT_EQ(relaunch::executable_from_link_text("/a/b"), "/a/b");
}

// Time stands still on this clock, so the helper's waiting shows up only as a number of sleeps.
// Each sleep must last exactly 100 ms, which makes the 300 sleeps of the timeout case stand for 30
// seconds without spending them.
class CountingClock final : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override { return {}; }
  std::chrono::steady_clock::time_point steady_now() const override { return {}; }
  void sleep_for(std::chrono::nanoseconds d) override {
    ++sleeps;
    EXPECT_EQ(d, std::chrono::milliseconds(100));
  }
  int sleeps = 0;
};

class FakeOpener final : public relaunch::BundleOpener {
 public:
  Result<int> open_new_instance(const std::filesystem::path& bundle, const std::string& name) override {
    opened.push_back(bundle.string() + " " + name);
    return answer;
  }
  // Holds either the exit status of the opening program or the error that kept it from starting.
  // The call is recorded before this is returned, so failed attempts count as opens too.
  Result<int> answer = 0;
  std::vector<std::string> opened;
};

TEST(AppRelaunch, HelperMode) {
  const std::string exe = "/b/Tarvels.app/Contents/MacOS/tarvels-desktop";
  const std::string flag(relaunch::kHelperFlag);
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::uint32_t parent_after;  // the parent id reads this from the check with index `leaves_at` on
    int leaves_at;
    std::string executable;
    Result<int> opener = 0;
    bool helper = true;
    std::vector<std::string> messages;
    int opens = 0;
    int sleeps = 0;
  };
  // The flag counts only directly after the program name, and arguments behind the parent id are
  // ignored. The id must be a whole 32-bit number: 4294967295 is accepted, while 4294967296, which
  // is 2 to the power of 32, is refused before any sleep or open.
  std::vector<Case> cases = {
      {"normal start", {"p"}, 1, 0, exe, 0, false, {}, 0, 0},
      {"flag not first", {"p", "x", flag, "5"}, 1, 0, exe, 0, false, {}, 0, 0},
      {"only the flag", {"p", flag}, 1, 0, exe, 0, true,
       {"Tarvels relaunch helper received an invalid parent process id"}, 0, 0},
      {"not a number", {"p", flag, "12a"}, 1, 0, exe, 0, true,
       {"Tarvels relaunch helper received an invalid parent process id"}, 0, 0},
      {"beyond 32 bits", {"p", flag, "4294967296"}, 1, 0, exe, 0, true,
       {"Tarvels relaunch helper received an invalid parent process id"}, 0, 0},
      {"not inside a bundle", {"p", flag, "42"}, 1, 0, "/usr/bin/tarvels-desktop", 0, true,
       {"Tarvels relaunch helper executable is not inside a macOS app bundle: /usr/bin/tarvels-desktop"}, 0, 0},
      {"not the parent: opens at the first check", {"p", flag, "42", "extra"}, 1, 0, exe, 0, true, {}, 1, 0},
      {"largest id", {"p", flag, "4294967295"}, 1, 0, exe, 0, true, {}, 1, 0},
      {"parent leaves after three checks", {"p", flag, "42"}, 1, 3, exe, 0, true, {}, 1, 3},
      {"parent never leaves", {"p", flag, "42"}, 42, 0, exe, 0, true,
       {"Tarvels relaunch helper timed out waiting for the old app to exit"}, 0, 300},
      {"opener fails", {"p", flag, "42"}, 1, 0, exe, 3, true, {"Tarvels relaunch helper failed with status 3"}, 1, 0},
      {"opener cannot start", {"p", flag, "42"}, 1, 0, exe, err("No such file or directory"), true,
       {"Tarvels relaunch helper could not start Launch Services: No such file or directory"}, 1, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    CountingClock clock;
    FakeOpener opener;
    opener.answer = c.opener;
    std::vector<std::string> messages;
    int checks = 0;
    relaunch::HelperEnv env;
    // Gives 42 for the first leaves_at checks and parent_after from then on. With leaves_at 3,
    // checks 0, 1 and 2 see the old parent and the fourth sees 1, hence three sleeps and one open.
    // The case that never leaves has parent_after 42, so the answer stays 42 until the helper
    // gives up.
    env.parent_pid = [&] { return checks++ < c.leaves_at ? 42u : c.parent_after; };
    env.clock = &clock;
    env.executable = [&]() -> Result<std::filesystem::path> { return std::filesystem::path(c.executable); };
    env.opener = &opener;
    env.write_error = [&](const std::string& m) { messages.push_back(m); };
    // The result tells whether the process was started as a helper, not whether the helper
    // succeeded. It stays true on a bad id, a timeout or a failing opener; false means the normal
    // start goes on.
    EXPECT_EQ(relaunch::run_relaunch_helper(c.args, env), c.helper);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(static_cast<int>(opener.opened.size()), c.opens);
    // The index is valid only when an open was expected. The text joins the bundle path and the
    // executable's file name.
    if (c.opens) {
      EXPECT_EQ(opener.opened[0], "/b/Tarvels.app tarvels-desktop");
    }
    EXPECT_EQ(clock.sleeps, c.sleeps);
  }
}

TEST(AppRelaunch, HelperWithABadParentIdStartsNothing) {
  // Each value brings its own leading space because it is appended to the command line, so the
  // empty one passes no id at all.
  for (std::string arg : {"", " abc", " -1", " 4294967296"}) {
    SCOPED_TRACE(arg);
    testing::TempHome home;
    auto err_file = home.root() / "stderr.txt";
    std::string cmd = std::string(TARVELS_HEADLESS_BIN) + " " + std::string(relaunch::kHelperFlag) + arg +
                      " < /dev/null > /dev/null 2> " + err_file.string();
    // The result is a wait status, so WIFEXITED has to hold before WEXITSTATUS means anything. The
    // exit code is 0 even for a bad id; only the error text shows the refusal.
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(err_file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Tarvels relaunch helper received an invalid parent process id\n");
    // No facility ran: no guard folder, no log folder, no data folder.
    for (auto dir : {home.root() / "run", home.state(), home.data()})
      EXPECT_TRUE(std::filesystem::is_empty(dir)) << dir;
  }
}

// Keeps the command table alive together with an app whose invoke hook sends calls to it.
struct RelaunchApp {
  std::shared_ptr<commands::CommandTable> table = std::make_shared<commands::CommandTable>();
  std::unique_ptr<testing::HeadlessApp> h;
  RelaunchApp() {
    relaunch::install_commands(*table);
    testing::HeadlessApp::Options o;
    o.invoke = [t = table](shell::App& a, const shell::Invoke& i) { return t->dispatch(a, i); };
    h = std::make_unique<testing::HeadlessApp>(std::move(o));
  }
};

TEST(AppRelaunch, OutsideABundleTheCommandIsRejectedAndTheAppRunsOn) {
  RelaunchApp app;
  auto a = app.h->invoke("relaunch_after_update");
  EXPECT_FALSE(a.ok);
  // The command looks at the process that is really running, which here is the test program, so
  // the expected message is built from its own path. The test therefore relies on being run
  // outside a bundle.
  auto exe = relaunch::current_executable().value();
  EXPECT_EQ(a.value, "Cannot relaunch through Launch Services because " + exe.string() +
                         " is not inside a macOS app bundle");
  // Gives an exit that the command might have queued the chance to run, so the check below would
  // notice it.
  app.h->on_main([] {});
  EXPECT_FALSE(app.h->app().exit_requested());
}

TEST(AppRelaunch, RelaunchStartsTheHelperAndExits) {
  struct Case {
    const char* name;
    Result<std::filesystem::path> exe;
    Status started;
    std::string error;  // empty: success
  };
  std::vector<Case> cases;
  cases.push_back({"started", std::filesystem::path("/b/Tarvels.app/Contents/MacOS/tarvels-desktop"), {}, ""});
  cases.push_back({"unresolved", err("gone"), {}, "Could not resolve the Tarvels executable: gone"});
  cases.push_back({"cannot start", std::filesystem::path("/b/Tarvels.app/Contents/MacOS/tarvels-desktop"),
                   err("Permission denied"), "Could not start the Tarvels relaunch helper: Permission denied"});
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeadlessApp h;
    std::vector<std::string> started;
    relaunch::RelaunchEnv env;
    env.executable = [&]() { return c.exe; };
    // Records the path followed by the arguments in one flat list, so a single comparison covers
    // the program, the flag and the id as well as their order.
    env.start_helper = [&](const std::filesystem::path& p, const std::vector<std::string>& args) -> Status {
      started.push_back(p.string());
      started.insert(started.end(), args.begin(), args.end());
      return c.started;
    };
    // This id is passed on as the text "4242"; the helper compares it with its parent's id to see
    // whether the old app still runs.
    env.pid = [] { return 4242u; };
    auto st = h.on_main([&] { return relaunch::relaunch_after_update(h.app(), env); });
    if (c.error.empty()) {
      EXPECT_TRUE(st.ok());
      // The exit follows as a task of its own, after the answer.
      for (int i = 0; i < 10000 && !h.app().exit_requested(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      EXPECT_EQ(started, (std::vector<std::string>{"/b/Tarvels.app/Contents/MacOS/tarvels-desktop",
                                                   "--tarvels-macos-relaunch-helper", "4242"}));
      EXPECT_TRUE(h.app().exit_requested());
    } else {
      // Both failures leave the running app alone: no exit is requested when the executable cannot
      // be resolved or the helper cannot be started.
      ASSERT_FALSE(st.ok());
      EXPECT_EQ(st.error(), c.error);
      EXPECT_FALSE(h.app().exit_requested());
    }
  }
}

}  // namespace
}  // namespace tarvels
