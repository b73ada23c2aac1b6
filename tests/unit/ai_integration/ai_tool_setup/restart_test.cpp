/*
 * Tests the command that restarts Claude Desktop so that it loads a new connection. The sequence
 * is strict: check the tool name, find the installed bundle, ask the app to quit, and reopen it by
 * path only if the quit succeeded. SetupApp records the script lines and opened paths instead of
 * acting on real apps, and its options choose how each step ends. The last test leaves the command
 * aside and runs the platform classes themselves.
 */
#include "ai_integration/ai_tool_setup/restart.h"

#include <gtest/gtest.h>

#include "ai_integration/ai_tool_setup/app_runners.h"
#include "cli_agent/ai_tool_setup_process/ai_tool_setup_process.h"
#include "unit/ai_integration/ai_tool_setup/support.h"

namespace tarvels::ai_tool_setup {
namespace {

using testing::SetupApp;

// The exact script line, 33 characters with its inner quotes, and the value each recorded quit is
// compared with.
constexpr const char* kQuitLine = "tell application \"Claude\" to quit";

// The app is installed here, so the refusals come from the tool name alone. A different case, an
// underscore or a trailing space is enough to be refused.
TEST(McpAppRestart, OnlyClaudeDesktopRestarts) {
  SetupApp fx;
  fx.pc.bundle(fx.pc.system_apps(), "Claude.app", "");
  for (const char* tool : {"claude_desktop", "Claude-Desktop", "claude-desktop ", "codex-desktop", ""}) {
    auto a = fx.invoke("restart_ai_mcp_app", {{"tool", tool}});
    EXPECT_FALSE(a.ok) << tool;
    EXPECT_EQ(a.value, kRestartUnavailable) << tool;
  }
  // Refused names must have no side effect: neither a quit nor a reopen was attempted.
  EXPECT_TRUE(fx.scripting->lines().empty());
  EXPECT_TRUE(fx.launcher->opened().empty());

  // An argument of the wrong type is rejected while the arguments are read, with a different
  // message from that of an unsupported tool.
  auto a = fx.invoke("restart_ai_mcp_app", {{"tool", 3}});
  EXPECT_FALSE(a.ok);
  EXPECT_EQ(a.value, "invalid args `tool` for command `restart_ai_mcp_app`: invalid type: integer `3`, expected a string");
}

TEST(McpAppRestart, QuitThenReopenByPath) {
  SetupApp fx;
  auto bundle = fx.pc.bundle(fx.pc.system_apps(), "Claude.app", "");
  auto a = fx.invoke("restart_ai_mcp_app", {{"tool", "claude-desktop"}});
  ASSERT_TRUE(a.ok) << a.value.dump();
  EXPECT_EQ(a.value, "Claude Desktop restarted. Run the client connection check to verify Tarvels.");
  EXPECT_EQ(fx.scripting->lines(), std::vector<std::string>{kQuitLine});
  EXPECT_EQ(std::string(kQuitLine).size(), 33u);
  // The path opened is that of the bundle that was found, not the app's name, so the copy that is
  // reopened is the one that was detected.
  EXPECT_EQ(fx.launcher->opened(), std::vector<std::string>{bundle.string()});
}

TEST(McpAppRestart, Failures) {
  struct Case {
    const char* name;
    bool installed;
    // Three outcomes are possible: true for success, false when the helper ran without succeeding,
    // and an error when it could not be run to its end. False gives a sentence of the command's
    // own, while an error's text is passed on unchanged.
    Result<bool> quit;
    Result<bool> reopen;
    std::string rejection;
    // Stays 0 until the quit has succeeded, so an app that refused to quit is never opened again.
    std::size_t reopens;
  };
  const Case cases[] = {
      {"not installed", false, true, true, "Claude Desktop is not installed", 0},
      {"the quit did not succeed", true, false, true,
       "Claude Desktop could not quit. Save your work and restart it manually.", 0},
      {"the quit could not run", true, err(ai_tool_setup_process::kStartFailed), true,
       ai_tool_setup_process::kStartFailed, 0},
      {"the reopen did not succeed", true, true, false, "Reopen Claude Desktop to load the connection.", 1},
      {"the reopen could not run", true, true, err(ai_tool_setup_process::kDidNotStop),
       ai_tool_setup_process::kDidNotStop, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The outcomes are fixed at construction, so each row builds its own SetupApp, which also
    // starts with empty records.
    SetupApp fx(SetupApp::Options{.quit = c.quit, .reopen = c.reopen});
    if (c.installed) fx.pc.bundle(fx.pc.system_apps(), "Claude.app", "");
    auto a = fx.invoke("restart_ai_mcp_app", {{"tool", "claude-desktop"}});
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.value, c.rejection);
    // An installed app is asked to quit exactly once, with no retry after a failure; a missing one
    // is not asked at all.
    EXPECT_EQ(fx.scripting->lines().size(), c.installed ? 1u : 0u);
    EXPECT_EQ(fx.launcher->opened().size(), c.reopens);
  }
}

TEST(McpAppRestart, PlatformForms) {
  testing::AiComputer pc;
  auto cancel = ai_tool_setup_process::new_cancel_flag();

  // On Linux neither helper exists, so nothing is run.
  platform::LinuxAppScripting linux_scripting;
  platform::LinuxAppLauncher linux_launcher;
  auto quit = linux_scripting.run_line(kQuitLine, cancel);
  auto open = linux_launcher.open_app("/Applications/Claude.app", cancel);
  ASSERT_FALSE(quit);
  ASSERT_FALSE(open);
  EXPECT_EQ(quit.error(), ai_tool_setup_process::kStartFailed);
  EXPECT_EQ(open.error(), ai_tool_setup_process::kStartFailed);

  // The runner forms pass the system tools' argument vectors.
  auto log = pc.bin() / "argv.log";
  // The helper writes each argument followed by "|", then a newline, and exits unsuccessfully only
  // if its second argument is "fail". The flag comes first, so the second argument is the script
  // line or the app path.
  auto helper = pc.program(pc.bin(), "helper", "printf '%s|' \"$@\" >> '" + log.string() + "'; echo >> '" +
                                                   log.string() + "'; [ \"$2\" != fail ]");
  platform::RunnerAppScripting scripting(helper.string());
  platform::RunnerAppLauncher launcher(helper.string());
  auto ran = scripting.run_line(kQuitLine, cancel);
  auto opened = launcher.open_app("/Apps/Claude X.app", cancel);
  auto failed = launcher.open_app("fail", cancel);
  // Tests only that each Result holds a value. The run with "fail" passes this check too, because
  // an unsuccessful exit is the value false and not an error.
  ASSERT_TRUE(ran && opened && failed);
  EXPECT_TRUE(*ran);
  EXPECT_TRUE(*opened);
  EXPECT_FALSE(*failed);
  // "-a|/Apps/Claude X.app|" shows that a path with a space arrives as one argument, so it isn't
  // split by a shell.
  EXPECT_EQ(testing::slurp(log), std::string("-e|") + kQuitLine + "|\n-a|/Apps/Claude X.app|\n-a|fail|\n");

  // A helper that doesn't exist gives the same start error as the Linux classes, not false.
  auto missing = platform::RunnerAppScripting((pc.bin() / "absent").string()).run_line(kQuitLine, cancel);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), ai_tool_setup_process::kStartFailed);
}

}  // namespace
}  // namespace tarvels::ai_tool_setup
