/*
 * Covers the commands around the desktop shell: system idle time, window chrome and opening the
 * app's log file. The idle tests first check the pure conversions in platform, then the command,
 * with the fixture's backend supplying the seconds. The log tests use a fake opener that records
 * paths or fails on request, so they can check both the file on disk and what would have been
 * opened. LogCapture collects the log lines that failures must leave.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "desktop/app_menu/desktop_chrome.h"
#include "desktop/app_menu/menu_fixture.h"
#include "platform/idle.h"

namespace tarvels {
namespace {

using testing::MenuApp;

// Rounds to the nearest millisecond with halves going up: 0.0004 s is 0.4 ms and gives 0, 0.0005 s
// is 0.5 ms and gives 1. A finite value too large for 64 bits is capped at the maximum, while
// negative, infinite and NaN input gives no value at all.
TEST(IdleTime, SecondsBecomeRoundedMilliseconds) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double seconds;
    std::optional<std::uint64_t> ms;
  } cases[] = {{1.2345, 1235},
               {0.0, 0},
               {0.0004, 0},
               {0.0005, 1},
               {12.0, 12000},
               {1e30, std::numeric_limits<std::uint64_t>::max()},
               {-0.001, std::nullopt},
               {-kInf, std::nullopt},
               {kInf, std::nullopt},
               {std::nan(""), std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(platform::idle_ms_from_seconds(c.seconds), c.ms) << c.seconds;
}

TEST(IdleTime, TheSampleTimeIsWholeMillisecondsSince1970) {
  using namespace std::chrono;
  // Cut off and not rounded, unlike the idle time: 2999.999 ms stays 2999. Times before 1970
  // become 0, as the result is unsigned.
  EXPECT_EQ(platform::unix_ms(system_clock::time_point(seconds(2) + microseconds(999'999))), 2999u);
  EXPECT_EQ(platform::unix_ms(system_clock::time_point(-seconds(5))), 0u);
}

TEST(IdleTime, TheCommandAnswersWhatTheSystemSaid) {
  MenuApp m;
  struct Case {
    std::optional<double> seconds;
    bool supported;
    std::uint64_t ms;
  } cases[] = {{1.2345, true, 1235}, {std::nullopt, false, 0}, {-1.0, false, 0}, {std::nan(""), false, 0}};
  // No reading, a negative one and NaN look the same to the caller: supported is false and idleMs
  // is 0, and the call itself still succeeds.
  for (const auto& c : cases) {
    m.h().on_main([&] { m.backend().set_idle_seconds(c.seconds); });
    // Taken before the call, so a sample time left over from an earlier moment would be smaller.
    auto before = platform::unix_ms(std::chrono::system_clock::now());
    auto a = m.h().invoke("get_system_idle_state");
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.value["supported"], c.supported);
    EXPECT_EQ(a.value["idleMs"], c.ms);
    EXPECT_GE(a.value["sampledAtMs"].get<std::uint64_t>(), before);
    std::vector<std::string> keys;
    for (auto& [k, v] : a.value.items()) keys.push_back(k);
    // The order of the keys is part of the check; sorted by name, "idleMs" would come first.
    EXPECT_EQ(keys, (std::vector<std::string>{"supported", "idleMs", "sampledAtMs"}));
  }
}

// A label without a window is no error for the caller. It leaves just a warning, and the answer is
// the null that callers get anyway.
TEST(WindowChrome, AnUnknownLabelAnswersNullAndWarns) {
  testing::LogCapture logs;
  MenuApp m;
  auto a = m.h().invoke("apply_window_chrome", {{"label", "never-opened"}});
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.value, Json(nullptr));
  EXPECT_TRUE(logs.contains("[WARN][tarvels_desktop_lib] apply_window_chrome: no window labelled 'never-opened'"));
  EXPECT_TRUE(m.h().invoke("apply_window_chrome", {{"label", "main"}}).ok);
}

TEST(LogFile, AMissingLogIsCreatedPrivateAndOpened) {
  MenuApp m;
  auto dir = m.app().paths().log;
  auto a = m.h().invoke("open_app_log_file");
  ASSERT_TRUE(a.ok) << a.value;
  auto file = dir / "webview.log";
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask removes the file type bits from st_mode. What remains must be read and write for the
  // owner alone, and for the directory below the same plus search.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(m.opener().opened(), (std::vector<std::string>{file.string()}));
}

// Goes through the menu item instead of the command. The text read back shows that the file is
// neither truncated nor appended to when it already exists.
TEST(LogFile, AnExistingLogIsOpenedUnchanged) {
  MenuApp m;
  auto dir = m.app().paths().log;
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "webview.log") << "earlier records\n"; }
  ASSERT_TRUE(m.click("open-log-file").ok());
  std::ifstream in(dir / "webview.log");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "earlier records\n");
  EXPECT_EQ(m.opener().opened().size(), 1u);
}

TEST(LogFile, FailuresRejectAndAreLogged) {
  testing::LogCapture logs;
  testing::TempDir dir;
  { std::ofstream(dir / "a-file") << "x"; }
  testing::HeadlessApp::Options options;
  shell::AppPaths paths;
  // A directory cannot be created below a regular file, so this path makes the first step fail
  // reliably.
  paths.log = dir / "a-file" / "logs";
  options.paths = paths;
  MenuApp m(std::move(options));
  auto a = m.h().invoke("open_app_log_file");
  ASSERT_FALSE(a.ok);
  std::string text = a.value;
  // Compares the start only, since the system's own reason follows the colon.
  EXPECT_EQ(text.rfind("Failed to create app log directory at " + paths.log.string() + ": ", 0), 0u) << text;
  EXPECT_TRUE(logs.contains("[ERROR][tarvels_desktop_lib] " + text));

  // A second app with usable paths gets past creating the file, so here the opener is what fails.
  MenuApp opened;
  opened.opener().fail_with("no handler");
  auto b = opened.h().invoke("open_app_log_file");
  ASSERT_FALSE(b.ok);
  EXPECT_EQ(b.value, "Failed to open app log file at " + (opened.app().paths().log / "webview.log").string() +
                         ": no handler");
  // From the menu the failure is logged under the menu's target as well.
  ASSERT_TRUE(opened.click("open-log-file").ok());
  // The click above reported success although opening failed, so the log is where a menu user's
  // failure can be seen.
  EXPECT_TRUE(logs.contains("[ERROR][tarvels_desktop_lib::app_menu] Failed to open app log file at "));
}

}  // namespace
}  // namespace tarvels
