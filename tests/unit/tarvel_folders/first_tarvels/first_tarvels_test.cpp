/*
 * Checks how the bundled command-line program is run for a project folder and how its outcome
 * becomes one JSON envelope. The first group calls the runner and the session environment
 * directly; the second goes through the application's commands, where a refusal is still a
 * successful answer whose value has `ok` false. The fixture scripts what the program prints and
 * logs its calls, so a test can check the arguments, folder and environment it got, or that it did
 * not run.
 */
#include <gtest/gtest.h>

#include "tarvel_folders/first_tarvels/first_tarvels.h"
#include "unit/tarvel_folders/fixture.h"

namespace tarvels::first_tarvels {
namespace {

using namespace std::chrono_literals;
using testing::FolderApp;
using Args = std::vector<std::string>;

class FolderRunEnvelope : public FolderApp {};

// A table entry that is not valid JSON fails the test with its text and goes on as null.
Json parsed(const char* text) {
  auto j = json::parse(text);
  EXPECT_TRUE(j.ok()) << text;
  return j.ok() ? *j : Json();
}

TEST_F(FolderRunEnvelope, EveryOutcomeOfARunIsOneEnvelope) {
  // Success is judged from the exit status and the `error` member, not from the program's own
  // `ok`: false with exit 0 becomes true, and true with an error becomes false. A failure keeps
  // code, message and details and drops other members; a code or message that is not text gives
  // way to the general one. Output that is not one single object has no `details`, and its message
  // is the trimmed standard error if that stayed within its cap.
  struct Case {
    const char* name;
    const char* scripted;
    std::size_t cap;
    std::chrono::milliseconds timeout;
    const char* envelope;  // compact, as the web interface receives it
  } cases[] = {
      {"object between white space, member order by name", R"({"stdout":" \n {\"z\":1,\"a\":{\"y\":2,\"b\":3}} \n "})",
       4096, 60s, R"({"a":{"b":3,"y":2},"ok":true,"z":1})"},
      {"ok false without error, exit 0", R"({"stdout_json":{"ok":false,"x":1}})", 4096, 60s, R"({"ok":true,"x":1})"},
      {"error member, exit 0", R"({"stdout_json":{"ok":true,"error":"it broke"}})", 4096, 60s,
       R"({"code":"cli_failed","details":null,"message":"it broke","ok":false})"},
      {"program's code, message and details", R"({"stdout_json":{"code":"already_in_tarvel","message":"m","details":{"b":1,"a":2},"extra":1},"exit":1})",
       4096, 60s, R"({"code":"already_in_tarvel","details":{"a":2,"b":1},"message":"m","ok":false})"},
      {"message not a text beats the error text", R"({"stdout_json":{"message":5,"error":"e"},"exit":1})", 4096, 60s,
       R"({"code":"cli_failed","details":null,"message":"The bundled CLI could not finish.","ok":false})"},
      {"failed run, no message nor error", R"({"stdout_json":{"code":7},"exit":3})", 4096, 60s,
       R"({"code":"cli_failed","details":null,"message":"The bundled CLI could not finish.","ok":false})"},
      {"an array", R"({"stdout":"[1]"})", 4096, 60s,
       R"({"code":"malformed_output","message":"The bundled CLI gave no answer Tarvels could read.","ok":false})"},
      {"a plain word", R"({"stdout":"done"})", 4096, 60s,
       R"({"code":"malformed_output","message":"The bundled CLI gave no answer Tarvels could read.","ok":false})"},
      {"two objects", R"({"stdout":"{} {}"})", 4096, 60s,
       R"({"code":"malformed_output","message":"The bundled CLI gave no answer Tarvels could read.","ok":false})"},
      {"nothing printed, standard error trimmed", R"({"stderr":"  word \n","exit":1})", 4096, 60s,
       R"({"code":"malformed_output","message":"word","ok":false})"},
      {"standard error past its cap", R"({"flood_stderr":70000,"exit":1})", 4096, 60s,
       R"({"code":"malformed_output","message":"The bundled CLI gave no answer Tarvels could read.","ok":false})"},
      {"output past the cap", R"({"flood_stdout":5000})", 4096, 60s,
       R"({"code":"output_too_large","message":"The bundled CLI printed more than Tarvels reads.","ok":false})"},
      {"too much output and too slow", R"({"flood_stdout":5000,"linger_ms":60000,"cancel":"honour"})", 4096, 300ms,
       R"({"code":"output_too_large","message":"The bundled CLI printed more than Tarvels reads.","ok":false})"},
      {"an answer, then past the time-out", R"({"stdout_json":{"ok":true},"linger_ms":60000,"cancel":"honour"})",
       4096, 300ms, R"({"code":"timed_out","message":"The bundled CLI took too long.","ok":false})"},
  };
  for (const auto& c : cases) {
    Json response = parsed(c.scripted);
    script({response});
    // The limits come from the case: 5000 bytes against a cap of 4096 is too large, and lingering
    // 60000 ms against 300 ms times out. When both happen the size is reported, and an answer
    // printed before a time-out is dropped.
    auto envelope = run_cli(app_->app(), {"folder", "candidates", "--json"}, std::nullopt, {}, c.cap, c.timeout);
    EXPECT_EQ(json::dump(envelope), c.envelope) << c.name;
  }
}

TEST_F(FolderRunEnvelope, AMissingProgramStartsNothing) {
  // Taking the program away makes both the direct run and the command below answer `cli_missing`.
  std::filesystem::remove(resources_ / "bin" / "tarvels");
  EXPECT_EQ(json::dump(run_cli(app_->app(), {"folder", "candidates", "--json"}, std::nullopt, {}, 4096, 60s)),
            R"({"code":"cli_missing","message":"The bundled CLI is missing.","ok":false})");
  auto scan = invoke("first_tarvels_candidates");
  // The command itself succeeds; the failure is told inside its value.
  EXPECT_TRUE(scan.ok);
  EXPECT_EQ(scan.value["code"], "cli_missing");
  EXPECT_TRUE(calls().empty());
}

TEST_F(FolderRunEnvelope, ARunGetsItsFolderAndEnvironment) {
  auto dir = folder("run-here");
  run_cli(app_->app(), {"folder", "candidates", "--json"}, dir, {{"EXTRA", "value"}}, 4096, 60s);
  auto logged = calls();
  // Stops here if the count is wrong, since the next lines index the first call.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0]["cwd"], dir.string());
  EXPECT_EQ(logged[0]["env"]["EXTRA"], "value");
}

TEST_F(FolderRunEnvelope, SessionEnvironmentFollowsTheTokenRules) {
  struct Case {
    Session session;
    const char* token;  // nullptr: "Sign in to Tarvels again."
  } cases[] = {
      {Session::SignedIn, "token-1"},
      {Session::LegacyOnly, "legacy-token"},
      {Session::SignedOut, nullptr},
      {Session::SignedOutLegacyLeft, nullptr},
      {Session::Unavailable, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.session));
    // Each case gets an application started with its own session, so no token carries over from
    // the one before.
    start_over(c.session);
    auto env = bridge_environment(app_->app(), "", "");
    // A refusal has no environment to compare, so the case ends after its error is checked.
    if (!c.token) {
      ASSERT_FALSE(env.ok());
      EXPECT_EQ(env.error(), "Sign in to Tarvels again.");
      continue;
    }
    ASSERT_TRUE(env.ok()) << env.error();
    // The order of the pairs counts too, and an empty workspace or address is passed on as an
    // empty variable, not left out.
    EXPECT_EQ(*env, (std::vector<EnvPair>{{"TARVELS_DESKTOP_BRIDGE", "1"},
                                          {"TARVELS_DESKTOP_ACCESS_TOKEN", c.token},
                                          {"TARVELS_DESKTOP_WORKSPACE", ""},
                                          {"TARVELS_DESKTOP_API_URL", ""}}));
  }
}

class FirstTarvels : public FolderApp {};

TEST_F(FirstTarvels, RefusedNamesAndFoldersAreAnswersAndRunNothing) {
  // Signed in, so that a refusal below comes from the name or the folder and not from the session.
  sign(Session::SignedIn);
  auto project = folder("project");
  // A path that exists but is no folder gets the same answer as one that is gone.
  auto file = home_.home() / "notes.txt";
  testing::write_text(file, "x");
  const char* kLength = "A Tarvel's name has 1 to 80 characters.";
  const char* kName = "That name can't be used for a Tarvel.";
  // Each é takes two bytes in UTF-8, so this is 81 characters in 162 bytes. The next test accepts
  // 80 of them in 160 bytes, which shows that the limit counts characters.
  std::string eighty_one;
  for (int i = 0; i < 81; ++i) eighty_one += "é";
  // Names are trimmed before they are judged: three spaces count as empty, and "  -x  " is refused
  // for its leading dash. The name is checked before the folder, so "-bad" with a relative path
  // answers `invalid_name`. The literal with \x7f is split because the b after it would be read as
  // another hex digit.
  struct Case {
    std::string name;
    std::string root;
    const char* code;
    const char* message;
  } cases[] = {
      {"   ", project.string(), "invalid_name", kLength},
      {"", project.string(), "invalid_name", kLength},
      {eighty_one, project.string(), "invalid_name", kLength},
      {"-rf", project.string(), "invalid_name", kName},
      {"  -x  ", project.string(), "invalid_name", kName},
      {"a\tb", project.string(), "invalid_name", kName},
      {"a\x7f" "b", project.string(), "invalid_name", kName},
      {"a\u0085b", project.string(), "invalid_name", kName},
      {"-bad", "relative/dir", "invalid_name", kName},
      {"Good", "", "folder_unavailable", "The project folder must be an absolute path."},
      {"Good", "project", "folder_unavailable", "The project folder must be an absolute path."},
      {"Good", file.string(), "folder_unavailable", "The project folder is no longer there."},
      {"Good", (home_.home() / "gone").string(), "folder_unavailable", "The project folder is no longer there."},
  };
  for (const auto& c : cases) {
    auto a = invoke("first_tarvels_make", {{"rootDir", c.root}, {"name", c.name}, {"workspace", "ws"}, {"apiUrl", "u"}});
    ASSERT_TRUE(a.ok) << c.name;
    EXPECT_EQ(json::dump(a.value), json::dump(Json{{"code", c.code}, {"message", c.message}, {"ok", false}}))
        << c.name << " in " << c.root;
  }
  EXPECT_TRUE(calls().empty());
}

// A name goes to the program trimmed and as one argument, spaces inside it included.
TEST_F(FirstTarvels, AValidNameRunsTheNineteenArgumentsInTheFolder) {
  sign(Session::SignedIn);
  auto project = folder("project");
  std::string eighty;
  for (int i = 0; i < 80; ++i) eighty += "é";
  for (const auto& [given, trimmed] : {std::pair<std::string, std::string>{"  My app \n", "My app"}, {eighty, eighty}}) {
    // The log is emptied for each name, so that exactly one call is expected below.
    forget_calls();
    // The first pass leaves the folder set up, and a second run there would be refused. What the
    // last pass leaves is kept on purpose for the refusal after the loop.
    std::filesystem::remove_all(project / ".tarvels");
    auto a = invoke("first_tarvels_make",
                    {{"rootDir", project.string()}, {"name", given}, {"workspace", ""}, {"apiUrl", ""}});
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.value["ok"], true) << a.value.dump();
    EXPECT_EQ(a.value["tarvelName"], trimmed);
    auto logged = calls();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(args_of(logged[0]),
              (Args{"init", "--new-tarvel", "--name", trimmed, "--visibility", "private", "--auth", "desktop",
                    "--codex-network-access", "preserve", "--codex-command-access", "preserve", "--git-hook", "leave",
                    "--general-guidance", "off", "--needs-setup", "--yes", "--json"}));
    EXPECT_EQ(logged[0]["cwd"], project.string());
    // Empty workspace and address are accepted and still reach the program.
    EXPECT_EQ(session_env(logged[0]), session_vars("token-1", "", ""));
  }
  // The program's own refusal comes back as the envelope, details included.
  auto again = invoke("first_tarvels_make",
                      {{"rootDir", project.string()}, {"name", "Again"}, {"workspace", "ws"}, {"apiUrl", "u"}});
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(again.value["ok"], false);
  EXPECT_EQ(again.value["code"], "already_in_tarvel");
  EXPECT_TRUE(again.value["details"].is_object());
}

TEST_F(FirstTarvels, WithoutASessionNothingRuns) {
  auto project = folder("project");
  for (auto s : {Session::SignedOut, Session::SignedOutLegacyLeft, Session::Unavailable}) {
    // Name and folder are valid in this call, so the session is the one thing left to refuse it.
    start_over(s);
    auto a = invoke("first_tarvels_make",
                    {{"rootDir", project.string()}, {"name", "Notes"}, {"workspace", "ws"}, {"apiUrl", "u"}});
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(json::dump(a.value), R"({"code":"not_signed_in","message":"Sign in to Tarvels again.","ok":false})");
  }
  EXPECT_TRUE(calls().empty());
}

TEST_F(FirstTarvels, CandidatesRunWithoutSessionOrFolder) {
  sign(Session::SignedIn);
  // A folder with a .git inside is what the scan is expected to find.
  std::filesystem::create_directories(home_.home() / "app" / ".git");
  auto a = invoke("first_tarvels_candidates");
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.value["ok"], true);
  EXPECT_EQ(a.value["candidates"][0]["path"], (home_.home() / "app").string());
  auto logged = calls();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(args_of(logged[0]), (Args{"folder", "candidates", "--json"}));
  // No folder is given for this run, so the program starts in the test's own current folder.
  EXPECT_EQ(logged[0]["cwd"], std::filesystem::current_path().string());
  // A session exists, yet the scan hands none of its variables to the program.
  EXPECT_TRUE(session_env(logged[0]).empty());
}

}  // namespace
}  // namespace tarvels::first_tarvels
