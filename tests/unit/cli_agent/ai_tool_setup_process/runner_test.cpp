/*
 * Runs small /bin/sh scripts under the process runner and checks what it reports: exit result,
 * kept output, cut flags, time-out and whether the readers finished. A cancel flag or a time-out
 * first asks the child to stop with a line on its standard input, then kills its process group,
 * then drains the pipes for a bounded time. Tests pick the stage they reach through the stop
 * timings and through scripts that read that line or ignore it. The last tests cover inherited
 * descriptors, environment, start failures and the error phrases.
 */
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <future>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "cli_agent/ai_tool_setup_process/ai_tool_setup_process.h"
#include "unit/support/process.h"

namespace tarvels::ai_tool_setup_process {
namespace {

using namespace std::chrono_literals;
using testing::TempDir;

// The runner's waits, shortened; the rules are the same. Runs whose child
// stops when asked get a long kill delay, so that a slow machine cannot turn
// them into kills; they end as soon as the child does.
constexpr StopTimings kFast{200ms, 200ms, 5ms};
constexpr StopTimings kPatient{60s, 2s, 5ms};

ProcessInvocation shell(const std::string& script, std::size_t cap = 65536, milliseconds timeout = 60s) {
  ProcessInvocation inv;
  inv.program = "/bin/sh";
  inv.args = {"-c", script};
  inv.stdout_cap = cap;
  inv.stderr_cap = cap;
  inv.timeout = timeout;
  return inv;
}

// Turns a failed run into a test failure plus an empty output, so the caller's later checks still
// run instead of reading a value that is not there.
BoundedOutput must(Result<BoundedOutput> r) {
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error());
  return r.ok() ? *r : BoundedOutput{};
}

pid_t first_line_pid(const std::string& text) { return static_cast<pid_t>(std::stol(text)); }

// A callback that tells the test when a marker was printed.
struct Marker {
  // Guards the members below, since the readers of standard output and standard error may call the
  // one callback at the same time. `on_hit` runs with it held and so must not lock it again.
  std::mutex mutex;
  std::string seen;
  // Set at most once: a second set_value() throws, and later chunks still find the marker in
  // `seen`, so `fired` has to stop them.
  std::promise<void> hit;
  bool fired = false;
  std::string marker;
  std::function<void()> on_hit;
};

ChunkCallback watch_for(std::shared_ptr<Marker> m) {
  return std::make_shared<const std::function<void(std::string_view)>>([m](std::string_view chunk) {
    std::lock_guard lock(m->mutex);
    // Appended before the search, so a marker split over two chunks is still found: "rea" and then
    // "dy" match "ready".
    m->seen.append(chunk);
    if (!m->fired && m->seen.find(m->marker) != std::string::npos) {
      m->fired = true;
      if (m->on_hit) m->on_hit();
      m->hit.set_value();
    }
  });
}

// A nonzero exit or a fatal signal is an answer with success false, not an error result, and what
// was printed before it is kept. Closing standard output early must not end the run, as the last
// script still writes to standard error.
TEST(SupervisedRunner, ExitOutcomes) {
  struct Case {
    const char* script;
    bool success;
    const char* out;
    const char* err;
  } cases[] = {
      {"printf out; printf err >&2; exit 0", true, "out", "err"},
      {"printf partial; exit 3", false, "partial", ""},
      {"printf before; kill -9 $$", false, "before", ""},
      {"exec 1>&-; printf 'stdout closed early' >&2; exit 0", true, "", "stdout closed early"},
  };
  for (const auto& c : cases) {
    auto out = must(run_invocation(shell(c.script), new_cancel_flag(), kFast));
    EXPECT_EQ(out.success, c.success) << c.script;
    EXPECT_EQ(out.stdout_text, c.out) << c.script;
    EXPECT_EQ(out.stderr_text, c.err) << c.script;
    EXPECT_FALSE(out.timed_out) << c.script;
    EXPECT_TRUE(out.finished) << c.script;
  }
}

// The octal escapes \303\251 are the bytes C3 A9, so the last script prints 4 bytes per stream;
// cap 3 keeps a, b and C3, and the cut lead byte shows as U+FFFD. Losing output to the cap leaves
// success true.
TEST(SupervisedRunner, CapsOnEachStream) {
  struct Case {
    const char* name;
    std::size_t cap;
    std::string script;
    std::string text;
    bool truncated;
  } cases[] = {
      {"cap 0, nothing printed", 0, "true", "", false},
      {"cap 0, one byte", 0, "printf a; printf a >&2", "", true},
      {"exactly the cap", 4, "printf abcd; printf abcd >&2", "abcd", false},
      {"cap plus one", 4, "printf abcde; printf abcde >&2", "abcd", true},
      {"character cut at the cap", 3, "printf 'ab\\303\\251'; printf 'ab\\303\\251' >&2", "ab\xEF\xBF\xBD", true},
  };
  for (const auto& c : cases) {
    auto out = must(run_invocation(shell(c.script, c.cap), new_cancel_flag(), kFast));
    EXPECT_EQ(out.stdout_text, c.text) << c.name;
    EXPECT_EQ(out.stderr_text, c.text) << c.name;
    EXPECT_EQ(out.stdout_truncated, c.truncated) << c.name;
    EXPECT_EQ(out.stderr_truncated, c.truncated) << c.name;
    EXPECT_TRUE(out.success) << c.name;
  }
}

TEST(SupervisedRunner, FloodOfOneMebibyteIsDrainedAndCut) {
  // The flood is 16 times the cap. The shell prints "done" only after the pipeline has ended, and
  // tr could not finish if the reader stopped at the cap with the pipe still open.
  auto out = must(run_invocation(shell("head -c 1048576 /dev/zero | tr '\\0' x; echo done >&2", 65536),
                                 new_cancel_flag(), kFast));
  EXPECT_TRUE(out.success);
  EXPECT_TRUE(out.finished);
  EXPECT_EQ(out.stdout_text, std::string(65536, 'x'));
  EXPECT_TRUE(out.stdout_truncated);
  EXPECT_EQ(out.stderr_text, "done\n");
  EXPECT_FALSE(out.stderr_truncated);
}

TEST(SupervisedRunner, StreamedChunksReachOneCallback) {
  auto m = std::make_shared<Marker>();
  m->marker = "never printed";
  // Cap 0 keeps no text, yet the callback gets 300000 + 5000 = 305000 bytes. The two streams may
  // interleave, so the test counts the e's and does not compare the order.
  auto inv = shell("head -c 300000 /dev/zero | tr '\\0' o; head -c 5000 /dev/zero | tr '\\0' e >&2", 0);
  auto out = must(run_streamed(inv, watch_for(m), new_cancel_flag(), CleanupMode::AtEnd, kFast));
  EXPECT_EQ(out.stdout_text, "");
  EXPECT_EQ(out.stderr_text, "");
  EXPECT_TRUE(out.stdout_truncated);
  EXPECT_TRUE(out.stderr_truncated);
  std::lock_guard lock(m->mutex);
  EXPECT_EQ(m->seen.size(), 305000u);
  EXPECT_EQ(std::count(m->seen.begin(), m->seen.end(), 'e'), 5000);
}

TEST(SupervisedRunner, CancelBeforeStartRunsNothing) {
  TempDir dir;
  auto flag = new_cancel_flag();
  flag->store(true);
  auto marker = dir.path() / "ran";
  auto r = run_invocation(shell("touch '" + marker.string() + "'"), flag, kFast);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "cancelled");
  EXPECT_FALSE(std::filesystem::exists(marker));
  auto o = run("/bin/true", {}, flag);
  ASSERT_FALSE(o.ok());
  EXPECT_EQ(o.error(), "cancelled");
}

TEST(SupervisedRunner, CancelHonouredByTheChild) {
  auto flag = new_cancel_flag();
  auto m = std::make_shared<Marker>();
  m->marker = "ready";
  // Cancels from the callback, and so not before the shell has started and printed its marker.
  m->on_hit = [flag] { flag->store(true); };
  auto inv = shell("echo ready; read line; echo \"got $line\"; exit 0");
  auto out = must(run_streamed(inv, watch_for(m), flag, CleanupMode::AtEnd, kPatient));
  EXPECT_TRUE(out.success);
  EXPECT_FALSE(out.timed_out);
  EXPECT_TRUE(out.finished);
  // The word after "got" is the line the runner sends to ask the child to stop. The child then
  // exits with code 0, which makes even a cancelled run a success.
  EXPECT_EQ(out.stdout_text, "ready\ngot cancel\n");
}

TEST(SupervisedRunner, TimeOutAsksFirstAndStaysSet) {
  // The child stops when asked, with exit code 0: still a time-out, and so
  // no success for `run`.
  auto inv = shell("read line; echo \"got $line\"", 65536, 1ms);
  // If the time-out passes before the shell reaches `read`, the request waits on its standard
  // input; kPatient leaves 60 s before the kill.
  auto out = must(run_invocation(inv, new_cancel_flag(), kPatient));
  EXPECT_TRUE(out.timed_out);
  EXPECT_TRUE(out.success);
  EXPECT_EQ(out.stdout_text, "got cancel\n");

  auto r = run("/bin/sh", {"-c", "read line; echo \"got $line\""}, new_cancel_flag(), RunLimits{1ms, kPatient});
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r->stdout_text, "got cancel\n");
  EXPECT_FALSE(r->success);
}

TEST(SupervisedRunner, IgnoredCancelKillsTheWholeGroup) {
  struct Case {
    const char* name;
    bool by_cancel;
  } cases[] = {{"cancel flag", true}, {"time-out", false}};
  for (const auto& c : cases) {
    auto flag = new_cancel_flag();
    auto m = std::make_shared<Marker>();
    // The newline ends the pid line, so the cancel cannot come before the whole pid is in the
    // output.
    m->marker = "\n";
    if (c.by_cancel) m->on_hit = [flag] { flag->store(true); };
    // The shell and its background sleep share the group; neither reads
    // standard input, so only the kill ends them.
    auto inv = shell("echo $$; sleep 30 & sleep 30", 65536, c.by_cancel ? 60s : 1ms);
    auto out = must(run_streamed(inv, watch_for(m), flag, CleanupMode::AtEnd, kFast));
    EXPECT_FALSE(out.success) << c.name;
    EXPECT_EQ(out.timed_out, !c.by_cancel) << c.name;
    EXPECT_TRUE(out.finished) << c.name;
    EXPECT_TRUE(testing::group_gone(first_line_pid(out.stdout_text))) << c.name;
  }
}

TEST(SupervisedRunner, GivesUpWhenTheChildIsNotReapedInTime) {
  // A supervision pass longer than the drain margin: the pass that kills
  // the child is also the one past kill_after + drain, before the child
  // could be seen to exit.
  auto inv = shell("echo $$; sleep 30", 65536, 0ms);
  // With a time-out of 0 ms, a kill delay of 0 ms, a drain of 1 ms and passes of 50 ms, a pass
  // that follows one wait is already beyond 0 + 1 ms.
  auto r = run_invocation(inv, new_cancel_flag(), StopTimings{0ms, 1ms, 50ms});
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "The assistant command did not stop in time. Retry after restarting the assistant.");
}

TEST(SupervisedRunner, LeftoverProcessesOfTheGroup) {
  // Exits at once, leaving a process in its group that holds the output
  // open: the answer waits for the drain, then the group is killed and the
  // readers end.
  auto holding = must(run_invocation(shell("sleep 30 & echo $!"), new_cancel_flag(), kFast));
  EXPECT_TRUE(holding.success);
  EXPECT_TRUE(holding.finished);
  EXPECT_TRUE(testing::group_gone(first_line_pid(holding.stdout_text)));

  // One that let go of the output is still killed with the group at the end.
  auto quiet = must(run_invocation(shell("sleep 30 >/dev/null 2>&1 & echo $$"), new_cancel_flag(), kFast));
  EXPECT_TRUE(quiet.finished);
  EXPECT_TRUE(testing::group_gone(first_line_pid(quiet.stdout_text)));

  // A process that left the group keeps the pipe open past both drains:
  // the readers are reported as not finished.
  auto escaped = must(run_invocation(shell("setsid sleep 30 & echo $!"), new_cancel_flag(), kFast));
  EXPECT_TRUE(escaped.success);
  EXPECT_FALSE(escaped.finished);
  // A background job of this shell leads no group, so setsid need not fork and $! is the sleep
  // itself. It is killed here because the runner's group kill does not reach its new session.
  pid_t holder = first_line_pid(escaped.stdout_text);
  ::kill(holder, SIGKILL);
}

TEST(SupervisedRunner, ChildSeesOnlyItsStandardDescriptors) {
  // A descriptor of ours without close-on-exec, and a long run in flight
  // whose pipes are open in this process.
  int leaky = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(leaky, 0);
  auto flag = new_cancel_flag();
  auto m = std::make_shared<Marker>();
  m->marker = "ready";
  auto hit = m->hit.get_future();
  // Uses the test's locals by reference and must be joined before they go. An ASSERT between here
  // and join() could return early and destroy a joinable thread, which terminates the program.
  std::thread long_run([&] {
    (void)run_streamed(shell("echo ready; read line"), watch_for(m), flag, CleanupMode::AtEnd, kFast);
  });
  hit.wait();

  auto out = must(run_invocation(
      shell("i=0; while [ $i -lt 1024 ]; do [ -e /proc/$$/fd/$i ] && printf '%s ' $i; i=$((i+1)); done"),
      new_cancel_flag(), kFast));
  EXPECT_EQ(out.stdout_text, "0 1 2 ");

  flag->store(true);
  long_run.join();
  ::close(leaky);
}

TEST(SupervisedRunner, EnvironmentOrderAndWorkingFolder) {
  TempDir dir;
  DEV_CLI_ENVIRONMENT.reset_for_tests();
  ASSERT_TRUE(DEV_CLI_ENVIRONMENT.set({{"SHARED", "dev"}, {"DEV_ONLY", "dev"}}));
  auto inv = shell("printf '%s|%s|%s|%s' \"$SHARED\" \"$DEV_ONLY\" \"$OWN\" \"$(pwd -P)\"");
  // SHARED is set in both places and the caller's value must win, while DEV_ONLY shows that the
  // development pairs still get through.
  inv.env = {{"SHARED", "caller"}, {"OWN", "own"}};
  inv.cwd = dir.path();
  auto out = must(run_invocation(inv, new_cancel_flag(), kFast));
  EXPECT_EQ(out.stdout_text, "caller|dev|own|" + std::filesystem::canonical(dir.path()).string());

  auto plain = run("/bin/sh", {"-c", "printf '%s' \"$SHARED\""}, new_cancel_flag());
  ASSERT_TRUE(plain.ok()) << plain.error();
  EXPECT_EQ(plain->stdout_text, "dev");
  EXPECT_TRUE(plain->success);
  DEV_CLI_ENVIRONMENT.reset_for_tests();
}

TEST(SupervisedRunner, StartFailures) {
  TempDir dir;
  ProcessInvocation missing;
  missing.program = (dir.path() / "no-such-program").string();
  missing.timeout = 60s;
  auto inv_missing_dir = shell("true");
  inv_missing_dir.cwd = dir.path() / "gone";
  for (const auto& inv : {missing, inv_missing_dir}) {
    auto r = run_invocation(inv, new_cancel_flag(), kFast);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), "Could not start the assistant command. Check that the app is installed.");
  }
  auto r = run("no-such-program-anywhere", {}, new_cancel_flag());
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "Could not start the assistant command. Check that the app is installed.");
}

// Phrases are matched with their case, and an earlier rule wins: the text with both an unreadable
// file and "cancelled" gets the file message. A reference is added only as a full 36-character id
// of hex digits and hyphens, so 35 characters, or 35 and a g, add nothing. The first "Reference: "
// decides: with "abc" after it, a good one further on is not used.
TEST(CliErrorMessages, PhrasesAndSupportReference) {
  const std::string ref = "0123abcd-4567-89EF-abcd-0123456789ab";
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"the secure credential store is locked",
       "Unlock macOS Keychain or Windows Credential Manager, then try Connect again. Reinstall Tarvels if its "
       "secure-store module is unavailable."},
      {"signed in to a different Tarvels account",
       "The browser authorized a different Tarvels account. Switch to this account in your browser and try Connect "
       "again."},
      {"config.toml: invalid TOML at line 3",
       "This app's configuration file has invalid settings. Repair it, then try Connect again."},
      {"the mcpServers setting is not an object",
       "This app's configuration file has invalid settings. Repair it, then try Connect again."},
      {"Could not read the file; cancelled",
       "Tarvels could not read this app's configuration. Check its file permissions, then try Connect again."},
      {"user cancelled", "Connection cancelled. Your existing connections were kept."},
      {"Cancelled", "Connection setup did not finish. Try again or use the connection diagnostics below."},
      {"", "Connection setup did not finish. Try again or use the connection diagnostics below."},
      {"boom. Reference: " + ref,
       "Connection setup did not finish. Try again or use the connection diagnostics below. Support reference: " +
           ref},
      {"cancelled. Reference: " + ref + " and more",
       "Connection cancelled. Your existing connections were kept. Support reference: " + ref},
      {"boom. Reference: " + ref.substr(0, 35),
       "Connection setup did not finish. Try again or use the connection diagnostics below."},
      {"boom. Reference: " + ref.substr(0, 35) + "g",
       "Connection setup did not finish. Try again or use the connection diagnostics below."},
      {"boom. Reference: abc Reference: " + ref,
       "Connection setup did not finish. Try again or use the connection diagnostics below."},
  };
  for (const auto& c : cases) EXPECT_EQ(cli_error(c.text), c.message) << c.text;
}

}  // namespace
}  // namespace tarvels::ai_tool_setup_process
