/*
 * Exercises the file helpers on real temporary folders: the clearing of temporaries that atomic
 * writes left behind, and the making of private folders. The leftover tests share a fixture that
 * supplies an ended, a running and the current process id, from which they build file names. They
 * then trigger a write or a sweep and compare the names that remain. The folder tests look at the
 * permission bits and at the error given when a file stands in the way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/fs.h"
#include "support/temp_dir.h"

namespace tarvels {
namespace {

namespace stdfs = std::filesystem;

// A process id that no process holds: a child that ended and was reaped.
pid_t ended_pid() {
  pid_t pid = ::fork();
  // Leaves at once, without running the exit handlers or flushing the buffers that the child
  // copied from the test process.
  if (pid == 0) ::_exit(0);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The wait must come first: until it is reaped, the ended child still holds its id and would
  // look like a live process.
  return pid;
}

std::set<std::string> names_in(const stdfs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : stdfs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

void touch(const stdfs::path& p, const std::string& text = "secret") { std::ofstream(p) << text; }

class AtomicLeftovers : public ::testing::Test {
 protected:
  void SetUp() override {
    dead = std::to_string(ended_pid());
    // The parent of the test runs as long as the test does.
    live = std::to_string(::getppid());
    own = std::to_string(::getpid());
    touch(dir / "f.json", "old");
    touch(outside / "target", "kept");
  }
  // With pid 77 and the default number, tmp("f.json", "77") gives f.json.tmp-77-12.
  std::string tmp(const std::string& base, const std::string& pid, const std::string& number = "12") const {
    return base + ".tmp-" + pid + "-" + number;
  }
  // The link's target lives in a second folder, so it does not show up among the names that the
  // tests compare.
  testing::TempDir dir, outside;
  std::string dead, live, own;
};

// A name is taken as a leftover only if it is the written file's own name, then .tmp-, a process
// id, a dash and a plain 32-bit number. So 4294967295 is removed, while 4294967296, 012 and 1x are
// kept. The process must have ended or be this one, and a folder stays even when its name fits.
TEST_F(AtomicLeftovers, AWriteRemovesOnlyItsFilesDeadWritersTemporaries) {
  struct Case {
    std::string name;
    bool removed;
    enum { File, Link, Folder } kind = File;
  };
  const std::vector<Case> cases = {
      {tmp("f.json", dead), true},
      {tmp("f.json", dead, "4294967295"), true},
      {tmp("f.json", own), true},  // this process writes nothing under that name
      {tmp("f.json", dead, "13"), true, Case::Link},
      {tmp("f.json", live), false},  // a writer that may still be at work
      {tmp("f.json", "1"), false},
      {tmp("f.json", "0"), false},
      {tmp("f.json", dead, "012"), false},
      {tmp("f.json", dead, "4294967296"), false},
      {tmp("f.json", dead, "1x"), false},
      {tmp("f.json", dead) + "-1", false},
      {"f.json.tmp-" + dead, false},
      {"f.json.tmp", false},
      {"f.json.tmp-" + dead + "-", false},
      {tmp("g.json", dead), false},  // another file's
      {tmp("xf.json", dead), false},
      {tmp("f.json", dead, "14"), false, Case::Folder},
  };
  for (const auto& c : cases) {
    auto p = dir / c.name;
    if (c.kind == Case::File) touch(p);
    if (c.kind == Case::Link) stdfs::create_symlink(outside / "target", p);
    if (c.kind == Case::Folder) stdfs::create_directory(p);
  }
  ASSERT_TRUE(fs::write_atomic(dir / "f.json", "new"));
  auto left = names_in(dir.path());
  for (const auto& c : cases) EXPECT_EQ(left.count(c.name), c.removed ? 0u : 1u) << c.name;
  EXPECT_EQ(left.count("f.json"), 1u);
  EXPECT_EQ(fs::read_file(dir / "f.json").value(), "new");
  // The link went as a link: what it pointed at is untouched.
  EXPECT_EQ(fs::read_file(outside / "target").value(), "kept");
  EXPECT_TRUE(stdfs::is_directory(dir / tmp("f.json", dead, "14")));
}

// Unlike a write, the sweep is not bound to one file's name, and it covers hidden files too. It
// does not go down into subfolders, and a leftover name with nothing before .tmp- is not
// recognised.
TEST_F(AtomicLeftovers, TheFolderSweepTakesEveryFilesLeftoversAndNothingElse) {
  for (auto name : {tmp("f.json", dead), tmp("g.json", dead), tmp(".window-state.json", own), tmp("h.json", live),
                    std::string("notes.tmp"), tmp("", dead)})
    touch(dir / name);
  stdfs::create_directory(dir / "sub");
  touch(dir / "sub" / tmp("f.json", dead));
  fs::remove_atomic_leftovers_in(dir.path());
  EXPECT_EQ(names_in(dir.path()),
            (std::set<std::string>{"f.json", tmp("h.json", live), "notes.tmp", tmp("", dead), "sub"}));
  EXPECT_EQ(names_in(dir / "sub").size(), 1u);
  // A folder that is missing is no error.
  fs::remove_atomic_leftovers_in(dir / "missing");
  fs::remove_atomic_leftovers(dir / "missing" / "f.json");
}

TEST(PrivateDirs, EveryFolderMadeIsPrivateAndThoseThatExistedKeepTheirMode) {
  testing::TempDir dir(0755);
  // Under this mask a folder made with default permissions would come out as 0755, so the 0700
  // below must come from the helper. The old mask is put back before the first fatal check, which
  // could otherwise leave it changed for later tests.
  auto old_mask = ::umask(022);
  auto made = fs::ensure_private_dir(dir / "a" / "b" / "c");
  ::umask(old_mask);
  ASSERT_TRUE(made) << made.error();
  auto mode = [](const stdfs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
  };
  EXPECT_EQ(mode(dir.path()), 0755u);
  for (auto p : {dir / "a", dir / "a" / "b", dir / "a" / "b" / "c"}) EXPECT_EQ(mode(p), 0700u) << p;
  touch(dir / "file");
  // A plain file is an error both in the middle of the path and as its last part, where something
  // does exist but is no folder.
  EXPECT_EQ(fs::create_private_dirs(dir / "file" / "x"), std::make_error_code(std::errc::not_a_directory));
  EXPECT_EQ(fs::create_private_dirs(dir / "file"), std::make_error_code(std::errc::not_a_directory));
}

}  // namespace
}  // namespace tarvels
