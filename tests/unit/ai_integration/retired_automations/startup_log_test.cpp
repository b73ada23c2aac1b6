/*
 * Runs the application's set-up with the real clean-up and checks what it logs.
 * start_up_and_read_log first installs a LogLines sink, then starts a headless application whose
 * set-up step calls app::setup with cleanup_only_services, and returns the matching lines after
 * the application has gone. The test repeats this on one ToolHome, so a start works on the
 * manifest and folders left by the start before it or rewritten in between.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>

#include "app/run.h"
#include "ai_integration/retired_automations/retired_automations.h"
#include "shell/log.h"
#include "support/headless_app.h"
#include "fixture.h"

namespace tarvels::retired_automations {
namespace {

using namespace retired_automations::testing;

// Takes over the process-wide log settings for its lifetime, so two of these must not overlap.
class LogLines {
 public:
  LogLines() {
    log::Settings s;
    s.to_stdout = true;
    s.stdout_sink = [this](std::string_view line) {
      std::lock_guard l(mutex_);
      // The line is copied into a string because the view need not outlive the call.
      lines_.emplace_back(line);
    };
    log::configure(std::move(s));
  }
  // The sink holds a pointer to this object, so logging is reset before the members are destroyed.
  ~LogLines() { log::reset(); }
  // The records that mention the clean-up.
  std::vector<std::string> cleanup_lines() const {
    std::lock_guard l(mutex_);
    std::vector<std::string> out;
    for (const auto& line : lines_)
      if (line.find("Retired native scheduler cleanup") != std::string::npos) out.push_back(line);
    return out;
  }

 private:
  // Guards lines_ between the threads that log and the one that reads; mutable because the reader
  // is const.
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// The wake watcher started by set-up stays parked for the rest of the run.
class ParkedClock final : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override { return {}; }
  std::chrono::steady_clock::time_point steady_now() const override { return {}; }
  void sleep_for(std::chrono::nanoseconds) override {
    std::mutex m;
    std::unique_lock l(m);
    // The predicate stays false, so even a spurious wake-up goes back to waiting, whatever
    // duration was asked for.
    std::condition_variable().wait(l, [] { return false; });
  }
};

// Set-up with every other step standing still and the real clean-up.
app::Services cleanup_only_services() {
  app::Services s = app::default_services();
  s.clock = std::make_shared<ParkedClock>();
  s.configure_dev_build = [](shell::App&) {};
  s.open_auth_vault = [](shell::App&) -> Status { return {}; };
  s.open_sync_storage = [](shell::App&) {};
  s.build_menu = [](shell::App&) -> Status { return {}; };
  s.install_click_delegate = [](shell::App&) -> Status { return {}; };
  s.begin_realtime_activity = [](shell::App&) -> Status { return {}; };
  s.set_app_menu = [](shell::App&) -> Status { return {}; };
  s.inset_traffic_lights = [](shell::App&, shell::Window&, double, double) -> Status { return {}; };
  s.cleanup_retired_automations = cleanup_retired_ai_tool_scheduler_automations;
  s.ensure_cli_current = [](shell::App&, bool) -> Status { return {}; };
  s.set_cli_automatic_install_error = [](std::string) {};
  s.ensure_sync_host = [](shell::App&) {};
  s.start_agent_serve = [](shell::App&) {};
  return s;
}

std::vector<std::string> start_up_and_read_log(const std::string& expected_config) {
  LogLines log;
  std::promise<Status> result;
  tarvels::testing::HeadlessApp::Options options;
  // Keeps the home that the test has prepared; with another one the clean-up would look for a
  // different manifest. The comparison of config with expected_config below confirms it.
  options.own_home = false;
  std::string config;
  options.setup = [&](shell::App& app) -> Status {
    config = app.paths().config.string();
    // The outcome travels through the promise while the step itself reports success, so a failed
    // set-up shows up in the EXPECT below. config is assigned first, so it is filled once the
    // future is ready.
    result.set_value(app::setup(app, cleanup_only_services()));
    return {};
  };
  {
    tarvels::testing::HeadlessApp h(std::move(options));
    auto status = result.get_future().get();
    EXPECT_TRUE(status.ok()) << status.error();
  }
  EXPECT_EQ(config, expected_config);
  return log.cleanup_lines();
}

TEST(RetiredAutomationsStartup, LogsTheTotalsOrTheWarning) {
  ToolHome t;
  stdfs::create_directories(t.codex_automation(kCodexId));
  // The first entry has a folder to remove. The second pairs Cursor with a Codex id, which is not
  // managed for that tool, so it stays pending: 1 removed, 1 pending.
  t.write_manifest("[" + entry("codex_desktop", kCodexId) + "," + entry("cursor", kCodexId) + "]");

  auto lines = start_up_and_read_log(t.config().string());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("[INFO][tarvels_desktop_lib] Retired native scheduler cleanup completed: 1 removed, 1 pending retry"),
            std::string::npos)
      << lines[0];
  EXPECT_FALSE(stdfs::exists(t.codex_automation(kCodexId)));

  // Only the pending entry is left: it is logged at every start.
  lines = start_up_and_read_log(t.config().string());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cleanup completed: 0 removed, 1 pending retry"), std::string::npos) << lines[0];

  // Nothing to report: nothing logged.
  t.write_manifest("[]");
  EXPECT_TRUE(start_up_and_read_log(t.config().string()).empty());

  // A malformed manifest: the warning alone, without the parser's text.
  write_text(t.manifest(), R"({"entries": []})");
  lines = start_up_and_read_log(t.config().string());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("[WARN][tarvels_desktop_lib] Retired native scheduler cleanup could not complete and will "
                          "retry on startup"),
            std::string::npos)
      << lines[0];
  EXPECT_EQ(lines[0].find("missing field"), std::string::npos);
}

}  // namespace
}  // namespace tarvels::retired_automations
