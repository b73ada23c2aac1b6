// The delegation service, skill sync and the background commands in a
// running application whose shipped program is the stand-in.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "cli_agent/agent_pane_device/agent_pane_device.h"
#include "cli_agent/agent_serve/agent_serve.h"
#include "credentials/auth_vault/auth_vault.h"
#include "cli_agent/launch_agent/launch_agent.h"
#include "cli_agent/launch_agent/legacy_migration.h"
#include "app/commands.h"
#include "platform/keychain.h"
#include "shell/log.h"
#include "cli_agent/skill_sync/skill_sync.h"
#include "support/headless_app.h"
#include "unit/support/process.h"

namespace tarvels {
namespace {

namespace stdfs = std::filesystem;
using namespace std::chrono_literals;
using testing::slurp;
using testing::write_text;

// Waits for a condition that a child process or the supervisor thread makes
// true; the bound only keeps a broken build from hanging the run.
template <class F>
bool eventually(F&& f, std::chrono::seconds bound = 20s) {
  // A steady clock is used so a change of the wall clock can't shorten or stretch the bound. With
  // the default of 20 s and a 20 ms pause, the condition is tried up to about a thousand times.
  auto until = std::chrono::steady_clock::now() + bound;
  while (std::chrono::steady_clock::now() < until) {
    if (f()) return true;
    std::this_thread::sleep_for(20ms);
  }
  // One last try after the deadline, so a condition that came true during the final pause still
  // counts.
  return f();
}

// Tests fill this with designated initialisers, so the order of the fields matters:
// `.start_supervisor` has to come before `.quit_plugin`, and both before `.platform`.
struct Options {
  std::string identifier = "app.tarvels.desktop";
  // Left false, no loop runs: nothing launches `agent serve`, and a queued announcement stays in
  // the queue where a test can look at it.
  bool start_supervisor = false;
  // The application's own plugin that ends delegation when it quits.
  bool quit_plugin = false;
  // Null means no BackgroundPlatform is managed at all; the background tests always hand one in,
  // built on fakes.
  std::shared_ptr<launch_agent::BackgroundPlatform> platform = nullptr;
};

// Runs a whole headless application inside a temporary home. The program it launches is a symlink
// to a fake that logs its calls to one file and takes its answers from another; the helpers below
// write the answers and read the log back, so a test sees what child processes really received.
class DelegationApp {
 public:
  explicit DelegationApp(Options o = {}) {
    root_ = home_.root();
    resources_ = root_ / "Resources";
    stdfs::create_directories(resources_ / "bin");
    // The application finds its program under its resources directory, so the link has to exist
    // before the application is built.
    stdfs::create_symlink(testing::standin_program(), resources_ / "bin" / "tarvels");
    calls_ = root_ / "calls.jsonl";
    scenario_ = root_ / "scenario.json";
    // These are set in the test's own environment, before any child is launched, so that the fake
    // program can find both files.
    env_.set("TARVELS_STANDIN_CALLS", calls_.string());
    env_.set("TARVELS_STANDIN_SCENARIO", scenario_.string());
    env_.set("TARVELS_CONFIG_DIR", std::nullopt);
    // The device, the queued announcements and FALLBACK belong to the process, not to an
    // application. They are reset before the application starts, because an earlier one in the
    // same process may have left values behind.
    agent_pane_device::forget_device();
    agent_serve::clear_announcements();
    agent_serve::FALLBACK.store(false);

    table_ = std::make_shared<commands::CommandTable>();
    auth_vault::install_auth_commands(*table_);
    agent_serve::install_commands(*table_);
    agent_pane_device::install_commands(*table_);
    skill_sync::install_commands(*table_);
    launch_agent::install_commands(*table_);

    testing::HeadlessApp::Options ho;
    // The home is already held by `home_`, so the headless application must not make a second one;
    // the paths below all derive from the first.
    ho.own_home = false;
    if (o.quit_plugin) ho.plugins.push_back(agent_serve::lifecycle_plugin());
    shell::AppPaths paths;
    // Data, config and logs sit in a directory named after the identifier, so a development
    // identifier gets its own store. The `store` helper of the background tests builds the same
    // path.
    paths.data = home_.data() / o.identifier;
    paths.config = home_.config() / o.identifier;
    paths.log = home_.state() / o.identifier / "logs";
    paths.resources = resources_;
    ho.paths = paths;
    ho.edit_context = [id = o.identifier](AppContext& c) { c.identifier = id; };
    // The lambda holds its own reference to the table, so the commands last as long as the
    // application can dispatch to them.
    ho.invoke = [table = table_](shell::App& a, const shell::Invoke& inv) { return table->dispatch(a, inv); };
    auto keychain = std::make_shared<platform::FakeKeychain>();
    // The order counts: vault and platform are managed first and the supervisor starts last, so
    // its thread never runs in an application that still lacks them. The lambda copies the options
    // because it outlives the constructor's argument.
    ho.setup = [o, keychain](shell::App& app) -> Status {
      auto vault = auth_vault::AuthVault::for_config(app.context().identifier, app.paths().data,
                                                     [keychain] { return keychain; });
      if (!vault) return err("no vault");
      app.manage<auth_vault::AuthVault>(*vault);
      if (o.platform) app.manage<launch_agent::BackgroundPlatform>(o.platform);
      if (o.start_supervisor) agent_serve::start_agent_serve(app);
      return {};
    };
    app_ = std::make_unique<testing::HeadlessApp>(std::move(ho));
  }
  // The supervisor is stopped before the application is destroyed, since it was started with a
  // reference to it. The process-wide state is cleared last, when nothing can add to it any more.
  ~DelegationApp() {
    agent_serve::stop_agent_serve();
    app_.reset();
    agent_pane_device::forget_device();
    agent_serve::clear_announcements();
  }

  // The arguments go through text and back, so a command gets what a parser produces rather than a
  // value built straight from C++ types.
  testing::Answer invoke(const std::string& cmd, Json args = Json::object()) {
    return app_->invoke(cmd, json::parse(args.dump()).value());
  }
  // Every write names the revision it expects to replace. The first sign-in passes 0, and the
  // returned revision has to be passed to the next sign-in or sign-out. A refused write fails the
  // test and yields 0.
  std::uint64_t sign_in(std::uint64_t expected, const std::string& token) {
    auto a = invoke("write_auth_credentials",
                    {{"input", {{"accessToken", token}, {"expectedRevision", expected}, {"reason", "login"}}}});
    EXPECT_TRUE(a.ok) << a.value.dump();
    return a.ok ? a.value["revision"].get<std::uint64_t>() : 0;
  }
  void sign_out(std::uint64_t expected) {
    auto a = invoke("clear_auth_credentials", {{"input", {{"expectedRevision", expected}, {"reason", "explicitLogout"}}}});
    EXPECT_TRUE(a.ok) << a.value.dump();
  }
  // Each call supplies the full list of answers. An entry names leading arguments only: one for
  // `skills sync` also answers `skills sync --built-in-only --json`.
  void script(const std::vector<Json>& responses) {
    Json s = {{"responses", Json::array()}};
    for (const auto& r : responses) s["responses"].push_back(r);
    write_text(scenario_, s.dump());
  }
  // Reads the log anew on each call, which is what lets `eventually` poll it. A line that doesn't
  // parse is skipped, so a record that a child is still writing is simply picked up by a later
  // read.
  std::vector<Json> calls() const {
    std::vector<Json> out;
    std::istringstream in(slurp(calls_));
    for (std::string line; std::getline(in, line);)
      if (auto j = json::parse(line)) out.push_back(*j);
    return out;
  }
  // Keeps the calls whose arguments begin with the prefix, so {"agent", "serve"} matches whatever
  // flags follow. Records of input lines carry no "args" and are passed over.
  std::vector<Json> calls_with(const std::vector<std::string>& prefix) const {
    std::vector<Json> out;
    for (const auto& c : calls()) {
      if (!c.contains("args")) continue;
      auto args = c["args"].get<std::vector<std::string>>();
      if (args.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), args.begin())) out.push_back(c);
    }
    return out;
  }
  // The lines each `agent serve` child read, by its process id.
  std::map<long, std::vector<std::string>> serve_lines() const {
    std::map<long, std::vector<std::string>> out;
    // The index expression alone creates an empty entry, so a child that has started but read
    // nothing yet is already listed. Tests therefore check both that the map has an entry and that
    // the entry has lines.
    for (const auto& c : calls_with({"agent", "serve"})) out[c["pid"].get<long>()];
    for (const auto& c : calls())
      if (c.contains("stdin")) out[c["pid"].get<long>()].push_back(c["stdin"].get<std::string>());
    return out;
  }
  // Signal 0 delivers nothing and only asks whether the process exists. A zombie still exists, so
  // its state is read too: in /proc stat the state letter follows the command name in parentheses,
  // hence the search for ") Z".
  bool alive(long pid) const { return ::kill(static_cast<pid_t>(pid), 0) == 0 && slurp("/proc/" + std::to_string(pid) + "/stat").find(") Z") == std::string::npos; }

  // Declared first and so destroyed last: the directory outlives the environment settings and the
  // application that point into it.
  testing::TempHome home_;
  testing::ScopedEnv env_;
  stdfs::path root_, resources_, calls_, scenario_;
  std::shared_ptr<commands::CommandTable> table_;
  std::unique_ptr<testing::HeadlessApp> app_;
};

TEST(DelegationService, ServesTheSignedInSessionToOneChild) {
  DelegationApp app({.start_supervisor = true});
  // Refused because nobody is signed in, yet the workspace and URL are remembered. They turn up in
  // the first line the child reads below, so this call has to come before the sign-in.
  EXPECT_FALSE(app.invoke("sync_tarvels_skills", {{"workspace", "ws"}, {"apiUrl", "http://localhost:9"}}).ok);
  auto rev = app.sign_in(0, "token-1");

  // The emptiness check must stay on the left of `&&`, because `begin()` of an empty map can't be
  // dereferenced. The log only grows, so the second read can't lose what the first one saw.
  ASSERT_TRUE(eventually([&] { return !app.serve_lines().empty() && !app.serve_lines().begin()->second.empty(); }));
  auto serve = app.calls_with({"agent", "serve"});
  ASSERT_EQ(serve.size(), 1u);
  // The parent pid is that of this test process, since the application runs inside it.
  EXPECT_EQ(serve[0]["args"], Json::array({"agent", "serve", "--desktop-session", "--parent-pid", std::to_string(::getpid())}));
  EXPECT_EQ(serve[0]["cwd"], "/");
  // The token reaches this child only through its standard input. `skills sync` differs: there it
  // is passed in the environment.
  EXPECT_FALSE(serve[0]["env"].contains("TARVELS_DESKTOP_ACCESS_TOKEN"));
  long pid = serve[0]["pid"].get<long>();
  EXPECT_EQ(app.serve_lines()[pid][0], R"({"accessToken":"token-1","apiUrl":"http://localhost:9","workspace":"ws"})");

  // A new token for the same workspace goes to the running child as a second line on its input;
  // the pid stays the same.
  rev = app.sign_in(rev, "token-2");
  ASSERT_TRUE(eventually([&] { return app.serve_lines()[pid].size() >= 2; }));
  EXPECT_EQ(app.serve_lines()[pid][1], R"({"accessToken":"token-2","apiUrl":"http://localhost:9","workspace":"ws"})");

  auto announced = app.invoke("announce_agent_pane_run", {{"runId", "aprun_e2e"}, {"instructionSeq", 3}});
  EXPECT_TRUE(announced.ok) << announced.value.dump();
  ASSERT_TRUE(eventually([&] { return app.serve_lines()[pid].size() >= 3; }));
  EXPECT_EQ(app.serve_lines()[pid][2], R"({"announceRunId":"aprun_e2e","instructionSeq":3})");
  // The mailbox got it at once as well, privately.
  auto mailbox = app.home_.home() / "Library" / "Application Support" / "tarvels" / "agent" / "pane-announcements";
  struct stat st {};
  ASSERT_EQ(::stat((mailbox / "aprun_e2e.3").c_str(), &st), 0);
  // The mask drops the file type bits of `st_mode` and leaves the permissions: 0600 for the
  // announcement file, 0700 for its directory.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(mailbox.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  app.sign_out(rev);
  ASSERT_TRUE(eventually([&] { return !app.alive(pid); }));
  std::this_thread::sleep_for(2s);  // a few ticks of the supervisor while signed out
  // That something does not happen can't be polled for, hence the fixed wait before the count. The
  // log keeps ended children, so the total stays at 1 only if no second one was started.
  EXPECT_EQ(app.calls_with({"agent", "serve"}).size(), 1u);

  auto log = app.home_.state() / "app.tarvels.desktop" / "logs" / "agent-serve.log";
  ASSERT_EQ(::stat(log.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(log.parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_NE(slurp(log).find("agent serve: started"), std::string::npos);
}

TEST(DelegationService, QuittingEndsTheChildAndReapsIt) {
  DelegationApp app({.start_supervisor = true, .quit_plugin = true});
  EXPECT_FALSE(app.invoke("sync_tarvels_skills", {{"workspace", "ws"}, {"apiUrl", "http://localhost:9"}}).ok);
  app.sign_in(0, "token-1");
  ASSERT_TRUE(eventually([&] { return !app.serve_lines().empty() && !app.serve_lines().begin()->second.empty(); }));
  // With a single child, the first key of the map is its process id.
  auto pid = static_cast<pid_t>(app.serve_lines().begin()->first);
  ASSERT_TRUE(app.alive(pid));
  // Only the quit plugin can end the child here: the destructor, which also stops the supervisor,
  // has not run yet.
  app.app_->exit_and_wait();
  // Gone, and reaped: not even a zombie of this process is left.
  errno = 0;
  // Stricter than `alive`, which counts a zombie as dead. For a zombie `kill` would still return
  // 0, so ESRCH proves that the parent has collected the exit status.
  EXPECT_EQ(::kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);
  // False means there was no supervisor left to stop, because quitting had already ended it.
  EXPECT_FALSE(agent_serve::stop_agent_serve());
}

TEST(DelegationService, StaysOffWhenTheEnvironmentSaysSo) {
  // Runtime workers log too, so the sink is written from several threads.
  std::mutex logged_mutex;
  std::string logged;
  log::Settings s;
  s.stdout_sink = [&](std::string_view text) {
    std::lock_guard l(logged_mutex);
    logged += text;
  };
  log::configure(s);
  {
    // Capitals, blanks and a newline around the word must not matter, so this value has to count
    // as "off".
    testing::ScopedEnv off("TARVELS_DELEGATION", " OFF \n");
    // The inner scope destroys the application, and with it the threads that log, before the sink
    // is taken away and the text is read.
    DelegationApp app({.start_supervisor = true});
    // Session and token are both supplied, so the environment variable is the only thing that
    // keeps the child from starting.
    app.invoke("sync_tarvels_skills", {{"workspace", "ws"}, {"apiUrl", "http://localhost:9"}});
    app.sign_in(0, "token-1");
    // No supervisor runs, so nothing can start a child later.
    EXPECT_FALSE(agent_serve::stop_agent_serve());
    EXPECT_TRUE(app.calls_with({"agent", "serve"}).empty());
  }
  // The sink refers to `logged` and its mutex, both locals of this test, so it has to be removed
  // before they go out of scope.
  log::reset();
  std::lock_guard l(logged_mutex);
  EXPECT_NE(logged.find("[INFO][tarvels_desktop_lib::agent_serve] Delegation service not started: TARVELS_DELEGATION is off"),
            std::string::npos)
      << logged;
}

TEST(DelegationService, AnnouncementsWithoutAMailboxStayQueued) {
  // No supervisor is started, so nothing takes announcements out of the queue behind the test's
  // back.
  DelegationApp app;
  app.script({Json{{"args", Json::array({"agent", "device"})}, {"stdout_json", {{"ok", true}, {"installationKey", "k"}}}}});
  // Six characters of prefix plus 64 make 70, the longest run id that is accepted. One more "x"
  // makes 71 and is refused.
  const std::string seventy = "aprun_" + std::string(64, 'x');
  // The first three rows break one rule each: nothing after the prefix, an id that is too long,
  // and a sequence number of 0. The last row is valid, fails only in delivery and gets the other
  // error.
  struct Case {
    std::string run_id;
    std::uint32_t seq;
    std::string error;
  } cases[] = {
      {"aprun_", 1, agent_serve::kNotAnInstruction},
      {seventy + "x", 1, agent_serve::kNotAnInstruction},
      {"aprun_ok", 0, agent_serve::kNotAnInstruction},
      {seventy, 1, agent_serve::kNotToldYet},
  };
  for (const auto& c : cases) {
    auto a = app.invoke("announce_agent_pane_run", {{"runId", c.run_id}, {"instructionSeq", c.seq}});
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.value, c.error) << c.run_id;
  }
  // Refused announcements leave no trace in the queue; the undelivered one is still there and can
  // be sent later.
  EXPECT_EQ(agent_serve::queued_announcements(), (std::vector<agent_serve::Announcement>{{seventy, 1}}));
}

TEST(SkillSync, PassesTheProgramsAnswerAndTheSession) {
  DelegationApp app;
  auto signed_out = app.invoke("sync_tarvels_skills", {{"workspace", "w0"}, {"apiUrl", "u0"}});
  EXPECT_FALSE(signed_out.ok);
  EXPECT_EQ(signed_out.value, skill_sync::kNoSession);
  // The session is recorded although the command failed, so a later sign-in has a workspace and
  // URL to work with.
  EXPECT_EQ(agent_serve::configured_session(), std::make_pair(std::string("w0"), std::string("u0")));

  app.sign_in(0, "token-9");
  // The shape the runner checks, with members it does not look at.
  auto shaped = [](Json extra) {
    Json built_in = {{"dirs", {"/s"}}, {"installed", Json::array()}, {"unchanged", {"tarvels"}},
                     {"removed", Json::array()}, {"preserved", Json::array()}};
    Json a = {{"ok", true}, {"builtIn", built_in}, {"removed", Json::array()}, {"preserved", Json::array()}};
    // A shallow merge: a member of `extra` replaces a member of the same name as a whole.
    for (auto& [k, v] : extra.items()) a[k] = v;
    return a;
  };
  Json answer = shaped({{"extra", {{"z", 1}, {"a", 2}}}});
  // The delay keeps the first sync running for 1.5 seconds, long enough for the second one to
  // arrive in the meantime.
  app.script({Json{{"args", Json::array({"skills", "sync"})}, {"delay_ms", 1500}, {"stdout_json", answer}}});
  // `invoke` waits for the answer, so the slow call needs a thread of its own. If an assertion
  // below returns early, the future's destructor still waits for that thread, and it runs before
  // `app` is destroyed.
  auto first = std::async(std::launch::async,
                          [&] { return app.invoke("sync_tarvels_skills", {{"workspace", ""}, {"apiUrl", "http://a"}}); });
  // The second call may only be made once the first child is known to run; otherwise the two might
  // not overlap.
  ASSERT_TRUE(eventually([&] { return !app.calls_with({"skills", "sync"}).empty(); }));
  auto second = app.invoke("sync_tarvels_skills", {{"workspace", "w2"}, {"apiUrl", "u2"}});
  EXPECT_TRUE(second.ok);
  // A sync that meets another one is no error. It answers at once with the skipped answer and
  // starts no program, but its workspace and URL are recorded all the same.
  EXPECT_EQ(second.value, skill_sync::skipped_answer());
  EXPECT_EQ(agent_serve::configured_session(), std::make_pair(std::string("w2"), std::string("u2")));
  auto done = first.get();
  ASSERT_TRUE(done.ok) << done.value.dump();
  // Comparing the dumps shows that the program's answer is passed on whole, with the unknown
  // "extra" member still in it.
  EXPECT_EQ(done.value.dump(), answer.dump());

  auto call = app.calls_with({"skills", "sync"}).at(0);
  EXPECT_EQ(call["args"], Json::array({"skills", "sync", "--built-in-only", "--json"}));
  EXPECT_EQ(call["env"]["TARVELS_DESKTOP_BRIDGE"], "1");
  EXPECT_EQ(call["env"]["TARVELS_DESKTOP_ACCESS_TOKEN"], "token-9");
  // The child carries the values of its own call, here an empty workspace, and not the "w2" that
  // was recorded while it ran.
  EXPECT_EQ(call["env"]["TARVELS_DESKTOP_WORKSPACE"], "");
  EXPECT_EQ(call["env"]["TARVELS_DESKTOP_API_URL"], "http://a");
  // The permit came back.
  app.script({Json{{"args", Json::array({"skills", "sync"})}, {"stdout_json", shaped(Json::object())}}});
  // If the finished sync still blocked others, this would return the skipped answer instead of the
  // scripted one.
  EXPECT_EQ(app.invoke("sync_tarvels_skills", {{"workspace", "w"}, {"apiUrl", "u"}}).value, shaped(Json::object()));
}

TEST(SkillSync, ADevelopmentBuildSkipsButRecordsTheSession) {
  DelegationApp app({.identifier = "app.tarvels.desktop.dev"});
  // Nobody is signed in, yet the call succeeds: for this identifier the skip is decided before the
  // session is looked at. With the normal identifier the same call fails with kNoSession.
  auto a = app.invoke("sync_tarvels_skills", {{"workspace", "dev-ws"}, {"apiUrl", "dev-url"}});
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.value, skill_sync::skipped_answer());
  EXPECT_EQ(agent_serve::configured_session(), std::make_pair(std::string("dev-ws"), std::string("dev-url")));
  EXPECT_TRUE(app.calls_with({"skills"}).empty());
}

// Holds the fakes for launchctl and the login item service. They belong to the test and not to one
// application, so a test can set an answer beforehand and count the registrations afterwards.
class BackgroundCommands : public ::testing::Test {
 protected:
  std::shared_ptr<launch_agent::BackgroundPlatform> platform(std::optional<stdfs::path> exe) {
    auto p = std::make_shared<launch_agent::BackgroundPlatform>();
    p->launchctl = launchctl_;
    // Each request gets a new service object, but all of them share one state, so the counters and
    // the status carry over from one command to the next.
    p->native_service = [s = service_] { return std::make_unique<platform::FakeLoginItemService>(s); };
    p->exe_path = exe;
    return p;
  }
  Json store(DelegationApp& app, const std::string& id = "app.tarvels.desktop") {
    auto text = slurp(app.home_.data() / id / launch_agent::kStoreFile);
    // No stored text reads as an empty object, so callers can ask `contains` before anything was
    // ever saved.
    return text.empty() ? Json::object() : json::parse(text).value();
  }
  std::shared_ptr<platform::FakeLaunchctl> launchctl_ = std::make_shared<platform::FakeLaunchctl>();
  std::shared_ptr<platform::FakeLoginItemService::State> service_ =
      std::make_shared<platform::FakeLoginItemService::State>();
  const stdfs::path allowed_ = "/Applications/Tarvels.app/Contents/MacOS/tarvels-desktop";
};

TEST_F(BackgroundCommands, EnableRegistersAndDisableUnregisters) {
  DelegationApp app({.platform = platform(allowed_)});
  auto on = app.invoke("agent_background_enable");
  ASSERT_TRUE(on.ok) << on.value.dump();
  EXPECT_EQ(on.value.dump(),
            R"({"status":"enabled","wanted":true,"runnerAccount":null,"accountKnown":true,"backgroundFailed":false,"terminalService":null})");
  EXPECT_EQ(service_->registers, 1);
  EXPECT_FALSE(store(app).contains(launch_agent::kOffSinceKey));

  auto again = app.invoke("agent_background_enable");
  ASSERT_TRUE(again.ok);
  auto calls = launchctl_->calls();
  // Enabling an item that is already enabled makes launchd start the agent's job. The call is
  // searched for in the whole list, so other launchctl calls around it do no harm.
  EXPECT_NE(std::find(calls.begin(), calls.end(),
                      std::vector<std::string>{"kickstart", platform::gui_target("app.tarvels.desktop.agent-serve")}),
            calls.end());

  service_->unregister_error = "The operation couldn't be completed.";
  auto refused = app.invoke("agent_background_disable");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.value, "The operation couldn't be completed.");
  // The refusal comes back word for word and leaves the stored choice alone: the agent still
  // counts as wanted, because it is still registered.
  EXPECT_TRUE(app.invoke("agent_background_status").value["wanted"].get<bool>());

  service_->unregister_error.reset();
  auto off = app.invoke("agent_background_disable");
  ASSERT_TRUE(off.ok);
  EXPECT_EQ(off.value["status"], "not_registered");
  EXPECT_FALSE(off.value["wanted"].get<bool>());
  EXPECT_TRUE(store(app)[launch_agent::kOffSinceKey].is_number_unsigned());
}

TEST_F(BackgroundCommands, StatusesAndRefusals) {
  // Only the first row reports a failure: the item is enabled, the desktop has taken over, and
  // launchd shows no pid. A pid (second row) or a status other than enabled turns
  // "backgroundFailed" off, even with the fallback set.
  struct Case {
    const char* name;
    platform::LoginItemStatus status;
    bool fallback;
    std::optional<std::string> print;
    const char* answer;
  } cases[] = {
      {"enabled, launchd shows no runner, the desktop serves", platform::LoginItemStatus::Enabled, true, std::nullopt,
       R"({"status":"enabled","wanted":false,"runnerAccount":null,"accountKnown":true,"backgroundFailed":true,"terminalService":null})"},
      {"enabled and launchd shows a pid", platform::LoginItemStatus::Enabled, true, "pid = 12\n",
       R"({"status":"enabled","wanted":false,"runnerAccount":null,"accountKnown":true,"backgroundFailed":false,"terminalService":null})"},
      {"awaiting approval", platform::LoginItemStatus::RequiresApproval, true, std::nullopt,
       R"({"status":"requires_approval","wanted":false,"runnerAccount":null,"accountKnown":true,"backgroundFailed":false,"terminalService":null})"},
      {"not found: no record read", platform::LoginItemStatus::NotFound, true, std::nullopt,
       R"({"status":"not_found","wanted":false,"runnerAccount":null,"accountKnown":false,"backgroundFailed":false,"terminalService":null})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service_->status = c.status;
    launchctl_->set_print(platform::gui_target("app.tarvels.desktop.agent-serve"), c.print);
    DelegationApp app({.platform = platform(allowed_)});
    // This has to follow the construction of the application, whose constructor sets FALLBACK to
    // false.
    agent_serve::FALLBACK.store(c.fallback);
    auto a = app.invoke("agent_background_status");
    EXPECT_EQ(a.value.dump(), c.answer);
    // The destructor leaves FALLBACK alone, so it is put back here for the tests that follow.
    agent_serve::FALLBACK.store(false);
  }

  for (const char* exe : {"/Volumes/Tarvels/Tarvels.app/Contents/MacOS/tarvels-desktop",
                          "/home/u/Downloads/Tarvels.app/Contents/MacOS/tarvels-desktop"}) {
    service_->status = platform::LoginItemStatus::NotRegistered;
    DelegationApp app({.platform = platform(stdfs::path(exe))});
    auto a = app.invoke("agent_background_enable");
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.value, launch_agent::kMoveToApplications);
    // The refusal comes before anything is stored, so a later start from an allowed place finds no
    // old wish to act on.
    EXPECT_FALSE(store(app).contains(launch_agent::kWantedKey));
  }
}

TEST_F(BackgroundCommands, TheOlderAgentsChoicesAreShownAndKept) {
  DelegationApp app({.platform = platform(allowed_)});
  auto plist = launch_agent::legacy_plist_path(app.home_.home());
  // A fragment is enough here, not a full plist: the label followed by the arguments as string
  // elements, from which the API URL is read.
  write_text(plist, "<string>" + std::string(launch_agent::kLegacyLabel) +
                        "</string><string>agent</string><string>serve</string><string>--api-url</string><string>https://x</string>");
  auto a = app.invoke("agent_background_enable");
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.value["terminalService"].dump(), R"({"profile":null,"apiUrl":"https://x"})");
  // While the older agent's plist exists, enabling reports that agent, registers nothing new and
  // leaves the file in place.
  EXPECT_EQ(service_->registers, 0);
  EXPECT_TRUE(stdfs::exists(plist));
}

TEST_F(BackgroundCommands, ADevelopmentBuildIsUnsupported) {
  const std::string id = "app.tarvels.desktop.dev";
  DelegationApp app({.identifier = id, .platform = platform(allowed_)});
  auto on = app.invoke("agent_background_enable");
  ASSERT_TRUE(on.ok);
  EXPECT_EQ(on.value.dump(),
            R"({"status":"unsupported","wanted":true,"runnerAccount":null,"accountKnown":false,"backgroundFailed":false,"terminalService":null})");
  auto off = app.invoke("agent_background_disable");
  ASSERT_TRUE(off.ok);
  EXPECT_EQ(off.value["status"], "unsupported");
  EXPECT_FALSE(off.value["wanted"].get<bool>());
  EXPECT_TRUE(store(app, id)[launch_agent::kOffSinceKey].is_number_unsigned());
  // Both counters start at zero and only count up, so a sum of 0 means that neither call was made.
  // The wish itself is stored even so.
  EXPECT_EQ(service_->registers + service_->unregisters, 0);
  auto settings = app.invoke("open_login_items_settings");
  EXPECT_FALSE(settings.ok);
  EXPECT_EQ(settings.value, "Tarvels Dev has no Login Items entry.");
}

TEST_F(BackgroundCommands, StoredValuesOfTheWrongKindReadAsAbsent) {
  DelegationApp app({.platform = platform(allowed_)});
  // The readers are called directly, without a command in between, so that only the interpretation
  // of the file is tested.
  auto ctx = launch_agent::background_context(app.app_->app());
  struct Case {
    Json stored;
    bool wanted;
    bool off;
  } cases[] = {
      {{{"background.wanted", true}, {"background.offSince", 5}}, true, true},
      {{{"background.wanted", "yes"}, {"background.offSince", 1.5}}, false, false},
      {{{"background.offSince", -5}}, false, false},
  };
  // The two keys are judged separately. A string is not a boolean, so "yes" reads as not wanted;
  // 1.5 and -5 are not unsigned integers, so they give no time, while 5 does.
  for (const auto& c : cases) {
    write_text(ctx.data_dir / launch_agent::kStoreFile, c.stored.dump());
    EXPECT_EQ(launch_agent::read_wanted(ctx), c.wanted) << c.stored.dump();
    EXPECT_EQ(launch_agent::read_off_since(ctx).has_value(), c.off) << c.stored.dump();
  }
}

}  // namespace
}  // namespace tarvels
