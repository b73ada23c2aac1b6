/*
 * Runs real child processes, largely small shell scripts, to check how commands are started,
 * watched, limited and reaped. A command is set up first and then either run to its end for its
 * output or spawned into a child handle that the test peeks at, kills and waits for. Further tests
 * cover the trimming of output for the log, writing to a closed pipe and the set-once environment
 * for the helper. Some change process-wide state such as signal handlers and must put it back.
 */
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/process.h"
#include "unit/support/process.h"

namespace tarvels::process {
namespace {

using testing::slurp;
using testing::TempDir;

// The command is taken by value so that a caller can set its environment or folder beforehand. A
// failed start is recorded without stopping the test, as a fatal check cannot be used in a
// function that returns a value; the caller then gets an empty output.
Output sh(const std::string& script, Command setup = Command("/bin/sh")) {
  setup.arg("-c").arg(script);
  auto r = setup.output();
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error());
  return r.ok() ? *r : Output{};
}

// In the kill rows $$ is the shell's own id, so the child itself dies of the signal and no outer
// shell turns that into an exit code.
TEST(ProcessCommand, ExitStatusesAndTheirTexts) {
  struct Case {
    const char* script;
    bool success;
    const char* text;
  } cases[] = {
      {"exit 0", true, "exit status: 0"},
      {"exit 2", false, "exit status: 2"},
      {"exit 255", false, "exit status: 255"},
      {"kill -9 $$", false, "signal: 9 (SIGKILL)"},
      {"kill -15 $$", false, "signal: 15 (SIGTERM)"},
  };
  for (const auto& c : cases) {
    auto out = sh(c.script);
    EXPECT_EQ(out.status.success(), c.success) << c.script;
    EXPECT_EQ(out.status.to_string(), c.text) << c.script;
  }
  EXPECT_EQ(ExitStatus::killed_by(11, true).to_string(), "signal: 11 (SIGSEGV) (core dumped)");
}

TEST(ProcessCommand, CollectsBothStreamsWithEmptyInput) {
  // cat returns at once with status 0 only if the input is empty, which gives " read=0". An
  // inherited terminal would keep it waiting.
  auto out = sh("printf out; printf err >&2; cat; echo \" read=$?\"");
  EXPECT_EQ(out.stdout_bytes, "out read=0\n");
  EXPECT_EQ(out.stderr_bytes, "err");
}

TEST(ProcessCommand, EnvironmentAndWorkingFolder) {
  TempDir dir;
  testing::ScopedEnv inherited("TARVELS_TEST_INHERITED", "from-parent");
  Command c("/bin/sh");
  // A is set twice to show that the later value wins. The variable from the parent must still
  // arrive beside the added ones.
  c.env("A", "first").env("B", "b").env("A", "second").current_dir(dir.path());
  auto out = sh("printf '%s|%s|%s|%s' \"$A\" \"$B\" \"$TARVELS_TEST_INHERITED\" \"$(pwd -P)\"", std::move(c));
  // pwd -P prints the path with links resolved, so the temporary folder's path has to be resolved
  // too before the two can match.
  auto real = std::filesystem::canonical(dir.path()).string();
  EXPECT_EQ(out.stdout_bytes, "second|b|from-parent|" + real);
}

TEST(ProcessCommand, ProgramNamesAreLookedUpInTheChildsPath) {
  TempDir dir;
  testing::write_text(dir.path() / "only-here", "#!/bin/sh\necho found\n");
  ::chmod((dir.path() / "only-here").c_str(), 0755);
  Command c("only-here");
  // The folder is put only into the child's PATH. A lookup that used the parent's would not find
  // the program.
  c.env("PATH", dir.path().string());
  auto r = c.output();
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r->stdout_bytes, "found\n");
}

// Each failure must come back from the spawn itself and not as the exit status of a child. In the
// last row the program's path is not the problem: the working folder is missing.
TEST(ProcessCommand, StartFailuresCarryTheSystemText) {
  TempDir dir;
  testing::write_text(dir.path() / "not-executable", "#!/bin/sh\n");
  struct Case {
    Command command;
    const char* error;
  } cases[] = {
      {Command((dir.path() / "missing").string()), "No such file or directory (os error 2)"},
      {Command("no-such-program-anywhere"), "No such file or directory (os error 2)"},
      {Command((dir.path() / "not-executable").string()), "Permission denied (os error 13)"},
      {std::move(Command("/bin/true").current_dir(dir.path() / "gone")), "No such file or directory (os error 2)"},
  };
  for (auto& c : cases) {
    auto r = c.command.spawn();
    ASSERT_FALSE(r.ok()) << c.command.program();
    EXPECT_EQ(r.error(), c.error) << c.command.program();
  }
}

TEST(ProcessCommand, ChildLeadsItsOwnGroupWithDefaultSigpipe) {
  // An ignored signal stays ignored across exec, so the parent ignores SIGPIPE while it spawns to
  // prove that the child has it reset. The old handler returns before the first fatal check.
  auto old = ::signal(SIGPIPE, SIG_IGN);
  Command c("/bin/sleep");
  c.arg("30");
  auto spawned = c.spawn();
  ::signal(SIGPIPE, old);
  ASSERT_TRUE(spawned.ok()) << spawned.error();
  Child child = std::move(spawned).value();
  EXPECT_EQ(::getpgid(child.id()), child.id());
  auto status = slurp("/proc/" + std::to_string(child.id()) + "/status");
  auto at = status.find("SigIgn:");
  ASSERT_NE(at, std::string::npos);
  // The mask is hexadecimal, with signal n at bit n - 1. SIGPIPE is 13 on Linux, so an ignored one
  // would show as 0x1000. The offset 7 skips the text SigIgn: itself.
  unsigned long long ignored = std::stoull(status.substr(at + 7), nullptr, 16);
  EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u);

  auto running = child.peek_exit();
  ASSERT_TRUE(running.ok());
  EXPECT_FALSE(running->has_value());
  child.kill_group();
  auto done = child.wait();
  ASSERT_TRUE(done.ok());
  EXPECT_EQ(done->signal(), SIGKILL);
  // Once reaped the id may belong to someone else: no more signals.
  EXPECT_FALSE(child.kill().ok());
}

TEST(ProcessCommand, PeekLeavesTheChildForTheReaper) {
  Command c("/bin/sh");
  c.arg("-c").arg("exit 4");
  auto spawned = c.spawn();
  ASSERT_TRUE(spawned.ok());
  Child child = std::move(spawned).value();
  std::optional<ExitStatus> seen;
  // Polls with a millisecond's pause, since peeking answers at once with no value while the child
  // still runs. A peek does not collect the child, so try_wait can afterwards return the same
  // status.
  while (!seen) {
    auto p = child.peek_exit();
    ASSERT_TRUE(p.ok()) << p.error();
    seen = *p;
    if (!seen) ::usleep(1000);
  }
  EXPECT_EQ(seen->code(), 4);
  // Still a zombie of ours, so the group id cannot have been reused.
  EXPECT_EQ(::getpgid(child.id()), child.id());
  auto reaped = child.try_wait();
  ASSERT_TRUE(reaped.ok());
  ASSERT_TRUE(reaped->has_value());
  EXPECT_EQ((*reaped)->code(), 4);
}

TEST(ProcessCommand, OutputWithinALimitKillsTheGroupWhenItPasses) {
  Command c("/bin/sh");
  // The background sleep inherits the shell's output. If only the shell were killed, that pipe
  // would stay open for up to 30 seconds, which is why the whole group has to go.
  c.arg("-c").arg("sleep 30 & echo $!; wait");
  auto r = c.output(std::chrono::milliseconds(50));
  EXPECT_FALSE(r.ok());
  Command quick("/bin/echo");
  quick.arg("hi");
  auto q = quick.output(std::chrono::seconds(30));
  ASSERT_TRUE(q.ok()) << q.error();
  EXPECT_EQ(q->stdout_bytes, "hi\n");
}

// A child that closes its streams and only then exits: the wait for the
// exit itself keeps the limit, and a child that ends in time is answered
// with what it printed and its own status.
TEST(ProcessCommand, AfterItsStreamsCloseTheChildStillHasTheLimit) {
  struct Case {
    const char* script;
    std::chrono::milliseconds limit;
    bool finishes;
  } cases[] = {
      {"echo out; exec >&- 2>&-; sleep 0.2; exit 3", std::chrono::seconds(30), true},
      {"echo out; exec >&- 2>&-; exit 5", std::chrono::seconds(30), true},
      {"exec >&- 2>&-; sleep 30", std::chrono::milliseconds(200), false},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.script);
    Command c("/bin/sh");
    c.arg("-c").arg(tc.script);
    auto r = c.output(tc.limit);
    if (!tc.finishes) {
      ASSERT_FALSE(r.ok());
      EXPECT_EQ(r.error(), "the program did not finish in time");
      continue;
    }
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->stdout_bytes, "out\n");
    // The expected code is read from the script's last character, so "exit 3" gives 3. A row that
    // finishes must therefore end in a single-digit exit code.
    EXPECT_EQ(r->status.code(), std::string(tc.script).back() - '0');
  }
}

TEST(ProcessCommand, SpawnedChildrenGetAnEmptyInputUnlessTold) {
  Command c("/bin/sh");
  // Only the output is piped here. The input is left at its default, so there is no pipe to write
  // to and cat sees the end at once.
  c.arg("-c").arg("cat; echo \"end $?\"").set_stdout(Stdio::piped());
  auto spawned = c.spawn();
  ASSERT_TRUE(spawned.ok());
  Child child = std::move(spawned).value();
  EXPECT_FALSE(child.stdin_pipe.valid());
  std::string got;
  char buf[64];
  // Reads until the end before waiting, because one read may return only part of the text and a
  // child blocked on a full pipe would not exit.
  for (ssize_t n; (n = ::read(child.stdout_pipe.get(), buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  EXPECT_EQ(got, "end 0\n");
  ASSERT_TRUE(child.wait().ok());
}

TEST(ProcessOutputForLog, CutShortAndFreeOfControls) {
  // Newline, carriage return and tab each become one space, so \r\n\t gives three; other controls
  // are dropped, which leaves [31m without its escape byte. An invalid byte turns into the
  // replacement character. The limit counts characters, not bytes: three two-byte letters with a
  // limit of 2 keep two letters, and the ellipsis comes on top. Text of exactly the limit gets
  // none.
  struct Case {
    std::string bytes;
    std::size_t max;
    std::string logged;
  } cases[] = {
      {"plain", 200, "plain"},
      {"two\nlines\r\n\tend", 200, "two lines   end"},
      {"\x1b[31mred\x1b[0m\x07\x7f", 200, "[31mred[0m"},
      {"c1 \xC2\x9B here", 200, "c1  here"},
      {"caf\xC3\xA9 \xFF", 200, "caf\xC3\xA9 \xEF\xBF\xBD"},
      {"abcdef", 3, "abc\xE2\x80\xA6"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9\xE2\x80\xA6"},
      {"abc", 3, "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(output_for_log(c.bytes, c.max), c.logged) << c.bytes;
}

TEST(ProcessWriteAll, AGoneReaderIsAnErrorNotASignal) {
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
  ::close(fds[0]);
  // With the default action in force, a bare write to this pipe would end the test process. The
  // write must therefore hold the signal back itself and return the error.
  auto old = ::signal(SIGPIPE, SIG_DFL);
  auto st = write_all(fds[1], "cancel\n");
  ::signal(SIGPIPE, old);
  ::close(fds[1]);
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), "Broken pipe (os error 32)");
}

TEST(DevCliEnvironment, SetOnceAndAddedByTheHelper) {
  // The environment is shared by the whole process and can be set only once, so it is cleared
  // before the test and again at its end for whatever runs next.
  DEV_CLI_ENVIRONMENT.reset_for_tests();
  Command none("/bin/true");
  add_dev_cli_environment(none);
  EXPECT_TRUE(none.env_pairs().empty());

  EXPECT_TRUE(DEV_CLI_ENVIRONMENT.set({{"TARVELS_CONFIG_DIR", "/x"}, {"TARVELS_NATIVE_VAULT", "off"}}));
  // The second set is refused and leaves the first values alone, which the two pairs checked below
  // confirm, in the order they were given.
  EXPECT_FALSE(DEV_CLI_ENVIRONMENT.set({{"OTHER", "y"}}));
  Command c("/bin/true");
  add_dev_cli_environment(c);
  ASSERT_EQ(c.env_pairs().size(), 2u);
  EXPECT_EQ(c.env_pairs()[0].first, "TARVELS_CONFIG_DIR");
  EXPECT_EQ(c.env_pairs()[1].second, "off");
  DEV_CLI_ENVIRONMENT.reset_for_tests();
}

}  // namespace
}  // namespace tarvels::process
