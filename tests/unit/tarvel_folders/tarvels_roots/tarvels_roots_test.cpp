/*
 * Tests the commands that list, inspect, set up, remove and repair coding folders by running a
 * scripted command line program and reading back the log of its calls. The fixture controls the
 * stored session and the program's answers, and the log shows the arguments, working folder and
 * session variables of each run. Tests clear the log before the step they measure, since an
 * earlier listing or inspection would be counted too. The concurrency tests hold
 * CODING_FOLDER_MUTATION_LOCK themselves and use its queue length to know when other threads are
 * waiting.
 */
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "cli_agent/bundled_cli/bundled_cli.h"
#include "tarvel_folders/tarvels_roots/mutation_lock.h"
#include "tarvel_folders/tarvels_roots/member_order.h"
#include "tarvel_folders/tarvels_roots/session.h"
#include "unit/tarvel_folders/fixture.h"

namespace tarvels::tarvels_roots {
namespace {

using testing::FolderApp;
using Args = std::vector<std::string>;
namespace fs = std::filesystem;

const char* kSignedOut = "The current desktop session is no longer authenticated.";

class TarvelsRoots : public FolderApp {
 protected:
  Json session_args(const fs::path& root) {
    return {{"rootDir", root.string()}, {"workspace", "ws"}, {"apiUrl", "http://localhost:9"}};
  }
  // By default the answers are an empty object. Passing nullptr sends a JSON null, which is a
  // different request and reaches the program as the text "null".
  Json init_args(const fs::path& root, Json answers = Json::object()) {
    auto a = session_args(root);
    a["answers"] = std::move(answers);
    return a;
  }
  // Uses EXPECT because gtest's ASSERT macros return without a value and cannot be used in a
  // function that returns one.
  std::vector<std::string> listed_roots() {
    auto a = invoke("list_tarvels_roots", {{"workspace", nullptr}, {"apiUrl", nullptr}});
    EXPECT_TRUE(a.ok) << a.value.dump();
    std::vector<std::string> out;
    for (const auto& r : a.value["roots"]) out.push_back(r["rootDir"].get<std::string>());
    return out;
  }
};

// Syncing needs three things together: a usable token, a workspace and an API URL. An empty
// workspace string counts as given, while null or a missing key does not. The legacy token serves
// only someone who never signed in; after a sign-out it is ignored even if it is still stored.
TEST_F(TarvelsRoots, ListingAsksToSyncOnlyWithATokenWorkspaceAndApiUrl) {
  struct Case {
    const char* name;
    Session session;
    Json workspace, api_url;
    const char* token;  // nullptr: no --sync and no session variables
  } cases[] = {
      {"signed in, both named", Session::SignedIn, "ws", "http://localhost:9", "token-1"},
      {"signed in, empty workspace counts", Session::SignedIn, "", "http://localhost:9", "token-1"},
      {"signed in, no workspace", Session::SignedIn, nullptr, "http://localhost:9", nullptr},
      {"signed in, workspace key missing", Session::SignedIn, Json(), "http://localhost:9", nullptr},
      {"signed in, no API URL", Session::SignedIn, "ws", nullptr, nullptr},
      {"never signed in, legacy token", Session::LegacyOnly, "ws", "http://localhost:9", "legacy-token"},
      {"signed out since, legacy token left", Session::SignedOutLegacyLeft, "ws", "http://localhost:9", nullptr},
      {"signed out", Session::SignedOut, "ws", "http://localhost:9", nullptr},
      {"vault unavailable", Session::Unavailable, "ws", "http://localhost:9", nullptr},
  };
  for (const auto& c : cases) {
    start_over(c.session);
    // Clears the log so that the single call expected below is the one made by this case.
    forget_calls();
    Json args = Json::object();
    // Json() is null, just like the case before it, so the name is what tells this loop to leave
    // the key out altogether.
    if (std::string(c.name) != "signed in, workspace key missing") args["workspace"] = c.workspace;
    args["apiUrl"] = c.api_url;
    auto a = invoke("list_tarvels_roots", args);
    ASSERT_TRUE(a.ok) << c.name << ": " << a.value.dump();
    auto logged = calls();
    ASSERT_EQ(logged.size(), 1u) << c.name;
    if (c.token) {
      EXPECT_EQ(args_of(logged[0]), (Args{"roots", "list", "--sync", "--hook-health", "--json"})) << c.name;
      EXPECT_EQ(session_env(logged[0]),
                session_vars(c.token, c.workspace.get<std::string>(), c.api_url.get<std::string>()))
          << c.name;
    } else {
      EXPECT_EQ(args_of(logged[0]), (Args{"roots", "list", "--hook-health", "--json"})) << c.name;
      EXPECT_TRUE(session_env(logged[0]).empty()) << c.name;
    }
    EXPECT_FALSE(logged[0]["env"].contains("TARVELS_CODEX_BINARY")) << c.name;
    EXPECT_EQ(logged[0]["cwd"], fs::current_path().string()) << c.name;
  }
}

TEST_F(TarvelsRoots, ListingRelaysTheProgramsAnswer) {
  // The script names only the leading arguments; the real call carries further flags after "roots
  // list" and is still answered by it.
  script({Json{{"args", {"roots", "list"}},
               {"stdout_json", {{"roots", Json::array({{{"zeta", 1}, {"rootDir", "/r"}}})}, {"ok", true},
                                {"codexNetworkOptOut", false}}}}});
  auto a = invoke("list_tarvels_roots");
  ASSERT_TRUE(a.ok);
  // Every member kept, listed by name at every depth.
  EXPECT_EQ(json::dump(a.value), R"({"codexNetworkOptOut":false,"ok":true,"roots":[{"rootDir":"/r","zeta":1}]})");

  // A failure reported by the program passes its error text through unchanged. An answer that
  // claims success but has no roots is refused with the app's own message, of which the beginning
  // is checked.
  script({Json{{"args", {"roots", "list"}}, {"stdout_json", {{"ok", false}, {"error", "Registry is locked."}}}}});
  EXPECT_EQ(invoke("list_tarvels_roots").value, Json("Registry is locked."));
  script({Json{{"args", {"roots", "list"}}, {"stdout_json", {{"ok", true}}}}});
  auto shapeless = invoke("list_tarvels_roots");
  EXPECT_FALSE(shapeless.ok);
  EXPECT_EQ(shapeless.value.get<std::string>().rfind("Tarvels couldn't load your coding folders", 0), 0u);
}

TEST_F(TarvelsRoots, InitThenListShowsTheRootAndUninitRemovesIt) {
  sign(Session::SignedIn);
  auto root = folder("project");
  auto config = root / ".tarvels" / "config.json";

  // A preview runs the program with --dry-run and must leave no config file behind.
  auto preview = invoke("preview_tarvels_init", init_args(root, nullptr));
  ASSERT_TRUE(preview.ok) << preview.value.dump();
  EXPECT_FALSE(fs::exists(config));
  EXPECT_EQ(args_of(calls().at(0)), (Args{"init", "--answers-json", "null", "--dry-run", "--json"}));

  forget_calls();
  // The members are out of name order on purpose. The argument given to the program lists them by
  // name at every depth, while array elements keep their places.
  auto answers = json::parse(R"({"b":1,"a":{"d":[{"y":1,"x":2}],"c":2}})").value();
  auto applied = invoke("apply_tarvels_init", init_args(root, answers));
  ASSERT_TRUE(applied.ok) << applied.value.dump();
  EXPECT_TRUE(fs::exists(config));
  auto logged = calls();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(args_of(logged[0]),
            (Args{"init", "--answers-json", R"({"a":{"c":2,"d":[{"x":2,"y":1}]},"b":1})", "--yes", "--json"}));
  // Setting up runs inside the chosen folder. Removal below runs in the app's own current folder
  // and names the root with --root instead.
  EXPECT_EQ(logged[0]["cwd"], root.string());
  EXPECT_EQ(session_env(logged[0]), session_vars("token-1", "ws", "http://localhost:9"));
  EXPECT_EQ(listed_roots(), (std::vector<std::string>{root.string()}));

  auto inspected = invoke("inspect_tarvels_root", {{"rootDir", root.string()}});
  ASSERT_TRUE(inspected.ok);
  EXPECT_EQ(inspected.value["root"]["configured"], true);

  // The listing and the inspection above were logged too, so the log is cleared before the two
  // removal calls are counted.
  forget_calls();
  auto uninit_preview = invoke("preview_tarvels_uninit", session_args(root));
  ASSERT_TRUE(uninit_preview.ok) << uninit_preview.value.dump();
  EXPECT_TRUE(fs::exists(config));
  auto uninit = invoke("apply_tarvels_uninit", session_args(root));
  ASSERT_TRUE(uninit.ok) << uninit.value.dump();
  EXPECT_FALSE(fs::exists(config));
  logged = calls();
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(args_of(logged[0]), (Args{"uninit", "--root", root.string(), "--dry-run", "--json"}));
  EXPECT_EQ(args_of(logged[1]), (Args{"uninit", "--root", root.string(), "--yes", "--json"}));
  EXPECT_EQ(logged[1]["cwd"], fs::current_path().string());
  EXPECT_EQ(session_env(logged[1]), session_vars("token-1", "ws", "http://localhost:9"));
  EXPECT_TRUE(listed_roots().empty());
}

TEST_F(TarvelsRoots, InitAndUninitNeedTheDesktopSessionInspectDoesNot) {
  auto root = folder("project");
  struct Case {
    Session session;
    const char* rejection;
    const char* token;
  } cases[] = {
      {Session::SignedOut, kSignedOut, nullptr},
      {Session::SignedOutLegacyLeft, kSignedOut, nullptr},
      {Session::Unavailable, "Failed to read the current desktop session (READ_FAILED)", nullptr},
      {Session::LegacyOnly, nullptr, "legacy-token"},
  };
  // Each round starts with a fresh session and log, so the calls examined at its end belong to
  // this session alone.
  for (const auto& c : cases) {
    start_over(c.session);
    forget_calls();
    for (const char* command : {"preview_tarvels_init", "apply_tarvels_init"}) {
      auto a = invoke(command, init_args(root));
      if (c.rejection) {
        EXPECT_FALSE(a.ok) << command;
        EXPECT_EQ(a.value, Json(c.rejection)) << command;
      } else {
        EXPECT_TRUE(a.ok) << command << a.value.dump();
      }
    }
    for (const char* command : {"preview_tarvels_uninit", "apply_tarvels_uninit"}) {
      auto a = invoke(command, session_args(root));
      if (c.rejection) {
        EXPECT_EQ(a.value, Json(c.rejection)) << command;
      }
    }
    // Checked before the inspection below, which does run the program. A rejected session must
    // stop the command before the program is started at all.
    if (c.rejection) {
      EXPECT_TRUE(calls().empty());
    } else {
      for (const auto& call : calls()) EXPECT_EQ(session_env(call).at("TARVELS_DESKTOP_ACCESS_TOKEN"), c.token);
    }
    // Inspection works in every session state and passes no session variables, even when a token
    // is at hand.
    auto inspected = invoke("inspect_tarvels_root", {{"rootDir", root.string()}});
    EXPECT_TRUE(inspected.ok);
    EXPECT_TRUE(session_env(calls().back()).empty());
  }
}

TEST_F(TarvelsRoots, ARootThatIsNotAnAbsolutePathNeverReachesTheProgram) {
  // Signed in, so that a refusal can come only from the path and not from the session.
  sign(Session::SignedIn);
  // Besides empty and relative text, the list has values that would read as options on a command
  // line, and an absolute path with a line break, which is refused with the same message.
  for (std::string root : {"", "project", "-C", "--yes", "/tmp/a\nb"}) {
    for (const char* command : {"inspect_tarvels_root", "preview_tarvels_init", "apply_tarvels_init",
                                "preview_tarvels_uninit", "apply_tarvels_uninit"}) {
      // One set of arguments serves all five commands. rootDir is then set to the raw text, so
      // that no path conversion comes between the case and the command.
      Json args = init_args(fs::path(root));
      args["rootDir"] = root;
      auto a = invoke(command, args);
      EXPECT_FALSE(a.ok) << command << " " << root;
      EXPECT_EQ(a.value, Json("The folder must be an absolute path.")) << command << " " << root;
    }
  }
  // Answers that would read as an option are refused too.
  auto negative = invoke("preview_tarvels_init", init_args(folder("project"), -1));
  EXPECT_FALSE(negative.ok);
  // Covers the whole loop as well as the negative answer: not one of these requests started the
  // program.
  EXPECT_TRUE(calls().empty());
  // A missing folder that is absolute goes on: inspection runs, init cannot start in it.
  auto gone = home_.home() / "gone";
  EXPECT_TRUE(invoke("inspect_tarvels_root", {{"rootDir", gone.string()}}).ok);
  auto init = invoke("preview_tarvels_init", init_args(gone));
  EXPECT_FALSE(init.ok);
  // Only the beginning is compared, because the rest describes why the start failed.
  EXPECT_EQ(init.value.get<std::string>().rfind("Failed to run the bundled CLI: ", 0), 0u) << init.value.dump();
}

TEST_F(TarvelsRoots, ApplyingWaitsForTheLockWhileInspectionsAndPreviewsDoNot) {
  sign(Session::SignedIn);
  auto a = folder("a"), b = folder("b");
  auto& lock = coding_folders::CODING_FOLDER_MUTATION_LOCK;
  // Held in an optional so that the test can let the lock go at a chosen point with reset().
  std::optional<AsyncMutex::Guard> held(lock.lock());

  // queued() counts the holder too: 1 with the guard alone, 2 once this apply waits, 3 after the
  // next. Waiting for 2 before starting the second apply fixes the order that is checked at the
  // end.
  auto first = std::async(std::launch::async, [&] { return invoke("apply_tarvels_init", init_args(a)); });
  while (lock.queued() < 2) std::this_thread::yield();
  auto second = std::async(std::launch::async, [&] { return invoke("apply_tarvels_init", init_args(b)); });
  while (lock.queued() < 3) std::this_thread::yield();

  // Both applies wait; an inspection, a preview and an uninit run meanwhile.
  EXPECT_TRUE(invoke("inspect_tarvels_root", {{"rootDir", a.string()}}).ok);
  EXPECT_TRUE(invoke("preview_tarvels_init", init_args(a)).ok);
  EXPECT_TRUE(invoke("preview_tarvels_uninit", session_args(a)).ok);
  // An apply's arguments are init, --answers-json, the answers and --yes, so joining items 0 and 3
  // gives "init--yes". No such call may be logged while the lock is held.
  for (const auto& call : calls()) EXPECT_NE(args_of(call)[0] + args_of(call)[3], "init--yes");
  EXPECT_EQ(calls().size(), 3u);

  // From here on the two applies run one after the other. Their results are fetched before the
  // queue is expected to be empty.
  held.reset();
  EXPECT_TRUE(first.get().ok);
  EXPECT_TRUE(second.get().ok);
  EXPECT_EQ(lock.queued(), 0u);
  // They ran in the order they asked.
  std::vector<std::string> applied;
  // Item 3 is --yes only for the two applies, so the filter skips the inspection and the previews.
  // The working folder tells which apply it was.
  for (const auto& call : calls())
    if (args_of(call)[3] == "--yes") applied.push_back(call["cwd"].get<std::string>());
  EXPECT_EQ(applied, (std::vector<std::string>{a.string(), b.string()}));
  EXPECT_EQ(listed_roots(), (std::vector<std::string>{a.string(), b.string()}));
}

// Adds what the repair tests need: folders that already have a config file, the repair call with
// default tool and code, and the expected result of one folder.
class FolderIssueRepair : public TarvelsRoots {
 protected:
  // A folder the stand-in's doctor can mend (it is set up for Tarvels).
  fs::path configured(const std::string& name) {
    auto p = folder(name);
    testing::write_text(p / ".tarvels" / "config.json", "{}");
    return p;
  }
  testing::Answer repair(const std::vector<std::string>& dirs, const std::string& tool = "codex",
                         const std::string& code = "hooks_missing") {
    return invoke("repair_tarvels_folder_issue", {{"rootDirs", dirs}, {"tool", tool}, {"code", code}});
  }
  // A null error means success, so repaired and error come from the same pointer and cannot
  // contradict each other.
  static Json result(const fs::path& root, const char* error) {
    return {{"rootDir", root.string()}, {"repaired", error == nullptr}, {"files", Json::array()},
            {"error", error ? Json(error) : Json(nullptr)}};
  }
};

// Several rows break more than one rule to fix the order of the checks. An empty list wins over a
// bad tool and code, and the tool "Codex" is reported before "bad-code".
TEST_F(FolderIssueRepair, RequestChecksInTheirOrder) {
  auto a = configured("a").string();
  // The limit counts the entries as sent, before repeats are merged: the same folder 65 times is
  // refused, while 64 times is accepted and gives one result and one run.
  std::vector<std::string> sixty_four(64, a), sixty_five(65, a);
  const char* kTool = "Unknown coding tool.";
  const char* kIssue = "Unknown folder issue.";
  struct Case {
    std::vector<std::string> dirs;
    std::string tool, code;
    const char* rejection;  // nullptr: accepted
  } cases[] = {
      {{}, "vim", "x", "Choose at least one coding folder to repair."},
      {sixty_five, "codex", "hooks_missing", "At most 64 coding folders can be repaired at once."},
      {{a}, "Codex", "bad-code", kTool},
      {{a}, " codex", "hooks_missing", kTool},
      {{a}, "codex", "", kIssue},
      {{a}, "codex", std::string(41, 'a'), kIssue},
      {{a}, "codex", "hooks1", kIssue},
      {{a}, "codex", "hooks-missing", kIssue},
      {{a}, "codex", "Hooks", kIssue},
      {{a}, "codex", "--yes", kIssue},
      {sixty_four, "codex", std::string(40, '_'), nullptr},
      {{a}, "copilot", "hooks_missing", nullptr},
      {{a}, "gemini", "hooks_missing", nullptr},
  };
  for (const auto& c : cases) {
    forget_calls();
    auto r = repair(c.dirs, c.tool, c.code);
    if (c.rejection) {
      EXPECT_FALSE(r.ok) << c.tool << "/" << c.code;
      EXPECT_EQ(r.value, Json(c.rejection)) << c.tool << "/" << c.code;
      EXPECT_TRUE(calls().empty());
    } else {
      EXPECT_TRUE(r.ok) << c.tool << "/" << c.code;
      EXPECT_EQ(r.value["results"].size(), 1u);  // one folder, named 64 times
      EXPECT_EQ(calls().size(), 1u);
    }
  }
}

TEST_F(FolderIssueRepair, VanishedFoldersAreReportedAndTheOthersRun) {
  sign(Session::SignedIn);
  auto a = configured("a"), c = configured("c");
  auto gone = home_.home() / "gone";
  auto not_set_up = folder("plain");
  // Six entries give five results: the second mention of the first folder is dropped and the
  // others keep their order. A missing or relative folder gets an error without a run, while the
  // one not set up is still tried.
  auto r = repair({a.string(), gone.string(), "relative/c", not_set_up.string(), c.string(), a.string()});
  ASSERT_TRUE(r.ok) << r.value.dump();
  Json expected = {{"ok", false},
                   {"results", Json::array({result(a, nullptr), result(gone, kFolderUnavailable),
                                            result("relative/c", kFolderUnavailable),
                                            result(not_set_up, "This folder is not set up for Tarvels."),
                                            result(c, nullptr)})}};
  EXPECT_EQ(json::dump(r.value), json::dump(expected));
  EXPECT_TRUE(fs::exists(a / ".codex" / "hooks.json"));

  // One run per usable folder, in order, each in its folder without session
  // variables; only the last one reports.
  auto logged = calls();
  ASSERT_EQ(logged.size(), 3u);
  std::vector<fs::path> cwds = {a, not_set_up, c};
  for (std::size_t i = 0; i < logged.size(); ++i) {
    Args expected_args = {"doctor", "--fix", "--tool", "codex", "--code", "hooks_missing"};
    // Written as i + 1 < size so that only the third of the three runs goes without --no-report.
    if (i + 1 < logged.size()) expected_args.push_back("--no-report");
    expected_args.push_back("--json");
    EXPECT_EQ(args_of(logged[i]), expected_args) << i;
    EXPECT_EQ(logged[i]["cwd"], cwds[i].string());
    EXPECT_TRUE(session_env(logged[i]).empty());
  }
}

TEST_F(FolderIssueRepair, TheLastUsableFolderReportsEvenWhenLaterOnesVanished) {
  auto a = configured("a"), b = configured("b");
  // The last entry of the request is missing, so the report must come from the last folder that
  // can actually run, here the second.
  auto r = repair({a.string(), b.string(), (home_.home() / "gone").string()}, "claude");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.value["ok"], false);
  auto logged = calls();
  ASSERT_EQ(logged.size(), 2u);
  // Items 0 to 5 are doctor, --fix, --tool, its value, --code and its value. Item 6 is therefore
  // --no-report, or --json when that flag is left out.
  EXPECT_EQ(args_of(logged[0]).at(6), "--no-report");
  EXPECT_EQ(args_of(logged[1]).at(6), "--json");
  EXPECT_TRUE(fs::exists(b / ".claude" / "settings.json"));

  forget_calls();
  // With no usable folder nothing runs and there is nothing to report. The command itself still
  // succeeds; the failure shows in the ok member of its answer.
  auto none = repair({"relative", (home_.home() / "gone").string()});
  ASSERT_TRUE(none.ok);
  EXPECT_EQ(none.value["ok"], false);
  EXPECT_TRUE(calls().empty());

  auto both = repair({a.string(), b.string()});
  EXPECT_EQ(both.value["ok"], true);
}

TEST_F(FolderIssueRepair, ABatchHoldsTheLockFromBeforeItsChecks) {
  auto& lock = coding_folders::CODING_FOLDER_MUTATION_LOCK;
  std::optional<AsyncMutex::Guard> held(lock.lock());
  // An empty request would be refused at once if it were checked before locking. That it joins the
  // queue and is answered after the release shows that the lock is taken first.
  auto waiting = std::async(std::launch::async, [&] { return repair({}); });
  while (lock.queued() < 2) std::this_thread::yield();
  held.reset();
  EXPECT_EQ(waiting.get().value, Json("Choose at least one coding folder to repair."));
  EXPECT_EQ(lock.queued(), 0u);
}

// The runner's bounds, short for one test and put back after it.
class ShortRunnerBounds {
 public:
  // The present settings are saved in the initializer list, before the body replaces them. The
  // destructor puts them back even when a failed ASSERT leaves the scope early.
  explicit ShortRunnerBounds(bundled_cli::RunnerSettings s) : saved_(bundled_cli::runner_settings()) {
    bundled_cli::set_runner_settings(s);
  }
  ~ShortRunnerBounds() { bundled_cli::set_runner_settings(saved_); }

 private:
  bundled_cli::RunnerSettings saved_;
};

TEST_F(FolderIssueRepair, AProgramPastTheRunnersBoundsIsEndedAndTheLockGoesOn) {
  auto a = configured("a"), b = configured("b");
  // Each bound is short only for the case that crosses it, so that a slow
  // start of the program on a busy machine trips neither the other bound nor
  // the next command's run.
  struct Case {
    const char* name;
    bundled_cli::RunnerSettings bounds;
    Json response;
    const char* error;
  } cases[] = {
      {"a hang",
       {.time_limit = std::chrono::milliseconds(300), .output_cap = 1 << 20},
       {{"args", {"doctor"}}, {"delay_ms", 600000}, {"stdout_json", {{"ok", true}}}},
       "Failed to run the bundled CLI: the program did not finish in time"},
      {"a flood",
       {.time_limit = std::chrono::minutes(2), .output_cap = 4096},
       {{"args", {"doctor"}}, {"flood_stdout", 100000}, {"linger_ms", 600000}},
       "Failed to run the bundled CLI: the program printed more than 4096 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    script({c.response});
    {
      // The inner scope ends before the next command, which therefore runs under the usual bounds
      // again.
      ShortRunnerBounds bounds(c.bounds);
      auto answer = repair({a.string()});
      // Ending the program is an error of that one folder, not of the command, so the answer is ok
      // and the text sits in its results.
      ASSERT_TRUE(answer.ok) << answer.value.dump();
      EXPECT_EQ(answer.value["results"][0]["error"], c.error);
    }
    // The lock must be free again after the forced end; otherwise the repair of the second folder
    // below would wait forever.
    EXPECT_EQ(coding_folders::CODING_FOLDER_MUTATION_LOCK.queued(), 0u);
    // The next folder command gets the lock and its program runs.
    script({});
    forget_calls();
    auto next = repair({b.string()});
    EXPECT_TRUE(next.value["ok"].get<bool>()) << next.value.dump();
    EXPECT_EQ(next.value["results"][0]["error"], Json(nullptr));
    EXPECT_EQ(calls().size(), 1u);
  }
}

TEST_F(FolderIssueRepair, FolderCommandsWaitingForTheLockDoNotHoldBackOtherCommands) {
  auto a = configured("a");
  auto& lock = coding_folders::CODING_FOLDER_MUTATION_LOCK;
  // Declared before the guard: their ends wait for the lock to be let go.
  std::vector<std::future<testing::Answer>> queued;
  std::future<testing::Answer> status;
  std::optional<AsyncMutex::Guard> held(lock.lock());
  // More waiters than the runtime has workers.
  const std::size_t waiters = std::max<std::size_t>(20, std::thread::hardware_concurrency() + 4);
  for (std::size_t i = 0; i < waiters; ++i)
    queued.push_back(std::async(std::launch::async, [&] { return repair({a.string()}); }));
  // The wait has an end because, if waiting requests used up the workers, the queue would stop
  // growing and the loop would never finish.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (lock.queued() < waiters + 1 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  ASSERT_EQ(lock.queued(), waiters + 1) << "the waiters took every worker";

  status = std::async(std::launch::async, [&] { return invoke("check_cli_status"); });
  // Bounded only so that a regression fails instead of hanging the suite.
  ASSERT_EQ(status.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_TRUE(status.get().ok);
  // The queue is as long as before, so the status command was answered while all the repairs were
  // still waiting.
  EXPECT_EQ(lock.queued(), waiters + 1);
  // The log also holds the calls of other commands, so only those that start with "doctor" are
  // counted, each comparison adding 0 or 1.
  auto repairs = [&] {
    std::size_t n = 0;
    for (const auto& call : calls()) n += args_of(call)[0] == "doctor";
    return n;
  };
  EXPECT_EQ(repairs(), 0u);

  held.reset();
  for (auto& f : queued) EXPECT_TRUE(f.get().ok);
  // Repeats are merged within one request but not between requests: every waiter names the same
  // folder and each still makes its own run.
  EXPECT_EQ(repairs(), waiters);
  EXPECT_EQ(lock.queued(), 0u);
}

// Names are ordered by character code, so "Z" comes before "z" and "_" before "a". Objects inside
// arrays are reordered too.
TEST(TarvelsRootsMemberOrder, ObjectsListTheirMembersByNameAtEveryDepth) {
  auto value = json::parse(R"({"b":[{"z":1,"Z":2}],"a":{"y":null,"x":{"d":1,"c":2}},"_":3})").value();
  EXPECT_EQ(json::dump(members_by_name(value)), R"({"_":3,"a":{"x":{"c":2,"d":1},"y":null},"b":[{"Z":2,"z":1}]})");
}

}  // namespace
}  // namespace tarvels::tarvels_roots
