/*
 * Checks how the app finds the bundled command line program, runs it and turns what it prints into
 * JSON or an error text. The fixture puts a scriptable program into the app's resource folder; a
 * test scripts the next answer, makes the call, and then checks the result and in places the
 * logged calls. The helpers for tilde paths, shell quoting and development environment pairs are
 * tested without the fixture.
 */
#include <gtest/gtest.h>

#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/runtime.h"
#include "unit/cli_agent/bundled_cli/cli_fixture.h"

namespace tarvels::bundled_cli {
namespace {

using testing::CliFixture;
using Args = std::vector<std::string>;

class BundledCliRun : public CliFixture {};

Json response(const char* text) {
  auto j = json::parse(text);
  EXPECT_TRUE(j.ok()) << text;
  return j.ok() ? *j : Json();
}

// The cases fix the order of the checks. UTF-8 comes first, even on a failed exit; after a failed
// exit the text is a string `error`, else the trimmed standard error, else the status. On exit 0
// come the parse, the object test, a boolean `ok`, its value, and last the check chosen by the
// arguments. That is why `mcp hosts` with ok false reports the failure and not the lack of a
// check.
TEST_F(BundledCliRun, EnvelopeRulesAndTheirTexts) {
  struct Case {
    const char* name;
    Args args;
    const char* scripted;  // the stand-in's scripted response
    const char* error;     // nullptr: the object is answered
  } cases[] = {
      {"answer between white space", {"doctor", "--json"}, R"({"stdout":" \n {\"ok\":true,\"roots\":[]} \n "})", nullptr},
      {"vector without a rule", {"mcp", "hosts", "--json"}, R"({"stdout_json":{"ok":true}})",
       "Tarvels has no check for the bundled CLI's `mcp hosts` response."},
      {"shape check fails", {"doctor", "--fix", "--json"}, R"({"stdout_json":{"ok":true}})",
       "Bundled CLI doctor response has an invalid shape."},
      {"exit 2, nothing printed", {"doctor"}, R"({"exit":2})", "Bundled CLI exited with status exit status: 2."},
      {"death by signal", {"doctor"}, R"({"signal":9})", "Bundled CLI exited with status signal: 9 (SIGKILL)."},
      {"exit 2 with an error object", {"doctor"}, R"({"stdout_json":{"error":"it broke"},"stderr":"noise","exit":2})",
       "it broke"},
      {"exit 2, error not text", {"doctor"}, R"({"stdout_json":{"error":5},"stderr":" \n why \n","exit":2})", "why"},
      {"exit 2, not JSON, standard error", {"doctor"}, R"({"stdout":"oops","stderr":"  trimmed text \n","exit":2})",
       "trimmed text"},
      {"non-UTF-8 output", {"doctor"}, R"({"stdout_hex":"7b22ff227d"})", "Bundled CLI returned non-UTF-8 output."},
      {"non-UTF-8 output on failure", {"doctor"}, R"({"stdout_hex":"ff","stderr":"text","exit":1})",
       "Bundled CLI returned non-UTF-8 output."},
      {"empty output", {"doctor"}, R"({})", "Bundled CLI returned malformed JSON: EOF while parsing a value at line 1 column 0"},
      {"two objects", {"doctor"}, R"({"stdout":"{\"ok\":true,\"roots\":[]} {}"})",
       "Bundled CLI returned malformed JSON: trailing characters at line 1 column 24"},
      {"an array", {"doctor"}, R"({"stdout":"[1]"})", "Bundled CLI returned JSON with an invalid shape."},
      {"ok missing", {"doctor"}, R"({"stdout_json":{"roots":[]}})",
       "Bundled CLI JSON response is missing a boolean `ok` field."},
      {"ok as text", {"doctor"}, R"({"stdout_json":{"ok":"true","roots":[]}})",
       "Bundled CLI JSON response is missing a boolean `ok` field."},
      {"ok false with error", {"doctor"}, R"({"stdout_json":{"ok":false,"error":"nope"}})", "nope"},
      {"ok false, error a number", {"doctor"}, R"({"stdout_json":{"ok":false,"error":5}})",
       "Bundled CLI reported that the operation failed."},
      {"ok false skips the check", {"mcp", "hosts"}, R"({"stdout_json":{"ok":false}})",
       "Bundled CLI reported that the operation failed."},
      {"context needs only ok", {"roots", "context", "--json"}, R"({"stdout_json":{"ok":true}})", nullptr},
  };
  // In "two objects" the first object fills columns 1 to 22 and a blank is column 23, so the stray
  // brace is reported at column 24.
  for (const auto& c : cases) {
    script(response(c.scripted));
    auto r = run_bundled_cli_json(*app_, c.args, {}, std::nullopt);
    if (c.error) {
      ASSERT_FALSE(r.ok()) << c.name;
      EXPECT_EQ(r.error(), c.error) << c.name;
    } else {
      EXPECT_TRUE(r.ok()) << c.name << ": " << r.error();
    }
  }
}

TEST_F(BundledCliRun, AnswersPassThroughInTheirMemberOrder) {
  // Scripted as raw text, which fixes the order of the members; sorting them, at the top or inside
  // alpha, would fail the comparison below.
  script(response(R"({"stdout":"{\"zeta\":1,\"ok\":true,\"roots\":[],\"alpha\":{\"b\":2,\"a\":1}}"})"));
  auto r = run_bundled_cli_json(*app_, {"roots", "list", "--json"}, {}, std::nullopt);
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(json::dump(*r), R"({"zeta":1,"ok":true,"roots":[],"alpha":{"b":2,"a":1}})");
}

TEST_F(BundledCliRun, MissingProgramStartsNothing) {
  std::filesystem::remove(resources_ / "bin" / "tarvels");
  EXPECT_FALSE(resolve_cli_binary(*app_).has_value());
  auto r = run_bundled_cli_json(*app_, {"doctor"}, {}, std::nullopt);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "Bundled CLI binary not found in app resources.");
  EXPECT_TRUE(calls().empty());

  auto no_resources = make_app({});
  EXPECT_FALSE(resolve_cli_binary(*no_resources).has_value());
}

TEST_F(BundledCliRun, ProgramThatCannotStart) {
  // The path is a symbolic link to the shared test program, and a write to it would follow the
  // link, so the link has to go first.
  std::filesystem::remove(resources_ / "bin" / "tarvels");
  testing::write_text(resources_ / "bin" / "tarvels", "not a program");
  // The lookup accepts a file that cannot be executed; the fault shows only when it is started, as
  // error 13 (EACCES).
  ASSERT_TRUE(resolve_cli_binary(*app_).has_value());
  auto r = run_bundled_cli_json(*app_, {"doctor"}, {}, std::nullopt);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "Failed to run the bundled CLI: Permission denied (os error 13)");
  auto gone = run_bundled_cli_json(*app_, {"doctor"}, {}, root_.path() / "no-such-folder");
  ASSERT_FALSE(gone.ok());
  EXPECT_EQ(gone.error().rfind("Failed to run the bundled CLI: ", 0), 0u);
}

TEST_F(BundledCliRun, EnvironmentArgumentsAndFolderReachTheProgram) {
  DEV_CLI_ENVIRONMENT.reset_for_tests();
  ASSERT_TRUE(DEV_CLI_ENVIRONMENT.set({{"TARVELS_TEST_SHARED", "dev"}, {"TARVELS_TEST_DEV", "dev"}}));
  script(response(R"({"args":["roots"],"stdout_json":{"ok":true}})"));
  auto folder = root_.path() / "work";
  std::filesystem::create_directories(folder);
  // TARVELS_TEST_SHARED is set in both places and the caller's value must win. "a b" must arrive
  // as one argument.
  auto r = run_bundled_cli_json(*app_, {"roots", "context", "--json", "a b"}, {{"TARVELS_TEST_SHARED", "caller"}},
                                folder);
  // Comes before the ASSERTs on the result, so that a failure there does not leave the pairs set
  // for later tests.
  DEV_CLI_ENVIRONMENT.reset_for_tests();
  ASSERT_TRUE(r.ok()) << r.error();
  auto log = calls();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(json::dump(log[0]["args"]), R"(["roots","context","--json","a b"])");
  EXPECT_EQ(log[0]["cwd"], std::filesystem::canonical(folder).string());
  EXPECT_EQ(log[0]["env"]["TARVELS_TEST_SHARED"], "caller");
  EXPECT_EQ(log[0]["env"]["TARVELS_TEST_DEV"], "dev");
  EXPECT_EQ(log[0]["env"]["HOME"], home_.string());
}

TEST_F(BundledCliRun, AsyncFormRunsOnTheBlockingPool) {
  // No scenario has been written yet, so this gets the program's answer to an unscripted call.
  auto r = run_bundled_cli_json_async(*app_, {"agent", "device", "--json"}, {}, std::nullopt).get();
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_TRUE((*r)["installationKey"].is_string());
  script(response(R"({"stdout_json":{"ok":false,"error":"from the worker"}})"));
  auto failed = run_bundled_cli_json_async(*app_, {"doctor"}, {}, std::nullopt).get();
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error(), "from the worker");
}

TEST_F(BundledCliRun, ReadsVersions) {
  auto program = resources_ / "bin" / "tarvels";
  EXPECT_EQ(read_cli_version(program), std::optional<std::string>("tarvels " TARVELS_VERSION));
  // A version needs exit code 0 and something other than white space on standard output. The bytes
  // 31 2e ff are "1." and one that UTF-8 does not allow; here it is replaced by U+FFFD, whereas
  // run_bundled_cli_json answers with an error.
  struct Case {
    const char* scripted;
    std::optional<std::string> version;
  } cases[] = {
      {R"({"stdout":" \n 1.2.3 \n","stderr":"ignored"})", "1.2.3"},
      {R"({"stdout":"1.2.3","exit":1})", std::nullopt},
      {R"({"stdout":" \n\t "})", std::nullopt},
      {R"({"stdout_hex":"312eff"})", "1.\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    script(response(c.scripted));
    EXPECT_EQ(read_cli_version(program), c.version) << c.scripted;
  }
  // The answer would take 30 s against a limit of 50 ms, so the version counts as absent.
  script(response(R"({"delay_ms":30000})"));
  EXPECT_EQ(read_cli_version(program, std::chrono::milliseconds(50)), std::nullopt);
  EXPECT_EQ(read_cli_version(root_.path() / "missing"), std::nullopt);
}

TEST(BundledCliHelpers, TildePaths) {
  {
    testing::ScopedEnv home("HOME", "/Users/a");
    struct Case {
      const char* text;
      const char* path;
    } cases[] = {
        {"~", "/Users/a"}, {"~/x", "/Users/a/x"}, {"~\\x", "/Users/a/x"}, {"~x", "~x"}, {"a/~/b", "a/~/b"},
        {"~//abs", "/abs"},
    };
    // In "~//abs" the part after "~/" is "/abs", an absolute path, which takes the place of the
    // home folder as it does when std::filesystem joins paths. "~x" has no separator after the
    // tilde and stays as it is.
    for (const auto& c : cases) EXPECT_EQ(resolve_tilde_path(c.text), std::filesystem::path(c.path)) << c.text;
  }
  // Copied into a string before unsetenv(), since the pointer from getenv() may not stay valid.
  // The override of the block above has ended by now.
  std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::unsetenv("HOME");
  EXPECT_EQ(resolve_tilde_path("~"), std::filesystem::path("~"));
  EXPECT_EQ(resolve_tilde_path("~/x"), std::filesystem::path("~/x"));
  if (!saved.empty()) ::setenv("HOME", saved.c_str(), 1);
}

TEST(BundledCliHelpers, ShellSingleQuote) {
  EXPECT_EQ(shell_single_quote("/Applications/Tarvels.app"), "'/Applications/Tarvels.app'");
  // Nothing can be escaped inside single quotes, so the quote closes the string, adds a
  // double-quoted ' and opens it again: it's becomes 'it'"'"'s'.
  EXPECT_EQ(shell_single_quote("/tmp/it's"), "'/tmp/it'\"'\"'s'");
  EXPECT_EQ(shell_single_quote(""), "''");
}

TEST(BundledCliHelpers, QuietCommandCarriesTheDevelopmentPairs) {
  DEV_CLI_ENVIRONMENT.reset_for_tests();
  EXPECT_TRUE(quiet_command("/bin/true").env_pairs().empty());
  ASSERT_TRUE(DEV_CLI_ENVIRONMENT.set({{"TARVELS_NATIVE_VAULT", "off"}}));
  // Built while the pair is set but checked after the reset, which shows that the command holds
  // its own copy.
  auto c = quiet_command("/bin/true");
  DEV_CLI_ENVIRONMENT.reset_for_tests();
  ASSERT_EQ(c.env_pairs().size(), 1u);
  EXPECT_EQ(c.env_pairs()[0].second, "off");
  EXPECT_TRUE(c.arguments().empty());
  EXPECT_FALSE(c.dir().has_value());
}

}  // namespace
}  // namespace tarvels::bundled_cli
