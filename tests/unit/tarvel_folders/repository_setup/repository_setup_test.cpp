/*
 * Tests how a chosen folder is turned into a repository checkout, at three levels: the
 * prepare_tarvel_repository command dispatched through a headless app,
 * prepare_tarvel_repository_with_runner fed with scripted git answers, and the helpers that clear
 * a folder, classify git's error output and resolve a subpath. The command tests share a fixture
 * with a temporary home and a GitWorld, whose environment some of them alter to make the clone
 * fail. Many refusals are compared as whole JSON texts, so member order and the cleanedUp flag are
 * part of the contract. The helper tests build their own temporary folders and need no
 * application.
 */
#include "tarvel_folders/repository_setup/repository_setup.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/json.h"
#include "app/commands.h"
#include "support/headless_app.h"
#include "support/temp_home.h"
#include "unit/tarvel_folders/repository_setup/fake_git_runner.h"
#include "unit/tarvel_folders/repository_setup/git_world.h"

namespace tarvels::repository_setup::testing {
namespace {

using tarvels::testing::HeadlessApp;

// The application with the repository commands, on a temporary home.
class PrepareRepository : public ::testing::Test {
 protected:
  // The members home, world and table already exist when this body runs; app stays null until the
  // table is filled, because its options capture the table. The closure holds its own shared_ptr
  // copy, so the handlers live as long as the app keeps the closure.
  PrepareRepository() {
    install_repository_commands(*table);
    HeadlessApp::Options o;
    o.own_home = false;
    o.invoke = [t = table](shell::App& a, const shell::Invoke& inv) { return t->dispatch(a, inv); };
    app = std::make_unique<HeadlessApp>(std::move(o));
    stdfs::create_directories(home.home() / "code");
  }

  // Members of extra replace the defaults of the same name, so a case can swap cloneUrl alone and
  // keep the matching fingerprint, or add repositorySubpath, which is absent by default.
  tarvels::testing::Answer prepare(const std::string& dest, Json extra = Json::object()) {
    Json input = {{"destinationDir", dest}, {"cloneUrl", kCloneUrl}, {"repositoryFingerprint", kFingerprint}};
    for (auto it = extra.begin(); it != extra.end(); ++it) input[it.key()] = it.value();
    return app->invoke("prepare_tarvel_repository", {{"input", input}});
  }
  // Answers carry resolved paths, so expectations must be built from the canonical folder even
  // when the temporary home is reached through a link. canonical needs an existing path, which is
  // why the constructor creates "code" first.
  stdfs::path code() { return stdfs::canonical(home.home() / "code"); }

  tarvels::testing::TempHome home;
  GitWorld world;
  std::shared_ptr<commands::CommandTable> table = std::make_shared<commands::CommandTable>();
  std::unique_ptr<HeadlessApp> app;
};

TEST_F(PrepareRepository, ClonesIntoANewFolderThenAdoptsIt) {
  auto cloned = prepare((home.home() / "code" / "repo").string());
  ASSERT_TRUE(cloned.ok) << cloned.value.dump();
  const std::string root = (code() / "repo").string();
  EXPECT_EQ(json::dump(cloned.value), R"({"rootDir":")" + root +
                                          R"(","action":"cloned","repositoryFingerprint":"example.test/owner/repo",)"
                                          R"("remoteName":"origin"})");
  EXPECT_TRUE(stdfs::exists(code() / "repo" / "README.md"));

  // This file makes the folder differ from a fresh clone. Finding it again at the end shows that
  // adopting neither clones anew nor cleans up.
  write_file(code() / "repo" / "local-change.txt", "mine");
  // The second request names the same repository in another spelling: a trailing slash on the
  // folder, an SSH address, capitals in the host and owner, and spaces and a slash around the
  // subpath. The answer must come back normalized, with root + "/app" and the plain kFingerprint.
  auto adopted = prepare(root + "/", {{"cloneUrl", "ssh://git@Example.test/Owner/Repo"},
                                      {"repositoryFingerprint", "Example.Test/owner/repo"},
                                      {"repositorySubpath", " app/ "}});
  ASSERT_TRUE(adopted.ok) << adopted.value.dump();
  EXPECT_EQ(adopted.value["action"], "adopted");
  EXPECT_EQ(adopted.value["rootDir"], root + "/app");
  EXPECT_EQ(adopted.value["repositoryFingerprint"], kFingerprint);
  EXPECT_TRUE(stdfs::exists(code() / "repo" / "local-change.txt"));
}

TEST_F(PrepareRepository, FoldersWithOtherEntriesAreNeverChanged) {
  write_file(code() / "notes" / "todo.md", "keep");
  // This one is a real working tree, so it passes the check that stops "notes" and is refused for
  // its origin alone.
  auto other = world.checkout("other", {{"origin", "https://example.test/owner/other"}});
  struct Case {
    stdfs::path dest;
    const char* message;
  };
  const Case cases[] = {
      {code() / "notes", "The selected non-empty folder is not a Git working tree."},
      {other, "The selected folder belongs to a different repository. No files were changed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dest);
    auto before = entries(c.dest);
    auto a = prepare(c.dest.string());
    EXPECT_FALSE(a.ok);
    // cleanedUp is true here although nothing was removed: it also holds for a refusal that left
    // the folder as it was.
    EXPECT_EQ(json::dump(a.value),
              std::string(R"({"cleanedUp":true,"code":"non_empty_destination","message":")") + c.message + "\"}");
    EXPECT_EQ(entries(c.dest), before);
  }
}

TEST_F(PrepareRepository, AnAuthenticationFailureLeavesTheDestinationEmpty) {
  // Set before the call, so that the ssh run by the clone refuses the key and git exits with an
  // authentication error.
  world.env().set("STANDIN_SSH_MODE", "auth");
  auto a = prepare((home.home() / "code" / "repo").string());
  ASSERT_FALSE(a.ok);
  EXPECT_EQ(a.value["code"], "auth");
  EXPECT_EQ(a.value["cleanedUp"], true);
  const std::string message = a.value["message"];
  // rfind with position 0 can match at the start alone, so this is a prefix test. What follows is
  // git's own output, of which just the telling phrase is checked.
  EXPECT_EQ(message.rfind("Git could not clone the repository. ", 0), 0u) << message;
  EXPECT_NE(message.find("Permission denied (publickey)"), std::string::npos) << message;
  // The test never created "repo", so it comes from the command. Clean-up empties that folder but
  // leaves the folder itself in place.
  ASSERT_TRUE(stdfs::is_directory(code() / "repo"));
  EXPECT_TRUE(stdfs::is_empty(code() / "repo"));
}

TEST_F(PrepareRepository, GitMissingFromThePathIsNamed) {
  // With PATH naming one empty folder no git can be found. The failure has to be reported as a
  // missing program, under the code "unknown", and not as a failed clone.
  tarvels::testing::TempDir empty_bin;
  world.env().set("PATH", empty_bin.path().string());
  auto a = prepare((home.home() / "code" / "repo").string());
  EXPECT_FALSE(a.ok);
  EXPECT_EQ(json::dump(a.value),
            R"({"cleanedUp":true,"code":"unknown","message":"Git is not installed or is not available to Tarvels on this device."})");
  EXPECT_TRUE(stdfs::is_empty(code() / "repo"));
}

TEST_F(PrepareRepository, AMissingSubfolderRemovesTheFreshClone) {
  // The subpath can be looked up only after the clone has succeeded, so this failure finds a full
  // folder that has to be emptied again. The message quotes the trimmed name: "  missing " becomes
  // "missing".
  auto a = prepare((home.home() / "code" / "repo").string(), {{"repositorySubpath", "  missing "}});
  EXPECT_FALSE(a.ok);
  EXPECT_EQ(json::dump(a.value),
            R"({"cleanedUp":true,"code":"subpath_missing","message":"The repository has no usable folder at \"missing\". The repository subpath does not exist in this checkout."})");
  EXPECT_TRUE(stdfs::is_empty(code() / "repo"));
}

TEST_F(PrepareRepository, ReferencesAreCheckedBeforeTheDestination) {
  // This checkout has the right origin and could be adopted, so a refusal below can come only from
  // the reference being checked first.
  auto tree = world.checkout("adoptable", {{"origin", kCloneUrl}});
  struct Case {
    Json input;
    const char* message;
  };
  // The first case changes both fields at once and so also fixes which message comes out. The last
  // has a well-formed URL that names "other" while the default fingerprint names another
  // repository.
  const Case cases[] = {
      {{{"cloneUrl", "https://example.test/o/r?x"}, {"repositoryFingerprint", "file:///x"}},
       "The repository reference is invalid."},
      {{{"cloneUrl", "example.test/owner/repo"}}, "The repository clone URL must use HTTPS or credential-free SSH."},
      {{{"cloneUrl", "https://example.test/owner/other.git"}},
       "The repository clone URL does not match the selected Tarvel source."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    auto a = prepare(tree.string(), c.input);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(json::dump(a.value), std::string(R"({"cleanedUp":true,"code":"unknown","message":")") + c.message + "\"}");
  }
  // The references are the valid defaults here, so the request gets as far as the check of the
  // destination.
  auto relative = prepare("code/repo");
  EXPECT_EQ(relative.value["message"], "Choose an absolute local destination folder.");
}

TEST_F(PrepareRepository, AnInputThatDoesNotReadIsTheBridgesRefusal) {
  struct Case {
    Json input;
    const char* error;
  };
  // These inputs fail while being read into the input struct, so the answer is a bare string, not
  // the object with code and cleanedUp that the command's own refusals give.
  const Case cases[] = {
      {{{"destinationDir", "/x"}, {"repositoryFingerprint", "a/b"}},
       "invalid args `input` for command `prepare_tarvel_repository`: missing field `cloneUrl`"},
      {{{"destinationDir", "/x"}, {"cloneUrl", 1}, {"repositoryFingerprint", "a/b"}},
       "invalid args `input` for command `prepare_tarvel_repository`: invalid type: integer `1`, expected a string"},
      {"text", "invalid args `input` for command `prepare_tarvel_repository`: invalid type: string \"text\", expected "
               "struct PrepareTarvelRepositoryInput"},
  };
  for (const auto& c : cases) {
    // The app is called directly because prepare would fill in the very fields these cases leave
    // out or spoil.
    auto a = app->invoke("prepare_tarvel_repository", {{"input", c.input}});
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.value, c.error);
  }
}

TEST(RepositoryCleanUp, LinksPlantedDuringAFailedCloneGoAsLinks) {
  tarvels::testing::TempDir dir;
  auto outside = dir.path() / "outside";
  write_file(outside / "keep.txt", "keep");
  auto dest = dir.path() / "dest";
  FakeGitRunner runner;
  // The answer is registered under the git arguments the code is expected to use: prompts switched
  // off, ssh in batch mode, "--" before the URL, and "." as the target because git runs inside the
  // destination.
  runner.on("-c credential.interactive=never -c core.sshCommand=ssh -oBatchMode=yes clone -- "
            "https://example.test/owner/repo.git .",
            [&](const stdfs::path& folder, const auto&) -> FakeGitRunner::Answer {
              // Three places where a removal could follow a link: a directory link at the top, one
              // nested below real directories, and a link to a file. Following one of them would
              // reach keep.txt in "outside".
              stdfs::create_directory_symlink(outside, folder / "planted");
              stdfs::create_directories(folder / ".git" / "objects");
              stdfs::create_directory_symlink(outside, folder / ".git" / "objects" / "alternate");
              stdfs::create_symlink(outside / "keep.txt", folder / "file-link");
              return GitCommandOutput{"", "Cloning into '.'...\nfatal: Authentication failed for 'https://x/'\n", false};
            });
  PrepareTarvelRepositoryInput input{dest.string(), "https://example.test/owner/repo.git", kFingerprint, std::nullopt};
  auto r = prepare_tarvel_repository_with_runner(runner, input);
  ASSERT_FALSE(r.ok());
  // The two lines of git's output are joined by a space in the message, and "Authentication
  // failed" selects the code "auth".
  EXPECT_EQ(json::dump(r.error().to_json()),
            R"({"cleanedUp":true,"code":"auth","message":"Git could not clone the repository. Cloning into '.'... fatal: Authentication failed for 'https://x/'"})");
  EXPECT_TRUE(stdfs::is_empty(dest));
  EXPECT_EQ(entries(outside), std::vector<std::string>{"keep.txt"});
}

TEST(RepositoryCleanUp, AnEntryThatCannotGoLeavesTheOthersRemoved) {
  tarvels::testing::TempDir dir;
  auto dest = dir.path() / "dest";
  write_file(dest / "a.txt", "a");
  write_file(dest / "locked" / "stuck.txt", "x");
  write_file(dest / "z.txt", "z");
  auto stuck = dest / "locked" / "stuck.txt";
  bool locked = false;
  // Root is not stopped by directory permissions, so as root the file gets the immutable
  // attribute. For other users a read-only parent is enough, since deleting an entry needs write
  // permission on its directory.
  if (::geteuid() == 0) {
    int fd = ::open(stuck.c_str(), O_RDONLY);
    int flags = 0;
    // locked stays true only if opening, reading and writing the flags all succeed. The present
    // flags are read first so that setting the immutable bit keeps the others; if reading fails,
    // the short circuit keeps the incomplete value from being written.
    locked = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags |= FS_IMMUTABLE_FL;
    locked = locked && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0) ::close(fd);
  } else {
    locked = ::chmod((dest / "locked").c_str(), 0555) == 0;
  }
  // Some file systems do not support this attribute, and without a stuck entry the test would
  // prove nothing.
  if (!locked) GTEST_SKIP() << "no entry can be made unremovable here";
  // The result is kept and checked only after the lock is undone, so that the temporary folder can
  // be removed whatever the outcome.
  bool cleared = clear_directory_contents(dest);
  if (::geteuid() == 0) {
    int fd = ::open(stuck.c_str(), O_RDONLY);
    int flags = 0;
    (void)::ioctl(fd, FS_IOC_GETFLAGS, &flags);
    flags &= ~FS_IMMUTABLE_FL;
    (void)::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    ::close(fd);
  } else {
    ::chmod((dest / "locked").c_str(), 0755);
  }
  EXPECT_FALSE(cleared);
  // "a.txt" sorts before "locked" and "z.txt" after it, so a loop that stopped at the failure in
  // name order, forwards or backwards, would leave one of them behind.
  EXPECT_EQ(entries(dest), std::vector<std::string>{"locked"});
}

TEST(RepositoryFailure, GitErrorOutputIsShortenedAndClassified) {
  struct Case {
    std::string output;
    const char* code;
    std::string concise;
  };
  // Matching ignores case, and authentication wins when both kinds of phrase occur, as in the
  // second case. The short form trims lines, drops blank ones, joins the first three with spaces
  // and cuts at 500 characters, not bytes: 499 x and "ééé" give 499 x and one whole "é", which is
  // 501 bytes in UTF-8.
  const Case cases[] = {
      {"fatal: AUTHENTICATION FAILED for x", "auth", "fatal: AUTHENTICATION FAILED for x"},
      {"fatal: could not resolve host: x\nremote: Repository not found.", "auth",
       "fatal: could not resolve host: x remote: Repository not found."},
      {"fetch-pack: unexpected disconnect\nfatal: EARLY EOF", "network",
       "fetch-pack: unexpected disconnect fatal: EARLY EOF"},
      {"Cloning into '.'...\nfatal: unable to access: Failed to connect to x", "network",
       "Cloning into '.'... fatal: unable to access: Failed to connect to x"},
      {"", "unknown", ""},
      {"  one  \r\n\n two\n\n\nthree\nfour\nfive\n", "unknown", "one two three"},
      {std::string(600, 'x'), "unknown", std::string(500, 'x')},
      {std::string(499, 'x') + "ééé", "unknown", std::string(499, 'x') + "é"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    EXPECT_EQ(failure_code_name(classify_clone_failure(c.output)), c.code);
    EXPECT_EQ(concise_git_error(c.output), c.concise);
  }
}

TEST(RepositorySubpath, OnlySafeFoldersInsideTheCheckout) {
  tarvels::testing::TempDir dir;
  // The root is canonical because the expected answers are resolved paths built from it.
  // "app-link" points back inside the checkout and "out" points outside, so the two links must be
  // judged by their targets.
  auto root = stdfs::canonical(dir.path()) / "checkout";
  stdfs::create_directories(root / "app" / "web");
  stdfs::create_directories(root / ".github");
  write_file(root / "README.md", "x");
  stdfs::create_directories(dir.path() / "elsewhere");
  stdfs::create_directory_symlink(dir.path() / "elsewhere", root / "out");
  stdfs::create_directory_symlink(root / "app", root / "app-link");
  const std::string unsafe = "The repository subpath is not a safe relative folder.";
  struct Case {
    std::optional<std::string> subpath;
    std::string answer;
  };
  // No subpath and a blank one both mean the root. A trailing slash, a doubled slash and an inner
  // "." are tolerated, but a leading "./" is refused, and so is ".." even where "app/../app" would
  // end inside. Backslashes, drive prefixes and control characters are refused before anything is
  // looked up on disk.
  const Case cases[] = {
      {std::nullopt, root.string()},
      {"   ", root.string()},
      {"app/", (root / "app").string()},
      {"app/./web", (root / "app" / "web").string()},
      {"app//web/", (root / "app" / "web").string()},
      {".github", (root / ".github").string()},
      {"app-link", (root / "app").string()},
      {"./app", unsafe},
      {"app/../app", unsafe},
      {"..", unsafe},
      {"app\\web", unsafe},
      {"/app", unsafe},
      {"C:app", unsafe},
      {"app\x01", unsafe},
      {"README.md", "The repository subpath is not a folder."},
      {"nothing", "The repository subpath does not exist in this checkout."},
      {"out", "The repository subpath resolves outside this checkout."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subpath.value_or("(none)"));
    auto r = resolve_repository_subpath(root, c.subpath);
    // One column serves both outcomes: the resolved path on success, the error text otherwise.
    EXPECT_EQ(r ? r->string() : r.error(), c.answer);
  }
}

}  // namespace
}  // namespace tarvels::repository_setup::testing
