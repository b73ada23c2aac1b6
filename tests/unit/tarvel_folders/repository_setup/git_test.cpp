#include "tarvel_folders/repository_setup/git.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "support/temp_home.h"
#include "unit/tarvel_folders/repository_setup/fake_git_runner.h"
#include "unit/tarvel_folders/repository_setup/git_world.h"

namespace tarvels::repository_setup::testing {
namespace {

constexpr const char* kNotWorkTree = "The selected non-empty folder is not a Git working tree.";
constexpr const char* kNoRemote = "The selected Git folder has no remote to match this Tarvel source.";
constexpr const char* kOther = "The selected folder belongs to a different repository. No files were changed.";
constexpr const char* kNotInstalled = "Git is not installed or is not available to Tarvels on this device.";

class GitRunnerTest : public ::testing::Test {
 protected:
  tarvels::testing::TempHome home;
  GitWorld world;
  SystemGitRunner git;
};

TEST_F(GitRunnerTest, RemotesMatchByFingerprintWhateverTheirForm) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> remotes;
    const char* answer;  // the remote's name, or the message
    bool matched;
  };
  const Case cases[] = {
      {"credentials", {{"origin", "https://user:secret@example.test/Owner/Repo.git"}}, "origin", true},
      {"plain-http", {{"origin", "http://example.test/owner/repo"}}, "origin", true},
      {"git-protocol", {{"up", "git://example.test/owner/repo.git"}}, "up", true},
      {"other-user", {{"origin", "ssh://bob@example.test/owner/repo"}}, "origin", true},
      {"query", {{"origin", "https://EXAMPLE.test/OWNER/REPO?x=1"}}, "origin", true},
      {"first-of-two", {{"b", "git@example.test:owner/repo"}, {"a", "https://example.test/owner/repo"}}, "a", true},
      {"second-matches", {{"a", "https://example.test/other/repo"}, {"b", kCloneUrl}}, "b", true},
      {"local-path", {{"origin", "/srv/owner/repo"}}, kOther, false},
      {"port", {{"origin", "https://example.test:8443/owner/repo"}}, kOther, false},
      {"other-repository", {{"origin", "git@example.test:owner/other.git"}}, kOther, false},
      {"no-remote", {}, kNoRemote, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto tree = world.checkout(c.name, c.remotes);
    auto remote = verify_repository_remote(git, tree, kFingerprint);
    EXPECT_EQ(remote.ok(), c.matched);
    EXPECT_EQ(remote.ok() ? *remote : remote.error(), c.answer);
  }
}

TEST_F(GitRunnerTest, OnlyWorkingTreesAreVerified) {
  auto tree = world.checkout("with-sub", {{"origin", kCloneUrl}});
  stdfs::create_directories(tree / "sub");
  EXPECT_EQ(verify_repository_remote(git, tree / "sub", kFingerprint).value_or("?"), "origin");

  auto plain = world.root() / "plain";
  stdfs::create_directories(plain);
  EXPECT_EQ(verify_repository_remote(git, plain, kFingerprint).error(), kNotWorkTree);
  EXPECT_EQ(verify_repository_remote(git, world.root() / "remote" / "owner" / "repo.git", kFingerprint).error(),
            kNotWorkTree);
}

TEST_F(GitRunnerTest, AnInheritedRepositoryEnvironmentIsLeftOut) {
  auto other = world.checkout("other", {{"origin", "https://example.test/someone/else"}});
  auto tree = world.checkout("mine", {{"origin", kCloneUrl}});
  world.env().set("GIT_DIR", (other / ".git").string()).set("GIT_WORK_TREE", other.string());
  EXPECT_EQ(verify_repository_remote(git, tree, kFingerprint).value_or("?"), "origin");
}

TEST_F(GitRunnerTest, GitRunsWithoutPromptsAndWithTheDevelopmentEnvironment) {
  DEV_CLI_ENVIRONMENT.set({{"TARVELS_NATIVE_VAULT", "off"}, {"GIT_TERMINAL_PROMPT", "1"}});
  world.env().set("GIT_DIR", "/nowhere").set("GIT_ASKPASS", "/usr/bin/some-dialog");
  auto out = run_git(git, world.root(), {"-c", "alias.showenv=!env", "showenv"});
  DEV_CLI_ENVIRONMENT.reset_for_tests();
  ASSERT_TRUE(out.ok()) << out.error();
  ASSERT_TRUE(out->success) << out->stderr;
  std::vector<std::string> env;
  std::istringstream lines(out->stdout);
  for (std::string line; std::getline(lines, line);) env.push_back(line);
  auto has = [&](const std::string& line) { return std::find(env.begin(), env.end(), line) != env.end(); };
  auto named = [&](const std::string& name) {
    return std::any_of(env.begin(), env.end(), [&](const auto& l) { return l.rfind(name + "=", 0) == 0; });
  };
  EXPECT_TRUE(has("TARVELS_NATIVE_VAULT=off"));
  // The runner's own settings win over the development pairs.
  EXPECT_TRUE(has("GIT_TERMINAL_PROMPT=0"));
  EXPECT_TRUE(has("GCM_INTERACTIVE=Never"));
  EXPECT_TRUE(has("SSH_ASKPASS_REQUIRE=never"));
  EXPECT_TRUE(has("GIT_ASKPASS="));
  EXPECT_FALSE(named("GIT_DIR"));
}

TEST_F(GitRunnerTest, GitThatCannotStartIsNamed) {
  tarvels::testing::TempDir empty_bin;
  world.env().set("PATH", empty_bin.path().string());
  EXPECT_EQ(run_git(git, world.root(), {"--version"}).error(), kNotInstalled);
  EXPECT_EQ(verify_repository_remote(git, world.root(), kFingerprint).error(), kNotInstalled);

  write_file(empty_bin.path() / "git", "not a program", 0644);
  EXPECT_EQ(run_git(git, world.root(), {"--version"}).error(),
            "Git could not be started: Permission denied (os error 13)");
}

TEST_F(GitRunnerTest, AHangingCloneIsStoppedAtTheTimeLimit) {
  world.env().set("STANDIN_SSH_MODE", "hang");
  SystemGitRunner limited(std::chrono::milliseconds(300));
  auto dest = world.root() / "dest";
  stdfs::create_directories(dest);
  auto out = run_git(limited, dest, {"-c", "core.sshCommand=ssh", "clone", "--", kCloneUrl, "."});
  ASSERT_TRUE(out.ok()) << out.error();
  EXPECT_TRUE(out->timed_out);
  EXPECT_FALSE(out->success);
}

TEST(GitRemoteVerification, ReadsGitsListingsAsTheyCome) {
  struct Case {
    const char* name;
    std::function<void(FakeGitRunner&)> script;
    const char* answer;
  };
  auto inside = [](FakeGitRunner& r) { r.on("rev-parse --is-inside-work-tree", " true \n"); };
  const Case cases[] = {
      {"get-url of the first fails",
       [&](FakeGitRunner& r) {
         inside(r);
         r.on("remote", "a\nb\n");
         r.on("remote get-url -- a", "", false, "error: No such remote 'a'");
         r.on("remote get-url -- b", "https://example.test/owner/repo\n");
       },
       "b"},
      {"names trimmed, unreadable lines skipped",
       [&](FakeGitRunner& r) {
         inside(r);
         r.on("remote", "  up  \r\n\n");
         r.on("remote get-url -- up", "not a url\n\n  git@example.test:owner/repo.git  \n");
       },
       "up"},
      {"blank listing", [&](FakeGitRunner& r) {
         inside(r);
         r.on("remote", "\n  \n");
       },
       kNoRemote},
      {"listing fails", [&](FakeGitRunner& r) {
         inside(r);
         r.on("remote", "", false);
       },
       "Git could not inspect remotes for the selected folder."},
      {"not true", [&](FakeGitRunner& r) { r.on("rev-parse --is-inside-work-tree", "false\n"); }, kNotWorkTree},
      {"git missing",
       [&](FakeGitRunner& r) {
         r.on("rev-parse --is-inside-work-tree",
              [](const auto&, const auto&) -> FakeGitRunner::Answer { return err_value(GitStartFailure{}); });
       },
       kNotInstalled},
      {"git refused",
       [&](FakeGitRunner& r) {
         r.on("rev-parse --is-inside-work-tree", [](const auto&, const auto&) -> FakeGitRunner::Answer {
           return err_value(GitStartFailure{std::string("Permission denied (os error 13)")});
         });
       },
       "Git could not be started: Permission denied (os error 13)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGitRunner runner;
    c.script(runner);
    auto remote = verify_repository_remote(runner, "/checkout", kFingerprint);
    EXPECT_EQ(remote.ok() ? *remote : remote.error(), c.answer);
  }
}

}  // namespace
}  // namespace tarvels::repository_setup::testing
