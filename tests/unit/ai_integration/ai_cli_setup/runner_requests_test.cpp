// Asking the background runner to check its tools, and opening a sign-in
// page, when the device record or the browser lets us down.
#include <gtest/gtest.h>

#include <mutex>

#include "cli_agent/agent_pane_device/agent_pane_device.h"
#include "ai_integration/ai_cli_setup/commands.h"
#include "ai_integration/ai_cli_setup/operations.h"
#include "platform/opener.h"
#include "shell/log.h"
#include "support/headless_app.h"
#include "unit/ai_integration/ai_cli_setup/standins.h"

namespace tarvels::ai_cli_setup {
namespace {

using testing::StandIns;

// An application whose resource folder holds a `tarvels` program that
// prints `device` for the device record, or none at all.
class RunnerRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    // The device record is cleared before and after each test, so that none starts with a record
    // left by another.
    agent_pane_device::forget_device();
    log::Settings settings;
    // The sink may be called from a thread other than the test's, hence the lock around the shared
    // text.
    settings.stdout_sink = [this](std::string_view line) {
      std::lock_guard l(logged_mutex_);
      logged_ += line;
    };
    log::configure(settings);
  }
  void TearDown() override {
    // The sink points into this fixture, so logging must be reset here, before the members it
    // writes to are destroyed.
    log::reset();
    agent_pane_device::forget_device();
  }

  std::unique_ptr<tarvels::testing::HeadlessApp> app_with(const std::optional<std::string>& device) {
    // The record is placed between single quotes in a shell command, so it must not contain a
    // single quote itself. Without a record no program is added, and the application finds no CLI
    // in its resources.
    if (device) s_.add("tarvels", "echo '" + *device + "'", s_.root() / "Resources" / "bin" / "tarvels");
    tarvels::testing::HeadlessApp::Options options;
    shell::AppPaths paths;
    paths.data = home_.data() / "app";
    paths.config = home_.config() / "app";
    paths.log = home_.state() / "logs";
    paths.resources = s_.root() / "Resources";
    options.paths = paths;
    // The paths above already lie in home_, so the application isn't to bring a home folder of its
    // own.
    options.own_home = false;
    return std::make_unique<tarvels::testing::HeadlessApp>(std::move(options));
  }

  std::string logged() {
    // The text is copied under the lock, so the caller can search it while logging goes on.
    std::lock_guard l(logged_mutex_);
    return logged_;
  }

  tarvels::testing::TempHome home_;
  StandIns s_;
  std::mutex logged_mutex_;
  std::string logged_;
};

TEST_F(RunnerRequests, CheckAgainSaysWhatWentWrong) {
  {
    // The inner block destroys this application before the second one is built.
    auto app = app_with(std::nullopt);
    auto st = check_again(app->app());
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error(),
              "The Tarvels CLI didn't say where this computer's runner listens: Bundled CLI binary not found in app "
              "resources.");
    EXPECT_NE(logged().find("Check again: could not read this computer's runner: Bundled CLI binary not found"),
              std::string::npos);
  }
  // The record is readable, but its mailbox is a relative path. It is treated as if none had been
  // named, since it would depend on the working directory.
  auto app = app_with(R"({"ok":true,"installationKey":"k1","announcementMailbox":"relative/mailbox"})");
  auto st = check_again(app->app());
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error(), "Couldn't leave this computer's runner a note: the CLI named no announcement mailbox");
  EXPECT_NE(logged().find("Check again: could not leave the runner a tool check: the CLI named no announcement mailbox"),
            std::string::npos);
}

// This request follows an operation that already has its verdict, so a failure here goes to the
// log and not to a caller.
TEST_F(RunnerRequests, TheRequestAfterAnOperationOnlyLogsItsFailure) {
  auto app = app_with(std::nullopt);
  request_beat(app->app());
  EXPECT_NE(logged().find("Could not ask the runner to check its tools: the CLI named no announcement mailbox"),
            std::string::npos);
}

TEST_F(RunnerRequests, ReopenOpensOnlyAKnownSignInPage) {
  auto app = app_with(std::nullopt);
  auto opener = std::make_shared<platform::FakeOpener>();
  // The fake opener is registered on the application's main thread. It records pages instead of
  // starting a browser.
  app->on_main([&] { app->app().manage<platform::Opener>(opener); });
  // The operation goes into a registry shared by the whole process, which is why the test has to
  // end it at the bottom.
  auto op = register_operation("claude_code", "signin_console", "reopen-test-1");
  ASSERT_TRUE(op) << op.error();
  EXPECT_EQ(reopen_sign_in(app->app(), "reopen-test-1").error(), "The sign-in page isn't known yet.");

  const std::string page = "https://console.anthropic.com/oauth?code=1";
  (*op)->progress.lock()->sign_in_url = page;
  opener->fail_with("no browser here");
  EXPECT_EQ(reopen_sign_in(app->app(), "reopen-test-1").error(), "Couldn't open your browser.");
  opener->fail_with("");
  EXPECT_TRUE(reopen_sign_in(app->app(), "reopen-test-1"));
  // A single entry means the failed attempt before it wasn't recorded as opened.
  EXPECT_EQ(opener->opened(), std::vector<std::string>{page});

  (*op)->progress.lock()->sign_in_url = "https://console.anthropic.com.evil.example/";
  // The stored address is checked again at this point. One whose host merely begins with a known
  // name is refused with the same message as a missing one.
  EXPECT_EQ(reopen_sign_in(app->app(), "reopen-test-1").error(), "The sign-in page isn't known yet.");
  EXPECT_EQ(opener->opened().size(), 1u);

  // Ended, so that it does not hold up other starts of this process.
  cancel_operation("reopen-test-1");
  // cancel_operation() doesn't end the operation by itself here, as no worker is running. finish()
  // records the end, with the verdict "cancelled".
  finish(**op, (*op)->step, err("cancelled"));
  EXPECT_EQ(operation_status("reopen-test-1")["status"], "cancelled");
}

TEST(SetupCommands, OperationIdsAreEightToSixtyFourPlainCharacters) {
  // The first two sit on the limits, with 8 and 64 characters.
  const std::vector<std::string> accepted = {"abcdefgh", std::string(64, 'Z'), "op-1234-09az"};
  for (const auto& id : accepted) EXPECT_TRUE(is_operation_id(id)) << id;
  // Lengths 7 and 65 fall just outside the limits; the others fail because of a single character.
  // The last literal is split in two because the digits after \xa9 would otherwise be read as part
  // of the hex escape.
  const std::vector<std::string> refused = {"abcdefg",  std::string(65, 'a'), "op_12345",
                                            "op.12345", "op 12345",           "op-\xc3\xa9" "12345"};
  for (const auto& id : refused) EXPECT_FALSE(is_operation_id(id)) << id;
}

}  // namespace
}  // namespace tarvels::ai_cli_setup
