/*
 * Tests the app badge's worker in simulated time, on stored callbacks instead of real threads and
 * waits. Simulation hands BadgeState a clock, a badge setter and a spawn function of its own:
 * spawning merely stores the worker body, run executes it, and the worker's sleeps play the
 * reports scheduled in the meantime. Tests schedule reports with report_at, forget_at or at, call
 * run once, then compare the recorded calls and spawns.
 */
#include <gtest/gtest.h>

#include <map>

#include "desktop/app_badge/badge.h"
#include "support/headless_app.h"

namespace tarvels {
namespace {

using namespace std::chrono_literals;
using app_badge::BadgeValue;

// Simulated time: the worker's sleep runs the reports that fall within it,
// in order, so a run of seconds takes none.
class Simulation {
 public:
  class SimClock final : public Clock {
   public:
    explicit SimClock(Simulation& sim) : sim_(sim) {}
    std::chrono::system_clock::time_point now() const override { return {}; }
    std::chrono::steady_clock::time_point steady_now() const override { return sim_.now_; }
    // Sleeping moves time on: reports due within the sleep reach the state while its worker waits,
    // as they would from another thread.
    void sleep_for(std::chrono::nanoseconds d) override { sim_.run_events_until(sim_.now_ + d); }

   private:
    Simulation& sim_;
  };

  // A failed badge call is still recorded, and a failed spawn still counted, so tests see attempts
  // rather than successes.
  Simulation()
      : state_(app_badge::BadgeSettings{std::make_shared<SimClock>(*this),
                                        [this](BadgeValue v) -> Status {
                                          calls_.push_back({elapsed(), v});
                                          return fail_ ? Status(err("no launcher")) : Status{};
                                        },
                                        [this](std::function<void()> body) -> Status {
                                          ++spawns_;
                                          if (spawn_fails_) return err("Resource temporarily unavailable");
                                          worker_ = std::move(body);
                                          return {};
                                        }}) {}

  void at(std::chrono::milliseconds t, std::function<void()> event) { events_.emplace(start_ + t, std::move(event)); }
  void report_at(std::chrono::milliseconds t, const std::string& label, std::uint32_t count) {
    at(t, [this, label, count] { state_.report(app_.app(), label, count); });
  }
  void forget_at(std::chrono::milliseconds t, const std::string& label) {
    at(t, [this, label] { state_.forget_window(label); });
  }

  // Runs everything scheduled, and the workers it starts, to the end.
  void run() {
    // A stored worker goes before the next event, so it starts at the time of the report that
    // spawned it.
    for (;;) {
      if (worker_) {
        // Emptied before the call, so that a worker spawned while this one runs is kept for the
        // next round.
        auto body = std::exchange(worker_, nullptr);
        body();
        continue;
      }
      if (events_.empty()) return;
      run_events_until(events_.begin()->first);
    }
  }

  std::chrono::milliseconds elapsed() const { return std::chrono::duration_cast<std::chrono::milliseconds>(now_ - start_); }
  const std::vector<std::pair<std::chrono::milliseconds, BadgeValue>>& calls() const { return calls_; }
  int spawns() const { return spawns_; }
  app_badge::BadgeState& state() { return state_; }
  void fail_badge(bool f) { fail_ = f; }
  void fail_spawn(bool f) { spawn_fails_ = f; }

 private:
  void run_events_until(std::chrono::steady_clock::time_point t) {
    while (!events_.empty() && events_.begin()->first <= t) {
      // Time is set to the event's own moment before it runs, and the event leaves the map first
      // so that it may schedule others.
      auto it = events_.begin();
      now_ = it->first;
      auto event = std::move(it->second);
      events_.erase(it);
      event();
    }
    if (now_ < t) now_ = t;
  }

  testing::HeadlessApp app_;  // the windows the badge is set through
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::time_point{} + 1000h;
  std::chrono::steady_clock::time_point now_ = start_;
  std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> events_;
  std::vector<std::pair<std::chrono::milliseconds, BadgeValue>> calls_;
  std::function<void()> worker_;
  int spawns_ = 0;
  bool fail_ = false, spawn_fails_ = false;
  // Declared last, so the members its callbacks use are set up before it and destroyed after it.
  app_badge::BadgeState state_;
};

TEST(Badge, OneReportShowsAfterTheQuietPeriod) {
  Simulation sim;
  sim.report_at(0ms, "main", 3);
  sim.run();
  ASSERT_EQ(sim.calls().size(), 1u);
  EXPECT_EQ(sim.calls()[0].first, 250ms);
  EXPECT_EQ(sim.calls()[0].second, BadgeValue(3));
}

// Reports come 100 ms apart from 0 to 2900 ms, so 250 ms of quiet comes only after the last; the
// earlier calls need an upper bound on waiting. The final value 30 is due by 3150 ms.
TEST(Badge, AStreamOfReportsSetsTheBadgeAboutOnceASecondAndEndsOnTheLastValue) {
  Simulation sim;
  for (int i = 0; i < 30; ++i) sim.report_at(std::chrono::milliseconds(100 * i), "main", static_cast<std::uint32_t>(i + 1));
  sim.run();
  const auto& calls = sim.calls();
  ASSERT_GE(calls.size(), 3u);
  ASSERT_LE(calls.size(), 4u);
  for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_GE(calls[i].first - calls[i - 1].first, 250ms);
  for (std::size_t i = 0; i + 1 < calls.size(); ++i) EXPECT_LE(calls[i].first - (i ? calls[i - 1].first : 0ms), 1100ms);
  EXPECT_EQ(calls.back().second, BadgeValue(30));
  EXPECT_LE(calls.back().first, 2900ms + 250ms);
}

// Reports at 0 and 10 ms share one call at 10 + 250 = 260 ms with the larger count, 5. Forgetting
// workspace-2 at 1000 ms leaves 2, and the zero at 2000 ms removes the badge.
TEST(Badge, TheLargestCountOfTheOpenWindowsIsShown) {
  Simulation sim;
  sim.report_at(0ms, "main", 2);
  sim.report_at(10ms, "workspace-2", 5);
  sim.forget_at(1000ms, "workspace-2");
  sim.report_at(2000ms, "main", 0);
  sim.run();
  ASSERT_EQ(sim.calls().size(), 3u);
  EXPECT_EQ(sim.calls()[0], std::make_pair(260ms, BadgeValue(5)));
  EXPECT_EQ(sim.calls()[1], std::make_pair(1250ms, BadgeValue(2)));
  EXPECT_EQ(sim.calls()[2], std::make_pair(2250ms, BadgeValue()));
}

// The 6 is replaced 100 ms later, inside the quiet period, so the worker ends on the 4 already
// shown.
TEST(Badge, CountsThatReturnToTheShownValueCauseNoCall) {
  Simulation sim;
  sim.report_at(0ms, "main", 4);
  sim.report_at(1000ms, "main", 6);
  sim.report_at(1100ms, "main", 4);
  sim.run();
  ASSERT_EQ(sim.calls().size(), 1u);
  EXPECT_EQ(sim.calls()[0].second, BadgeValue(4));
}

TEST(Badge, TheSameCountAgainStartsNoWorker) {
  Simulation sim;
  sim.report_at(0ms, "main", 4);
  sim.report_at(1000ms, "main", 4);
  sim.run();
  EXPECT_EQ(sim.spawns(), 1);
  EXPECT_EQ(sim.calls().size(), 1u);
}

// Nothing has been shown yet, so the first zero isn't taken as already in effect.
TEST(Badge, TheFirstZeroRemovesTheBadgeOnce) {
  Simulation sim;
  sim.report_at(0ms, "main", 0);
  sim.report_at(1000ms, "main", 0);
  sim.run();
  ASSERT_EQ(sim.calls().size(), 1u);
  EXPECT_EQ(sim.calls()[0].second, BadgeValue());
}

TEST(Badge, TheLargestCountIsAccepted) {
  Simulation sim;
  sim.report_at(0ms, "main", 4294967295u);
  sim.run();
  ASSERT_EQ(sim.calls().size(), 1u);
  EXPECT_EQ(sim.calls()[0].second, BadgeValue(4294967295u));
}

// The 1 fails at 250 ms and must not count as shown: the 2 is overtaken by 1 at 1100 ms, and that
// 1 still gets its call.
TEST(Badge, AFailedBadgeIsTriedAgainWithTheNextChange) {
  Simulation sim;
  sim.fail_badge(true);
  sim.report_at(0ms, "main", 1);
  sim.at(500ms, [&] { sim.fail_badge(false); });
  sim.report_at(1000ms, "main", 2);
  sim.report_at(1100ms, "main", 1);
  sim.run();
  ASSERT_EQ(sim.calls().size(), 2u);
  EXPECT_EQ(sim.calls()[1].second, BadgeValue(1));
}

TEST(Badge, AWorkerThatCannotStartLeavesTheChangePending) {
  Simulation sim;
  sim.fail_spawn(true);
  sim.report_at(0ms, "main", 7);
  sim.at(100ms, [&] { sim.fail_spawn(false); });
  // A report of an unchanged count finds the change still pending.
  sim.report_at(200ms, "main", 7);
  sim.run();
  // One failed attempt at 0 ms and one that works at 200 ms.
  EXPECT_EQ(sim.spawns(), 2);
  ASSERT_EQ(sim.calls().size(), 1u);
  EXPECT_EQ(sim.calls()[0].second, BadgeValue(7));
}

TEST(Badge, APoisonedStateIgnoresReports) {
  Simulation sim;
  sim.state().poison();
  sim.report_at(0ms, "main", 7);
  sim.run();
  EXPECT_EQ(sim.spawns(), 0);
  EXPECT_TRUE(sim.calls().empty());
}

TEST(Badge, TheValueOfTheCounts) {
  EXPECT_EQ(app_badge::badge_value({}), BadgeValue());
  EXPECT_EQ(app_badge::badge_value({{"a", 0}, {"b", 0}}), BadgeValue());
  EXPECT_EQ(app_badge::badge_value({{"a", 2}, {"b", 5}}), BadgeValue(5));
}

}  // namespace
}  // namespace tarvels
