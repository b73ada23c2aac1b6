/*
 * Runs the sync host's keeper inside a headless application and checks when the hidden host window
 * is created, told about other windows, recreated or left alone. The fixture makes
 * ensure_sync_host the set-up step and passes destroyed windows to handle_window_destroyed on the
 * loop thread. Tests call start first, then destroy windows or call the keeper through on_main,
 * and compare captured output, window pointers and queued events.
 */
#include "credentials/sync_storage/sync_host.h"

#include <gtest/gtest.h>

#include <atomic>

#include "common/json.h"
#include "unit/credentials/test_support.h"

namespace tarvels::sync_host {
namespace {

using test_support::HeadlessApp;

constexpr const char* kRecreating = "[WARN][tarvels_desktop_lib::sync_host] Desktop sync host closed unexpectedly; recreating it";

std::size_t count(const std::string& haystack, const std::string& needle) {
  std::size_t n = 0;
  for (auto at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
  return n;
}

// The application as start-up leaves it: its configured windows, then the
// sync host; destroyed windows reach the keeper with the exit flag.
class SyncHostKeeper : public ::testing::Test {
 protected:
  // Must run before the other helpers, since app is null until then. The capture surrounds the
  // construction so that what the set-up step prints lands in startup_log, and it ends here
  // because GoogleTest allows one stdout capture at a time.
  void start(std::vector<std::string> windows) {
    HeadlessApp::Options o;
    o.windows = std::move(windows);
    o.setup = ensure_sync_host;
    o.on_destroyed = [this](shell::App& a, const std::string& label) {
      handle_window_destroyed(a, label, a.exit_requested());
      // Whatever the keeper does must wait until this event is handled.
      if (label == kLabel && a.get_window(kLabel)) recreated_during_destroy = true;
    };
    ::testing::internal::CaptureStdout();
    app = std::make_unique<HeadlessApp>(std::move(o));
    startup_log = ::testing::internal::GetCapturedStdout();
  }

  // Destroys a window on the loop and waits until what that queued has run.
  void destroy(const std::string& label) {
    app->on_main([&] { app->app().get_window(label)->destroy(); });
    // A second round trip gets its turn after work posted by the destroy handler, so callers see
    // the recreated window or its absence, not a state in between.
    app->on_main([] {});
  }

  std::shared_ptr<shell::Window> window(const std::string& label) {
    return app->on_main([&] { return app->app().get_window(label); });
  }

  std::unique_ptr<HeadlessApp> app;
  std::string startup_log;
  // Atomic because the loop thread sets it and the test thread reads it.
  std::atomic<bool> recreated_during_destroy{false};
};

TEST_F(SyncHostKeeper, StartUpCreatesTheHiddenWindowOnce) {
  start({"main"});
  auto host = window(kLabel);
  ASSERT_TRUE(host);
  EXPECT_FALSE(host->is_visible());
  EXPECT_FALSE(host->is_focused());
  EXPECT_EQ(host->title(), "Tarvels Sync");
  EXPECT_EQ(host->url(), shell::app_page_url("index.html"));
  EXPECT_EQ(host->geometry().width, 320);
  EXPECT_EQ(host->geometry().height, 240);
  EXPECT_FALSE(sync_host_config().throttle_when_hidden);
  EXPECT_EQ(count(startup_log, "Desktop sync host scheduling: "), 1u) << startup_log;
  // The window the user works in keeps the focus.
  EXPECT_TRUE(window("main")->is_focused());

  ::testing::internal::CaptureStdout();
  // A second call with the host open must print nothing and keep the same window: main and the
  // host make two.
  app->on_main([&] { ensure_sync_host(app->app()); });
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(window(kLabel), host);
  EXPECT_EQ(app->on_main([&] { return app->app().windows().size(); }), 2u);
}

TEST_F(SyncHostKeeper, ADestroyedWindowIsAnnouncedToTheSyncHostOnly) {
  start({"main", "settings"});
  auto host = window(kLabel);
  auto settings = window("settings");
  // Taking the events here drops those of start-up, so the later count of one covers the destroy
  // alone.
  app->events(host);
  app->events(settings);
  destroy("main");
  auto events = app->events(host);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].event, "sync-host://window-closed");
  EXPECT_EQ(*events[0].payload, Json("main"));
  EXPECT_TRUE(app->events(settings).empty());
}

TEST_F(SyncHostKeeper, ADestroyedSyncHostComesBackAfterTheEvent) {
  start({"main"});
  auto first = window(kLabel);
  ::testing::internal::CaptureStdout();
  destroy(kLabel);
  auto log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(log, kRecreating), 1u) << log;
  EXPECT_FALSE(recreated_during_destroy);
  auto second = window(kLabel);
  ASSERT_TRUE(second);
  // first still owns the old window, so its address can't be reused and unequal pointers prove a
  // new one.
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->is_visible());
  EXPECT_EQ(second->title(), "Tarvels Sync");
  EXPECT_TRUE(window("main")->is_focused());
}

TEST_F(SyncHostKeeper, ASyncHostAloneIsNotBroughtBack) {
  start({"main"});
  destroy("main");
  ::testing::internal::CaptureStdout();
  destroy(kLabel);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(window(kLabel));
}

TEST_F(SyncHostKeeper, NothingHappensWhileExiting) {
  start({"main", "settings"});
  auto host = window(kLabel);
  app->events(host);
  ::testing::internal::CaptureStdout();
  app->exit_and_wait();
  auto log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(count(log, kRecreating), 0u) << log;
  // The loop has ended, so events are taken from the held window directly rather than through
  // on_main.
  EXPECT_TRUE(shell::HeadlessBackend::take_events(*host).empty());
  EXPECT_FALSE(app->app().get_window(kLabel));
  EXPECT_TRUE(app->app().windows().empty());
}

TEST_F(SyncHostKeeper, TheExitFlagSilencesEveryLabel) {
  start({"main"});
  auto host = window(kLabel);
  app->events(host);
  ::testing::internal::CaptureStdout();
  // Both windows are still open here, so the flag alone must hold back the announcement for main
  // and the recreation for the host.
  app->on_main([&] {
    handle_window_destroyed(app->app(), "main", true);
    handle_window_destroyed(app->app(), kLabel, true);
  });
  app->on_main([] {});
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(app->events(host).empty());
}

}  // namespace
}  // namespace tarvels::sync_host
