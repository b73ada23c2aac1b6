#pragma once
// Real git against a local bare repository "owner/repo.git", reached through
// the scp-style address "git@example.test:owner/repo.git": a stand-in `ssh`
// first on the PATH runs git's remote command on the local repository, or
// fails as STANDIN_SSH_MODE says ("auth", "hang"). Nothing reaches a network.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/process.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace tarvels::repository_setup::testing {

namespace stdfs = std::filesystem;

inline constexpr const char* kCloneUrl = "git@example.test:owner/repo.git";
inline constexpr const char* kFingerprint = "example.test/owner/repo";

inline void write_file(const stdfs::path& path, const std::string& text, mode_t mode = 0644) {
  stdfs::create_directories(path.parent_path());
  std::ofstream(path) << text;
  ::chmod(path.c_str(), mode);
}

inline std::string real(const stdfs::path& p) { return stdfs::canonical(p).string(); }

inline std::vector<std::string> entries(const stdfs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : stdfs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  return names;
}

class GitWorld {
 public:
  GitWorld() {
    const char* path = std::getenv("PATH");
    original_path_ = path ? path : "/usr/bin:/bin";
    write_file(bin() / "ssh", R"(#!/bin/sh
host=""; cmd=""
for a in "$@"; do host=$cmd; cmd=$a; done
case "$STANDIN_SSH_MODE" in
  auth) echo "$host: Permission denied (publickey)." >&2; exit 255 ;;
  hang) exec sleep 600 ;;
esac
cd "$STANDIN_SSH_ROOT" || exit 1
exec sh -c "$cmd"
)",
               0755);
    env_.set("PATH", bin().string() + ":" + original_path_);
    env_.set("STANDIN_SSH_ROOT", (dir_ / "remote").string());
    env_.set("STANDIN_SSH_MODE", std::nullopt);
    for (const char* name : {"GIT_SSH_COMMAND", "GIT_SSH", "GIT_DIR", "GIT_WORK_TREE", "GIT_CONFIG_PARAMETERS",
                             "GIT_CONFIG_COUNT", "GIT_ASKPASS", "SSH_ASKPASS"})
      env_.set(name, std::nullopt);

    auto seed = dir_ / "seed";
    stdfs::create_directories(seed);
    git(seed, {"init", "-q", "-b", "main"});
    write_file(seed / "README.md", "# repo\n");
    write_file(seed / "app" / "main.txt", "app\n");
    write_file(seed / "notes.txt", "notes\n");
    git(seed, {"add", "."});
    git(seed, {"-c", "user.name=Test", "-c", "user.email=test@example.test", "commit", "-q", "-m", "init"});
    stdfs::create_directories(dir_ / "remote" / "owner");
    git(dir_.path(), {"clone", "-q", "--bare", "--", seed.string(), (dir_ / "remote" / "owner" / "repo.git").string()});
  }

  // Runs git for the test itself; throws when it fails.
  static std::string git(const stdfs::path& folder, const std::vector<std::string>& args) {
    process::Command c("git");
    c.args(args).current_dir(folder);
    auto out = c.output();
    if (!out || !out->status.success())
      throw std::runtime_error("git failed: " + (out ? out->stderr_bytes : out.error()));
    return out->stdout_bytes;
  }

  // A working tree whose remotes are the given (name, URL) pairs.
  stdfs::path checkout(const std::string& name, const std::vector<std::pair<std::string, std::string>>& remotes) {
    auto tree = dir_ / "trees" / name;
    stdfs::create_directories(tree);
    git(tree, {"init", "-q"});
    for (const auto& [remote, url] : remotes) git(tree, {"remote", "add", remote, url});
    return tree;
  }

  stdfs::path bin() const { return dir_ / "bin"; }
  const stdfs::path& root() const { return dir_.path(); }
  const std::string& original_path() const { return original_path_; }
  tarvels::testing::ScopedEnv& env() { return env_; }

 private:
  tarvels::testing::TempDir dir_;
  std::string original_path_;
  tarvels::testing::ScopedEnv env_;
};

}  // namespace tarvels::repository_setup::testing
