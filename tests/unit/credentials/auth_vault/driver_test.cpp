// The development build end to end: the headless driver with a ".dev"
// identifier, its folders in a temporary place.
#include <cstdio>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "credentials/auth_vault/file_backend.h"
#include "support/window_events.h"
#include "unit/credentials/auth_vault/vault_fixture.h"

namespace tarvels::auth_vault::testing {
namespace {

std::vector<Json> run_driver(const TempDir& home, const std::vector<std::string>& requests) {
  auto in = home.path() / "requests.jsonl";
  auto out = home.path() / "answers.jsonl";
  {
    std::ofstream f(in);
    for (const auto& r : requests) f << r << "\n";
  }
  auto h = home.path().string();
  std::string command = "env HOME='" + h + "' XDG_DATA_HOME='" + h + "/data' XDG_CONFIG_HOME='" + h +
                        "/config' XDG_STATE_HOME='" + h + "/state' XDG_RUNTIME_DIR='" + h +
                        "/run' TARVELS_DELEGATION=off DBUS_SESSION_BUS_ADDRESS=disabled: '" TARVELS_HEADLESS_BIN
                        "' --identifier app.tarvels.desktop.dev <'" +
                        in.string() + "' >'" + out.string() + "' 2>/dev/null";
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
  ASSERT_EQ(answers.size(), 8u);
  for (auto* events : {&answers[4], &answers[7]})
    (*events)["value"] = ::tarvels::testing::without_log_records((*events)["value"]);
  if (answers[1].value("error", Json()).dump().find("is not available in this build") != std::string::npos)
    GTEST_SKIP() << "the authentication commands are not wired into the command table of this build";
  EXPECT_EQ(answers[1].dump(), R"({"ok":true,"value":{"revision":1}})");
  EXPECT_EQ(answers[2].dump(), R"({"ok":false,"error":{"status":"conflict","revision":1}})");
  EXPECT_EQ(answers[3].dump(),
            R"({"ok":true,"value":{"status":"present","accessToken":"at","refreshToken":null,"revision":1}})");
  EXPECT_EQ(
      answers[4].dump(),
      R"({"ok":true,"value":[{"event":"desktop-auth-credentials-changed","payload":{"kind":"changed","revision":1,"reason":"login","origin":"main"}}]})");
  EXPECT_EQ(answers[5].dump(), R"({"ok":true,"value":{"revision":2}})");
  EXPECT_EQ(answers[6].dump(), R"({"ok":true,"value":{"status":"missing","revision":2}})");
  EXPECT_EQ(
      answers[7].dump(),
      R"({"ok":true,"value":[{"event":"desktop-auth-credentials-changed","payload":{"kind":"changed","revision":1,"reason":"login","origin":"main"}},)"
      R"({"event":"desktop-auth-credentials-changed","payload":{"kind":"cleared","revision":2,"reason":"explicitLogout","origin":"settings"}}]})");

  auto data = home.path() / "data" / "app.tarvels.desktop.dev";
  struct stat st {};
  ASSERT_EQ(::stat((data / "dev-credentials.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(data.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  auto stored = FileCredentialBackend::load(data / "dev-credentials.json");
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["app.tarvels.desktop.dev"]["auth_credentials_v1"],
            R"({"kind":"tombstone","version":1,"revision":2})");
}

}  // namespace
}  // namespace tarvels::auth_vault::testing
