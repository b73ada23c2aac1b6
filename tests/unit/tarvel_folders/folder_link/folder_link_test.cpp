#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "tarvel_folders/tarvels_roots/mutation_lock.h"
#include "tarvel_folders/folder_link/folder_link.h"
#include "unit/tarvel_folders/fixture.h"

namespace tarvels::folder_link {
namespace {

using testing::FolderApp;
using Args = std::vector<std::string>;

// An envelope counts as a success only when "ok" is the boolean true, and then it comes through
// unchanged. Otherwise a failure is built from "code" and "message" alone, so "details" is lost.
// With code 5 and message null neither is text, and the general cli_failed record takes their
// place, as it does for an array or a bare true.
TEST(FolderLinkSettle, OnlyABooleanTrueOkPassesWhole) {
  struct Case {
    const char* envelope;
    const char* settled;  // the value, or the failure's JSON
    bool ok;
  } cases[] = {
      {R"({"ok":true,"root":{"b":1}})", R"({"ok":true,"root":{"b":1}})", true},
      {R"({"ok":"true"})", R"({"code":"cli_failed","message":"The bundled CLI could not finish."})", false},
      {R"({"ok":false,"code":"timed_out","message":"The bundled CLI took too long.","details":1})",
       R"({"code":"timed_out","message":"The bundled CLI took too long."})", false},
      {R"({"ok":false,"code":5,"message":null})", R"({"code":"cli_failed","message":"The bundled CLI could not finish."})",
       false},
      {R"([true])", R"({"code":"cli_failed","message":"The bundled CLI could not finish."})", false},
      {R"(true)", R"({"code":"cli_failed","message":"The bundled CLI could not finish."})", false},
  };
  for (const auto& c : cases) {
    auto s = settle(json::parse(c.envelope).value());
    ASSERT_EQ(s.ok(), c.ok) << c.envelope;
    // Compared as dumped text, so a surplus key or another key order fails too.
    EXPECT_EQ(json::dump(s.ok() ? *s : s.error().to_json()), c.settled) << c.envelope;
  }
}

// The result follows the fixed order claude, codex, cursor, copilot, gemini, whatever order the
// caller used. For example gemini, claude, claude becomes "claude,gemini". An empty list is valid
// and gives an empty string.
TEST(FolderLinkRules, ToolsAreNamedOnceInTheirFixedOrder) {
  struct Case {
    Args tools;
    const char* joined;
  } cases[] = {
      {{"gemini", "claude", "claude"}, "claude,gemini"},
      {{"gemini", "codex", "gemini"}, "codex,gemini"},
      {{"codex"}, "codex"},
      {{}, ""},
      {{"copilot", "cursor", "codex", "claude", "gemini"}, "claude,codex,cursor,copilot,gemini"},
  };
  for (const auto& c : cases) EXPECT_EQ(validate_tools(c.tools).value(), c.joined);
  // A plan and a real move differ by "--plan" alone, placed before "--json".
  EXPECT_EQ(relocate_args("/a", "/b", true), (Args{"roots", "relocate", "--from", "/a", "--to", "/b", "--plan", "--json"}));
  EXPECT_EQ(relocate_args("/a", "/b", false), (Args{"roots", "relocate", "--from", "/a", "--to", "/b", "--json"}));
}

class FolderLink : public FolderApp {
 protected:
  // Fills in a constant workspace and address, so a case varies only the four values that get
  // checked. The same two constants are expected back in the session variables of a successful
  // link.
  Json link_args_json(const std::string& root, const std::string& id, const Json& tools, const std::string& repo) {
    return {{"rootDir", root}, {"tarvelId", id}, {"repository", repo}, {"tools", tools}, {"workspace", "ws"},
            {"apiUrl", "http://localhost:9"}};
  }
};

// Most rows carry one fault. Two carry a pair, to pin the order of the checks: a bad folder is
// reported before a bad id, and a bad id before bad tools. A session is signed in throughout, so
// not_signed_in can't hide the refusal under test.
TEST_F(FolderLink, RefusedArgumentsAreRecordsAndRunNothing) {
  sign(Session::SignedIn);
  auto dir = folder("project").string();
  auto file = home_.home() / "file.txt";
  testing::write_text(file, "x");
  // The limit is 100 characters after the prefix, which itself is not counted: id100 passes and
  // id101 is refused. The repository's "cs_" form has the same limit.
  std::string id100 = "tarvel_" + std::string(100, 'a'), id101 = "tarvel_" + std::string(101, 'a');
  std::string cs101 = "cs_" + std::string(101, 'b');
  const char* kAbsolute = "The folder must be an absolute path.";
  const char* kGone = "The folder is no longer there.";
  const char* kTarvel = "That Tarvel can't be linked.";
  const char* kRepository = "A folder links to one of the Tarvel's repositories, or to none.";
  Json codex = Json::array({"codex"});
  struct Case {
    const char* name;
    std::string root, id;
    Json tools;
    std::string repository;
    const char* code;
    std::string message;
  } cases[] = {
      {"relative folder", "project", "tarvel_a", codex, "none", "folder_unavailable", kAbsolute},
      {"empty folder", "", "tarvel_a", codex, "none", "folder_unavailable", kAbsolute},
      {"line feed in the folder", dir + "\nx", "tarvel_a", codex, "none", "folder_unavailable", kAbsolute},
      {"option-like folder", "-C/tmp", "tarvel_a", codex, "none", "folder_unavailable", kAbsolute},
      {"missing folder", dir + "/gone", "tarvel_a", codex, "none", "folder_unavailable", kGone},
      {"a regular file", file.string(), "tarvel_a", codex, "none", "folder_unavailable", kGone},
      {"bad folder before bad id", "rel", "nope", codex, "none", "folder_unavailable", kAbsolute},
      {"prefix alone", dir, "tarvel_", codex, "none", "invalid_tarvel", kTarvel},
      {"capital prefix", dir, "Tarvel_abc", codex, "none", "invalid_tarvel", kTarvel},
      {"full stop", dir, "tarvel_a.b", codex, "none", "invalid_tarvel", kTarvel},
      {"non-ASCII letter", dir, "tarvel_é", codex, "none", "invalid_tarvel", kTarvel},
      {"101 characters after the prefix", dir, id101, codex, "none", "invalid_tarvel", kTarvel},
      {"bad id before bad tools", dir, "x", Json::array({"Claude"}), "none", "invalid_tarvel", kTarvel},
      {"capitalised tool", dir, "tarvel_a", Json::array({"Claude"}), "none", "invalid_tools",
       "Tarvels doesn't set up a tool named Claude."},
      {"first refused tool", dir, "tarvel_a", Json::array({"codex", " vim", "emacs"}), "none", "invalid_tools",
       "Tarvels doesn't set up a tool named  vim."},
      {"repository None", dir, "tarvel_a", codex, "None", "invalid_repository", kRepository},
      {"repository cs_ alone", dir, "tarvel_a", codex, "cs_", "invalid_repository", kRepository},
      {"repository too long", dir, "tarvel_a", codex, cs101, "invalid_repository", kRepository},
      {"repository option-like", dir, "tarvel_a", codex, "--yes", "invalid_repository", kRepository},
  };
  for (const auto& c : cases) {
    auto a = invoke("link_tarvel_folder", link_args_json(c.root, c.id, c.tools, c.repository));
    ASSERT_FALSE(a.ok) << c.name;
    // The whole record is compared, so a refusal can't carry more than its code and message.
    EXPECT_EQ(json::dump(a.value), json::dump(Json{{"code", c.code}, {"message", c.message}})) << c.name;
  }
  // One look after the loop covers all the rows, because nothing has cleared the log.
  EXPECT_TRUE(calls().empty());

  // The longest id and repository pass; the program gets them.
  auto a = invoke("link_tarvel_folder", link_args_json(dir, id100, codex, "cs_" + std::string(100, 'b')));
  EXPECT_TRUE(a.ok) << a.value.dump();
  // The log was empty until here, so this one call belongs to the accepted link.
  EXPECT_EQ(calls().size(), 1u);
}

// The arguments are valid in each command, so the session is the only ground for refusal. A store
// that can't be read gets the same answer as a session that was ended.
TEST_F(FolderLink, SignedOutIsRefusedAfterTheChecksWithoutARun) {
  auto dir = folder("project").string();
  for (auto s : {Session::SignedOut, Session::SignedOutLegacyLeft, Session::Unavailable}) {
    // A fresh application per state, or the revision from one sign-out would carry over into the
    // next state.
    start_over(s);
    auto link = invoke("link_tarvel_folder", link_args_json(dir, "tarvel_a", Json::array(), "none"));
    ASSERT_FALSE(link.ok);
    EXPECT_EQ(json::dump(link.value), R"({"code":"not_signed_in","message":"Sign in to Tarvels again."})");
    // The same existing folder serves as old and new path, which is enough to get past the path
    // checks.
    auto move = invoke("relocate_tarvel_folder",
                       {{"from", dir}, {"to", dir}, {"workspace", "ws"}, {"apiUrl", "u"}});
    EXPECT_EQ(move.value["code"], "not_signed_in");
    auto codex = invoke("link_codex_app_tarvel_folder", {{"tarvelId", "tarvel_a"}, {"workspace", "ws"}, {"apiUrl", "u"}});
    EXPECT_EQ(codex.value["code"], "not_signed_in");
  }
  // start_over leaves the log alone, so this covers the three commands in all three states.
  EXPECT_TRUE(calls().empty());
}

// LegacyOnly shows that a bare token item is enough for a session as long as the vault recorded no
// sign-out; the previous test has the opposite case.
TEST_F(FolderLink, ALinkRunsInitInTheFolderWithTheSession) {
  sign(Session::LegacyOnly);
  auto dir = folder("project");
  auto link = home_.home() / "link-to-project";
  // The command is given a symlink, to show that a folder reached through a link is accepted.
  std::filesystem::create_directory_symlink(dir, link);
  auto a = invoke("link_tarvel_folder", link_args_json(link.string(), "tarvel_abc-1_Z",
                                                       Json::array({"gemini", "codex", "gemini"}), "cs_repo"));
  ASSERT_TRUE(a.ok) << a.value.dump();
  EXPECT_EQ(a.value["ok"], true);
  EXPECT_EQ(a.value["tarvelId"], "tarvel_abc-1_Z");
  auto logged = calls();
  ASSERT_EQ(logged.size(), 1u);
  // The repeated gemini is gone and codex comes first, which shows that the command passes its
  // tools through validate_tools' order.
  EXPECT_EQ(args_of(logged[0]),
            (Args{"init", "--tarvel", "tarvel_abc-1_Z", "--yes", "--auth", "desktop", "--tools", "codex,gemini",
                  "--general-guidance", "off", "--git-hook", "leave", "--codex-network-access", "preserve",
                  "--codex-command-access", "preserve", "--repository", "cs_repo", "--json"}));
  // Both sides are resolved, as the logged path may name the link or its target.
  EXPECT_EQ(std::filesystem::canonical(logged[0]["cwd"].get<std::string>()), std::filesystem::canonical(dir));
  EXPECT_EQ(session_env(logged[0]), session_vars("legacy-token", "ws", "http://localhost:9"));

  // An empty tool list is still its own argument.
  forget_calls();
  ASSERT_TRUE(invoke("link_tarvel_folder", link_args_json(dir.string(), "tarvel_abc", Json::array(), "none")).ok);
  // Index 7 is the value after "--tools": init is 0, "--tarvel" 1, the id 2, "--yes" 3, "--auth"
  // 4, "desktop" 5 and "--tools" 6. If the empty value were dropped, the next option would sit
  // here.
  EXPECT_EQ(args_of(calls().at(0)).at(7), "");
}

TEST_F(FolderLink, TheProgramsFailureKeepsItsCodeAndMessageOnly) {
  sign(Session::SignedIn);
  auto dir = folder("project").string();
  // The program prints a JSON failure and exits with 1. Its own code must win over the general
  // cli_failed, while "details" stays behind.
  script({Json{{"args", {"init"}},
               {"stdout_json", {{"code", "binding_confirmation_required"}, {"message", "Confirm first."},
                                {"details", {{"x", 1}}}}},
               {"exit", 1}}});
  auto a = invoke("link_tarvel_folder", link_args_json(dir, "tarvel_a", Json::array(), "none"));
  ASSERT_FALSE(a.ok);
  EXPECT_EQ(json::dump(a.value), R"({"code":"binding_confirmation_required","message":"Confirm first."})");
}

// The old path only has to be absolute, since a folder that moved is no longer there. The new path
// must also be an existing folder. With "rel" for both, the message about the old folder comes
// first.
TEST_F(FolderLink, RelocateChecksTheOldPathForFormOnly) {
  sign(Session::SignedIn);
  auto from = folder("old"), to = folder("new");
  auto file = home_.home() / "file.txt";
  testing::write_text(file, "x");
  struct Case {
    std::string from, to;
    const char* message;
  } cases[] = {
      {"old", to.string(), "The old folder must be an absolute path."},
      {"rel", "rel", "The old folder must be an absolute path."},
      {"-x", to.string(), "The old folder must be an absolute path."},
      {from.string(), "", "The new folder must be an absolute path."},
      {from.string(), "new", "The new folder must be an absolute path."},
      {from.string(), (home_.home() / "missing").string(), "The new folder is no longer there."},
      {from.string(), file.string(), "The new folder is no longer there."},
  };
  for (const auto& c : cases) {
    auto a = invoke("relocate_tarvel_folder", {{"from", c.from}, {"to", c.to}, {"workspace", "ws"}, {"apiUrl", "u"}});
    ASSERT_FALSE(a.ok);
    EXPECT_EQ(json::dump(a.value), json::dump(Json{{"code", "folder_unavailable"}, {"message", c.message}}));
  }
  EXPECT_TRUE(calls().empty());

  // A linked folder that moved: the old path is gone, the registry follows.
  ASSERT_TRUE(invoke("link_tarvel_folder", link_args_json(from.string(), "tarvel_a", Json::array(), "none")).ok);
  std::filesystem::remove_all(from);
  forget_calls();
  std::vector<testing::Answer> answers;
  // The three runs build on each other: true only plans, null counts as no plan and really moves,
  // and false tries the move again.
  for (Json plan : {Json(true), Json(nullptr), Json(false)}) {
    Json args = {{"from", from.string()}, {"to", to.string()}, {"plan", plan}, {"workspace", "ws"}, {"apiUrl", "u"}};
    answers.push_back(invoke("relocate_tarvel_folder", args));
  }
  // The second success also shows that the plan changed nothing, as the folder was still linked at
  // its old path.
  ASSERT_TRUE(answers[0].ok && answers[1].ok) << answers[0].value.dump() << answers[1].value.dump();
  EXPECT_EQ(answers[1].value["tarvelId"], "tarvel_a");
  // The second run moved it, so the third finds nothing linked at the old path.
  EXPECT_EQ(json::dump(answers[2].value),
            R"({"code":"not_linked","message":"That folder is not linked to a Tarvel."})");
  auto logged = calls();
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_EQ(args_of(logged[0]),
            (Args{"roots", "relocate", "--from", from.string(), "--to", to.string(), "--plan", "--json"}));
  EXPECT_EQ(args_of(logged[1]), (Args{"roots", "relocate", "--from", from.string(), "--to", to.string(), "--json"}));
  // A move runs in the test process's own current folder, not in the old or new one.
  EXPECT_EQ(logged[1]["cwd"], std::filesystem::current_path().string());
  EXPECT_EQ(session_env(logged[1]), session_vars("token-1", "ws", "u"));
  auto registry = json::parse(testing::slurp(home_.home() / "Library" / "Application Support" / "tarvels" /
                                             "local-roots.json"));
  ASSERT_TRUE(registry.ok());
  EXPECT_EQ((*registry)["roots"][0]["rootDir"], to.string());
}

// The caller names no folder: the command takes just the id, and the folder turns up under HOME as
// Tarvels/tarvel_abc.
TEST_F(FolderLink, CodexAppFolderHandsOverOnlyTheTarvel) {
  sign(Session::SignedIn);
  auto bad = invoke("link_codex_app_tarvel_folder",
                    {{"tarvelId", "tarvel_" + std::string(101, 'x')}, {"workspace", "ws"}, {"apiUrl", "u"}});
  // Refused before a run, so the single logged call further down belongs to the valid request.
  EXPECT_EQ(json::dump(bad.value), R"({"code":"invalid_tarvel","message":"That Tarvel can't be linked."})");
  auto a = invoke("link_codex_app_tarvel_folder", {{"tarvelId", "tarvel_abc"}, {"workspace", "ws"}, {"apiUrl", "u"}});
  ASSERT_TRUE(a.ok) << a.value.dump();
  EXPECT_TRUE(std::filesystem::is_directory(home_.home() / "Tarvels" / "tarvel_abc"));
  auto logged = calls();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(args_of(logged[0]), (Args{"agent", "tarvel-folder", "--tarvel", "tarvel_abc", "--json"}));
  EXPECT_EQ(logged[0]["cwd"], std::filesystem::current_path().string());
}

// Argument checks must answer at once even while another change is in progress; only the run
// itself has to queue.
TEST_F(FolderLink, ChecksAnswerWhileTheLockIsHeldAndRunsWait) {
  sign(Session::SignedIn);
  auto dir = folder("project").string();
  // Held in an optional so that the lock can be let go in the middle of the test.
  std::optional<AsyncMutex::Guard> held(coding_folders::CODING_FOLDER_MUTATION_LOCK.lock());
  // Called on the thread that holds the lock: if the checks came after locking, this would never
  // return.
  auto refused = invoke("link_tarvel_folder", link_args_json(dir, "nope", Json::array(), "none"));
  EXPECT_EQ(refused.value["code"], "invalid_tarvel");
  auto refused_move = invoke("relocate_tarvel_folder", {{"from", "x"}, {"to", dir}, {"workspace", "w"}, {"apiUrl", "u"}});
  EXPECT_EQ(refused_move.value["code"], "folder_unavailable");

  // Needs a thread of its own, because the call blocks until held is reset. The future's
  // destructor waits for that thread and runs before held's, so leaving the test early between
  // here and the reset would hang it.
  auto waiting = std::async(std::launch::async, [&] {
    return invoke("link_tarvel_folder", link_args_json(dir, "tarvel_a", Json::array(), "none"));
  });
  while (coding_folders::CODING_FOLDER_MUTATION_LOCK.queued() < 2) std::this_thread::yield();
  // The loop ends once queued() counts both the holder and the waiting link, so an empty log means
  // the link is waiting and has not run.
  EXPECT_TRUE(calls().empty());
  held.reset();
  EXPECT_TRUE(waiting.get().ok);
  EXPECT_EQ(calls().size(), 1u);
  // Back to zero, so the finished link has released the lock as well.
  EXPECT_EQ(coding_folders::CODING_FOLDER_MUTATION_LOCK.queued(), 0u);
}

}  // namespace
}  // namespace tarvels::folder_link
