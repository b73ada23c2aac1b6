// The set-up commands as the page reaches them: through the headless
// driver, with stand-in programs on a PATH of the test's own.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "ai_integration/ai_cli_setup/vendor_addresses.h"
#include "common/json.h"
#include "support/scoped_env.h"
#include "support/temp_home.h"
#include "unit/ai_integration/ai_cli_setup/standins.h"
#include "unit/support/driver_process.h"

namespace tarvels::ai_cli_setup {
namespace {

namespace stdfs = std::filesystem;
using tarvels::testing::DriverProcess;
using testing::StandIns;

// One request in the driver's JSON form, sent as the "main" window. Without arguments, args is an
// empty object and not null.
std::string invoke(const std::string& cmd, Json args = Json::object()) {
  return json::dump(Json{{"op", "invoke"}, {"window", "main"}, {"cmd", cmd}, {"args", std::move(args)}});
}

// The tests compare whole answers with these two shapes, so an extra or missing field fails as
// well.
Json ok(Json value) { return Json{{"ok", true}, {"value", std::move(value)}}; }
Json refused(const std::string& text) { return Json{{"ok", false}, {"error", text}}; }

// The driver's environment: the stand-ins first on the PATH, and no login
// shell to ask.
class SetupDriver : public ::testing::Test {
 protected:
  SetupDriver() {
    env_.set("PATH", s_.bin().string() + ":/usr/bin:/bin");
    env_.set("SHELL", (s_.root() / "no-login-shell").string());
    s_.add("xdg-open", "exit 0");
  }

  // Polls the status until `done` says so (bounded, so a stuck run fails).
  Json status_until(DriverProcess& d, const std::string& id, const std::function<bool(const Json&)>& done) {
    // Stays null if no answer comes. An operation the driver doesn't know also has the value null,
    // so each predicate has to cope with null before it looks at fields.
    Json last;
    // 3000 rounds of 10 ms are 30 seconds of sleeping, plus the time of the requests.
    for (int i = 0; i < 3000; ++i) {
      last = d.request(invoke("agent_tool_setup_status", {{"operationId", id}}))["value"];
      if (done(last)) return last;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Not fatal: the caller gets the last status and its own checks then show what differs.
    ADD_FAILURE() << "status never reached the expected state: " << json::dump(last);
    return last;
  }

  // Null doesn't count as ended, so waiting for an unknown operation runs into the bound.
  static bool ended(const Json& s) { return s.is_object() && s["status"] != "running"; }

  // Destruction runs in reverse order, so env_ goes first, before the folders that its PATH and
  // SHELL point into.
  tarvels::testing::TempHome home_;
  StandIns s_;
  tarvels::testing::ScopedEnv env_;
};

TEST_F(SetupDriver, PlanAnswersWhatWouldRunOnThisComputer) {
  // Empty bodies are enough: a plan looks at which programs exist and runs none of them.
  s_.add("brew", "");
  s_.add("npm", "");
  s_.add("codex", "");
  auto claude = s_.add("claude", "", s_.root() / "lib" / "node_modules" / "@anthropic-ai" / "claude-code" / "cli.js");
  stdfs::create_symlink(claude, s_.bin() / "claude");
  const std::string claude_docs(ai_cli_install::kClaudeCodeDocsUrl), codex_docs(ai_cli_install::kCodexDocsUrl);
  // A null command means the step isn't available here. The documentation address is answered all
  // the same, so the page still has something to offer.
  auto view = [](Json command, Json source, const std::string& docs) {
    return ok({{"available", !command.is_null()}, {"command", command}, {"source", source}, {"docsUrl", docs}});
  };
  struct Case {
    const char* tool;
    const char* step;
    Json answer;
  };
  // Names are matched exactly: "Codex" and "sign_in" are refused. A known step with nothing to
  // run, such as signin_sso for codex, is a normal answer with nulls and not a refusal.
  const std::vector<Case> cases = {
      {"claude_code", "install",
       view("curl --proto =https --tlsv1.2 -fsSL https://claude.ai/install.sh | bash",
            "Anthropic's installer, as you", claude_docs)},
      {"codex", "install", view("brew install --cask codex", "Homebrew, as you", codex_docs)},
      {"claude_code", "update", view("npm install -g @anthropic-ai/claude-code@latest", "npm, as you", claude_docs)},
      {"claude_code", "signin_sso",
       view("claude auth login --sso", "Claude Code's own sign-in, in your browser", claude_docs)},
      {"codex", "update", view(nullptr, nullptr, codex_docs)},
      {"codex", "signin_sso", view(nullptr, nullptr, codex_docs)},
      {"Codex", "install", refused("Not a coding tool setup step.")},
      {"codex", "sign_in", refused("Not a coding tool setup step.")},
  };
  DriverProcess d;
  for (const auto& c : cases)
    EXPECT_EQ(d.request(invoke("agent_tool_setup_plan", {{"tool", c.tool}, {"step", c.step}})), c.answer)
        << c.tool << " " << c.step;
  // A missing argument is refused too; its error text is left open here.
  EXPECT_FALSE(d.request(invoke("agent_tool_setup_plan", {{"tool", "codex"}}))["ok"]);
  EXPECT_TRUE(s_.calls().empty());  // nothing was run
  EXPECT_EQ(d.finish(), 0);
}

TEST_F(SetupDriver, AnInstallACancelAndASignInFollowedToTheirEnd) {
  const auto go = s_.root() / "go";
  s_.add("curl",
         "cat <<'SCRIPT'\n"
         "echo 'Installing Claude Code...'\n"
         "while [ ! -e '" + go.string() + "' ]; do sleep 0.02; done\n"
         "printf '\\033[32mDone\\033[0m\\n'\n"
         "SCRIPT");
  DriverProcess d;
  EXPECT_EQ(d.request(invoke("agent_tool_setup_operations")), ok(Json::array()));
  EXPECT_EQ(d.request(invoke("agent_tool_setup_start", {{"tool", "codex"}, {"step", "install"}, {"operationId", "short"}})),
            refused("Not a setup operation."));
  // The id "x" is even shorter than "short", yet the answer is about the tool, so the tool and
  // step are judged before the id.
  EXPECT_EQ(d.request(invoke("agent_tool_setup_start", {{"tool", "cursor"}, {"step", "install"}, {"operationId", "x"}})),
            refused("Not a coding tool setup step."));

  // The install: numbered 1, and nothing else may start while it runs.
  EXPECT_EQ(d.request(invoke("agent_tool_setup_start",
                             {{"tool", "claude_code"}, {"step", "install"}, {"operationId", "install-claude-1"}})),
            ok(1));
  EXPECT_EQ(d.request(invoke("agent_tool_setup_start",
                             {{"tool", "codex"}, {"step", "install"}, {"operationId", "install-codex-1"}})),
            refused("Another install or sign-in is running. Finish or cancel it first."));
  // Output arrives some time after the start is answered, so the first line has to be waited for.
  // The go file doesn't exist yet, so the status is bound to be running.
  auto running = status_until(d, "install-claude-1", [](const Json& s) { return s.is_object() && !s["lines"].empty(); });
  // Compared as text, which fixes the order of the fields and shows that unset ones are sent as
  // null, not left out.
  EXPECT_EQ(json::dump(running),
            R"({"status":"running","lines":["Installing Claude Code..."],"signInUrl":null,"message":null,"endedAtMs":null})");
  // The refused start left no operation behind, although it did use up a number.
  EXPECT_EQ(d.request(invoke("agent_tool_setup_status", {{"operationId", "install-codex-1"}})), ok(nullptr));
  std::ofstream(go) << "";
  auto done = status_until(d, "install-claude-1", ended);
  EXPECT_EQ(done["status"], "succeeded");
  EXPECT_EQ(done["lines"], Json::array({"Installing Claude Code...", "Done"}));
  EXPECT_TRUE(done["message"].is_null());
  EXPECT_TRUE(done["endedAtMs"].is_number_unsigned());
  // The call is recorded without the "| bash": that part belongs to the shell, and the bash on the
  // other side is the system's.
  EXPECT_EQ(s_.calls(), std::vector<std::string>{"curl --proto =https --tlsv1.2 -fsSL https://claude.ai/install.sh"});

  // Afterwards the background runner finds a tool check in its mailbox.
  auto device = d.request(invoke("agent_pane_device"));
  ASSERT_TRUE(device["ok"]) << json::dump(device);
  // An empty file under this name is the whole message; its being there is the request.
  auto request = stdfs::path(device["value"]["announcementMailbox"].get<std::string>()) / "check-tools";
  struct stat st {};
  // The file may appear after the install is already reported as ended, so it gets up to 10
  // seconds (1000 times 10 ms). The stat after the loop decides and fills st for the checks below.
  for (int i = 0; i < 1000 && ::stat(request.c_str(), &st) != 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(::stat(request.c_str(), &st), 0) << request;
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 0);

  // A cancelled install: the refused start used up number 2.
  s_.add("brew", "echo '==> Downloading codex'; read request; exit 1");
  // The numbers so far: 1 for the claude install, 2 for the start refused while it ran, and now 3.
  // The two starts refused for their arguments took none.
  EXPECT_EQ(d.request(invoke("agent_tool_setup_start",
                             {{"tool", "codex"}, {"step", "install"}, {"operationId", "install-codex-2"}})),
            ok(3));
  // Cancelling only after the first line makes sure the program is running and that its output is
  // kept in the cancelled operation.
  status_until(d, "install-codex-2", [](const Json& s) { return s.is_object() && !s["lines"].empty(); });
  // The cancel is answered with null, not with the outcome, so the end is polled for as usual. The
  // status must be "cancelled" and not a failure, although the script would leave with 1.
  EXPECT_EQ(d.request(invoke("agent_tool_setup_cancel", {{"operationId", "install-codex-2"}})), ok(nullptr));
  auto cancelled = status_until(d, "install-codex-2", ended);
  EXPECT_EQ(cancelled["status"], "cancelled");
  EXPECT_EQ(cancelled["message"], "The install was cancelled.");
  EXPECT_EQ(cancelled["lines"], Json::array({"==> Downloading codex"}));

  auto known = d.request(invoke("agent_tool_setup_operations"))["value"];
  ASSERT_EQ(known.size(), 2u);
  // Keyed by id because the order of the list isn't part of what is checked.
  std::map<std::string, Json> by_id;
  for (const auto& k : known) by_id[k["operationId"].get<std::string>()] = k;
  EXPECT_EQ(by_id["install-claude-1"]["seq"], 1);
  EXPECT_EQ(by_id["install-claude-1"]["status"], "succeeded");
  EXPECT_EQ(by_id["install-codex-2"]["tool"], "codex");
  EXPECT_EQ(by_id["install-codex-2"]["step"], "install");
  EXPECT_EQ(by_id["install-codex-2"]["seq"], 3);
  std::vector<std::string> keys;
  // Walks the entry to pin the order of its fields as well as their names.
  for (auto it = known[0].begin(); it != known[0].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"operationId", "tool", "step", "seq", "status", "lines", "signInUrl",
                                            "message", "endedAtMs"}));

  // A sign-in: its page is found in the output and opened on request.
  const auto go2 = s_.root() / "go2";
  const std::string page = "https://claude.ai/oauth/authorize?code=true&state=abc";
  s_.add("claude", "echo 'Opening browser to sign in...'\n"
                   "echo \"If the browser didn't open, visit: " + page + "\"\n"
                   "while [ ! -e '" + go2.string() + "' ]; do sleep 0.02; done");
  // An operation that was never started gets the same refusal as one whose page hasn't been found.
  EXPECT_EQ(d.request(invoke("agent_tool_setup_reopen", {{"operationId", "signin-claude-1"}})),
            refused("The sign-in page isn't known yet."));
  EXPECT_EQ(d.request(invoke("agent_tool_setup_start",
                             {{"tool", "claude_code"}, {"step", "signin"}, {"operationId", "signin-claude-1"}})),
            ok(4));
  // The address is picked out of a line with other text around it, while the program is still
  // waiting for go2.
  auto shown = status_until(d, "signin-claude-1", [](const Json& s) { return s.is_object() && !s["signInUrl"].is_null(); });
  EXPECT_EQ(shown["signInUrl"], page);
  EXPECT_EQ(d.request(invoke("agent_tool_setup_reopen", {{"operationId", "signin-claude-1"}})), ok(nullptr));
  EXPECT_EQ(d.request(invoke("agent_tool_setup_reopen", {{"operationId", "signin-claude-1"}})), ok(nullptr));
  // An install has no sign-in page, so it is refused even after it has ended.
  EXPECT_EQ(d.request(invoke("agent_tool_setup_reopen", {{"operationId", "install-codex-2"}})),
            refused("The sign-in page isn't known yet."));
  std::ofstream(go2) << "";
  auto signed_in = status_until(d, "signin-claude-1", ended);
  EXPECT_EQ(signed_in["status"], "succeeded");
  EXPECT_EQ(signed_in["lines"], Json::array());
  auto calls = s_.calls();
  // Checked before the indexing below, which would otherwise read past the end. The order is curl,
  // brew, claude, then one xdg-open for each of the two accepted reopens; the refused ones add no
  // call.
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[1], "brew install --cask codex");
  EXPECT_EQ(calls[2], "claude auth login --claudeai");
  EXPECT_EQ(calls[3], "xdg-open " + page);
  EXPECT_EQ(calls[4], "xdg-open " + page);

  // The sign-in replaced the install of its tool.
  EXPECT_EQ(d.request(invoke("agent_tool_setup_status", {{"operationId", "install-claude-1"}})), ok(nullptr));
  // Cancelling an operation that is no longer known is not an error, so a page that cancels late
  // needs no special case.
  EXPECT_EQ(d.request(invoke("agent_tool_setup_cancel", {{"operationId", "install-claude-1"}})), ok(nullptr));
  EXPECT_EQ(d.request(invoke("agent_tool_check_again")), ok(nullptr));
  EXPECT_EQ(d.finish(), 0);
}

// An install may run for many minutes; quitting must not wait for it.
TEST_F(SetupDriver, QuittingStopsARunningInstall) {
  // The loop never ends by itself, so the install is sure to be running when the exit is asked
  // for.
  s_.add("brew", "echo '==> Downloading codex'; while :; do sleep 0.05; done");
  DriverProcess d;
  EXPECT_EQ(d.request(invoke("agent_tool_setup_start", {{"tool", "codex"}, {"step", "install"}, {"operationId", "install-codex-1"}})),
            ok(1));
  // Waits for output first, so the exit meets a program that has really started.
  status_until(d, "install-codex-1", [](const Json& s) { return s.is_object() && !s["lines"].empty(); });
  d.request(json::dump(Json{{"op", "exit"}}));
  int status = -1;
  // WNOHANG makes each look return at once, with -1 while the driver still runs. That bounds the
  // wait at about 30 seconds instead of hanging the test with it.
  for (int i = 0; i < 3000 && (status = tarvels::testing::wait_status(d.pid(), WNOHANG)) == -1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // FAIL leaves the test at once, so the stuck process is killed before it.
  if (status == -1) {
    d.kill_hard();
    FAIL() << "the application still waits for the install";
  }
  // The loop has already collected the exit status, and a process can be waited for only once, so
  // the DriverProcess is told.
  d.reaped();
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace tarvels::ai_cli_setup
