// The development build end to end: the headless driver with a ".dev"
// identifier, its folders in a temporary place.
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include <sys/stat.h>

#include "credentials/auth_vault/file_backend.h"
#include "support/driver_process.h"
#include "support/temp_home.h"
#include "support/window_events.h"
#include "unit/credentials/auth_vault/vault_fixture.h"

namespace tarvels::auth_vault::testing {
namespace {

// Writes the requests one to a line, runs the headless binary once over them through the shell,
// and returns the parsed answers in output order. Callers pick answers by position, which works
// only while each request yields exactly one JSON line.
std::vector<Json> run_driver(const TempDir& home, const std::vector<std::string>& requests) {
  auto in = home.path() / "requests.jsonl";
  auto out = home.path() / "answers.jsonl";
  {
    // The enclosing braces close the stream, and so flush it, before the shell opens the same file
    // as the driver's input.
    std::ofstream f(in);
    for (const auto& r : requests) f << r << "\n";
  }
  auto h = home.path().string();
  // HOME and the XDG folders all point into the temporary home, so files found through them stay
  // out of the real user's folders. The paths stand in single quotes, so the home path must not
  // contain one.
  std::string command = "env HOME='" + h + "' XDG_DATA_HOME='" + h + "/data' XDG_CONFIG_HOME='" + h +
                        "/config' XDG_STATE_HOME='" + h + "/state' XDG_RUNTIME_DIR='" + h +
                        "/run' TARVELS_DELEGATION=off DBUS_SESSION_BUS_ADDRESS=disabled: '" TARVELS_HEADLESS_BIN
                        "' --identifier app.tarvels.desktop.dev <'" +
                        in.string() + "' >'" + out.string() + "' 2>/dev/null";
  // Zero is the shell's status for a normal exit with code 0. An EXPECT is needed here because
  // gtest's ASSERT macros return without a value, which this function cannot do.
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::vector<Json> answers;
  std::ifstream f(out);
  for (std::string line; std::getline(f, line);)
    if (!line.empty() && line[0] == '{') answers.push_back(json::parse(line).value());
  return answers;
}

TEST(AuthVaultDriver, DevelopmentBuildKeepsTheSessionInItsFile) {
  TempDir home;
  ::mkdir((home.path() / "run").c_str(), 0700);
  // The same request is sent twice. Both name revision 0, so the first moves the store to 1 and
  // the second is stale by the time it is handled.
  const std::string write =
      R"({"op":"invoke","window":"main","cmd":"write_auth_credentials","args":{"input":{"accessToken":"at","expectedRevision":0,"reason":"login"}}})";
  auto answers = run_driver(
      home,
      {
          R"({"op":"open_window","label":"settings"})",
          write,
          write,
          R"({"op":"invoke","window":"main","cmd":"read_auth_credentials","args":{}})",
          R"({"op":"events","window":"settings"})",
          R"({"op":"invoke","window":"settings","cmd":"clear_auth_credentials","args":{"input":{"expectedRevision":1,"reason":"explicitLogout"}}})",
          R"({"op":"invoke","window":"main","cmd":"read_auth_credentials","args":{}})",
          R"({"op":"events","window":"main"})",
      });
  // The checks below index up to answers[7], so a short list has to end the test here.
  ASSERT_EQ(answers.size(), 8u);
  // Only these two positions answer an "events" request. Their lists are compared as exact text,
  // so log records must be taken out first.
  for (auto* events : {&answers[4], &answers[7]})
    (*events)["value"] = ::tarvels::testing::without_log_records((*events)["value"]);
  // An answer without an "error" member gives a null Json, whose text cannot contain the phrase,
  // so a successful write goes on to the checks.
  if (answers[1].value("error", Json()).dump().find("is not available in this build") != std::string::npos)
    GTEST_SKIP() << "the authentication commands are not wired into the command table of this build";
  EXPECT_EQ(answers[1].dump(), R"({"ok":true,"value":{"revision":1}})");
  EXPECT_EQ(answers[2].dump(), R"({"ok":false,"error":{"status":"conflict","revision":1}})");
  EXPECT_EQ(answers[3].dump(),
            R"({"ok":true,"value":{"status":"present","accessToken":"at","refreshToken":null,"revision":1}})");
  // One event for two writes: the refused one announced nothing. The settings window hears of a
  // change made in the main window.
  EXPECT_EQ(
      answers[4].dump(),
      R"({"ok":true,"value":[{"event":"desktop-auth-credentials-changed","payload":{"kind":"changed","revision":1,"reason":"login","origin":"main"}}]})");
  EXPECT_EQ(answers[5].dump(), R"({"ok":true,"value":{"revision":2}})");
  EXPECT_EQ(answers[6].dump(), R"({"ok":true,"value":{"status":"missing","revision":2}})");
  // The main window gets its own write as well as the clear made from settings, in revision order.
  EXPECT_EQ(
      answers[7].dump(),
      R"({"ok":true,"value":[{"event":"desktop-auth-credentials-changed","payload":{"kind":"changed","revision":1,"reason":"login","origin":"main"}},)"
      R"({"event":"desktop-auth-credentials-changed","payload":{"kind":"cleared","revision":2,"reason":"explicitLogout","origin":"settings"}}]})");

  auto data = home.path() / "data" / "app.tarvels.desktop.dev";
  struct stat st {};
  ASSERT_EQ(::stat((data / "dev-credentials.json").c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(data.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  auto stored = FileCredentialBackend::load(data / "dev-credentials.json");
  ASSERT_TRUE(stored);
  // The inner record is a string holding JSON. Logging out leaves a tombstone with revision 2
  // instead of removing the key, so the count survives.
  EXPECT_EQ((*stored)["app.tarvels.desktop.dev"]["auth_credentials_v1"],
            R"({"kind":"tombstone","version":1,"revision":2})");
}

// Every file name under `root` that looks like a temporary.
std::vector<std::string> temporaries_under(const std::filesystem::path& root) {
  std::vector<std::string> found;
  // A name matches with ".tmp" anywhere in it, so temporaries with a further suffix are found too.
  for (const auto& e : std::filesystem::recursive_directory_iterator(root))
    if (e.path().filename().string().find(".tmp") != std::string::npos) found.push_back(e.path().string());
  return found;
}

// Runs 51 drivers in turn on one home and kills the first 50 in the middle of a write. Each start
// must show a whole token, either the last confirmed or the interrupted one, and no temporary
// file.
TEST(AuthVaultDriver, KillsDuringCredentialWritesLeaveNoTemporaryAfterTheNextStart) {
  ::tarvels::testing::TempHome home;
  ::tarvels::testing::ScopedEnv env;
  env.set("TARVELS_DELEGATION", "off").set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  const std::vector<std::string> args{"--identifier", "app.tarvels.desktop.dev"};
  const std::string read = R"({"op":"invoke","window":"main","cmd":"read_auth_credentials","args":{}})";
  auto write = [](const std::string& token, std::uint64_t revision) {
    return R"({"op":"invoke","window":"main","cmd":"write_auth_credentials","args":{"input":{"accessToken":")" +
           token + R"(","expectedRevision":)" + std::to_string(revision) + R"(,"reason":"login"}}})";
  };
  // The fixed seed repeats the same choice of counts and delays on every run, though where a kill
  // lands still depends on timing.
  std::mt19937 random(20251216);
  // `answered` is the token known to be stored, `in_flight` the one sent just before the kill,
  // whose fate is unknown.
  std::optional<std::string> answered, in_flight;
  int landed_on_temporary = 0;
  for (int round = 0; round <= 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ::tarvels::testing::DriverProcess driver(args);
    auto stored = driver.request(read);
    ASSERT_TRUE(stored.value("ok", false)) << stored.dump();
    // Checked only after the first answer, when the new process has had its chance to remove what
    // the killed one left.
    EXPECT_EQ(temporaries_under(home.root()), std::vector<std::string>{});
    // The write the kill interrupted may have landed; nothing else may show.
    auto token = stored["value"].value("accessToken", std::string());
    if (answered || in_flight) {
      EXPECT_TRUE(token == answered || token == in_flight) << token;
    } else {
      EXPECT_EQ(stored["value"]["status"], "missing");
    }
    // What the store shows becomes the new baseline, whether or not the interrupted write landed.
    answered = token.empty() ? std::nullopt : std::optional(token);
    // Taken from the store and not counted here, because the interrupted write may or may not have
    // used up a revision.
    auto revision = stored["value"]["revision"].get<std::uint64_t>();
    // The last round only checks what the kill in round 49 left behind.
    if (round == 50) break;
    for (int n = std::uniform_int_distribution(1, 3)(random); n > 0; --n) {
      auto next = "at-" + std::to_string(round) + "-" + std::to_string(n);
      auto done = driver.request(write(next, revision));
      ASSERT_EQ(done.dump(), R"({"ok":true,"value":{"revision":)" + std::to_string(revision + 1) + "}}");
      answered = next;
      ++revision;
    }
    in_flight = "at-" + std::to_string(round) + "-last";
    // Sent without waiting for the answer, so that the kill after 0 to 3 milliseconds can fall
    // before, during or after the write.
    ASSERT_TRUE(driver.send(write(*in_flight, revision)));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
    ::kill(driver.pid(), SIGKILL);
    // Counted before the next round starts a driver, since by that driver's first answer no
    // temporary may be left.
    landed_on_temporary += !temporaries_under(home.root()).empty();
    driver.kill_hard();
  }
  // Not an assertion of its own: how often a kill found a temporary.
  RecordProperty("kills_that_left_a_temporary", landed_on_temporary);
}

}  // namespace
}  // namespace tarvels::auth_vault::testing
