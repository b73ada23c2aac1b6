// The supervisor loop with a clock that moves only when it sleeps, a probe
// and children that the test scripts.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cli_agent/agent_serve/agent_serve.h"
#include "support/temp_dir.h"
#include "unit/support/process.h"

namespace tarvels::agent_serve {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// Both clocks come from one counter that only `sleep_for` advances, so hours of back-off pass in
// no real time. The hook runs inside the sleep, which gives a test a fixed point between two
// rounds of the loop to change its script.
class SleepClock final : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::time_point(t_); }
  Steady::time_point steady_now() const override { return Steady::time_point(t_); }
  void sleep_for(std::chrono::nanoseconds d) override {
    t_ += d;
    // Called after the time has moved, so the hook already sees the new time.
    if (on_sleep) on_sleep();
  }
  double seconds() const { return std::chrono::duration<double>(t_).count(); }
  std::function<void()> on_sleep;

 private:
  // The count doesn't start at zero, so tests compare differences between times and not the times
  // themselves.
  std::chrono::nanoseconds t_{1000s};
};

// The state shared by the test and all the fakes, which hold references to it. The vectors
// `starts`, `lines` and `input_closed` have one entry for each start attempt, and the same index
// means the same child in all three.
struct Script {
  SleepClock* clock = nullptr;
  // By default the login item makes no claim and nobody holds the locks, so the desktop itself
  // serves.
  std::function<bool()> should_own = [] { return false; };
  std::function<bool()> holder = [] { return false; };
  std::function<std::optional<SessionCredentials>()> session;
  // How long each child runs before it exits by itself (seconds); a start
  // beyond the list fails to spawn... unless `spawn_fails` says so earlier.
  std::vector<double> run_for;
  // Counted from 0 by start attempt; a failed attempt is still recorded in `starts`.
  std::set<std::size_t> spawn_fails;
  std::vector<double> starts;  // clock seconds of each start attempt
  std::vector<std::vector<std::string>> lines;  // per child
  std::vector<bool> input_closed;
  // The attempt that reaches this number also stops the loop. Six starts give the five gaps that
  // the back-off test compares.
  std::size_t max_starts = 6;
  std::function<void()> stop;
  bool ignore_close = false;
  int kills = 0;
};

// No process and no thread: whether the child has ended is worked out from the script and the
// clock each time it is asked.
class ScriptedChild final : public ServeChild {
 public:
  ScriptedChild(Script& s, std::size_t index, double ends_at) : s_(s), i_(index), ends_at_(ends_at) {}
  Status write(std::string_view bytes) override {
    if (s_.input_closed[i_]) return err("Broken pipe (os error 32)");
    s_.lines[i_].push_back(std::string(bytes));
    return {};
  }
  Result<std::optional<process::ExitStatus>> try_wait() override {
    // A child ends when its time is up, when its input is closed (unless it ignores that), or when
    // it was killed. Only a killed one reports 137.
    if (s_.clock->seconds() >= ends_at_ || (s_.input_closed[i_] && !s_.ignore_close) || killed_)
      return std::optional<process::ExitStatus>(process::ExitStatus::exited_with(killed_ ? 137 : 0));
    return std::optional<process::ExitStatus>();
  }
  void close_input() override { s_.input_closed[i_] = true; }
  Result<process::ExitStatus> wait() override { return process::ExitStatus::exited_with(0); }
  void kill() override {
    killed_ = true;
    ++s_.kills;
  }

 private:
  Script& s_;
  std::size_t i_;
  double ends_at_;
  bool killed_ = false;
};

class ScriptedLauncher final : public ServeLauncher {
 public:
  explicit ScriptedLauncher(Script& s) : s_(s) {}
  Result<std::unique_ptr<ServeChild>> start() override {
    auto i = s_.starts.size();
    s_.starts.push_back(s_.clock->seconds());
    if (s_.starts.size() >= s_.max_starts) s_.stop();
    // Both rows are added before a spawn can fail, so the indexes of later children still match
    // `starts`.
    s_.lines.emplace_back();
    s_.input_closed.push_back(false);
    if (s_.spawn_fails.count(i)) return err("No such file or directory (os error 2)");
    // A start without an entry in `run_for` yields a child that runs for 1e9 seconds, far beyond
    // the time budget of these tests.
    double runs = i < s_.run_for.size() ? s_.run_for[i] : 1e9;
    return std::unique_ptr<ServeChild>(std::make_unique<ScriptedChild>(s_, i, s_.clock->seconds() + runs));
  }

 private:
  Script& s_;
};

// Asks the script anew on each call, so a test can change the answers while the loop runs.
class ScriptedProbe final : public ServeProbe {
 public:
  explicit ScriptedProbe(Script& s) : s_(s) {}
  bool launchd_should_own() override { return s_.should_own(); }
  bool live_holder() override { return s_.holder(); }

 private:
  Script& s_;
};

// The token is made from the revision, so revision 2 gives "token-2" and a written line shows
// which revision it came from.
SessionCredentials session(std::uint64_t revision = 1, std::string workspace = "ws") {
  return {std::move(workspace), "http://localhost:9", "token-" + std::to_string(revision), revision};
}

class SupervisorTest : public ::testing::Test {
 protected:
  // Tests with a table of cases call this again for each row, because the queue and FALLBACK are
  // process-wide and the clock has to start afresh.
  void SetUp() override {
    clear_announcements();
    FALLBACK.store(false);
    reconciles_ = 0;
    clock_ = std::make_shared<SleepClock>();
    script_.clock = clock_.get();
    script_.session = [] { return session(); };
  }
  void TearDown() override { clear_announcements(); }

  // Runs the loop until `stop` (or the sleep budget) ends it.
  void run(std::vector<std::filesystem::path> mailbox = {}, double budget_seconds = 5000) {
    SupervisorDeps deps;
    deps.clock = clock_;
    deps.probe = std::make_shared<ScriptedProbe>(script_);
    deps.launcher = std::make_shared<ScriptedLauncher>(script_);
    // Goes through `script_` at each call, so a session function that changes its answer takes
    // effect in the middle of a run.
    deps.session = [this] { return script_.session(); };
    deps.mailbox_dirs = [mailbox] { return mailbox; };
    deps.reconcile = [this] { ++reconciles_; };
    supervisor_ = std::make_shared<Supervisor>(deps);
    // `stop` needs the supervisor, so it can only be set here; the launcher calls it from `start`,
    // which happens no earlier than `run` below.
    script_.stop = [this] { supervisor_->stop(); };
    double limit = clock_->seconds() + budget_seconds;
    clock_->on_sleep = [this, limit] {
      // The test's hook comes first, so it also sees the tick on which the budget runs out.
      if (on_sleep_) on_sleep_();
      if (clock_->seconds() > limit) supervisor_->stop();
    };
    supervisor_->run();
  }

  std::vector<double> gaps() const {
    std::vector<double> out;
    // Starts at the second entry, so no start or a single one gives an empty list.
    for (std::size_t i = 1; i < script_.starts.size(); ++i) out.push_back(script_.starts[i] - script_.starts[i - 1]);
    return out;
  }

  std::shared_ptr<SleepClock> clock_;
  Script script_;
  std::shared_ptr<Supervisor> supervisor_;
  std::function<void()> on_sleep_;
  int reconciles_ = 0;
};

TEST_F(SupervisorTest, RestartsAfterTheBackOffOfEachRun) {
  struct Case {
    const char* name;
    std::vector<double> run_for;
    std::set<std::size_t> spawn_fails;
    // Seconds from one start to the next: the run plus its back-off.
    std::vector<double> gaps;
  } cases[] = {
      {"short runs double up to 300", {10, 10, 10, 10, 10}, {}, {70, 130, 250, 310, 310}},
      {"a long run waits 30, then 60 again", {10, 300, 10, 10, 10}, {}, {70, 330, 70, 130, 250}},
      {"a spawn failure counts as a short run", {0, 10, 10, 10, 10}, {0}, {60, 130, 250, 310, 310}},
  };
  // A gap is run time plus back-off. Runs of 10 s wait 60, 120, 240 and then 300 at most: 70, 130,
  // 250, 310. A run of 300 s waits only 30, giving 330, and the next short run waits 60 again. A
  // failed spawn ran for 0 s, so its gap is 60.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    script_ = Script();
    // The fresh script has lost the clock and the session that SetUp put in, so both are set once
    // more.
    script_.clock = clock_.get();
    script_.session = [] { return session(); };
    script_.run_for = c.run_for;
    script_.spawn_fails = c.spawn_fails;
    run();
    ASSERT_EQ(script_.starts.size(), 6u);
    auto g = gaps();
    // A child's exit is seen at the tick after it (whole seconds).
    for (std::size_t i = 0; i < c.gaps.size(); ++i) EXPECT_NEAR(g[i], c.gaps[i], 1.0) << "gap " << i;
    // Once for the whole run of the loop, however many children it starts.
    EXPECT_EQ(reconciles_, 1);
  }
}

TEST_F(SupervisorTest, WhoServesFollowsTheLoginItemAndItsLocks) {
  struct Case {
    const char* name;
    bool should_own;
    bool holder;
    // First start in seconds after the loop began; negative: none.
    double first_start;
    bool fallback;
  } cases[] = {
      {"login item off: the desktop serves at once", false, false, 0, false},
      {"login item on, a living holder: never", true, true, -1, false},
      {"login item on, no holder: after 15 seconds", true, false, 15, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    script_ = Script();
    script_.clock = clock_.get();
    script_.session = [] { return session(); };
    script_.should_own = [&] { return c.should_own; };
    script_.holder = [&] { return c.holder; };
    // The first start ends the run, so the table compares only when serving begins. The row that
    // expects no start ends by its budget of 120 s.
    script_.max_starts = 1;
    double began = clock_->seconds();
    run({}, 120);
    if (c.first_start < 0) {
      EXPECT_TRUE(script_.starts.empty());
    } else {
      ASSERT_EQ(script_.starts.size(), 1u);
      EXPECT_NEAR(script_.starts[0] - began, c.first_start, 0.5);
    }
    // Starting a child is not enough to set the flag. It is set only when the login item should
    // serve and no holder has shown up for 15 seconds.
    EXPECT_EQ(FALLBACK.load(), c.fallback);
  }
}

TEST_F(SupervisorTest, AHolderThatComesBackClearsTheFallback) {
  script_.should_own = [] { return true; };
  bool holder = false;
  script_.holder = [&] { return holder; };
  script_.run_for = {5};
  // Set high so that the budget, not the number of starts, ends this run.
  script_.max_starts = 100;
  bool seen_fallback = false;
  on_sleep_ = [&] {
    if (!script_.starts.empty()) {
      seen_fallback = seen_fallback || FALLBACK.load();
      // The holder returns once the first child has been started, after the flag has been noted on
      // the line above.
      holder = true;
    }
  };
  run({}, 200);
  EXPECT_TRUE(seen_fallback);
  // The child ends about 20 s in, and a restart would be due 60 s later, well within the budget of
  // 200 s. That it never comes is the holder's doing.
  EXPECT_EQ(script_.starts.size(), 1u);
  EXPECT_FALSE(FALLBACK.load());
}

TEST_F(SupervisorTest, SendsTheSessionAndItsNewRevisionsToOneChild) {
  std::uint64_t revision = 1;
  script_.session = [&]() -> std::optional<SessionCredentials> { return session(revision); };
  int sleeps = 0;
  on_sleep_ = [&] {
    ++sleeps;
    if (sleeps == 3) revision = 2;
    if (sleeps == 6) {
      ASSERT_TRUE(queue_pane_announcement("aprun_x1", 7));
    }
    if (sleeps == 9) supervisor_->stop();
  };
  run();
  ASSERT_EQ(script_.starts.size(), 1u);
  // Several ticks pass between these lines, so an unchanged session is not sent again. Each
  // message is one write that ends in a newline.
  EXPECT_EQ(script_.lines[0], (std::vector<std::string>{
                                  R"({"accessToken":"token-1","apiUrl":"http://localhost:9","workspace":"ws"})" "\n",
                                  R"({"accessToken":"token-2","apiUrl":"http://localhost:9","workspace":"ws"})" "\n",
                                  R"({"announceRunId":"aprun_x1","instructionSeq":7})" "\n",
                              }));
  // Stopping the loop closes the child's input, even though the child would have run on.
  EXPECT_TRUE(script_.input_closed[0]);
  EXPECT_TRUE(queued_announcements().empty());
}

TEST_F(SupervisorTest, SignOutAndANewWorkspaceCloseTheChildsInput) {
  struct Case {
    const char* name;
    std::function<std::optional<SessionCredentials>(int sleeps)> session;
    std::size_t starts;
  } cases[] = {
      {"signed out: no new child",
       [](int sleeps) -> std::optional<SessionCredentials> {
         if (sleeps >= 3) return std::nullopt;
         return session();
       },
       1},
      {"a new workspace: a new child after the back-off",
       [](int sleeps) -> std::optional<SessionCredentials> { return session(1, sleeps >= 3 ? "other" : "ws"); }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    script_ = Script();
    script_.clock = clock_.get();
    int sleeps = 0;
    // `sleeps` is declared for each row, so the change of session comes at the third tick in both.
    script_.session = [&] { return c.session(sleeps); };
    script_.max_starts = 2;
    on_sleep_ = [&] { ++sleeps; };
    run({}, 400);
    ASSERT_EQ(script_.starts.size(), c.starts);
    EXPECT_TRUE(script_.input_closed[0]);
    if (c.starts == 2) {
      // The child runs for 3 s until the workspace changes, then the back-off of a short run adds
      // 60 s.
      EXPECT_NEAR(script_.starts[1] - script_.starts[0], 3 + 60, 1.0);
      EXPECT_NE(script_.lines[1][0].find("\"workspace\":\"other\""), std::string::npos);
    }
  }
}

TEST_F(SupervisorTest, AChildThatIgnoresTheEndOfItsInputIsKilledAfterTheGrace) {
  script_.ignore_close = true;
  int sleeps = 0;
  script_.session = [&]() -> std::optional<SessionCredentials> {
    if (sleeps >= 2) return std::nullopt;
    return session();
  };
  on_sleep_ = [&] { ++sleeps; };
  // The sign-out comes at the second tick, which leaves most of the 100 s for the grace period to
  // pass. The count of exactly 1 also shows that the kill is not repeated.
  run({}, 100);
  EXPECT_EQ(script_.kills, 1);
}

TEST_F(SupervisorTest, WithoutAChildAnnouncementsGoToTheMailboxEverySecond) {
  testing::TempDir dir;
  auto mailbox = dir.path() / "agent" / "mail";
  script_.session = [] { return std::nullopt; };
  int sleeps = 0;
  on_sleep_ = [&] {
    if (++sleeps == 2) {
      ASSERT_TRUE(queue_pane_announcement("aprun_a", 3));
    }
    if (sleeps == 4) supervisor_->stop();
  };
  // The test creates neither directory; delivery does. The announcement has to appear in both of
  // them, named by run id and sequence number.
  run({mailbox, dir.path() / "agent" / "kept"});
  EXPECT_TRUE(script_.starts.empty());
  EXPECT_TRUE(std::filesystem::exists(mailbox / "aprun_a.3"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "agent" / "kept" / "aprun_a.3"));
  EXPECT_TRUE(queued_announcements().empty());
}

TEST_F(SupervisorTest, AFailedAnnouncementWriteStopsTheChildAndRequeues) {
  script_.max_starts = 10;
  int sleeps = 0;
  on_sleep_ = [&] {
    ++sleeps;
    if (sleeps == 2) {
      // The child goes away: its input is closed from its side.
      script_.input_closed[0] = true;
      ASSERT_TRUE(queue_pane_announcement("aprun_a", 1));
      ASSERT_TRUE(queue_pane_announcement("aprun_b", 2));
    }
    if (sleeps == 3) supervisor_->stop();
  };
  // With this set, the closed input does not count as an exit, so the loop finds out only when its
  // write fails with a broken pipe.
  script_.ignore_close = true;
  script_.run_for = {1e9};
  run();
  // The announcement whose write failed and the one behind it are both kept, in the order in which
  // they were queued.
  EXPECT_EQ(queued_announcements(), (std::vector<Announcement>{{"aprun_a", 1}, {"aprun_b", 2}}));
}

}  // namespace
}  // namespace tarvels::agent_serve
