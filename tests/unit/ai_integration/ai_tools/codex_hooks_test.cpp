/*
 * Drives the Codex hook commands through a headless application and checks both sides: the answer
 * given to the caller, and the arguments, working folder and environment that the `tarvels`
 * program was started with. Scenarios set with script() must come before the call they shape, and
 * the call log is read after it. Repair and approval take a list of folders and answer with one
 * result per folder handled, while disabling takes a single folder. The last test checks that a
 * repair waits for the lock on folder changes.
 */
#include "ai_integration/ai_tools/codex_hooks.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "tarvel_folders/tarvels_roots/mutation_lock.h"
#include "unit/ai_integration/ai_tools/app_support.h"

namespace tarvels::ai_tools {
namespace {

namespace stdfs = std::filesystem;
using testing::AiToolsApp;

// One form for the folder lists sent and the argument lists compared, which gives a JSON array of
// strings for any number of items.
Json list(const std::vector<std::string>& items) { return Json(items); }

TEST(CodexHooks, Arguments) {
  // Without a network choice the option is left out altogether, rather than passed with an empty
  // value.
  EXPECT_EQ(tarvels_codex_hook_repair_args(std::nullopt, false),
            (std::vector<std::string>{"hooks", "codex", "repair", "--json"}));
  EXPECT_EQ(tarvels_codex_hook_repair_args("preserve", true),
            (std::vector<std::string>{"hooks", "codex", "repair", "--json", "--network-access", "preserve",
                                      "--preserve-command-access"}));
  EXPECT_EQ(tarvels_codex_hook_approve_args(), (std::vector<std::string>{"hooks", "codex", "approve", "--json"}));
}

TEST(CodexHooks, BatchRefusals) {
  AiToolsApp t;
  // One entry above the limit of 64. They all name the same folder, so the refusal shows that the
  // limit counts entries as sent, before duplicates are dropped.
  std::vector<std::string> many(65, t.dir.path().string());
  struct Case {
    const char* command;
    Json args;
    std::string error;
  };
  // The first two cases also carry a bad network value, yet the answer is about the list: its size
  // is checked first. The network value must match exactly, so "Enable" is refused, and an empty
  // string counts as a given value, not as an absent one.
  const Case cases[] = {
      {"repair_tarvels_codex_hooks", {{"rootDirs", Json::array()}, {"codexNetworkAccess", "bad"}},
       "Choose at least one coding folder to repair."},
      {"repair_tarvels_codex_hooks", {{"rootDirs", list(many)}, {"codexNetworkAccess", "bad"}},
       "At most 64 coding folders can be repaired at once."},
      {"repair_tarvels_codex_hooks", {{"rootDirs", list({"/x"})}, {"codexNetworkAccess", "Enable"}},
       "Codex network access must be either enable or preserve when provided."},
      {"repair_tarvels_codex_hooks", {{"rootDirs", list({"/x"})}, {"codexNetworkAccess", ""}},
       "Codex network access must be either enable or preserve when provided."},
      {"approve_tarvels_codex_hooks", {{"rootDirs", Json::array()}}, "Choose at least one coding folder to approve."},
      {"approve_tarvels_codex_hooks", {{"rootDirs", list(many)}}, "At most 64 coding folders can be approved at once."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    auto a = t.invoke(c.command, c.args);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.value, c.error);
  }
  // A refusal comes before any program is started, so no folder has been touched when the caller
  // sees it.
  EXPECT_TRUE(t.calls().empty());
}

TEST(CodexHooks, RepairRunsOncePerUsableFolder) {
  AiToolsApp t;
  auto a = t.dir.path() / "a", b = t.dir.path() / "b";
  stdfs::create_directories(a);
  stdfs::create_directories(b);
  testing::write_text(t.dir.path() / "file", "");
  // Codex can be found on this computer, which gives meaning to the later check that a repair
  // doesn't pass its path on.
  t.pc.program(t.pc.bin(), "codex", "exit 0");

  // Nine entries give eight results. The second `a` is dropped because its text repeats the first,
  // but `b` and `b/` differ as text and both stay. The vanished, relative, `~`, empty and
  // plain-file entries each get their own error.
  std::vector<std::string> roots{a.string(), "/vanished/folder", a.string(), "relative", "~/x", "",
                                 (t.dir.path() / "file").string(), b.string(), b.string() + "/"};
  auto answer = t.invoke("repair_tarvels_codex_hooks", {{"rootDirs", list(roots)},
                                                        {"codexNetworkAccess", "enable"},
                                                        {"preserveCommandAccess", true}});
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  // The root is reported without a trailing slash, so the entry `b/` is answered with the same
  // text as `b`.
  auto ok = [](const stdfs::path& root) {
    return Json{{"rootDir", root.string()}, {"repaired", true}, {"files", {".codex/hooks.json"}}, {"error", nullptr}};
  };
  auto gone = [](const std::string& root) {
    return Json{{"rootDir", root}, {"repaired", false}, {"files", Json::array()}, {"error", kCodingFolderGone}};
  };
  // The call itself succeeds, while the inner `ok` is false because some folders failed. Results
  // keep the order of the request, so a caller can match them to what it sent.
  EXPECT_EQ(answer.value, (Json{{"ok", false},
                                {"results",
                                 {ok(a), gone("/vanished/folder"), gone("relative"), gone("~/x"), gone(""),
                                  gone((t.dir.path() / "file").string()), ok(b), ok(b)}}}));
  auto calls = t.calls();
  // Three runs: one for `a` and two for `b`. The five unusable entries are answered without
  // starting the program.
  ASSERT_EQ(calls.size(), 3u);
  const std::vector<std::string> cwds{a.string(), b.string(), b.string()};
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // The folder to repair is given as the working folder. It doesn't appear among the arguments,
    // so a wrong working folder would repair the wrong place.
    EXPECT_EQ(calls[i]["cwd"], cwds[i]);
    EXPECT_EQ(calls[i]["args"], list({"hooks", "codex", "repair", "--json", "--network-access", "enable",
                                      "--preserve-command-access"}));
    EXPECT_FALSE(calls[i]["env"].contains("TARVELS_CODEX_BINARY"));
  }
  EXPECT_TRUE(stdfs::exists(a / ".codex" / "hooks.json"));
}

TEST(CodexHooks, FailedRunsAndApproval) {
  AiToolsApp t;
  auto a = t.dir.path() / "a", b = t.dir.path() / "b";
  stdfs::create_directories(a);
  stdfs::create_directories(b / ".codex");
  // Just `b` has a hooks file, which is why the approval further down counts 0 for `a` and 1 for
  // `b`.
  testing::write_text(b / ".codex" / "hooks.json", "{}");

  // Every folder fails: still an answer, not a rejection.
  t.script({Json{{"args", {"hooks", "codex", "repair"}},
                 {"stdout_json", {{"ok", false}, {"error", "Codex hooks are locked."}}},
                 {"exit", 1}}});
  // A null network choice is accepted and means the same as leaving it out, as the arguments
  // checked below show. The error text is taken from the program's JSON output although it exits
  // with 1.
  auto failed = t.invoke("repair_tarvels_codex_hooks", {{"rootDirs", list({a.string()})}, {"codexNetworkAccess", nullptr}});
  ASSERT_TRUE(failed.ok);
  EXPECT_EQ(failed.value, (Json{{"ok", false},
                                {"results",
                                 {{{"rootDir", a.string()},
                                   {"repaired", false},
                                   {"files", Json::array()},
                                   {"error", "Codex hooks are locked."}}}}}));
  EXPECT_EQ(t.calls().back()["args"], list({"hooks", "codex", "repair", "--json"}));

  auto approve = t.invoke("approve_tarvels_codex_hooks", {{"rootDirs", list({a.string(), b.string()})}});
  ASSERT_TRUE(approve.ok) << approve.value.dump();
  EXPECT_EQ(approve.value,
            (Json{{"ok", true},
                  {"results",
                   {{{"rootDir", a.string()}, {"approved", true}, {"approvedCount", 0}, {"error", nullptr}},
                    {{"rootDir", b.string()}, {"approved", true}, {"approvedCount", 1}, {"error", nullptr}}}}}));
  // With no codex program on this computer the variable is absent, not set to an empty text.
  EXPECT_FALSE(t.calls().back()["env"].contains("TARVELS_CODEX_BINARY"));

  // Installed while the application is running: the next approval already passes its path, so the
  // search can't be done once at start-up.
  auto codex = t.pc.program(t.pc.bin(), "codex", "exit 0");
  ASSERT_TRUE(t.invoke("approve_tarvels_codex_hooks", {{"rootDirs", list({a.string()})}}).ok);
  EXPECT_EQ(t.calls().back()["env"]["TARVELS_CODEX_BINARY"], codex.string());
}

TEST(CodexHooks, Disable) {
  AiToolsApp t;
  auto a = t.dir.path() / "a";
  stdfs::create_directories(a);
  auto answer = t.invoke("disable_tarvels_codex", {{"rootDir", a.string()}});
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  EXPECT_EQ(answer.value, (Json{{"ok", true}, {"results", {{{"rootDir", a.string()}, {"error", nullptr}}}}}));
  auto call = t.calls().back();
  EXPECT_EQ(call["args"], list({"roots", "disable-codex", "--root", a.string(), "--json"}));
  // Unlike a repair, this runs in the test's own working folder and names the target with --root.
  EXPECT_EQ(call["cwd"], stdfs::current_path().string());

  // The folder text goes through with its spaces and isn't required to exist, so deciding about it
  // is left to the program.
  ASSERT_TRUE(t.invoke("disable_tarvels_codex", {{"rootDir", " relative "}}).ok);
  EXPECT_EQ(t.calls().back()["args"], list({"roots", "disable-codex", "--root", " relative ", "--json"}));

  t.script({Json{{"args", {"roots", "disable-codex"}}, {"stderr", "no such root\n"}, {"exit", 3}}});
  // A failed run answers with the plain error output, without its final line break, instead of a
  // list of results.
  EXPECT_EQ(t.invoke("disable_tarvels_codex", {{"rootDir", a.string()}}).value, "no such root");
}

TEST(CodexHooks, WaitForOtherFolderChanges) {
  AiToolsApp t;
  // Declared outside the block on purpose. A future from std::async waits for its task when
  // destroyed, and inside the block that would happen before the lock is released, so the test
  // would hang.
  std::future<testing::Answer> answer;
  {
    auto held = coding_folders::CODING_FOLDER_MUTATION_LOCK.lock();
    answer = std::async(std::launch::async,
                        [&] { return t.invoke("repair_tarvels_codex_hooks", {{"rootDirs", Json::array()}}); });
    // The call queues behind the holder, even for an empty list.
    while (coding_folders::CODING_FOLDER_MUTATION_LOCK.queued() < 2) std::this_thread::yield();
    // A wait of zero seconds just asks whether the answer is there. The count of 2 above includes
    // the holder, so the call is known to be in the queue by now.
    EXPECT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  }
  // The block has ended and released the lock, so the call can go on to check its list and refuse
  // it.
  EXPECT_EQ(answer.get().value, "Choose at least one coding folder to repair.");
}

}  // namespace
}  // namespace tarvels::ai_tools
