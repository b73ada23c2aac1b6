#include "tarvel_folders/repository_setup/destination.h"

#include <gtest/gtest.h>

#include "common/json.h"
#include "support/temp_home.h"
#include "unit/tarvel_folders/repository_setup/git_world.h"

namespace tarvels::repository_setup::testing {
namespace {

TEST(RepositoryDestination, PathsMustBeAbsoluteAndPlain) {
  struct Case {
    const char* text;
    const char* answer;  // the path, or the message
  };
  const Case cases[] = {
      {"  /srv/code/repo \n", "/srv/code/repo"},
      {"/srv/../code/./repo/", "/srv/../code/./repo/"},
      {"~/code", "Choose an absolute local destination folder."},
      {"code/repo", "Choose an absolute local destination folder."},
      {"   ", "Choose a valid local destination folder."},
      {"/srv/co\tde", "Choose a valid local destination folder."},
      {"/srv/co\nde", "Choose a valid local destination folder."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto path = validate_destination_path(c.text);
    EXPECT_EQ(path ? path->string() : path.error(), c.answer);
  }
}

class PreparedDestinations : public ::testing::Test {
 protected:
  PreparedDestinations() {
    stdfs::create_directories(root / "empty");
    write_file(root / "hidden" / ".DS_Store", "");
    write_file(root / "file", "x");
    stdfs::create_directories(root / "real" / "sub");
    stdfs::create_directory_symlink(root / "real", root / "link");
    stdfs::create_directories(root / "a");
  }
  tarvels::testing::TempDir dir;
  stdfs::path root = stdfs::canonical(dir.path());
};

TEST_F(PreparedDestinations, ExistingFoldersAreTakenAndNewOnesMadeInsideAnExistingParent) {
  struct Case {
    std::string path;
    std::string answer;  // the prepared path, or the message
    bool empty;
  };
  const std::string r = root.string();
  const Case cases[] = {
      {r + "/empty", r + "/empty", true},
      {r + "/empty/", r + "/empty", true},
      {r + "/hidden", r + "/hidden", false},
      {r + "/link/sub", r + "/real/sub", true},
      {r + "/link", "The selected destination is a symbolic link.", false},
      // A trailing slash would make the system follow the link.
      {r + "/link/", "The selected destination is a symbolic link.", false},
      {r + "/file", "The selected destination is not a folder.", false},
      {r + "/new", r + "/new", true},
      {r + "/new-too/", r + "/new-too", true},
      {r + "/a/../b", r + "/b", true},
      {r + "/link/child", "The destination parent is a symbolic link.", false},
      {r + "/missing/child", "The destination parent folder is unavailable: No such file or directory (os error 2)",
       false},
      {r + "/file/child", "The selected destination could not be inspected: Not a directory (os error 20)", false},
      {"/", "/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto prepared = prepare_destination(c.path);
    EXPECT_EQ(prepared ? prepared->path.string() : prepared.error(), c.answer);
    if (prepared) {
      EXPECT_EQ(prepared->empty, c.empty);
    }
  }
  EXPECT_TRUE(stdfs::is_directory(root / "new"));
  EXPECT_FALSE(stdfs::exists(root / "real" / "child"));
  EXPECT_FALSE(stdfs::exists(root / "missing"));
}

class DestinationInspection : public ::testing::Test {
 protected:
  DestinationInspection() {
    stdfs::create_directories(root() / "empty");
    write_file(root() / "finder" / ".DS_Store", "");
    write_file(root() / "file", "x");
    stdfs::create_directory_symlink(root() / "empty", root() / "link");
  }
  stdfs::path root() { return world.root(); }
  Json inspect(const std::string& dest, const std::string& fingerprint = kFingerprint) {
    auto r = inspect_repository_destination_with_runner(git, {dest, fingerprint});
    return r ? r->to_json() : Json(r.error());
  }
  tarvels::testing::TempHome home;
  GitWorld world;
  SystemGitRunner git;
};

TEST_F(DestinationInspection, TellsWhatAFolderHolds) {
  auto mine = world.checkout("mine", {{"upstream", "https://example.test/Owner/Repo.git"}});
  auto other = world.checkout("other", {{"origin", "https://example.test/owner/other"}});
  struct Case {
    std::string dest;
    std::string answer;  // the answer's JSON text, or the rejection
  };
  const Case cases[] = {
      {(root() / "missing" / "too").string(), R"({"status":"empty","message":null})"},
      {(root() / "empty").string(), R"({"status":"empty","message":null})"},
      {"  " + mine.string() + "  ", R"({"status":"matches","message":null})"},
      {(root() / "finder").string(),
       R"({"status":"mismatch","message":"The selected non-empty folder is not a Git working tree."})"},
      {other.string(),
       R"({"status":"mismatch","message":"The selected folder belongs to a different repository. No files were changed."})"},
      {(root() / "link").string(), "\"The selected destination is not a folder.\""},
      {(root() / "file").string(), "\"The selected destination is not a folder.\""},
      {"relative/folder", "\"Choose an absolute local destination folder.\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dest);
    EXPECT_EQ(json::dump(inspect(c.dest)), c.answer);
  }
  // The reference is checked before the destination.
  EXPECT_EQ(inspect("relative", "https://example.test/o/r?x"),
            "Repository clone URLs cannot contain query strings or fragments.");
  EXPECT_FALSE(stdfs::exists(root() / "missing"));
}

}  // namespace
}  // namespace tarvels::repository_setup::testing
