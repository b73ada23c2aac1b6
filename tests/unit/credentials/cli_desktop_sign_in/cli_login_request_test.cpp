/*
 * Covers a sign-in request kept as one JSON file in the CLI's configuration folder: whether a
 * given code matches it, when it counts as expired, and when it may be deleted. Both codes are
 * normalized before they are compared, and the folder is worked out from the environment on each
 * call. Every test that touches the file therefore sets up a TestHome first, then writes the file,
 * then asks. The last test repeats the main paths through the app's commands.
 */
#include "credentials/cli_desktop_sign_in/cli_login_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "app/commands.h"
#include "unit/credentials/test_support.h"

namespace tarvels::cli_login_request {
namespace {

using test_support::HeadlessApp;
using test_support::ScopedEnv;
using test_support::TempDir;
using test_support::TestHome;

// The result is dereferenced unchecked, so this may be called only while the environment yields a
// folder. With HOME set to an empty string there is none.
std::filesystem::path request_folder() { return *cli_config_dir(); }

// Opening the stream truncates the file, so each call replaces the previous request. Binary mode
// keeps bytes such as \xFF as given, and the temporary stream closes at the end of the statement,
// so the text is on file before anything reads it.
void write_request(const std::string& text) {
  std::filesystem::create_directories(request_folder());
  std::ofstream(request_folder() / kFileName, std::ios::binary) << text;
}

// The code is pasted in without JSON escaping, so it must not contain quotes or backslashes. For
// example, request("ABCD", 1) gives {"userCode":"ABCD","expiresAtMs":1}.
std::string request(const std::string& code, std::uint64_t expires) {
  return R"({"userCode":")" + code + R"(","expiresAtMs":)" + std::to_string(expires) + "}";
}

// Expiry times are compared with wall-clock time since the epoch, so a steady clock would not do
// here.
std::uint64_t now_ms() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
}

// ASCII letters are raised to upper case, digits stay, and everything else is dropped byte by
// byte: both bytes of each accented letter vanish, leaving "TX". A code made of separators alone
// becomes empty, which the matching rules have to treat specially.
TEST(CliLoginRequest, NormalizedCodes) {
  EXPECT_EQ(normalize_user_code("abcd-12 ef"), "ABCD12EF");
  EXPECT_EQ(normalize_user_code("\xC3\xA9t\xC3\xA9-x"), "TX");
  EXPECT_EQ(normalize_user_code(" - . "), "");
}

TEST(CliLoginRequest, MatchingTheRequestFile) {
  TestHome home;
  // The time is passed in, so the edge can be tested exactly: an expiry of kNow has already
  // passed, and kNow + 1 is still valid.
  constexpr std::uint64_t kNow = 1'700'000'000'000;
  struct Case {
    const char* name;
    std::optional<std::string> file;  // nothing: no file
    const char* code;
    bool matches;
  };
  // Two codes that both normalize to nothing are equal but must not match, or a file holding "--"
  // would accept " - ". The malformed cases use 99999999999999, far later than kNow, so that they
  // fail for their form and not for being expired. An extra key is tolerated, but a repeated key
  // is refused even when both values agree.
  const Case cases[] = {
      {"same code", request("ABCD-EFGH", kNow + 1), "ABCD-EFGH", true},
      {"lower case with hyphens", request("ABCDEFGH", kNow + 1), "abcd-efgh", true},
      {"stored in lower case", request("ab-cd ef", kNow + 1), "ABCDEF", true},
      {"different code", request("ABCDEFGH", kNow + 1), "ABCDEFGX", false},
      {"expires this millisecond", request("ABCD", kNow), "ABCD", false},
      {"expired", request("ABCD", kNow - 1), "ABCD", false},
      {"punctuation only, against an empty code", request("--", kNow + 1), " - ", false},
      {"non-ASCII only, against a non-ASCII code", request("\xC3\xA9\xC3\xA9", kNow + 1), "\xC3\xA9", false},
      {"extra key", R"({"userCode":"ABCD","expiresAtMs":)" + std::to_string(kNow + 5) + R"(,"createdBy":"cli"})",
       "abcd", true},
      {"expiry as a string", R"({"userCode":"ABCD","expiresAtMs":"99999999999999"})", "ABCD", false},
      {"negative expiry", R"({"userCode":"ABCD","expiresAtMs":-1})", "ABCD", false},
      {"fractional expiry", R"({"userCode":"ABCD","expiresAtMs":99999999999999.5})", "ABCD", false},
      {"code not a string", R"({"userCode":5,"expiresAtMs":99999999999999})", "5", false},
      {"missing code", R"({"expiresAtMs":99999999999999})", "ABCD", false},
      {"missing expiry", R"({"userCode":"ABCD"})", "ABCD", false},
      {"duplicate key", R"({"userCode":"ABCD","userCode":"ABCD","expiresAtMs":99999999999999})", "ABCD", false},
      {"trailing text", request("ABCD", kNow + 1) + " x", "ABCD", false},
      {"malformed", R"({"userCode":"ABCD",)", "ABCD", false},
      {"not an object", R"(["ABCD",99999999999999])", "ABCD", false},
      {"not UTF-8", "{\"userCode\":\"AB\xFF\",\"expiresAtMs\":99999999999999}", "AB", false},
      {"no file", std::nullopt, "ABCD", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the "no file" case would read what the case before it wrote. Removing a file
    // that does not exist is not an error.
    std::filesystem::remove(request_folder() / kFileName);
    if (c.file) write_request(*c.file);
    EXPECT_EQ(request_matches_in(request_folder(), c.code, kNow), c.matches);
  }
}

TEST(CliLoginRequest, TheFolderComesFromHome) {
  TestHome home;
  TempDir profile;
  EXPECT_EQ(*cli_config_dir(), std::filesystem::path(std::getenv("HOME")) / "Library/Application Support/tarvels");

  ScopedEnv env;
  env.set("USERPROFILE", profile.path().string());
  // Set but empty is not the same as unset: an empty HOME gives no folder even though USERPROFILE
  // is valid. Only when HOME is removed, below, does USERPROFILE take over.
  env.set("HOME", "");
  EXPECT_FALSE(cli_config_dir());
  EXPECT_FALSE(cli_login_request_is_local("ABCD"));
  clear_cli_login_request("ABCD");  // nothing to clear, nothing fails

  env.set("HOME", std::nullopt);
  EXPECT_EQ(*cli_config_dir(), profile.path() / "Library/Application Support/tarvels");
  // request_folder() now resolves under the profile directory, so this write and the check after
  // it both use the fallback.
  write_request(request("ABCD", now_ms() + 3'600'000));
  EXPECT_TRUE(cli_login_request_is_local("abcd"));
}

TEST(CliLoginRequest, IsLocalUsesTheClock) {
  TestHome home;
  // One hour ahead leaves ample room for a slow run, while the later request lies one millisecond
  // in the past and so has expired at any speed.
  write_request(request("ABCD", now_ms() + 3'600'000));
  EXPECT_TRUE(cli_login_request_is_local("ab-cd"));
  write_request(request("ABCD", now_ms() - 1));
  EXPECT_FALSE(cli_login_request_is_local("ABCD"));
}

// Clearing uses the same code comparison as matching but does not require the request to be
// current, so an expiry of 1, long past, is still removed. An expiry of zero is the exception and
// leaves the file in place.
TEST(CliLoginRequest, ClearingRemovesOnlyAMatchingRequest) {
  TestHome home;
  struct Case {
    const char* name;
    std::string file;
    const char* code;
    bool removed;
  };
  const Case cases[] = {
      {"expired but matching", request("ABCD", 1), "abcd", true},
      {"current and matching", request("ABCD", now_ms() + 3'600'000), "ABCD", true},
      {"different code", request("ABCD", now_ms() + 3'600'000), "ABCE", false},
      {"expiry of zero", request("ABCD", 0), "ABCD", false},
      {"unreadable", "{", "ABCD", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases that leave the file behind need no cleanup, since the next write replaces it.
    write_request(c.file);
    clear_cli_login_request(c.code);
    EXPECT_EQ(!std::filesystem::exists(request_folder() / kFileName), c.removed);
  }
}

TEST(CliLoginRequest, Commands) {
  TestHome home;
  HeadlessApp::Options o;
  o.table = std::make_shared<commands::CommandTable>();
  install_cli_login_request_commands(*o.table);
  HeadlessApp app(std::move(o));

  write_request(request("WXYZ", now_ms() + 3'600'000));
  auto a = app.invoke("main", "cli_login_request_is_local", {{"userCode", "wx-yz"}});
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.value, Json(true));
  // A clear that matches nothing still succeeds with null, the same answer as a real removal, so
  // only the file's presence tells the two apart.
  a = app.invoke("main", "clear_cli_login_request", {{"userCode", "other"}});
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.value, Json(nullptr));
  EXPECT_TRUE(std::filesystem::exists(request_folder() / kFileName));
  a = app.invoke("main", "clear_cli_login_request", {{"userCode", "WXYZ"}});
  EXPECT_EQ(a.value, Json(nullptr));
  EXPECT_FALSE(std::filesystem::exists(request_folder() / kFileName));
  // With the file gone the answer is a plain false and not a failure.
  a = app.invoke("main", "cli_login_request_is_local", {{"userCode", "WXYZ"}});
  EXPECT_EQ(a.value, Json(false));

  a = app.invoke("main", "cli_login_request_is_local", Json::object());
  EXPECT_FALSE(a.ok);
  EXPECT_EQ(a.value,
            "invalid args `userCode` for command `cli_login_request_is_local`: command cli_login_request_is_local "
            "missing required key userCode");
}

}  // namespace
}  // namespace tarvels::cli_login_request
