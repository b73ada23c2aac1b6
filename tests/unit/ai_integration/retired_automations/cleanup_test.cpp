/*
 * Exercises the start-up cleanup that removes automations the app once registered with Codex and
 * Claude. Each test builds a temporary home with a manifest of entries and the matching folders or
 * task profiles, runs the cleanup on the config folder, then inspects what is left on disk.
 * Entries that are finished leave the manifest, while those that could not be removed stay for the
 * next start. The same run also drops old scheduler preferences. The last tests go below that
 * level, to the Claude removal functions and their Changed, Unchanged and Failed outcomes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "ai_integration/retired_automations/manifest.h"
#include "ai_integration/retired_automations/native.h"
#include "ai_integration/retired_automations/retired_automations.h"
#include "fixture.h"

namespace tarvels::retired_automations {
namespace {

using namespace retired_automations::testing;

// Builds a task profile on one line, so the ids a and b give {"scheduledTasks": [{"id": "a"},
// {"id": "b"}]}. The cleanup writes indented text instead, which lets a test tell a rewritten
// profile from an untouched one. Ids go in without escaping and must not contain quotes or
// backslashes.
std::string task_file(const std::vector<std::string>& ids) {
  std::string text = "{\"scheduledTasks\": [";
  for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? ", " : "") + std::string("{\"id\": \"") + ids[i] + "\"}";
  return text + "]}";
}

TEST(RetiredAutomationsCleanup, RemovesFinishedEntriesAndKeepsTheRestSorted) {
  ToolHome t;
  // Removed: a Codex folder with content, a Claude task (profile + folder).
  write_text(t.codex_automation(kCodexId) / "automation.toml", "x");
  // A nested file, so that the removal has to work on a folder with more than one level.
  write_text(t.codex_automation(kCodexId) / "runs" / "1.log", "y");
  // The extra task "other" belongs to someone else and must survive the removal from the same
  // profile.
  write_text(t.sessions() / "acct" / "one" / "scheduled-tasks.json", task_file({"other", kClaudeId}));
  write_text(t.claude_task_folder(kClaudeId) / "prompt.md", "z");
  // Pending: a plain file where the folder should be, an id that is not
  // managed, a tool without managed ids. Dropped uncounted: nothing there.
  write_text(t.codex_automation(kCodexId2), "not a folder");
  // The scope keys run z, y, x, b, a, c, out of order on purpose so that sorting is visible in the
  // result. The manifest version is 0, which must come back as 1.
  t.write_manifest("[" + entry("codex_desktop", kCodexId, "z") + "," + entry("codex_desktop", kCodexId2, "y") + "," +
                   entry("claude_desktop", kClaudeId, "x") + "," +
                   entry("claude_desktop", "tarvels-scheduled-event-claude-0123", "b") + "," +
                   entry("cursor", kCodexId, "a") + "," +
                   entry("codex_desktop", "tarvels-scheduled-event-codex-aaaaaaaaaaaaaaaa", "c") + "]",
                   "0");

  auto counts = cleanup_retired_automations_in(t.config());
  ASSERT_TRUE(counts.ok()) << counts.error();
  // The first number counts removed entries and the second pending ones. Of six entries two are
  // removed and three stay. The sixth is in neither count, as its folder never existed.
  EXPECT_EQ(*counts, (CleanupCounts{2, 3}));

  EXPECT_FALSE(stdfs::exists(t.codex_automation(kCodexId)));
  EXPECT_FALSE(stdfs::exists(t.claude_task_folder(kClaudeId)));
  // The plain file is left in place: only a folder is accepted as an automation, so the entry
  // stays pending.
  EXPECT_TRUE(stdfs::is_regular_file(t.codex_automation(kCodexId2)));
  EXPECT_EQ(read_text(t.sessions() / "acct" / "one" / "scheduled-tasks.json"),
            "{\n  \"scheduledTasks\": [\n    {\n      \"id\": \"other\"\n    }\n  ]\n}\n");

  auto kept = read_ai_tools_automation_manifest_file(t.manifest());
  ASSERT_TRUE(kept.ok()) << kept.error();
  EXPECT_EQ(kept->version, 1u);
  ASSERT_EQ(kept->entries.size(), 3u);
  // The pending entries had the scope keys y, b, a in the old manifest and now read a, b, y.
  EXPECT_EQ(kept->entries[0].scope_key, "a");
  EXPECT_EQ(kept->entries[1].scope_key, "b");
  EXPECT_EQ(kept->entries[2].automation_id, kCodexId2);

  // A second start finds the same pending entries and removes nothing.
  auto again = cleanup_retired_automations_in(t.config());
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(*again, (CleanupCounts{0, 3}));
}

// Removal must stop at a link both at the top of an automation and deep inside one. The folder
// outside holds a file whose survival proves that nothing was deleted through either link.
TEST(RetiredAutomationsCleanup, LinksAreRemovedAsLinksAndNeverFollowed) {
  ToolHome t;
  tarvels::testing::TempDir outside;
  write_text(outside / "keep" / "precious.txt", "keep me");
  // A link in place of the Codex folder, and a link inside a Claude task
  // folder that points out of it.
  stdfs::create_directories(t.codex_automation(kCodexId).parent_path());
  stdfs::create_directory_symlink(outside / "keep", t.codex_automation(kCodexId));
  stdfs::create_directories(t.claude_task_folder(kClaudeId));
  stdfs::create_directory_symlink(outside / "keep", t.claude_task_folder(kClaudeId) / "inner");
  t.write_manifest("[" + entry("codex_desktop", kCodexId) + "," + entry("claude_desktop", kClaudeId) + "]");

  auto counts = cleanup_retired_automations_in(t.config());
  ASSERT_TRUE(counts.ok()) << counts.error();
  EXPECT_EQ(*counts, (CleanupCounts{2, 0}));
  // symlink_status looks at the link itself. A plain exists would follow it, and a link left
  // dangling would then pass for a removed one.
  EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(t.codex_automation(kCodexId))));
  EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(t.claude_task_folder(kClaudeId))));
  EXPECT_EQ(read_text(outside / "keep" / "precious.txt"), "keep me");
}

// The manifest is read before anything is changed, so an error in it stops the run early. Each bad
// text breaks one rule: a missing version, null entries, and a tool id that is not known.
TEST(RetiredAutomationsCleanup, AMalformedManifestTouchesNothing) {
  ToolHome t;
  write_text(t.codex_automation(kCodexId) / "a", "x");
  // These preferences hold a scheduler entry that a successful run would drop, so finding them
  // unchanged shows that this step was not reached either.
  const std::string prefs = R"({"version": 1, "schedulerPreferences": [{"toolId": "cursor", "schedulerEnabled": true}]})";
  write_text(t.config() / "ai-tools-preferences.json", prefs);
  // The folder and the preferences are set up once, outside the loop, since no round is allowed to
  // alter them.
  for (const std::string& bad :
       std::vector<std::string>{"{\"entries\": [" + entry("codex_desktop", kCodexId) + "]}",
        R"({"version": 1, "entries": null})",
        "{\"version\": 1, \"entries\": [" + entry("codex_desktop_app", kCodexId) + "]}"}) {
    write_text(t.manifest(), bad);
    auto counts = cleanup_retired_automations_in(t.config());
    ASSERT_FALSE(counts.ok()) << bad;
    // Searching backwards from position 0 can only match at the start, so this tests the beginning
    // of the message and leaves the parser's detail open.
    EXPECT_EQ(counts.error().rfind("Failed to parse AI tools automation manifest: ", 0), 0u) << counts.error();
    EXPECT_EQ(read_text(t.manifest()), bad);
    EXPECT_TRUE(stdfs::exists(t.codex_automation(kCodexId) / "a"));
    EXPECT_EQ(read_text(t.config() / "ai-tools-preferences.json"), prefs);
  }
}

// An absent manifest counts as one without entries and is still written out. The preferences file
// is different: nothing is created when there was none.
TEST(RetiredAutomationsCleanup, NoManifestIsCreatedEmpty) {
  ToolHome t;
  auto counts = cleanup_retired_automations_in(t.config());
  ASSERT_TRUE(counts.ok()) << counts.error();
  EXPECT_EQ(*counts, (CleanupCounts{0, 0}));
  EXPECT_EQ(read_text(t.manifest()), "{\n  \"version\": 1,\n  \"entries\": []\n}");
  EXPECT_FALSE(stdfs::exists(t.config() / "ai-tools-preferences.json"));
}

// The first entry removes the folder. By the time of the second there is nothing left, so it is
// dropped without being counted, which gives 1 and not 2.
TEST(RetiredAutomationsCleanup, TheSameIdTwiceIsCountedOnce) {
  ToolHome t;
  stdfs::create_directories(t.codex_automation(kCodexId));
  t.write_manifest("[" + entry("codex_desktop", kCodexId, "a") + "," + entry("codex_desktop", kCodexId, "b") + "]");
  auto counts = cleanup_retired_automations_in(t.config());
  ASSERT_TRUE(counts.ok()) << counts.error();
  EXPECT_EQ(*counts, (CleanupCounts{1, 0}));
}

TEST(RetiredAutomationsCleanup, AManifestThatCannotBeWrittenKeepsTheRemovals) {
  ToolHome t;
  stdfs::create_directories(t.codex_automation(kCodexId));
  // A file where the configuration folder should be: the manifest reads as
  // absent and its folder cannot be made.
  write_text(t.config(), "file");
  auto counts = cleanup_retired_automations_in(t.config());
  // Failing to store the manifest is an error of the whole run, not a pending entry. The message
  // is compared up to the path and the colon after it.
  ASSERT_FALSE(counts.ok());
  EXPECT_EQ(counts.error().rfind("Failed to create AI tools automation manifest directory at " + t.config().string() +
                                     ": ",
                                 0),
            0u)
      << counts.error();
}

// The preferences file is rewritten only if it has scheduler preferences to drop. The rewrite
// loses unknown keys and sets defaulted to false, which is why a file without them must not be
// touched.
TEST(RetiredAutomationsCleanup, SchedulerPreferencesAreDroppedOnlyWhenPresent) {
  ToolHome t;
  auto prefs_path = t.config() / "ai-tools-preferences.json";
  // Without scheduler preferences the file stays as it was, unknown keys and all.
  const std::string plain = R"({"version": 0, "preferences": [], "extra": 1})";
  write_text(prefs_path, plain);
  ASSERT_TRUE(cleanup_retired_automations_in(t.config()).ok());
  // A rewrite would have turned version 0 into 1 and lost the key "extra", so equal text means no
  // write took place.
  EXPECT_EQ(read_text(prefs_path), plain);

  // The input is laid out differently from the written form, so the exact text expected below can
  // come only from a rewrite.
  write_text(prefs_path, R"({"version": 2, "preferences": [{"rootDir": "/r", "toolId": "cursor", "enabled": true,
    "defaulted": true}], "schedulerPreferences": [{"toolId": "codex_desktop", "schedulerEnabled": true}]})");
  ASSERT_TRUE(cleanup_retired_automations_in(t.config()).ok());
  EXPECT_EQ(read_text(prefs_path),
            "{\n  \"version\": 2,\n  \"preferences\": [\n    {\n      \"rootDir\": \"/r\",\n      \"toolId\": "
            "\"cursor\",\n      \"enabled\": true,\n      \"defaulted\": false\n    }\n  ]\n}");

  // An unreadable preferences file makes the whole cleanup report failure, although the manifest
  // left by the earlier runs is fine.
  write_text(prefs_path, "{");
  auto broken = cleanup_retired_automations_in(t.config());
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.error().rfind("Failed to parse AI tools preferences: ", 0), 0u) << broken.error();
}

// Profiles are handled in order of their folder names. The task is in a and c, with a broken
// profile in b between them, so the first run changes a, fails on b and does not reach c. The task
// folder is removed only after the profiles are done.
TEST(RetiredAutomationsClaude, TaskProfilesInOrderStoppingAtTheFirstFailure) {
  ToolHome t;
  auto profile = [&](const char* a, const char* b) { return t.sessions() / a / b / "scheduled-tasks.json"; };
  write_text(profile("a", "1"), task_file({kClaudeId}));
  const std::string broken = "{\"scheduledTasks\": [";
  write_text(profile("b", "1"), broken);
  write_text(profile("c", "1"), task_file({kClaudeId}));
  stdfs::create_directories(t.claude_task_folder(kClaudeId));
  t.write_manifest("[" + entry("claude_desktop", kClaudeId) + "]");

  auto counts = cleanup_retired_automations_in(t.config());
  ASSERT_TRUE(counts.ok()) << counts.error();
  // The entry is pending as a whole even though profile a was already cleaned. Partial work is
  // kept, and the entry stays in the manifest so that a later run can go on.
  EXPECT_EQ(*counts, (CleanupCounts{0, 1}));
  EXPECT_EQ(read_text(profile("a", "1")), "{\n  \"scheduledTasks\": []\n}\n");
  EXPECT_EQ(read_text(profile("b", "1")), broken);
  EXPECT_EQ(read_text(profile("c", "1")), task_file({kClaudeId}));
  EXPECT_TRUE(stdfs::is_directory(t.claude_task_folder(kClaudeId)));

  // Mended, the next start finishes the rest.
  write_text(profile("b", "1"), task_file({}));
  counts = cleanup_retired_automations_in(t.config());
  ASSERT_TRUE(counts.ok()) << counts.error();
  // Profile a no longer holds the task and that is no obstacle: the entry counts as removed once c
  // is changed and the folder is gone.
  EXPECT_EQ(*counts, (CleanupCounts{1, 0}));
  EXPECT_EQ(read_text(profile("b", "1")), task_file({}));
  EXPECT_EQ(read_text(profile("c", "1")), "{\n  \"scheduledTasks\": []\n}\n");
  EXPECT_FALSE(stdfs::exists(t.claude_task_folder(kClaudeId)));
}

// A file of an unexpected shape is not an error: a scheduledTasks that is not a list, or a task
// whose id is not a string, simply has no match. Only text that cannot be read as JSON or UTF-8
// fails. In both cases the file must keep its exact text.
TEST(RetiredAutomationsClaude, OneTaskProfile) {
  tarvels::testing::TempDir dir;
  auto file = dir / "scheduled-tasks.json";
  struct Case {
    const char* name;
    std::optional<std::string> before;  // nothing: no file
    RemovalOutcome outcome;
    std::optional<std::string> after;  // nothing: as before
  };
  const std::string id = kClaudeId;
  // In the rewritten row, 18446744073709551615 is the largest unsigned 64-bit value and
  // -9007199254740993 is one step past what a double holds exactly, so both would change if
  // integers passed through floating point. The fraction 1.50 does become 1.5.
  const Case cases[] = {
      {"no file", std::nullopt, RemovalOutcome::Unchanged, std::nullopt},
      {"no matching task", "{\"scheduledTasks\":[{\"id\":\"other\"}],  \"z\":1}", RemovalOutcome::Unchanged, std::nullopt},
      {"not a list", "{\"scheduledTasks\":{\"id\":\"" + id + "\"}}", RemovalOutcome::Unchanged, std::nullopt},
      {"not an object", "[{\"id\":\"" + id + "\"}]", RemovalOutcome::Unchanged, std::nullopt},
      {"id of another type", "{\"scheduledTasks\":[{\"id\":7}, \"" + id + "\"]}", RemovalOutcome::Unchanged,
       std::nullopt},
      {"malformed", "{\"scheduledTasks\":[", RemovalOutcome::Failed, std::nullopt},
      {"not UTF-8", "{\"scheduledTasks\":[], \"n\":\"\xe9\"}", RemovalOutcome::Failed, std::nullopt},
      // Rebuilt from the document: keys in byte order, the last of a key given
      // twice, integers as written, every copy of the task gone.
      {"rewritten",
       "{\"z\":1.50, \"b\":2, \"b\":3, \"scheduledTasks\":[{\"id\":\"" + id + "\"},{\"id\":\"keep\",\"n\":18446744073709551615,"
       "\"m\":-9007199254740993},{\"id\":\"" + id + "\",\"x\":0}], \"\\u00e9\":\"\\u0041\"}",
       RemovalOutcome::Changed,
       "{\n  \"b\": 3,\n  \"scheduledTasks\": [\n    {\n      \"id\": \"keep\",\n      \"m\": -9007199254740993,\n"
       "      \"n\": 18446744073709551615\n    }\n  ],\n  \"z\": 1.5,\n  \"\xc3\xa9\": \"A\"\n}\n"},
  };
  for (const auto& c : cases) {
    // Clears the file of the row before, so that the first row and any other without text starts
    // with none. Removing a file that is not there is not an error.
    stdfs::remove(file);
    if (c.before) write_text(file, *c.before);
    EXPECT_EQ(remove_retired_claude_task(dir.path(), id), c.outcome) << c.name;
    if (c.before) {
      // A row without an expected text means the file must equal what was written before the call.
      EXPECT_EQ(read_text(file), c.after.value_or(*c.before)) << c.name;
    }
  }
}

// A profile is a file at sessions/first/second/scheduled-tasks.json where both folders are real.
// The misplaced copies hold the matching task, so entering a wrong place would change a file and
// turn the outcome from Unchanged to Changed.
TEST(RetiredAutomationsClaude, OnlyRealFoldersTwoLevelsDownAreTaskProfiles) {
  ToolHome t;
  tarvels::testing::TempDir outside;
  // One file outside is reachable by two routes, as linked/p and as acct/p, so a single comparison
  // at the end covers both links.
  write_text(outside / "p" / "scheduled-tasks.json", task_file({kClaudeId}));
  stdfs::create_directories(t.sessions() / "acct");
  // A linked first-level folder and a linked profile are passed over; a
  // file at either level is not a profile.
  stdfs::create_directory_symlink(outside.path(), t.sessions() / "linked");
  stdfs::create_directory_symlink(outside / "p", t.sessions() / "acct" / "p");
  write_text(t.sessions() / "file", "x");
  // This file is one level too high: it sits where a second-level folder would be.
  write_text(t.sessions() / "acct" / "scheduled-tasks.json", task_file({kClaudeId}));
  EXPECT_EQ(remove_retired_claude_automation(kClaudeId), RemovalOutcome::Unchanged);
  EXPECT_EQ(read_text(outside / "p" / "scheduled-tasks.json"), task_file({kClaudeId}));
  EXPECT_EQ(read_text(t.sessions() / "acct" / "scheduled-tasks.json"), task_file({kClaudeId}));

  // A file where the task folder should be fails the removal.
  write_text(t.claude_task_folder(kClaudeId), "x");
  // No profile needed a change, so the failure comes from the task folder path alone.
  EXPECT_EQ(remove_retired_claude_automation(kClaudeId), RemovalOutcome::Failed);
}

// The two variables replace the default places: one holds the folder above claude-code-sessions,
// the other the folder above scheduled-tasks.
TEST(RetiredAutomationsClaude, FoldersFromTheVariables) {
  ToolHome t;
  tarvels::testing::TempDir support, config;
  write_text(support / "claude-code-sessions" / "a" / "b" / "scheduled-tasks.json", task_file({kClaudeId}));
  // The spaces around the second path must be trimmed, or the task folder made under it below
  // would not be found.
  t.env.set("CLAUDE_APP_SUPPORT_DIR", support.path().string()).set("CLAUDE_CONFIG_DIR", " " + config.path().string() + " ");
  // Only a profile matches at this point, since the task folder does not exist yet. A change in
  // either place is enough for Changed.
  EXPECT_EQ(remove_retired_claude_automation(kClaudeId), RemovalOutcome::Changed);
  EXPECT_EQ(read_text(support / "claude-code-sessions" / "a" / "b" / "scheduled-tasks.json"),
            "{\n  \"scheduledTasks\": []\n}\n");
  stdfs::create_directories(config / "scheduled-tasks" / kClaudeId);
  // Now the profile is already clean and the folder alone accounts for the change. The last call
  // finds neither and reports Unchanged, so repeating the removal is harmless.
  EXPECT_EQ(remove_retired_claude_automation(kClaudeId), RemovalOutcome::Changed);
  EXPECT_FALSE(stdfs::exists(config / "scheduled-tasks" / kClaudeId));
  EXPECT_EQ(remove_retired_claude_automation(kClaudeId), RemovalOutcome::Unchanged);
}

}  // namespace
}  // namespace tarvels::retired_automations
