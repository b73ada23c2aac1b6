/*
 * Checks how the installed command is judged, linked, repaired and replaced, using real files and
 * links below the fixture's root. The places, administrator prompt, clock and last automatic error
 * are set through free functions and outlive a test, so the fixture sets or clears them at both
 * ends. Tests arrange what stands at the system or user target, then either call the module's
 * functions directly or send a command through the table and read the answer a page would get.
 * They compare the reported state with what is really on disk, because a refused or failed step
 * must leave the user's files as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "cli_agent/cli_install/cli_install.h"
#include "cli_agent/cli_install/cli_paths.h"
#include "common/clock.h"
#include "common/json.h"
#include "common/process.h"
#include "app/commands.h"
#include "support/headless_app.h"
#include "unit/cli_agent/bundled_cli/cli_fixture.h"

namespace tarvels::cli_install {
namespace {

namespace stdfs = std::filesystem;

// Runs the command inside the script as this (unprivileged-in-spirit)
// process would, so that the quoting is proven end to end.
class RunningAdminPrompt final : public AdminPrompt {
 public:
  // Undoes the wrapping layer by layer: it cuts off the AppleScript head and tail, removes the
  // string escapes and gives the rest to a real shell. The script is recorded first, so a test can
  // look at it even when the form is refused.
  Result<bool> run(const std::string& script) override {
    scripts.push_back(script);
    const std::string head = "do shell script \"", tail = "\" with administrator privileges";
    // The length must cover head and tail together, or the subtraction on the next line would wrap
    // around to a huge count.
    if (script.rfind(head, 0) != 0 || script.size() < head.size() + tail.size()) return false;
    std::string inner = script.substr(head.size(), script.size() - head.size() - tail.size()), command;
    for (std::size_t i = 0; i < inner.size(); ++i) command += (inner[i] == '\\' && i + 1 < inner.size()) ? inner[++i] : inner[i];
    process::Command c("/bin/sh");
    c.args({"-c", command});
    auto out = c.output();
    // False both when the shell could not be started and when the command failed.
    return out && out->status.success();
  }
  std::vector<std::string> scripts;
};

// Time stands still until sleep_for moves it, and then moves at once without waiting. Both clocks
// read the same counter, so they can't drift apart. It starts at 1000 seconds, written in
// nanoseconds.
class SteppedClock final : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::time_point(t); }
  std::chrono::steady_clock::time_point steady_now() const override { return std::chrono::steady_clock::time_point(t); }
  void sleep_for(std::chrono::nanoseconds d) override { t += d; }
  std::chrono::nanoseconds t{1'000'000'000'000};
};

// The members are public because the arranging functions in the table of states reach them through
// a CliInstall&, not through their own object.
class CliInstall : public testing::CliFixture {
 public:
  void SetUp() override {
    // Comes first, since the paths below are built from the root and home that the base sets up.
    CliFixture::SetUp();
    apps_ = root_.path() / "Applications";
    auto shipped = apps_ / "Tarvels.app" / "Contents" / "Resources" / "bin";
    stdfs::create_directories(shipped);
    stdfs::create_symlink(testing::standin_program(), shipped / "tarvels");
    system_link_ = root_.path() / "usr-local-bin" / "tarvels";
    // The folder of the system link is made but not the link itself, so by default the user's
    // target is the one in use and a test can add a system link in one step.
    stdfs::create_directories(system_link_.parent_path());
    set_cli_places({system_link_, apps_});
    set_admin_prompt(nullptr);
    // The last automatic error is part of each status answer; one left from an earlier test would
    // appear in this test's.
    set_cli_automatic_install_error(std::nullopt);
    user_link_ = home_ / ".local" / "bin" / "tarvels";
    table_ = std::make_shared<commands::CommandTable>();
    install_cli_commands(*table_);
  }
  void TearDown() override {
    // Undone before the base's own TearDown, so that nothing still points at this test's folders
    // afterwards.
    set_cli_places({});
    set_admin_prompt(nullptr);
    set_cli_status_clock(nullptr);
    set_cli_automatic_install_error(std::nullopt);
    CliFixture::TearDown();
  }

  stdfs::path program() const { return resources_ / "bin" / "tarvels"; }

  // One command through the table, as a page would call it.
  testing::Answer call(const std::string& name, Json args = Json::object()) {
    shell::AppPaths paths;
    paths.resources = resources_;
    auto t = table_;
    // The handler holds its own shared pointer to the table, so the table lives as long as the app
    // may dispatch to it.
    shell::App app(std::make_unique<shell::HeadlessBackend>(), std::make_shared<AppContext>(), paths, {},
                   [t](shell::App& a, const shell::Invoke& inv) { return t->dispatch(a, inv); }, nullptr, nullptr);
    // The resolver fulfils this promise and the function waits for it, so a command may answer at
    // once or from another thread. One that never answers would hang the test here. The app is
    // destroyed only after the answer is in.
    std::promise<testing::Answer> p;
    shell::Invoke inv;
    inv.command = name;
    inv.args = std::make_shared<Json>(std::move(args));
    inv.window_label = inv.webview_label = "main";
    // The command arrives as if from the app's own page in the main window.
    inv.origin = std::string(shell::kAssetOrigin) + "/index.html";
    inv.resolver = shell::Resolver([&p](bool ok, const Json& v) { p.set_value({ok, v}); });
    t->dispatch(app, inv);
    return p.get_future().get();
  }

  stdfs::path apps_, system_link_, user_link_;
  std::shared_ptr<commands::CommandTable> table_;
};

// Makes missing parent folders first, so tests can name a deep path directly.
void make_file(const stdfs::path& p, const std::string& bytes) {
  stdfs::create_directories(p.parent_path());
  testing::write_text(p, bytes);
}

TEST_F(CliInstall, StatesOfWhatStandsAtTheTarget) {
  struct Case {
    const char* name;
    std::function<void(CliInstall&)> arrange;
    const char* state;
    const char* action;
    bool installed, broken;
    const char* warning_start;  // nullptr: no warning
  };
  std::vector<Case> cases = {
      {"nothing", [](CliInstall&) {}, "missing", "install", false, false, nullptr},
      {"dangling system link",
       [](CliInstall& t) { stdfs::create_symlink("/nowhere/tarvels", t.system_link_); }, "broken", "autoRepair", false,
       true, "The 'tarvels' CLI link at "},
      {"link to the shipped program",
       [](CliInstall& t) {
         stdfs::create_directories(t.user_link_.parent_path());
         stdfs::create_symlink(t.program(), t.user_link_);
       },
       "current", "none", true, false, nullptr},
      {"link into a build tree",
       [](CliInstall& t) {
         auto built = t.root_.path() / "src" / "target" / "release" / "tarvels";
         stdfs::create_directories(built.parent_path());
         stdfs::create_symlink(testing::standin_program(), built);
         stdfs::create_directories(t.user_link_.parent_path());
         stdfs::create_symlink(built, t.user_link_);
       },
       "localDevBundle", "promptForRepair", true, false, "Your terminal is using a CLI from a local build"},
      {"link into another app bundle",
       [](CliInstall& t) {
         auto old = t.root_.path() / "Old" / "Tarvels.app" / "Contents" / "Resources" / "bin" / "tarvels";
         // A program that prints a version of its own, made executable so that it can be run.
         make_file(old, "#!/bin/sh\necho tarvels 1.0.0\n");
         ::chmod(old.c_str(), 0755);
         stdfs::create_directories(t.user_link_.parent_path());
         stdfs::create_symlink(old, t.user_link_);
       },
       "staleTarvelsBundle", "autoRepair", true, false, "The 'tarvels' CLI at "},
      {"stand-alone shim",
       [](CliInstall& t) {
         make_file(t.user_link_, "#!/bin/sh\n");
         // The file at the target is an ordinary one, as in the last row; this record naming it is
         // what makes it a known shim. The blank before the path and the newline after it must be
         // trimmed for the two to match.
         make_file(standalone_cli_root(t.home_) / "shim-path", " " + t.user_link_.string() + "\n");
       },
       "staleTarvelsBundle", "autoRepair", true, false, "The 'tarvels' command at "},
      {"someone else's file", [](CliInstall& t) { make_file(t.user_link_, "mine"); }, "unmanagedBinary",
       "manualReplace", true, false, "An existing 'tarvels' command is installed at "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears both targets, so no row sees the link or file of the one before. Removing a link
    // leaves what it points to, and removing something absent is no error.
    stdfs::remove_all(home_ / ".local");
    stdfs::remove(system_link_);
    c.arrange(*this);
    auto s = compute_cli_status(*app_);
    EXPECT_EQ(s.install_state, c.state);
    EXPECT_EQ(s.repair_action, c.action);
    EXPECT_EQ(s.cli_installed, c.installed);
    EXPECT_EQ(s.cli_broken, c.broken);
    // True in all rows, even with nothing or a broken link at the target: it does not depend on
    // what is installed.
    EXPECT_TRUE(s.cli_available);
    if (c.warning_start) {
      ASSERT_TRUE(s.warning.has_value());
      // A search that may match only at position 0, that is, a test of the beginning. The rest of
      // the text holds paths that differ from run to run.
      EXPECT_EQ(s.warning->rfind(c.warning_start, 0), 0u) << *s.warning;
    } else {
      EXPECT_FALSE(s.warning.has_value()) << *s.warning;
    }
  }
}

// The order can be checked because the JSON type keeps keys as they were inserted; the expected
// list is not alphabetical.
TEST_F(CliInstall, TheStatusAnswersItsFourteenKeysInOrder) {
  auto a = call("check_cli_status");
  ASSERT_TRUE(a.ok) << a.value;
  std::vector<std::string> keys;
  for (auto it = a.value.begin(); it != a.value.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"cliAvailable", "cliInstalled", "cliBroken", "targetPath", "sourcePath",
                                            "bundledVersion", "installedVersion", "linkTarget", "installState",
                                            "repairAction", "desktopVersion", "version", "warning",
                                            "automaticInstallError"}));
  EXPECT_EQ(a.value["installState"], "missing");
  EXPECT_EQ(a.value["repairAction"], "install");
  EXPECT_EQ(a.value["targetPath"], user_link_.string());
  // The version is written out here, so a new one has to be entered in this line too.
  EXPECT_EQ(a.value["bundledVersion"], "tarvels 2.19.0");
}

TEST_F(CliInstall, ADanglingSystemLinkKeepsTheSystemTargetAndSaysItIsBroken) {
  stdfs::create_symlink("/nowhere/tarvels", system_link_);
  auto s = compute_cli_status(*app_);
  // A link that leads nowhere still claims the system target. A test for existence that follows
  // links would call it absent and choose the user's target instead.
  EXPECT_EQ(s.target_path, system_link_.string());
  EXPECT_EQ(s.link_target, "/nowhere/tarvels");
  EXPECT_EQ(s.warning, "The 'tarvels' CLI link at " + system_link_.string() +
                           " is broken. It can be repaired to point at the bundled CLI.");
}

TEST_F(CliInstall, TheCacheAnswersForFifteenSeconds) {
  auto clock = std::make_shared<SteppedClock>();
  set_cli_status_clock(clock);
  // Drops anything stored under the previous clock, whose times mean nothing on this one.
  invalidate_cli_status_cache();
  CliStatus s;
  // A false state used as a marker: nothing is linked, so a computed answer would say "missing".
  // Whichever word comes back tells whether the cache or the disk was asked.
  s.install_state = "current";
  store_cli_status(s);
  clock->sleep_for(std::chrono::milliseconds(14'900));
  ASSERT_TRUE(cached_cli_status().has_value());
  EXPECT_EQ(call("check_cli_status").value["installState"], "current");  // nothing computed
  // 14900ms and 100ms make exactly 15 seconds, and the entry is already too old then: the limit
  // itself no longer counts as fresh.
  clock->sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(cached_cli_status().has_value());
  EXPECT_EQ(call("check_cli_status").value["installState"], "missing");
}

TEST_F(CliInstall, ReconcilingNothingLinksTheUserTargetToTheShippedProgram) {
  auto a = call("retry_cli_reconciliation");
  ASSERT_TRUE(a.ok) << a.value;
  EXPECT_EQ(a.value["installState"], "current");
  // Compares the path written in the link, without following it further.
  EXPECT_EQ(stdfs::read_symlink(user_link_), program());
  EXPECT_EQ(a.value["automaticInstallError"], nullptr);
}

// The same finding is reported in two ways: the direct call succeeds and carries the text in its
// status, while the retry command fails with that text as its answer.
TEST_F(CliInstall, AnUnmanagedFileIsLeftByteForByteAndSaidSo) {
  make_file(user_link_, "someone else's tarvels\n");
  auto s = ensure_cli_current_impl(*app_, false);
  EXPECT_EQ(s.install_state, "unmanagedBinary");
  EXPECT_EQ(s.automatic_install_error, "An unmanaged 'tarvels' command was found and was left unchanged.");
  EXPECT_EQ(testing::slurp(user_link_), "someone else's tarvels\n");
  auto retry = call("retry_cli_reconciliation");
  EXPECT_FALSE(retry.ok);
  EXPECT_EQ(retry.value, "An unmanaged 'tarvels' command was found and was left unchanged.");
}

TEST_F(CliInstall, BackupAndReplaceKeepsTheOldBytesAndNeverOverwritesABackup) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // After the first round the target is a link to the shipped program. Writing without removing
    // it would go through the link and into the program itself.
    stdfs::remove(user_link_);
    make_file(user_link_, "old " + std::to_string(round));
    auto a = call("backup_and_replace_cli");
    ASSERT_TRUE(a.ok) << a.value;
    EXPECT_EQ(a.value["message"], "The existing command was backed up and the bundled CLI was installed.");
    EXPECT_EQ(a.value["repaired"], true);
    EXPECT_EQ(a.value["status"]["installState"], "current");
  }
  // Collected by content, because the end of a backup's name is not fixed. Two different contents
  // prove that the second backup did not take the place of the first.
  std::set<std::string> kept;
  for (const auto& e : stdfs::directory_iterator(user_link_.parent_path()))
    if (e.path().filename().string().rfind("tarvels.backup-", 0) == 0) kept.insert(testing::slurp(e.path()));
  EXPECT_EQ(kept, (std::set<std::string>{"old 0", "old 1"}));
  // The target is now the app's own link, so there is nothing unmanaged left and the command
  // refuses instead of backing up the link.
  auto again = call("backup_and_replace_cli");
  EXPECT_EQ(again.value, "No unmanaged 'tarvels' command needs to be replaced.");
}

TEST_F(CliInstall, ARefusedSourceAndADevelopmentBuildChangeNothing) {
  // Names another Applications folder, so that the running app no longer lies in it.
  set_cli_places({system_link_, root_.path() / "Elsewhere"});
  auto s = ensure_cli_current_impl(*app_, false);
  EXPECT_EQ(s.automatic_install_error, "Move Tarvels.app to Applications before installing the production CLI.");
  EXPECT_FALSE(stdfs::exists(user_link_));
  auto repair = repair_cli_installation(*app_, true);
  ASSERT_FALSE(repair.ok());
  EXPECT_EQ(repair.error(), "Move Tarvels.app to Applications before repairing the production CLI.");
}

TEST_F(CliInstall, APermissionFailureWithoutAdministratorIsRecorded) {
  // Even root may not make links in /sys: a permission failure for real.
  if (::symlink("/x", "/sys/kernel/tarvels-probe") == 0 || (errno != EPERM && errno != EACCES)) {
    ::unlink("/sys/kernel/tarvels-probe");
    // Reached when the link could be made after all, or failed for a reason other than permission;
    // the expected messages would not apply.
    GTEST_SKIP() << "no folder refuses links here";
  }
  // The user's target follows HOME, so it becomes a path below a folder that refuses new entries.
  testing::ScopedEnv home("HOME", "/sys/kernel");
  auto s = ensure_cli_current_impl(*app_, false);
  EXPECT_EQ(s.automatic_install_error,
            "Tarvels couldn't link its command at /sys/kernel/.local/bin/tarvels without administrator permission. "
            "Choose Repair to try with permission.");
  auto repair = repair_cli_installation(*app_, false);
  // The call itself succeeds although nothing was linked: needing an administrator is a result the
  // page acts on, not an error.
  ASSERT_TRUE(repair.ok()) << repair.error();
  EXPECT_TRUE(repair->admin_required);
  EXPECT_EQ(repair->status.install_state, "permissionRepairRequired");
  EXPECT_EQ(repair->status.repair_action, "promptForAdmin");
  // The administrator step of this system refuses; the manual command is offered.
  auto install = install_cli_with(*app_, true);
  ASSERT_FALSE(install.ok());
  EXPECT_EQ(install.error().rfind("Installation cancelled. To install manually, run:\n  sudo ln -sf '", 0), 0u);
}

TEST_F(CliInstall, TheAdministratorScriptSurvivesQuotesAndBackslashes) {
  auto fake = std::make_shared<RunningAdminPrompt>();
  set_admin_prompt(fake);
  // One path with a single quote, double quotes, a backslash and spaces, so that shell quoting and
  // AppleScript escaping are both put to work. Its folder does not exist yet, which also proves
  // the mkdir step.
  auto odd = root_.path() / "it's \"odd\" \\ here" / "bin" / "tarvels";
  // The function answers an optional error, so no value means success.
  ASSERT_FALSE(relink_cli_symlink(program(), odd, true).has_value());
  ASSERT_EQ(fake->scripts.size(), 1u);
  EXPECT_EQ(fake->scripts[0].rfind("do shell script \"mkdir -p '", 0), 0u) << fake->scripts[0];
  EXPECT_NE(fake->scripts[0].find(" && ln -sfn '"), std::string::npos);
  EXPECT_EQ(stdfs::read_symlink(odd), program());
  // Once more over the link, which -n replaces instead of entering.
  ASSERT_FALSE(relink_cli_symlink(program(), odd, true).has_value());
  EXPECT_EQ(stdfs::read_symlink(odd), program());
}

TEST_F(CliInstall, TwoReconciliationsAtOnceNeverCollide) {
  // Sized beforehand so that each thread writes only its own element and no lock is needed; the
  // results are read after all threads have joined.
  std::vector<CliStatus> seen(8);
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&, i] {
      // Half the threads take the link away while others are making or checking it. A link that
      // vanishes or appears in between must not be reported as an error.
      if (i % 2) stdfs::remove(user_link_);
      seen[i] = ensure_cli_current_impl(*app_, false);
    });
  for (auto& t : threads) t.join();
  for (const auto& s : seen) {
    EXPECT_FALSE(s.automatic_install_error.has_value()) << *s.automatic_install_error;
  }
}

TEST_F(CliInstall, AStandAloneInstallIsTakenOverAndItsFolderRemovedWithoutFollowingLinks) {
  // The shim lies in a folder other than the user's target, so its path can come only from the
  // record.
  auto shim = home_ / "bin" / "tarvels";
  make_file(shim, "#!/bin/sh\n");
  auto root = standalone_cli_root(home_);
  make_file(root / "shim-path", shim.string() + "\n");
  auto outside = root_.path() / "outside" / "keep.txt";
  make_file(outside, "kept");
  // A link inside the folder to be removed, leading outside. The removal must delete the link and
  // leave the file behind it alone.
  stdfs::create_symlink(outside.parent_path(), root / "linked-folder");
  auto shipped = apps_ / "Tarvels.app" / "Contents" / "Resources" / "bin" / "tarvels";
  adopt_standalone_best_effort(shipped, user_link_);
  // The old shim is turned into a link straight to the shipped program, so a terminal that finds
  // this path first still gets the current one.
  EXPECT_EQ(stdfs::read_symlink(shim), shipped);
  EXPECT_FALSE(stdfs::exists(root));
  EXPECT_EQ(testing::slurp(outside), "kept");
}

// The record is only text and could name any file. One not called "tarvels" must be neither
// replaced nor turned into a link; since the function returns no result here, the test looks at
// the file itself.
TEST_F(CliInstall, AShimRecordNamingAnythingButACommandIsNotTakenOver) {
  auto other = home_ / "notes.txt";
  make_file(other, "mine");
  make_file(standalone_cli_root(home_) / "shim-path", other.string());
  adopt_standalone_best_effort(apps_ / "Tarvels.app" / "Contents" / "Resources" / "bin" / "tarvels", user_link_);
  EXPECT_EQ(testing::slurp(other), "mine");
  EXPECT_FALSE(stdfs::is_symlink(other));
}

// Paths are compared as text after tidying: doubled and closing slashes and "." drop out. ".." is
// kept, so "/a/../b" differs from "/b", which is right when "/a" is a link to somewhere else.
// Letter case counts, and a relative path never equals an absolute one.
TEST(CliPaths, SamePathAndLoginPath) {
  struct Case {
    const char *a, *b;
    bool same;
  } cases[] = {{"/a//b/", "/a/b", true}, {"/a/./b", "/a/b", true}, {"/a/../b", "/b", false}, {"/A", "/a", false},
               {"a/b", "/a/b", false}};
  for (const auto& c : cases) EXPECT_EQ(same_path(c.a, c.b), c.same) << c.a << " " << c.b;
}

}  // namespace
}  // namespace tarvels::cli_install
