// One set-up operation from admission to its verdict: what the collectors
// keep of the output, how the run ends, and what the registry lets start.
#include "ai_integration/ai_cli_setup/operations.h"

#include <gtest/gtest.h>

#include "common/json.h"
#include "support/scoped_env.h"
#include "unit/ai_integration/ai_cli_setup/standins.h"

namespace tarvels::ai_cli_setup {
namespace {

namespace stdfs = std::filesystem;
using process_output = ai_tool_setup_process::BoundedOutput;
using testing::StandIns;

// Operations are shared pointers because the collectors and the registry take them in that form.
// The sequence number matters little to most tests, hence the default.
std::shared_ptr<Operation> make(SetupTool tool, SetupStep step, std::uint64_t seq = 1) {
  return std::make_shared<Operation>(seq, tool, step);
}

// This reads the snapshot without checking it, so it must not be called on an operation whose
// progress lock is poisoned: snapshot() gives no value then.
std::vector<std::string> lines_of(Operation& op) { return snapshot(op)->lines; }

// Output arrives in chunks that needn't end at a line break. The collector therefore holds the
// unfinished part back until a break comes.
TEST(SetupOperations, InstallTapKeepsTheLastLinesCleaned) {
  auto op = make(SetupTool::Codex, SetupStep::Install);
  auto tap = install_tap(op);
  (*tap)("\x1b[32mfirst\x1b[0m\r\nsec");
  (*tap)("ond\n\n   \ntail without a break");
  // "sec" and "ond" from two calls form one line, colour codes are gone, and the empty and blank
  // lines leave no entry. The tail has no break after it and is missing.
  EXPECT_EQ(lines_of(*op), (std::vector<std::string>{"first", "second"}));

  auto many = make(SetupTool::Codex, SetupStep::Install);
  auto many_tap = install_tap(many);
  for (int i = 1; i <= 201; ++i) (*many_tap)("line " + std::to_string(i) + "\n");
  auto kept = lines_of(*many);
  ASSERT_EQ(kept.size(), 200u);
  EXPECT_EQ(kept.front(), "line 2");
  EXPECT_EQ(kept.back(), "line 201");
}

// The limit counts raw bytes before the clean-up. 4094 spaces and "ab" make exactly 4096, so "cd"
// and the rest are dropped, and trimming then leaves "ab". Trimming first would have let the later
// letters in. The next line starts with a fresh count.
TEST(SetupOperations, InstallTapKeepsOnlyTheFirst4096BytesOfALine) {
  auto op = make(SetupTool::Codex, SetupStep::Install);
  auto tap = install_tap(op);
  (*tap)(std::string(4094, ' ') + "ab" + "cd" + std::string(1000, 'e') + "\nnext\n");
  EXPECT_EQ(lines_of(*op), (std::vector<std::string>{"ab", "next"}));
  // A carriage return alone also ends a line; what follows the last break
  // never becomes one.
  auto other = make(SetupTool::Codex, SetupStep::Install);
  (*install_tap(other))("a\r\nb");
  EXPECT_EQ(lines_of(*other), std::vector<std::string>{"a"});
}

// A chunk may end in the middle of an address. Taking it at once would store "code=a" and open a
// broken page, so white space must follow before the address counts as complete.
TEST(SetupOperations, SignInTapKeepsTheFirstAddressOnceWhiteSpaceFollowsIt) {
  auto op = make(SetupTool::ClaudeCode, SetupStep::Signin);
  auto tap = sign_in_tap(op);
  (*tap)("Opening your browser.\nIf it did not open, visit https://claude.ai/oauth/authorize?code=a");
  EXPECT_FALSE(snapshot(*op)->sign_in_url);
  (*tap)("bc&state=1\n");
  EXPECT_EQ(snapshot(*op)->sign_in_url, "https://claude.ai/oauth/authorize?code=abc&state=1");
  (*tap)("or https://claude.ai/other now\n");
  // A later address doesn't replace the first, even though it is acceptable by itself.
  EXPECT_EQ(snapshot(*op)->sign_in_url, "https://claude.ai/oauth/authorize?code=abc&state=1");
  // Sign-in output is searched for the address but not kept as lines, unlike that of an install.
  EXPECT_TRUE(snapshot(*op)->lines.empty());
}

// The loop sends 50 chunks of 340 bytes, 17000 in all, before an address appears. Neither that
// amount nor the multi-byte characters may hide it.
TEST(SetupOperations, SignInTapFindsAnAddressAfterMuchOtherOutput) {
  auto op = make(SetupTool::Codex, SetupStep::Signin);
  auto tap = sign_in_tap(op);
  // Long output with multi-byte characters, cut at any byte, before the address.
  for (int i = 0; i < 50; ++i) (*tap)(std::string(333, 'x') + "\xc3\xa9 \xe2\x9c\x93 ");
  (*tap)(" https://evil.example/x then https://auth.openai.com/log");
  (*tap)("in?x=1 ");
  // The refused address before it doesn't end the search, and the accepted one is put together
  // from "log" and "in?x=1".
  EXPECT_EQ(snapshot(*op)->sign_in_url, "https://auth.openai.com/login?x=1");
}

// This is the outcome of a program that did run and came to an end. The other kind of outcome,
// err(...), stands for a run that gave no exit at all.
process_output exited(bool success, bool timed_out = false) {
  process_output out;
  out.success = success;
  out.timed_out = timed_out;
  out.finished = true;
  return out;
}

// The rules overlap, so their order counts: a cancel beats even a success, then come an error from
// the runner, success, time-out, and last a plain failure.
TEST(SetupOperations, FinishGivesTheVerdictOfTheFirstRuleThatApplies) {
  struct Case {
    const char* name;
    SetupStep step;
    bool cancelled;
    // Kept lines change the wording of a failed install: with them the message points to the
    // output above, without them it suggests a terminal.
    bool with_lines;
    Outcome outcome;
    std::string status;
    std::optional<std::string> message;
  };
  // The runner's own error text is passed on unchanged, even when lines were kept. A success
  // carries no message.
  const std::vector<Case> cases = {
      {"cancelled whatever the outcome", SetupStep::Install, true, false, exited(true), "cancelled",
       "The install was cancelled."},
      {"cancel before the start", SetupStep::Update, true, false, err("cancelled"), "cancelled",
       "The update was cancelled."},
      {"runner failure", SetupStep::Install, false, true, err(ai_tool_setup_process::kStartFailed), "failed",
       ai_tool_setup_process::kStartFailed},
      {"success", SetupStep::Signin, false, false, exited(true), "succeeded", std::nullopt},
      {"time-out", SetupStep::Install, false, true, exited(false, true), "failed",
       "The install took too long and was stopped."},
      {"sign-in time-out", SetupStep::SigninSso, false, false, exited(false, true), "failed",
       "Sign-in took too long and was stopped."},
      {"failed install with output", SetupStep::Install, false, true, exited(false), "failed",
       "The install didn't finish. Its output is above."},
      {"failed update without output", SetupStep::Update, false, false, exited(false), "failed",
       "The update didn't finish. Try again, or run the command in a terminal to see why."},
      {"failed sign-in", SetupStep::SigninConsole, false, false, exited(false), "failed",
       "Sign-in didn't finish. Try again, or run the command in a terminal to see why."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto op = make(SetupTool::ClaudeCode, c.step);
    // Lines and the cancel flag must be in place before finish() is called, because it settles the
    // verdict from them.
    if (c.with_lines) (*install_tap(op))("some output\n");
    if (c.cancelled) op->cancel->store(true);
    EXPECT_FALSE(snapshot(*op)->ended_at_ms);
    finish(*op, c.step, c.outcome);
    auto s = snapshot(*op);
    EXPECT_EQ(s->status, c.status);
    EXPECT_EQ(s->message, c.message);
    ASSERT_TRUE(s->ended_at_ms);
    // The bound tells milliseconds from seconds: a Unix time in seconds is about a thousand times
    // smaller and would fail.
    EXPECT_GT(*s->ended_at_ms, 1'600'000'000'000u);
  }
}

// Values not known yet appear as null and are not left out, so a reader can rely on the five keys.
// Comparing the dumped text also fixes their order.
TEST(SetupOperations, SnapshotJsonHasEveryKeyWhileRunning) {
  auto op = make(SetupTool::Codex, SetupStep::Install);
  EXPECT_EQ(json::dump(to_json(*snapshot(*op))),
            R"({"status":"running","lines":[],"signInUrl":null,"message":null,"endedAtMs":null})");
  // The guard from lock() is a temporary that ends with this statement, so snapshot() can take the
  // lock afterwards. It then reports the poisoned state by giving no value.
  op->progress.lock().poison();
  EXPECT_FALSE(snapshot(*op));
}

// An empty result from admit() means the operation was let in; otherwise it holds the reason for
// the refusal.
TEST(SetupOperations, AdmitAllowsOneRunningOperationAndOnePerTool) {
  Registry registry;
  auto claude = make(SetupTool::ClaudeCode, SetupStep::Signin, 1);
  EXPECT_FALSE(admit(registry, "claude-op-1", claude));
  // While one operation runs, both the other tool and the same tool are refused. The first entry
  // spells out std::pair so that the braces after it take the same type.
  for (auto [id, tool] : {std::pair{"codex-op-1", SetupTool::Codex}, {"claude-op-2", SetupTool::ClaudeCode}}) {
    EXPECT_EQ(admit(registry, id, make(tool, SetupStep::Install)), std::string(kAnotherRunning));
    // A refusal must leave the registry as it was, without an entry for the refused identifier.
    EXPECT_FALSE(registry.count(id));
  }
  finish(*claude, claude->step, exited(true));

  auto codex = make(SetupTool::Codex, SetupStep::Install, 2);
  EXPECT_FALSE(admit(registry, "codex-op-1", codex));
  EXPECT_EQ(registry.size(), 2u);  // the finished claude operation stays
  finish(*codex, codex->step, exited(false));

  auto claude_again = make(SetupTool::ClaudeCode, SetupStep::Update, 3);
  EXPECT_FALSE(admit(registry, "claude-op-3", claude_again));
  // The new Claude Code operation pushes out the finished one of its own tool, leaving codex-op-1
  // and claude-op-3.
  EXPECT_EQ(registry.size(), 2u);
  EXPECT_FALSE(registry.count("claude-op-1"));
  finish(*claude_again, claude_again->step, exited(true));

  // The identifier of the other tool's operation: that one is replaced.
  auto takes_over = make(SetupTool::ClaudeCode, SetupStep::Install, 4);
  EXPECT_FALSE(admit(registry, "codex-op-1", takes_over));
  // Two entries go at once: codex-op-1 because its identifier is used again, and claude-op-3
  // because it belongs to the same tool as the newcomer. One entry remains.
  ASSERT_EQ(registry.size(), 1u);
  EXPECT_EQ(registry.at("codex-op-1"), takes_over);
  finish(*takes_over, takes_over->step, exited(true));

  // An operation whose state cannot be read counts as running.
  takes_over->progress.lock().poison();
  // takes_over had finished, so the refusal comes purely from its unreadable state. Guessing that
  // it had ended could let two runs overlap.
  EXPECT_EQ(admit(registry, "codex-op-9", make(SetupTool::Codex, SetupStep::Install)), std::string(kAnotherRunning));
}

// Real runs of stand-in programs found on a PATH of their own.
class SetupRun : public ::testing::Test {
 protected:
  SetupRun() { env_.set("HOME", (s_.root() / "home").string()); stdfs::create_directories(s_.root() / "home"); }

  // The callbacks hold a pointer to the fixture, so the result must not outlive the test.
  WorkerDeps deps(StepTimeouts timeouts = {}) {
    WorkerDeps d;
    d.probe = [this](SetupTool tool) {
      ProbeInputs in;
      in.process_path = s_.bin().string() + ":/usr/bin:/bin";
      // Without this, the usual fixed folders such as /opt/homebrew/bin would be searched too, and
      // a test could start the real brew.
      in.fixed_folders = {};
      return probe_with(tool, in);
    };
    d.beat = [this] { ++beats_; };
    d.timeouts = timeouts;
    return d;
  }

  StandIns s_;
  tarvels::testing::ScopedEnv env_;
  int beats_ = 0;
};

// The whole chain runs here: the probe finds brew, the plan picks the cask install, and the
// program gets "install --cask codex", which makes $3 "codex". The last output, "partial", has no
// line break and is therefore absent.
TEST_F(SetupRun, AnInstallRunsInHomeWithTheSearchPathAndKeepsItsLines) {
  s_.add("brew", "echo \"==> Installing $3\"; echo \"PATH=$PATH\"; pwd; printf 'partial'");
  auto op = make(SetupTool::Codex, SetupStep::Install);
  run_operation(op, deps());
  auto s = snapshot(*op);
  EXPECT_EQ(s->status, "succeeded");
  EXPECT_EQ(s->lines, (std::vector<std::string>{"==> Installing codex", "PATH=" + s_.bin().string() + ":/usr/bin:/bin",
                                                (s_.root() / "home").string()}));
  EXPECT_EQ(s_.calls(), std::vector<std::string>{"brew install --cask codex"});
  EXPECT_EQ(beats_, 1);
}

TEST_F(SetupRun, AFailedRunSaysWhereToLook) {
  s_.add("brew", "echo 'Error: no such cask' >&2; exit 1");
  auto install = make(SetupTool::Codex, SetupStep::Install);
  run_operation(install, deps());
  EXPECT_EQ(snapshot(*install)->message, "The install didn't finish. Its output is above.");
  // The text was written to standard error, so both output streams feed the kept lines.
  EXPECT_EQ(snapshot(*install)->lines, std::vector<std::string>{"Error: no such cask"});

  s_.add("codex", "echo 'Starting login server on http://localhost:1455'; echo 'failed' >&2; exit 1");
  auto sign_in = make(SetupTool::Codex, SetupStep::Signin);
  run_operation(sign_in, deps());
  auto s = snapshot(*sign_in);
  EXPECT_EQ(s->status, "failed");
  EXPECT_EQ(s->message, "Sign-in didn't finish. Try again, or run the command in a terminal to see why.");
  EXPECT_TRUE(s->lines.empty());
  // The printed localhost address is plain http and not one of the accepted hosts, so it isn't
  // offered as the sign-in page.
  EXPECT_FALSE(s->sign_in_url);
}

// The tool is present, but Codex has no SSO sign-in, so the plan is empty. The operation must
// still end with a verdict, or it would block later starts.
TEST_F(SetupRun, WithoutAPlanNothingRunsAndTheRunnerIsStillAsked) {
  s_.add("codex", "echo ran");
  auto op = make(SetupTool::Codex, SetupStep::SigninSso);
  run_operation(op, deps());
  EXPECT_EQ(snapshot(*op)->status, "failed");
  EXPECT_EQ(snapshot(*op)->message, "Tarvels has no command for this on this computer.");
  EXPECT_TRUE(s_.calls().empty());
  // The runner is asked for a tool check once per operation, even when no program was started.
  EXPECT_EQ(beats_, 1);
}

TEST_F(SetupRun, ACancelBeforeTheProgramStartsRunsNothing) {
  s_.add("brew", "echo ran");
  auto op = make(SetupTool::Codex, SetupStep::Install);
  // The flag is set before the run begins, so it has to be looked at before the program is started
  // and not just while waiting for it.
  op->cancel->store(true);
  run_operation(op, deps());
  EXPECT_EQ(snapshot(*op)->status, "cancelled");
  EXPECT_EQ(snapshot(*op)->message, "The install was cancelled.");
  EXPECT_TRUE(s_.calls().empty());
}

TEST_F(SetupRun, ARunPastItsTimeLimitIsAskedToStop) {
  // The stand-in waits for the runner's stop request on its input.
  s_.add("brew", "echo waiting; read request; echo \"got $request\"; exit 1");
  auto op = make(SetupTool::Codex, SetupStep::Install);
  StepTimeouts quick;
  quick.install_or_update = std::chrono::milliseconds(200);
  run_operation(op, deps(quick));
  auto s = snapshot(*op);
  EXPECT_EQ(s->status, "failed");
  EXPECT_EQ(s->message, "The install took too long and was stopped.");
  // "got cancel" shows that the stop request arrived on standard input and that output written
  // after it was still collected. The program then exits with 1, yet the message names the
  // time-out.
  EXPECT_EQ(s->lines, (std::vector<std::string>{"waiting", "got cancel"}));
}

}  // namespace
}  // namespace tarvels::ai_cli_setup
